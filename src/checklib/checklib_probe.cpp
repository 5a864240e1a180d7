// Tries a check library the way the launcher uses it, through the launcher's
// loader, and prints what it saw, one "name: value" per line, for the
// end-to-end test to judge. Any broken expectation also prints "FAIL: ..."
// and makes the exit code 1.
//
//   checklib_probe load <folder>
//       only load folder\CV_DBInstallCheck.dll: "loaded" or "load-error: <text>"
//   checklib_probe script <folder> <kind>
//       one visit of the check page: Show into a panel, Run(kind), Hide;
//       prints "answer: [text]" (CR and LF written as \r and \n) or
//       "answer: (null)"
//   checklib_probe run <folder> [ENGLISH|KOREAN] [release-file]
//       the full road; with release-file, it prints "ready-empty" once the
//       display is up and "ready" after the checks, each time keeping the
//       display up until that file exists (so a screenshot can be taken).
#include <windows.h>

#include <cstdio>
#include <string>

#include "win32/check_library_loader.h"

namespace {

int g_failures = 0;

void Line(const std::string& text) {
  std::fputs((text + "\n").c_str(), stdout);
  std::fflush(stdout);
}

void Expect(bool condition, const std::string& what) {
  if (!condition) {
    ++g_failures;
    Line("FAIL: " + what);
  }
}

std::string Narrow(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

std::string TrueVersion() {
  using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOW*);
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof(info);
  auto fn = reinterpret_cast<RtlGetVersionFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
  if (fn == nullptr || fn(&info) != 0) return "unknown";
  return std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion);
}

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Children of parent, visible or not.
int CountChildren(HWND parent) {
  int count = 0;
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    ++count;
  }
  return count;
}

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

// A stand-in for the launcher's panel: a plain child window of 506 x 273.
HWND MakePanel(HWND host) {
  return CreateWindowExW(0, L"ChecklibProbeHost", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 40, 60, 506, 273,
                         host, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// With a release file named: says `signal` and keeps the display painted
// until the test has taken its screenshot and dropped the file (which is
// then removed for the next hold).
void HoldForScreenshot(const std::wstring& releaseFile, const char* signal) {
  if (releaseFile.empty()) return;
  Line(signal);
  for (int i = 0; i < 1200 && GetFileAttributesW(releaseFile.c_str()) == INVALID_FILE_ATTRIBUTES; ++i) {
    Pump();
    Sleep(50);
  }
  DeleteFileW(releaseFile.c_str());
}

std::string Shown(const char* answer) { return answer == nullptr ? "(null)" : std::string(answer); }

std::string Escaped(const char* answer) {
  if (answer == nullptr) return "(null)";
  std::string out = "[";
  for (const char* p = answer; *p != '\0'; ++p) {
    if (*p == '\r') out += "\\r";
    else if (*p == '\n') out += "\\n";
    else out += *p;
  }
  return out + "]";
}

bool RegisterHostClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = HostProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = L"ChecklibProbeHost";
  return RegisterClassExW(&wc) != 0;
}

HWND MakeHost() {
  return CreateWindowExW(0, L"ChecklibProbeHost", L"checklib probe", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0,
                         600, 400, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

int Script(const std::wstring& folder, int kind) {
  std::string error;
  auto library = win32::LoadCheckLibrary(folder, error);
  if (library == nullptr) {
    Line("load-error: " + error);
    return 2;
  }
  RegisterHostClass();
  HWND host = MakeHost();
  HWND panel = MakePanel(host);
  library->Show(reinterpret_cast<platform::NativeHandle>(panel), "ENGLISH");
  Line("answer: " + Escaped(library->Run(kind)));
  library->Hide();
  DestroyWindow(host);
  return 0;
}

int Load(const std::wstring& folder) {
  std::string error;
  auto library = win32::LoadCheckLibrary(folder, error);
  if (library == nullptr) {
    Line("load-error: " + error);
    return 2;
  }
  Line("loaded");
  return 0;
}

int Run(const std::wstring& folder, const std::string& language, const std::wstring& releaseFile) {
  std::string error;
  auto library = win32::LoadCheckLibrary(folder, error);
  if (library == nullptr) {
    Line("load-error: " + error);
    return 2;
  }
  Line("true-version: " + TrueVersion());

  // The launcher hides the display on menu clicks before the page was ever shown.
  library->Hide();
  Line("hide-before-show: ok");

  RegisterHostClass();
  HWND host = MakeHost();
  HWND panel = MakePanel(host);
  Pump();
  POINT origin{0, 0};
  ClientToScreen(panel, &origin);
  Line("panel-origin: " + std::to_string(origin.x) + " " + std::to_string(origin.y));

  library->Show(reinterpret_cast<platform::NativeHandle>(panel), language);
  Pump();
  HWND display = GetWindow(panel, GW_CHILD);
  RECT area{};
  if (display != nullptr) GetClientRect(display, &area);
  Line("show: children=" + std::to_string(CountChildren(panel)) + " visible=" +
       (display != nullptr && IsWindowVisible(display) ? "1" : "0") + " size=" + std::to_string(area.right) + "x" +
       std::to_string(area.bottom));
  Expect(display != nullptr && IsWindowVisible(display), "no visible display in the panel after Show");
  Expect(area.right == 506 && area.bottom == 273, "display does not fill the panel");

  HoldForScreenshot(releaseFile, "ready-empty");

  // The last check is the one left on the display for the screenshot.
  const std::string unknown = Shown(library->Run(7));
  const std::string localDb = Shown(library->Run(1));
  const std::string express = Shown(library->Run(2));
  Line("answer-7: " + unknown);
  Line("answer-1: " + localDb);
  Line("answer-2: " + express);
  Pump();
  Expect(display != nullptr && IsWindowVisible(display), "display gone after a check");

  HoldForScreenshot(releaseFile, "ready");

  library->Hide();
  Pump();
  Line(std::string("after-hide: visible=") + (display != nullptr && IsWindowVisible(display) ? "1" : "0"));
  Expect(display == nullptr || !IsWindowVisible(display), "display still visible after Hide");
  library->Hide();  // twice in a row: the launcher may hide an already hidden display
  Line("hide-twice: ok");

  library->Show(reinterpret_cast<platform::NativeHandle>(panel), language);
  Pump();
  HWND again = GetWindow(panel, GW_CHILD);
  Line("reshow: children=" + std::to_string(CountChildren(panel)) + " visible=" +
       (again != nullptr && IsWindowVisible(again) ? "1" : "0"));
  Expect(CountChildren(panel) == 1, "showing again left more than one display");
  Expect(again != nullptr && IsWindowVisible(again), "display not visible after showing again");

  // A panel that died takes the display with it; the next Show must build a new one.
  library->Hide();
  DestroyWindow(panel);
  HWND newPanel = MakePanel(host);
  library->Show(reinterpret_cast<platform::NativeHandle>(newPanel), language);
  Pump();
  HWND fresh = GetWindow(newPanel, GW_CHILD);
  Line(std::string("new-parent: visible=") + (fresh != nullptr && IsWindowVisible(fresh) ? "1" : "0"));
  Expect(fresh != nullptr && IsWindowVisible(fresh), "no display in a new panel after the old one died");

  // A second live panel: the display moves there and leaves the first.
  HWND otherPanel = MakePanel(host);
  library->Show(reinterpret_cast<platform::NativeHandle>(otherPanel), language);
  Pump();
  Line("moved: old=" + std::to_string(CountChildren(newPanel)) + " new=" + std::to_string(CountChildren(otherPanel)));
  Expect(CountChildren(newPanel) == 0 && CountChildren(otherPanel) == 1, "display not moved to the new parent");

  // A null parent must not turn the display into a window of its own.
  library->Hide();
  library->Show(0, language);
  Pump();
  HWND stray = nullptr;
  for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid == GetCurrentProcessId() && w != host && IsWindowVisible(w)) stray = w;
  }
  Line(std::string("null-parent: stray-window=") + (stray != nullptr ? "1" : "0"));
  Expect(stray == nullptr, "Show with a null parent made a window of its own");
  library->Hide();

  DestroyWindow(host);
  Pump();
  Line(g_failures == 0 ? "result: ok" : "result: failed");
  return g_failures == 0 ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc >= 3 && std::wstring(argv[1]) == L"load") return Load(argv[2]);
  if (argc >= 4 && std::wstring(argv[1]) == L"script") return Script(argv[2], _wtoi(argv[3]));
  if (argc >= 3 && std::wstring(argv[1]) == L"run") {
    const std::string language = argc >= 4 ? Narrow(argv[3]) : "ENGLISH";
    const std::wstring release = argc >= 5 ? argv[4] : L"";
    return Run(argv[2], language, release);
  }
  Line("usage: checklib_probe load <folder> | script <folder> <kind> | run <folder> [ENGLISH|KOREAN] [release-file]");
  return 64;
}
