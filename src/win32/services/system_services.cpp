#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "win32/services/text.h"
#include "win32/services/win32_services.h"

namespace win32 {

namespace {

// What GetPrivateProfileStringW hands back for a missing entry. The API gives
// no other sign of absence, and an entry that is present but empty must stay
// empty, so the default we pass is a text no INI file holds: U+FFFF is a
// noncharacter and never part of real text.
constexpr wchar_t kMissingEntry[] = L"\uFFFF missing \uFFFF";

bool IsExistingFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

std::string Win32Locale::SystemLanguageName() {
  wchar_t name[256];
  const int length = GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_SENGLANGUAGE, name, 256);
  if (length <= 0) return {};
  return Narrow(std::wstring(name));
}

std::string Win32IniFile::ReadString(const std::string& path, const std::string& section,
                                     const std::string& key, const std::string& defaultValue) {
  const std::wstring widePath = Widen(path);
  const std::wstring wideSection = Widen(section);
  const std::wstring wideKey = Widen(key);
  // The API cuts a long value and then returns size - 1.
  const std::wstring buffer = ReadWhole(
      [&](wchar_t* text, std::uint32_t size) {
        return GetPrivateProfileStringW(wideSection.c_str(), wideKey.c_str(), kMissingEntry, text,
                                        size, widePath.c_str());
      },
      256, 1, std::size_t{1} << 24);
  if (buffer == kMissingEntry) return defaultValue;
  return Narrow(buffer);
}

std::string Win32FileSystem::ExecutableFolder() { return Narrow(FolderOf(ExecutablePath())); }

std::string Win32FileSystem::CurrentDirectory() {
  // Asking for the length first and then for the text can race with another
  // thread changing the directory in between; ask again until it fits.
  std::wstring buffer;
  for (;;) {
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0) return {};
    buffer.assign(needed, L'\0');
    const DWORD length = GetCurrentDirectoryW(needed, buffer.data());
    if (length == 0) return {};
    if (length < needed) {
      buffer.resize(length);
      return Narrow(buffer);
    }
  }
}

bool Win32FileSystem::FileExists(const std::string& path) { return IsExistingFile(path); }

int Win32Shell::Open(const std::string& file, const std::string& parameters) {
  const std::wstring wideFile = Widen(file);
  const std::wstring wideParameters = Widen(parameters);
  const HINSTANCE result = ShellExecuteW(owner_, L"open", wideFile.c_str(), wideParameters.c_str(),
                                         L"", SW_SHOWNORMAL);
  return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

bool Win32Registry::WriteLocalMachineString(const std::string& keyPath,
                                            const std::string& valueName,
                                            const std::string& value) {
  // The installed products are 32-bit programs and read the 32-bit view; a
  // 64-bit build has to ask for that view explicitly to land beside them.
  REGSAM access = KEY_WRITE;
#ifdef _WIN64
  access |= KEY_WOW64_32KEY;
#endif
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, Widen(keyPath).c_str(), 0, nullptr,
                      REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const std::wstring wideName = Widen(valueName);
  const std::wstring wideValue = Widen(value);
  const DWORD bytes = static_cast<DWORD>((wideValue.size() + 1) * sizeof(wchar_t));
  const LONG result = RegSetValueExW(key, wideName.c_str(), 0, REG_SZ,
                                     reinterpret_cast<const BYTE*>(wideValue.c_str()), bytes);
  RegCloseKey(key);
  return result == ERROR_SUCCESS;
}

void Win32Dialogs::Show(const std::string& text, UINT style) {
  MessageBoxW(owner_, Widen(text).c_str(), Widen(ApplicationTitle()).c_str(), style);
}

void Win32Dialogs::ShowMessage(const std::string& text) { Show(text, MB_OK); }

void Win32Dialogs::ShowInformation(const std::string& text) {
  Show(text, MB_OK | MB_ICONINFORMATION);
}

void Win32Dialogs::ShowError(const std::string& text) { Show(text, MB_OK | MB_ICONERROR); }

int Win32SystemInfo::IsWindows64() {
#ifdef _WIN64
  // A 64-bit program runs only on 64-bit Windows.
  return 64;
#else
  // IsWow64Process is missing on the oldest systems, so it is looked up
  // rather than imported; without it the system cannot be 64-bit.
  using IsWow64ProcessFunction = BOOL(WINAPI*)(HANDLE, PBOOL);
  const HMODULE kernel = GetModuleHandleW(L"kernel32");
  if (kernel == nullptr) return 32;
  const FARPROC found = GetProcAddress(kernel, "IsWow64Process");
  if (found == nullptr) return 32;
  // Through the generic function pointer type, which converts without a
  // warning to any other.
  const auto isWow64Process =
      reinterpret_cast<IsWow64ProcessFunction>(reinterpret_cast<void (*)()>(found));
  BOOL wow64 = FALSE;
  if (!isWow64Process(GetCurrentProcess(), &wow64)) {
    throw std::runtime_error("IsWindows64: bad process handle");
  }
  return wow64 ? 64 : 32;
#endif
}

bool Win32Browser::FileExists(const std::string& path) { return IsExistingFile(path); }

void Win32Browser::StartProcess(const std::string& commandLine) {
  // CreateProcessW may write into the command line, so it gets its own copy.
  std::wstring line = Widen(commandLine);
  line.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                     &process)) {
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
}

platform::NativeHandle Win32Browser::FindTopLevelWindow(const std::string& className) {
  return reinterpret_cast<platform::NativeHandle>(FindWindowW(Widen(className).c_str(), nullptr));
}

void Win32Browser::SetForeground(platform::NativeHandle window) {
  SetForegroundWindow(reinterpret_cast<HWND>(window));
}

}  // namespace win32
