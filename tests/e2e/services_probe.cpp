// Checks the Win32 services of the launcher against the real system (or Wine).
//
//   services_probe                     every check that needs no display
//   services_probe dialogs CAPTION     the three message boxes; CAPTION is the
//                                      title expected from this file's name
//   services_probe language            prints the system language name
//   services_probe write-setting VALUE writes DatabseType as the launcher does
//   services_probe automation URL      opens URL through the browser's automation
//
// Helpers it runs on copies of itself:
//   services_probe report-folder FILE  writes the executable folder to FILE
//   services_probe touch FILE ...      writes its own command line to FILE
//
// Prints one line per check ("ok ..." or "FAIL ..."); exit code 0 when all pass.
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "win32/services/text.h"
#include "win32/services/win32_services.h"

namespace fs = std::filesystem;
using win32::Narrow;
using win32::Widen;

namespace {

// Counts failed checks for the whole process. RunChecks and RunDialogs turn it into the exit code,
// and RunAutomation reads it for its result.
int failures = 0;

void Check(bool passed, const std::string& name, const std::string& detail = {}) {
  // Writes exactly one "ok" or "FAIL" line per check. A colon and the detail are added only when a
  // detail is given, so passing checks print just their name.
  std::printf("%s %s%s%s\n", passed ? "ok" : "FAIL", name.c_str(), detail.empty() ? "" : ": ",
              detail.c_str());
  // Flushes right away, so every line reaches the output before the probe starts a child, blocks
  // on a message box or ends.
  std::fflush(stdout);
  if (!passed) ++failures;
}

void CheckEqual(const std::string& actual, const std::string& expected, const std::string& name) {
  // A detail is built only on a mismatch, showing both strings in quotes.
  Check(actual == expected, name, actual == expected ? "" : "got \"" + actual + "\", want \"" + expected + "\"");
}

void CheckEqual(long long actual, long long expected, const std::string& name) {
  // Numeric overload. Callers cast sizes and DWORDs to long long so this overload is chosen.
  Check(actual == expected, name,
        actual == expected ? "" : "got " + std::to_string(actual) + ", want " + std::to_string(expected));
}

std::string U8(const std::wstring& text) { return Narrow(text); }

void WriteBytes(const fs::path& file, const std::string& bytes) {
  // Binary mode writes the bytes unchanged, so the CR LF pairs in the ini text stay exactly as
  // given.
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Waits for a file a started program writes; the program runs on its own.
bool WaitForFile(const fs::path& file) {
  // Polls up to 200 times, 100 ms apart, about 20 seconds in all. Only a non-empty file counts,
  // because the child may have created it without having written yet.
  for (int i = 0; i < 200; ++i) {
    std::error_code error;
    if (fs::exists(file, error) && fs::file_size(file, error) > 0) {
      // The extra pause gives the writer time to finish and close before the caller reads the
      // file.
      Sleep(100);  // let the writer finish and close
      return true;
    }
    Sleep(100);
  }
  return false;
}

// Runs a copy of this probe and waits for it to end.
bool RunAndWait(const std::wstring& exe, const std::wstring& arguments) {
  // CreateProcessW passes this whole line to the child as its command line, so the quoted
  // executable is repeated as argv[0]; the child's first argument is then the command word.
  std::wstring line = L"\"" + exe + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // The command line goes in as line.data() because CreateProcessW needs a writable buffer.
  if (!CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  // Waits at most 30 seconds. True means only that the child started; callers judge the outcome by
  // the file it wrote.
  WaitForSingleObject(process.hProcess, 30000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

// Expected titles follow one rule: take the name after the last slash or backslash, cut it at its
// first dot, keep its first character as is and lower-case the rest. Example: "SeTuP.Main.exe"
// gives "Setup". A surrogate pair counts as one first character, and a name starting with a dot or
// ending in a separator gives "".
void CheckTitles() {
  struct Case {
    const wchar_t* path;
    const wchar_t* title;
  } cases[] = {
      {L"start.exe", L"start"},
      {L"START.EXE", L"Start"},
      {L"D:\\START.EXE", L"Start"},
      {L"C:\\Disc Folder.v2\\SeTuP.Main.exe", L"Setup"},
      {L"C:/mixed/PROGRAM.exe", L"Program"},
      {L"NoDot", L"Nodot"},
      {L"KÖNIG.exe", L"König"},
      {L"ÄÖÜ.exe", L"Äöü"},
      {L"\U0001D400BC.exe", L"\U0001D400bc"},
      {L"x", L"x"},
      {L".hidden", L""},
      {L"C:\\dir\\", L""},
  };
  for (const Case& c : cases) {
    CheckEqual(U8(win32::TitleFromFileName(c.path)), U8(c.title), "title of " + U8(c.path));
  }
}

// Expected folders drop the last component. A drive root keeps its backslash ("D:\") and a bare
// name gives "".
void CheckFolders() {
  struct Case {
    const wchar_t* path;
    const wchar_t* folder;
  } cases[] = {
      {L"C:\\disc\\start.exe", L"C:\\disc"},
      {L"D:\\start.exe", L"D:\\"},
      {L"C:\\a\\b\\c\\start.exe", L"C:\\a\\b\\c"},
      {L"\\\\server\\share\\start.exe", L"\\\\server\\share"},
      {L"\\\\?\\C:\\start.exe", L"\\\\?\\C:\\"},
      {L"start.exe", L""},
  };
  for (const Case& c : cases) {
    CheckEqual(U8(win32::FolderOf(c.path)), U8(c.folder), "folder of " + U8(c.path));
  }
}

// Stands for an API that fills a buffer and cuts what does not fit: like
// GetModuleFileNameW (slack 0: returns the size when cut) or like
// GetPrivateProfileStringW (slack 1: returns size - 1 when cut).
struct CuttingSource {
  // The text the fake API hands out, cut to fit each buffer.
  std::wstring text;
  // 0 to behave like GetModuleFileNameW, 1 to behave like GetPrivateProfileStringW.
  std::uint32_t slack;
  // Counts calls, so a failure line shows how many buffer sizes ReadWhole tried.
  int calls = 0;
  // Example with size 260: for a 1000-character text, slack 0 copies 260 characters, writes no NUL
  // and returns 260, while slack 1 copies 259 and returns 259. For a 259-character text, slack 0
  // returns 259 (whole) but slack 1 also returns 259, which looks cut.
  std::uint32_t operator()(wchar_t* buffer, std::uint32_t size) {
    ++calls;
    // An empty text returns 0 without touching the buffer, as the real APIs report nothing copied.
    if (text.empty()) return 0;
    const std::size_t room = size - slack;
    const std::size_t copied = text.size() < room ? text.size() : (slack == 0 ? size : size - 1);
    std::wmemcpy(buffer, text.data(), copied < size ? copied : size);
    if (copied < size) buffer[copied] = L'\0';
    return static_cast<std::uint32_t>(copied);
  }
};

void CheckReadWhole() {
  struct Case {
    const char* name;
    std::size_t length;
    std::uint32_t slack;
  } cases[] = {
      {"a path far beyond the first buffer", 1000, 0},
      {"a path that fills the first buffer exactly", 260, 0},
      {"a path one shorter than the first buffer", 259, 0},
      {"a value far beyond the first buffer", 1000, 1},
      {"a value that fills the first buffer but its NUL", 259, 1},
      {"a value two shorter than the first buffer", 258, 1},
      {"an empty text", 0, 0},
  };
  for (const Case& c : cases) {
    std::wstring text;
    // Repeats a to z so a wrongly joined or shifted read would not compare equal.
    for (std::size_t i = 0; i < c.length; ++i) text.push_back(static_cast<wchar_t>(L'a' + i % 26));
    CuttingSource source{text, c.slack};
    // Starts at 260 characters and allows up to 1 << 20. The exact-fit cases (260 with slack 0,
    // 259 with slack 1) look cut, so ReadWhole must grow the buffer and still return the text
    // whole.
    const std::wstring read = win32::ReadWhole(std::ref(source), 260, c.slack, 1 << 20);
    Check(read == text, std::string("read whole: ") + c.name,
          "got " + std::to_string(read.size()) + " characters in " + std::to_string(source.calls) + " calls");
  }
  // A 5000-character source with a 1040 cap: growing 260, 520, 1040 stops at the cap and returns
  // what that buffer held, exactly 1040 characters.
  CuttingSource endless{std::wstring(5000, L'z'), 0};
  CheckEqual(static_cast<long long>(win32::ReadWhole(std::ref(endless), 260, 0, 1040).size()), 1040,
             "read whole: stops growing at the largest buffer");
}

void CheckText() {
  const std::string korean = "KV 35 \xEB\xA7\xA4\xEB\x8B\x88\xEC\xA0\x80";  // KV 35 매니저
  // Six ASCII characters plus three three-byte Hangul syllables give 6 + 3 = 9 UTF-16 units.
  CheckEqual(static_cast<long long>(Widen(korean).size()), 9, "Hangul widens to one unit a letter");
  CheckEqual(Narrow(Widen(korean)), korean, "UTF-8 round trip");
  Check(Widen(korean) == L"KV 35 \uB9E4\uB2C8\uC800", "Hangul widens to its code points");
  // One code point beyond the BMP takes two UTF-16 units but must narrow to a single four-byte
  // sequence, not two encoded surrogates.
  CheckEqual(Narrow(L"\U0001F600"), "\xF0\x9F\x98\x80", "a surrogate pair narrows to four bytes");
  // The literal is split so \xFF is not read together with b as one hex escape. The three
  // characters expected are a, one replacement character and b.
  CheckEqual(static_cast<long long>(Widen(std::string("a\xFF" "b")).size()), 3,
             "an ill-formed byte becomes one replacement character");
  CheckEqual(Narrow(Widen("")), "", "empty text");
}

void CheckIni(const fs::path& folder) {
  win32::Win32IniFile ini;
  const fs::path file = folder / "setup.ini";
  const std::string longValue(5000, 'x');
  const std::string edge255(255, 'e');  // exactly fills the first buffer
  const std::string edge256(256, 'f');
  // Covers blanks around a value, an empty value, a value of blanks only, and values around the
  // first buffer size, all in CR LF lines.
  WriteBytes(file,
             "[type]\r\n"
             "machinename =   3A1b2C  \r\n"
             "empty=\r\n"
             "blanks=    \r\n"
             "[Other]\r\n"
             "long=" + longValue + "\r\n"
             "edge255=" + edge255 + "\r\n"
             "edge256=" + edge256 + "\r\n");
  // Paths reach the ini service as UTF-8, the same as every other service call here.
  const std::string path = U8(file.wstring());
  struct Case {
    const char* name;
    std::string path, section, key, expected;
  } cases[] = {
      {"present value, blanks around it dropped", path, "type", "machinename", "3A1b2C"},
      {"section and key in another letter case", path, "TYPE", "MachineName", "3A1b2C"},
      {"empty value stays empty", path, "type", "empty", ""},
      {"value of blanks only is empty", path, "type", "blanks", ""},
      {"missing key gives the default", path, "type", "nosuchkey", "DEFAULT"},
      {"missing section gives the default", path, "nosection", "machinename", "DEFAULT"},
      {"missing file gives the default", U8((folder / "none.ini").wstring()), "type", "machinename",
       "DEFAULT"},
      {"long value whole", path, "Other", "long", longValue},
      {"value of 255 characters whole", path, "other", "edge255", edge255},
      {"value of 256 characters whole", path, "other", "edge256", edge256},
  };
  for (const Case& c : cases) {
    CheckEqual(ini.ReadString(c.path, c.section, c.key, "DEFAULT"), c.expected,
               std::string("ini: ") + c.name);
  }
  // A missing key gives back whatever default is passed, even an empty one.
  CheckEqual(ini.ReadString(path, "type", "nosuchkey", ""), "", "ini: missing key, empty default");
}

void CheckFiles(const fs::path& folder) {
  win32::Win32FileSystem files;
  win32::Win32Browser browser;
  const fs::path file = folder / L"\uC124\uCE58 \uD30C\uC77C.txt";  // 설치 파일.txt
  WriteBytes(file, "x");
  struct Case {
    const char* name;
    fs::path path;
    bool exists;
  } cases[] = {
      {"an existing file with a Hangul name", file, true},
      {"a folder is not a file", folder, false},
      {"a missing file", folder / "missing.txt", false},
      {"a file under a missing folder", folder / "nowhere" / "x.txt", false},
  };
  // Both FileExists implementations must agree with one table, and a folder never counts as a
  // file.
  for (const Case& c : cases) {
    Check(files.FileExists(U8(c.path.wstring())) == c.exists, std::string("file exists: ") + c.name);
    Check(browser.FileExists(U8(c.path.wstring())) == c.exists,
          std::string("browser file exists: ") + c.name);
  }
}

void CheckCurrentDirectory(const fs::path& folder) {
  win32::Win32FileSystem files;
  const fs::path hangul = folder / L"\uB514\uC2A4\uD06C";  // 디스크
  fs::create_directories(hangul);
  SetCurrentDirectoryW(hangul.c_str());
  // The directory is compared as UTF-8, so the Hangul name must survive the round trip from the
  // system.
  CheckEqual(files.CurrentDirectory(), U8(hangul.wstring()), "current directory with a Hangul name");

  // Longer than the 250 characters a fixed buffer would hold.
  fs::path deep = folder;
  while (deep.wstring().size() < 320) deep /= L"a_rather_long_folder_name_for_the_disc";
  std::error_code error;
  fs::create_directories(L"\\\\?\\" + deep.wstring(), error);
  // Setting a directory this long may be refused by the system, and then the check is skipped
  // rather than failed.
  if (SetCurrentDirectoryW(deep.c_str())) {
    CheckEqual(files.CurrentDirectory(), U8(deep.wstring()), "current directory longer than 250");
  } else {
    std::printf("skip current directory longer than 250: the system refuses it (%lu)\n",
                GetLastError());
  }

  SetCurrentDirectoryW(L"C:\\");
  // A drive root must keep its trailing backslash.
  CheckEqual(files.CurrentDirectory(), "C:\\", "current directory at a drive root");
  // Returns to the probe's folder. RunChecks later moves to the temp folder before deleting this
  // one.
  SetCurrentDirectoryW(folder.c_str());
}

void CheckExecutableFolder(const fs::path& folder) {
  // Each case copies this probe to a place, runs the copy with report-folder and compares the
  // folder the copy reports.
  const std::wstring self = win32::ExecutablePath();
  struct Case {
    const char* name;
    fs::path place;
    std::string expected;
  } cases[] = {
      {"in a folder with blanks and Hangul", folder / L"\uC2DC\uC791 disc" / L"start copy.exe",
       U8((folder / L"\uC2DC\uC791 disc").wstring())},
      {"at a drive root", L"C:\\services_probe_root_copy.exe", "C:\\"},
      {"deeper than MAX_PATH", {}, {}},
  };
  fs::path deep = folder;
  while (deep.wstring().size() < 300) deep /= L"folder_of_some_length_on_the_disc";
  // The deep case is filled in here because its path is built by a loop that adds names until it
  // reaches 300 characters.
  cases[2].place = deep / L"start.exe";
  cases[2].expected = U8(deep.wstring());

  for (const Case& c : cases) {
    std::error_code error;
    const std::wstring place = c.place.wstring();
    const std::wstring longPlace = (place.size() >= MAX_PATH ? L"\\\\?\\" : L"") + place;
    fs::create_directories(fs::path(longPlace).parent_path(), error);
    // FALSE lets the copy overwrite a copy left over from an earlier run.
    if (!CopyFileW(self.c_str(), longPlace.c_str(), FALSE)) {
      Check(false, std::string("executable folder ") + c.name, "could not copy the probe");
      continue;
    }
    const fs::path report = folder / "folder_report.txt";
    // Deletes the previous report so a stale result from an earlier case is never read as this
    // one's.
    fs::remove(report, error);
    // Beyond MAX_PATH a program may only start through the long-path form.
    if (!RunAndWait(place, L"report-folder \"" + report.wstring() + L"\"") &&
        !RunAndWait(longPlace, L"report-folder \"" + report.wstring() + L"\"")) {
      std::printf("skip executable folder %s: the system will not start it (%lu)\n", c.name,
                  GetLastError());
    } else {
      std::string folderSeen = ReadBytes(report);
      if (folderSeen.rfind("\\\\?\\", 0) == 0) folderSeen.erase(0, 4);
      CheckEqual(folderSeen, c.expected, std::string("executable folder ") + c.name);
    }
    // Deletes only the copy; the folders go when RunChecks removes the whole temp folder.
    DeleteFileW(longPlace.c_str());
  }
}

void CheckRegistry() {
  win32::Win32Registry registry;
  const std::string key = "Software\\CORVANE_MEDICAL\\SERVICES_PROBE\\";
  const std::string value = "MSSQL_2012 \xEA\xB0\x92";  // "MSSQL_2012 값"
  // The key given to the service ends in a backslash, while the checks below open it without one.
  Check(registry.WriteLocalMachineString(key, "DatabseType", value), "registry write succeeds");

  HKEY opened = nullptr;
  // KEY_WOW64_32KEY opens the 32-bit registry view, where the service's write is expected to land.
  LONG result = RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\CORVANE_MEDICAL\\SERVICES_PROBE", 0,
                              KEY_READ | KEY_WOW64_32KEY, &opened);
  Check(result == ERROR_SUCCESS, "registry key is in the 32-bit view");
  if (result == ERROR_SUCCESS) {
    DWORD type = 0;
    wchar_t data[64] = {};
    DWORD bytes = sizeof data;
    result = RegQueryValueExW(opened, L"DatabseType", nullptr, &type,
                              reinterpret_cast<BYTE*>(data), &bytes);
    Check(result == ERROR_SUCCESS && type == REG_SZ, "registry value is a string");
    const std::wstring expected = Widen(value);
    // Example: "MSSQL_2012 " is 11 units and the Hangul syllable is 1, so 12 units plus the NUL
    // make 13, times 2 gives 26 bytes.
    CheckEqual(bytes, static_cast<long long>((expected.size() + 1) * sizeof(wchar_t)),
               "registry value size counts its terminating NUL");
    CheckEqual(U8(std::wstring(data)), value, "registry value text");
    RegCloseKey(opened);
  }
#ifdef _WIN64
  result = RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\CORVANE_MEDICAL\\SERVICES_PROBE", 0,
                         KEY_READ | KEY_WOW64_64KEY, &opened);
  if (result == ERROR_SUCCESS) RegCloseKey(opened);
  Check(result == ERROR_FILE_NOT_FOUND, "registry key is not in the 64-bit view");
#endif
  // Writing again replaces the value.
  Check(registry.WriteLocalMachineString(key, "DatabseType", "LOCALDB"), "registry rewrite succeeds");
  wchar_t data[64] = {};
  DWORD bytes = sizeof data;
  // The flag marked 32-bit view makes RegGetValueW read the same view the service wrote.
  result = RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\CORVANE_MEDICAL\\SERVICES_PROBE",
                        L"DatabseType", RRF_RT_REG_SZ | 0x00020000 /* 32-bit view */, nullptr,
                        data, &bytes);
  CheckEqual(U8(data), "LOCALDB", "registry rewrite replaces the value");

  // A key the registry cannot create: a name beyond its 255-character limit.
  const std::string impossible = "Software\\CORVANE_MEDICAL\\" + std::string(300, 'k');
  Check(!registry.WriteLocalMachineString(impossible, "DatabseType", "MSSQL"),
        "registry write reports a key it could not create");

  HKEY parent = nullptr;
  // Cleanup removes the probe's key from the 32-bit view so a later run starts without it.
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\CORVANE_MEDICAL", 0,
                    KEY_ALL_ACCESS | KEY_WOW64_32KEY, &parent) == ERROR_SUCCESS) {
    RegDeleteKeyExW(parent, L"SERVICES_PROBE", KEY_WOW64_32KEY, 0);
    RegCloseKey(parent);
  }
}

void CheckShell(const fs::path& folder) {
  win32::Win32Shell shell;
  // Open returns ShellExecute-style codes: 2 for a file that is not found, and above 32 for
  // success.
  CheckEqual(shell.Open(U8((folder / "missing.exe").wstring()), ""), 2, "shell: missing file");
  // Windows answers 3 (path not found) here; Wine answers 2.
  const int noFolder = shell.Open(U8((folder / "no folder" / "missing.exe").wstring()), "");
  Check(noFolder == 3 || noFolder == 2, "shell: missing folder", "result " + std::to_string(noFolder));
  const fs::path unknown = folder / "document.probeunknowntype";
  WriteBytes(unknown, "x");
  // A file whose extension has no program registered for it.
  CheckEqual(shell.Open(U8(unknown.wstring()), ""), SE_ERR_NOASSOC, "shell: no program for the type");

  // A program in a folder with blanks and Hangul, with unquoted parameters
  // that hold blanks: they reach the program as given.
  const fs::path programFolder = folder / L"\uD504\uB85C\uADF8\uB7A8 folder";  // 프로그램 folder
  fs::create_directories(programFolder);
  const fs::path program = programFolder / L"setup copy.exe";
  CopyFileW(win32::ExecutablePath().c_str(), program.c_str(), FALSE);
  const fs::path marker = folder / "shell_marker.txt";
  // The parameters are passed unquoted and contain blanks. The copy started with "touch" writes
  // its raw command line to the marker file.
  const int result = shell.Open(U8(program.wstring()), "touch " + U8(marker.wstring()) + " KV 35 Manager");
  Check(result > 32, "shell: a program starts", "result " + std::to_string(result));
  Check(WaitForFile(marker), "shell: the program ran");
  const std::string line = ReadBytes(marker);
  const std::string tail = " KV 35 Manager";
  // Only the end is compared, because the start holds the program path in whatever quoting the
  // shell chose.
  Check(line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0,
        "shell: parameters arrive unchanged", line);
}

void CheckStartProcess(const fs::path& folder) {
  win32::Win32Browser browser;
  const fs::path programFolder = folder / L"Internet \uBE0C\uB77C\uC6B0\uC800";  // Internet 브라우저
  fs::create_directories(programFolder);
  // A copy of the probe named iexplore.exe stands in for the browser, in a folder whose name has a
  // blank.
  const fs::path program = programFolder / L"iexplore.exe";
  CopyFileW(win32::ExecutablePath().c_str(), program.c_str(), FALSE);
  const fs::path marker = folder / "process_marker.txt";
  const std::string url = "https://get.adobe.com/kr/reader/?a=1&b=2";
  // The URL holds ? and &, and the whole line must reach the child unchanged.
  browser.StartProcess("\"" + U8(program.wstring()) + "\" touch " + U8(marker.wstring()) + " " + url);
  Check(WaitForFile(marker), "start process: the program ran");
  const std::string line = ReadBytes(marker);
  Check(line.size() >= url.size() && line.compare(line.size() - url.size(), url.size(), url) == 0,
        "start process: the command line arrives whole", line);
  // A program that is not there: nothing happens, nothing is thrown.
  bool threw = false;
  try {
    // Starting a program that does not exist must not throw.
    browser.StartProcess("\"" + U8((folder / "absent.exe").wstring()) + "\" x");
  } catch (...) {
    threw = true;
  }
  Check(!threw, "start process: a missing program is ignored");
}

void CheckSystemInfo() {
  win32::Win32SystemInfo system;
  int bits = 0;
  try {
    // Any exception is reported as a failed check, and then the comparison is skipped.
    bits = system.IsWindows64();
  } catch (const std::exception& error) {
    Check(false, "IsWindows64", error.what());
    return;
  }
#ifdef _WIN64
  CheckEqual(bits, 64, "IsWindows64 in a 64-bit program");
#else
  // A 32-bit program asks the system; answer with what the system says.
  SYSTEM_INFO native{};
  // GetNativeSystemInfo reports the real processor architecture even to a 32-bit program running
  // under WOW64.
  GetNativeSystemInfo(&native);
  const bool system64 = native.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64 ||
                        native.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_ARM64;
  CheckEqual(bits, system64 ? 64 : 32, "IsWindows64 in a 32-bit program");
#endif
}

// True only for a non-empty text that does not end in a full stop, CR, LF or blank, so trailing
// punctuation and line breaks must have been trimmed.
bool EndsClean(const std::string& message) {
  return !message.empty() && message.back() != '.' && message.back() != '\n' &&
         message.back() != '\r' && message.back() != ' ';
}

void CheckAutomationErrors() {
  for (HRESULT code : {REGDB_E_CLASSNOTREG, CO_E_CLASSSTRING, DISP_E_UNKNOWNNAME, E_FAIL,
                       HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED)}) {
    const std::string text = win32::HResultMessage(code);
    Check(EndsClean(text), "HRESULT text without line break or full stop", text);
  }
  // When the system has no text for a code, the expected text is "OLE error" followed by the code
  // in eight uppercase hex digits.
  CheckEqual(win32::HResultMessage(static_cast<HRESULT>(0xA0DEF123)), "OLE error A0DEF123",
             "HRESULT without system text names its number");

  std::string message;
  try {
    // The error message must equal HResultMessage of CO_E_CLASSSTRING, so creation failures carry
    // the same text as HResultMessage.
    win32::CreateAutomationObject(L"No.Such.Program.Probe");
  } catch (const std::runtime_error& error) {
    message = error.what();
  }
  CheckEqual(message, win32::HResultMessage(CO_E_CLASSSTRING), "unknown ProgID throws its text");

  // An object without the browser's members: the late-bound calls fail with
  // the system's text, never silently.
  std::unique_ptr<platform::BrowserAutomation> object;
  try {
    // A standard COM object that has neither Visible nor Navigate. If it cannot be created, the
    // member checks are skipped.
    object = win32::CreateAutomationObject(L"Scripting.Dictionary");
  } catch (const std::runtime_error& error) {
    std::printf("skip automation member errors: %s\n", error.what());
    return;
  }
  for (int member = 0; member < 2; ++member) {
    message.clear();
    try {
      if (member == 0) object->SetVisible(true);
      else object->Navigate("about:blank");
    } catch (const std::runtime_error& error) {
      message = error.what();
    }
    // Each late-bound call must throw with the text of DISP_E_UNKNOWNNAME instead of doing
    // nothing.
    CheckEqual(message, win32::HResultMessage(DISP_E_UNKNOWNNAME),
               member == 0 ? "Visible on an object without it throws" : "Navigate on an object without it throws");
  }
}

int RunChecks() {
  wchar_t temp[MAX_PATH + 1];
  GetTempPathW(MAX_PATH + 1, temp);
  // The process id in the folder name keeps separate runs of the probe apart.
  const fs::path folder = fs::path(temp) / (L"services_probe_" + std::to_wstring(GetCurrentProcessId()));
  fs::create_directories(folder);

  CheckTitles();
  CheckFolders();
  CheckReadWhole();
  CheckText();
  CheckIni(folder);
  CheckFiles(folder);
  CheckCurrentDirectory(folder);
  CheckExecutableFolder(folder);
  CheckRegistry();
  CheckShell(folder);
  CheckStartProcess(folder);
  CheckSystemInfo();
  CheckAutomationErrors();

  // Leaves the work folder first, since Windows will not remove a folder that is the current
  // directory.
  SetCurrentDirectoryW(temp);
  std::error_code error;
  fs::remove_all(L"\\\\?\\" + folder.wstring(), error);
  std::printf("%s: %d failed\n", failures == 0 ? "PASS" : "FAIL", failures);
  return failures == 0 ? 0 : 1;
}

// --- message boxes ----------------------------------------------------------

struct SeenBox {
  // What the watcher thread read from the box: its caption, its text and which icon it shows.
  std::wstring caption, text, icon;
};

struct Watch {
  // Only windows of this process id count as the box.
  DWORD process = 0;
  // Filled with the first match and left null if nothing is found.
  HWND box = nullptr;
};

BOOL CALLBACK FindBox(HWND window, LPARAM data) {
  auto* watch = reinterpret_cast<Watch*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  // "#32770" is the dialog class that message boxes use. Returning FALSE stops the enumeration at
  // the first visible one.
  if (owner == watch->process && IsWindowVisible(window) && std::wstring(className) == L"#32770") {
    watch->box = window;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK FindIcon(HWND child, LPARAM data) {
  auto* icon = reinterpret_cast<std::wstring*>(data);
  wchar_t className[16] = {};
  GetClassNameW(child, className, 16);
  if (std::wstring(className) != L"Static" || !IsWindowVisible(child)) return TRUE;
  // The icon of a message box is a Static control with the SS_ICON style; other children are
  // passed over.
  if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) return TRUE;
  const auto shown = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
  if (shown == nullptr) return TRUE;
  // A handle equal to the shared system error or information icon names that icon. Any other icon
  // reports "other", and no icon leaves the watcher's "none".
  if (shown == LoadIconW(nullptr, MAKEINTRESOURCEW(32513) /* IDI_ERROR */)) *icon = L"error";
  else if (shown == LoadIconW(nullptr, MAKEINTRESOURCEW(32516) /* IDI_INFORMATION */)) *icon = L"information";
  else *icon = L"other";
  return FALSE;
}

// The result goes through this global because the watcher thread is started without a parameter;
// RunDialogs points it at a fresh SeenBox before each thread.
SeenBox* seen = nullptr;

// Runs on its own thread because showing the box blocks the main thread until the box is closed.
// It polls for up to about 15 seconds.
DWORD WINAPI WatchBox(void*) {
  Watch watch;
  watch.process = GetCurrentProcessId();
  for (int i = 0; i < 150 && watch.box == nullptr; ++i) {
    Sleep(100);
    EnumWindows(FindBox, reinterpret_cast<LPARAM>(&watch));
  }
  if (watch.box == nullptr) return 1;
  wchar_t buffer[1024] = {};
  GetWindowTextW(watch.box, buffer, 1024);
  seen->caption = buffer;
  buffer[0] = 0;
  GetDlgItemTextW(watch.box, 0xFFFF, buffer, 1024);
  seen->text = buffer;
  seen->icon = L"none";
  EnumChildWindows(watch.box, FindIcon, reinterpret_cast<LPARAM>(&seen->icon));
  // Posting IDOK closes the box, so the blocked Show call returns and RunDialogs can go on.
  PostMessageW(watch.box, WM_COMMAND, IDOK, 0);
  return 0;
}

int RunDialogs(const std::string& expectedCaption) {
  win32::Win32Dialogs dialogs;
  const std::string text = "\xEC\xB2\xAB \xEC\xA4\x84\r\nsecond line";  // "첫 줄" CR LF "second line"
  struct Case {
    const char* name;
    // Points to the member function that shows this case's kind of box.
    void (win32::Win32Dialogs::*show)(const std::string&);
    const wchar_t* icon;
  } cases[] = {
      {"message", &win32::Win32Dialogs::ShowMessage, L"none"},
      {"information", &win32::Win32Dialogs::ShowInformation, L"information"},
      {"error", &win32::Win32Dialogs::ShowError, L"error"},
  };
  for (const Case& c : cases) {
    SeenBox box;
    seen = &box;
    HANDLE watcher = CreateThread(nullptr, 0, WatchBox, nullptr, 0, nullptr);
    (dialogs.*c.show)(text);
    // Waits until the watcher has filled the box fields before they are compared.
    WaitForSingleObject(watcher, INFINITE);
    CloseHandle(watcher);
    // The caption is given on the command line because it is expected to come from the
    // executable's file name.
    CheckEqual(U8(box.caption), expectedCaption, std::string(c.name) + " box caption");
    CheckEqual(U8(box.text), text, std::string(c.name) + " box text");
    CheckEqual(U8(box.icon), U8(c.icon), std::string(c.name) + " box icon");
  }
  std::printf("%s: %d failed\n", failures == 0 ? "PASS" : "FAIL", failures);
  return failures == 0 ? 0 : 1;
}

int RunAutomation(const std::string& url) {
  win32::Win32Browser browser;
  try {
    // Exit code 2 means an automation call threw, 1 means no IEFrame window appeared, and 0 means
    // one was found.
    auto object = browser.CreateAutomation();
    object->SetVisible(true);
    object->Navigate(url);
    platform::NativeHandle window = 0;
    // Polls for up to about 10 seconds for the browser's top-level window.
    for (int i = 0; i < 100 && window == 0; ++i) {
      window = browser.FindTopLevelWindow("IEFrame");
      if (window == 0) Sleep(100);
    }
    Check(window != 0, "automation: an IEFrame window is open");
    if (window != 0) browser.SetForeground(window);
  } catch (const std::exception& error) {
    std::printf("automation error: %s\n", error.what());
    return 2;
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  // Arguments arrive as UTF-16 and are narrowed to UTF-8, the form every service takes.
  for (int i = 1; i < argc; ++i) args.push_back(Narrow(argv[i]));
  if (args.empty()) {
    // COM is set up for the whole run because the automation checks create COM objects.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int result = RunChecks();
    CoUninitialize();
    return result;
  }
  const std::string& command = args[0];
  if (command == "report-folder" && args.size() == 2) {
    // Helper for CheckExecutableFolder: writes the folder the service finds for this running copy.
    WriteBytes(fs::path(Widen(args[1])), win32::Win32FileSystem().ExecutableFolder());
    return 0;
  }
  if (command == "touch" && args.size() >= 2) {
    // Writes the raw command line, not the parsed arguments, so callers can see exactly how the
    // parameters arrived.
    WriteBytes(fs::path(Widen(args[1])), Narrow(GetCommandLineW()));
    return 0;
  }
  if (command == "dialogs" && args.size() == 2) return RunDialogs(args[1]);
  if (command == "language") {
    std::printf("%s\n", win32::Win32Locale().SystemLanguageName().c_str());
    return 0;
  }
  if (command == "write-setting" && args.size() == 2) {
    const bool written = win32::Win32Registry().WriteLocalMachineString(
        "Software\\CORVANE_MEDICAL\\DATABASE\\", "DatabseType", args[1]);
    return written ? 0 : 1;
  }
  if (command == "automation" && args.size() == 2) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int result = RunAutomation(args[1]);
    CoUninitialize();
    return result;
  }
  // Unknown commands and wrong argument counts land here and exit with 2.
  std::fprintf(stderr, "usage: services_probe [dialogs CAPTION | language | write-setting VALUE | automation URL]\n");
  return 2;
}
