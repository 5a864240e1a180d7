/*
 * Loads the check library from a given folder by its absolute path and binds its three exported
 * entry points into a LoadedCheckLibrary, whose methods then call straight through those pointers.
 * LoadCheckLibrary first builds the path with LibraryPath, then loads the module, then looks up
 * each export by name. Any failure returns null and puts an English sentence in errorText made
 * from the path and, after a load failure, the system's text for the error code. On success
 * errorText is cleared and the returned object holds the module handle.
 */
#include "win32/check_library_loader.h"

#include <vector>

namespace win32 {
namespace {

constexpr wchar_t kLibraryName[] = L"CV_DBInstallCheck.dll";

// Two passes of WideCharToMultiByte: the first, with no buffer, asks for the byte count, and the
// second fills a string of exactly that size, so no terminator lands in it. A failing size query
// gives an empty string rather than an error.
std::string ToUtf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                       nullptr, nullptr);
  if (size <= 0) return {};
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                      nullptr);
  return out;
}

// The system's own words for an error code, without the line end it adds.
std::string SystemMessage(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
      0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
  std::wstring text;
  if (length > 0 && buffer != nullptr) text.assign(buffer, length);
  if (buffer != nullptr) LocalFree(buffer);
  // System messages end in a period and CR LF. Stripping them lets the caller wrap the text in
  // parentheses and add its own period, so "Access is denied.\r\n" becomes "Access is denied".
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                           text.back() == L'.')) {
    text.pop_back();
  }
  return ToUtf8(text);
}

// LOAD_WITH_ALTERED_SEARCH_PATH is only defined for an absolute path; a
// relative folder is made absolute against the current directory first.
std::wstring LibraryPath(const std::wstring& folder) {
  std::wstring path = folder;
  if (!path.empty() && path.back() != L'\\' && path.back() != L'/') path += L'\\';
  path += kLibraryName;
  // The first call returns the buffer size including the terminator and the second returns the
  // length without it. A result of needed or more means the buffer did not fit, and the unresolved
  // path is used instead.
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return path;
  std::vector<wchar_t> full(needed);
  const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return path;
  return std::wstring(full.data(), length);
}

// Casting through void* turns the FARPROC into the requested function-pointer type; a missing
// export yields a null Fn.
template <typename Fn>
Fn Bind(HMODULE module, const char* name) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

void LoadedCheckLibrary::Show(platform::NativeHandle parent, const std::string& language) {
  show_(reinterpret_cast<HWND>(parent), language.c_str());
}

const char* LoadedCheckLibrary::Run(int databaseKind) { return run_(databaseKind); }

void LoadedCheckLibrary::Hide() { hide_(); }

std::unique_ptr<LoadedCheckLibrary> LoadCheckLibrary(const std::wstring& folder, std::string& errorText) {
  const std::wstring path = LibraryPath(folder);
  const std::string shownPath = ToUtf8(path);
  // By full path only: through the search path a DLL planted in another
  // folder could be loaded instead, and the program runs elevated.
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (module == nullptr) {
    const DWORD code = GetLastError();
    errorText = "The check library " + shownPath + " could not be loaded";
    const std::string reason = SystemMessage(code);
    errorText += reason.empty() ? "." : " (" + reason + ").";
    return nullptr;
  }
  const auto show = Bind<LoadedCheckLibrary::ShowFn>(module, "GetDBInstallCheck");
  const auto run = Bind<LoadedCheckLibrary::RunFn>(module, "GetDBCheckProcess");
  const auto hide = Bind<LoadedCheckLibrary::HideFn>(module, "HideDBInstallCheck");
  // The exports are tested in a fixed order, so only the first missing name is reported.
  const char* missing = show == nullptr   ? "GetDBInstallCheck"
                        : run == nullptr  ? "GetDBCheckProcess"
                        : hide == nullptr ? "HideDBInstallCheck"
                                          : nullptr;
  if (missing != nullptr) {
    FreeLibrary(module);  // nothing of it has run yet, so it may go
    errorText = "The check library " + shownPath + " does not export " + missing + ".";
    return nullptr;
  }
  errorText.clear();
  return std::make_unique<LoadedCheckLibrary>(module, show, run, hide);
}

}  // namespace win32
