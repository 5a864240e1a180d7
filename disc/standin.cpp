// Stand-in for every installer on the sample disc. It records that it was
// started, with which arguments and under which name, so a demo or a test
// can see exactly what the launcher handed to the shell; then, when a
// person is watching, it says what the real installer would do.
//
// Log: one UTF-8 line (LF-ended) "<own full path>|<arguments>" appended to the file
// named by DISC_STANDIN_LOG, else to standin.log beside the disc folder
// (the parent of the folder holding setup.ini), so the disc itself stays
// untouched and can sit on a read-only medium.

#include <windows.h>

#include <string>

namespace {

std::wstring Environment(const wchar_t* name) {
  DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  DWORD length = GetEnvironmentVariableW(name, value.data(), size);
  value.resize(length < size ? length : 0);
  return value;
}

bool HasEnvironment(const wchar_t* name) { return GetEnvironmentVariableW(name, nullptr, 0) != 0; }

std::wstring OwnPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::wstring FolderOf(const std::wstring& path) {
  std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring NameOf(const std::wstring& path) {
  std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

bool FileExists(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The arguments as the launcher passed them: the command line after the
// program's own name, verbatim, so quoting mistakes stay visible.
std::wstring Arguments() {
  const wchar_t* p = GetCommandLineW();
  if (*p == L'"') {
    ++p;
    while (*p != L'\0' && *p != L'"') ++p;
    if (*p == L'"') ++p;
  } else {
    while (*p != L'\0' && *p != L' ' && *p != L'\t') ++p;
  }
  while (*p == L' ' || *p == L'\t') ++p;
  return p;
}

std::wstring LogPath(const std::wstring& ownPath) {
  std::wstring fromEnvironment = Environment(L"DISC_STANDIN_LOG");
  if (!fromEnvironment.empty()) return fromEnvironment;
  for (std::wstring folder = FolderOf(ownPath); !folder.empty(); folder = FolderOf(folder)) {
    if (FileExists(folder + L"\\setup.ini")) {
      std::wstring parent = FolderOf(folder);
      return (parent.empty() ? folder : parent) + L"\\standin.log";
    }
  }
  // Not on a disc: keep the record beside the program.
  return FolderOf(ownPath) + L"\\standin.log";
}

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

bool AppendLine(const std::wstring& logPath, const std::string& line) {
  // Append-only access makes each write land at the end even when several
  // stand-ins run at once.
  HANDLE file = CreateFileW(logPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  BOOL ok = WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
  return ok && written == line.size();
}

// A person can only read the box on a visible, interactive window station.
bool SomeoneIsWatching() {
  if (HasEnvironment(L"DISC_STANDIN_QUIET")) return false;
  USEROBJECTFLAGS flags{};
  HWINSTA station = GetProcessWindowStation();
  if (station == nullptr) return false;
  if (!GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, nullptr)) return false;
  return (flags.dwFlags & WSF_VISIBLE) != 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const std::wstring ownPath = OwnPath();
  const bool logged = AppendLine(LogPath(ownPath), Utf8(ownPath + L"|" + Arguments()) + "\n");

  if (SomeoneIsWatching()) {
    std::wstring text = L"Stand-in for " + NameOf(ownPath) + L": the real installer would run now.";
    MessageBoxW(nullptr, text.c_str(), NameOf(ownPath).c_str(), MB_OK | MB_ICONINFORMATION);
  }
  return logged ? 0 : 1;
}
