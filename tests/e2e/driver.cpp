// e2e_driver: drives the launcher from inside the Wine prefix for the
// end-to-end tests. One sub-command per call; results go to stdout as plain
// UTF-8 lines, the exit code says ok (0) or failure (non-zero). Every wait has
// a timeout so that a broken launcher fails a test instead of hanging a run.
//
// Which process and window to act on comes from the environment, so that the
// shell side does not have to pass it to every call:
//   E2E_PID   the launcher's process id (windows of other processes are ignored)
//   E2E_HWND  the launcher's main window, as printed by wait-window
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------- output

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                 nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

// Raw bytes to the Unix side: the shell reads UTF-8, whatever code page the
// launcher's language gives this process.
void Out(const std::string& line) {
  std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()),
            &written, nullptr);
}

void Out(const std::wstring& line) { Out(Utf8(line)); }

int Fail(const std::string& why) {
  std::string text = "e2e_driver: " + why + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()),
            &written, nullptr);
  return 1;
}

// Escapes CR, LF and backslash so that a multi-line text stays on one line.
std::string OneLine(const std::wstring& text) {
  std::string out;
  for (char c : Utf8(text)) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c == '\\') out += "\\\\";
    else out += c;
  }
  return out;
}

// ---------------------------------------------------------------- parsing

bool ParseLong(const wchar_t* text, long long& value) {
  if (text == nullptr || *text == 0) return false;
  wchar_t* end = nullptr;
  value = std::wcstoll(text, &end, 0);
  return end != nullptr && *end == 0;
}

DWORD EnvNumber(const wchar_t* name) {
  wchar_t buffer[64] = {};
  DWORD n = GetEnvironmentVariableW(name, buffer, 64);
  if (n == 0 || n >= 64) return 0;
  long long value = 0;
  return ParseLong(buffer, value) ? static_cast<DWORD>(value) : 0;
}

HWND EnvWindow() {
  wchar_t buffer[64] = {};
  DWORD n = GetEnvironmentVariableW(L"E2E_HWND", buffer, 64);
  if (n == 0 || n >= 64) return nullptr;
  long long value = 0;
  if (!ParseLong(buffer, value)) return nullptr;
  return reinterpret_cast<HWND>(static_cast<INT_PTR>(value));
}

// ---------------------------------------------------------------- windows

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[256] = {};
  GetClassNameW(hwnd, name, 256);
  return name;
}

// WM_GETTEXT through SendMessageTimeout: works across processes and cannot
// hang on a launcher that stopped pumping messages.
std::wstring TextOf(HWND hwnd) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
    return {};
  std::vector<wchar_t> buffer(length + 2);
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                           SMTO_ABORTIFHUNG, 5000, &copied))
    return {};
  return std::wstring(buffer.data(), copied);
}

bool OfWatchedProcess(HWND hwnd) {
  DWORD wanted = EnvNumber(L"E2E_PID");
  if (wanted == 0) return true;
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  return pid == wanted;
}

// Window enumeration callbacks are __stdcall on 32-bit Windows, which a
// lambda cannot be: one plain callback collects into the vector it is given.
BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
  return TRUE;
}

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> found;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> found;
  EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

bool IsDialogBox(HWND hwnd) { return ClassOf(hwnd) == L"#32770"; }

// The launcher's main window: E2E_HWND when set, otherwise the first visible
// top-level window of the watched process that is not a dialog box.
HWND MainWindow() {
  if (HWND hwnd = EnvWindow(); hwnd != nullptr && IsWindow(hwnd)) return hwnd;
  for (HWND hwnd : TopLevelWindows())
    if (IsWindowVisible(hwnd) && OfWatchedProcess(hwnd) && !IsDialogBox(hwnd)) return hwnd;
  return nullptr;
}

HWND FindDialogBox() {
  for (HWND hwnd : TopLevelWindows())
    if (IsWindowVisible(hwnd) && OfWatchedProcess(hwnd) && IsDialogBox(hwnd)) return hwnd;
  return nullptr;
}

template <typename Probe>
auto PollUntil(DWORD timeout_ms, Probe probe) -> decltype(probe()) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  for (;;) {
    auto result = probe();
    if (result || GetTickCount64() >= deadline) return result;
    Sleep(50);
  }
}

// ---------------------------------------------------------------- input

bool ClientToScreenPoint(HWND hwnd, int x, int y, POINT& screen) {
  screen = {x, y};
  return ClientToScreen(hwnd, &screen) != FALSE;
}

// One mouse event at a screen point through the system's input queue, as a
// mouse makes it. Absolute coordinates are 0..65535 over the primary screen;
// rounding up makes the system's scaling land on exactly the wanted pixel.
// Every event carries its point: a button event without one would take
// whatever position the input queue last settled on.
void SendMouseAt(const POINT& screen, DWORD flags) {
  const long long width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dx = static_cast<LONG>((screen.x * 65536LL + width - 1) / width);
  input.mi.dy = static_cast<LONG>((screen.y * 65536LL + height - 1) / height);
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof(input));
}

// Moves the cursor so that the window under it sees WM_MOUSEMOVE and its
// enter/leave tracking runs, and waits until the system reports it there.
bool MoveCursor(const POINT& screen) {
  POINT now = {};
  for (int attempt = 0; attempt < 3; ++attempt) {
    SetCursorPos(screen.x, screen.y);
    Sleep(20);
    SendMouseAt(screen, 0);
    for (int i = 0; i < 10; ++i) {
      Sleep(20);
      GetCursorPos(&now);
      if (now.x == screen.x && now.y == screen.y) return true;
    }
  }
  Fail("cursor at " + std::to_string(now.x) + "," + std::to_string(now.y) + " instead of " +
       std::to_string(screen.x) + "," + std::to_string(screen.y));
  return false;
}

// The launcher's own thread handles input asynchronously; a message sent with
// a timeout returns once it has emptied its queue up to here.
void WaitForLauncher(HWND hwnd) {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
}

// ---------------------------------------------------------------- icons

// Tells the message box icon by its colours: Wine's and Windows' stock icons
// are a red disc (error), a blue disc (information, question) and a yellow
// triangle (warning). Icon handles of another process cannot be compared, the
// pixels on the screen can.
std::string IconKind(HWND dialog) {
  HWND icon = nullptr;
  for (HWND child : ChildWindows(dialog)) {
    if (_wcsicmp(ClassOf(child).c_str(), L"Static") != 0) continue;
    LONG style = GetWindowLongW(child, GWL_STYLE);
    if ((style & SS_TYPEMASK) == SS_ICON) {
      icon = child;
      break;
    }
  }
  if (icon == nullptr || !IsWindowVisible(icon)) return "none";
  // Wine keeps an empty icon control in a box without an icon.
  DWORD_PTR held = 0;
  if (SendMessageTimeoutW(icon, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 2000, &held) != 0 && held == 0) return "none";
  // Read from the screen: a window DC of another process shows nothing.
  RECT rect = {};
  GetWindowRect(icon, &rect);
  HDC dc = GetDC(nullptr);
  if (dc == nullptr) return "unknown";
  int red = 0, blue = 0, yellow = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      COLORREF c = GetPixel(dc, x, y);
      if (c == CLR_INVALID) continue;
      int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
      if (r > 150 && g < 100 && b < 100) ++red;
      else if (b > 150 && r < 120) ++blue;
      else if (r > 180 && g > 150 && b < 90) ++yellow;
    }
  }
  ReleaseDC(nullptr, dc);
  if (red == 0 && blue == 0 && yellow == 0) return "unknown";
  if (red >= blue && red >= yellow) return "error";
  if (blue >= yellow) return "information";
  return "warning";
}

// ---------------------------------------------------------------- commands

using Args = std::vector<std::wstring>;

bool NeedArgs(const Args& args, size_t count, const char* usage) {
  if (args.size() >= count) return true;
  Fail(std::string("usage: ") + usage);
  return false;
}

bool TimeoutArg(const std::wstring& text, DWORD& value) {
  long long parsed = 0;
  if (!ParseLong(text.c_str(), parsed) || parsed < 0 || parsed > 600000) return false;
  value = static_cast<DWORD>(parsed);
  return true;
}

std::wstring QuoteArg(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
  std::wstring out = L"\"";
  size_t slashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++slashes;
      continue;
    }
    if (c == L'"') out.append(slashes * 2 + 1, L'\\');
    else out.append(slashes, L'\\');
    slashes = 0;
    out += c;
  }
  out.append(slashes * 2, L'\\');
  return out + L"\"";
}

// run [--cwd DIR] [--max-ms N] EXE [ARGS...]
// Starts the program, prints "pid N" at once, then stays until it ends and
// prints "exit N" (or "exit timeout" after killing it when it outlives
// --max-ms). The shell runs this in the background: the process handle held
// here keeps the exit code readable however quickly the program ends.
int CmdRun(const Args& args) {
  std::wstring cwd;
  DWORD max_ms = 300000;
  size_t i = 0;
  for (; i < args.size(); ++i) {
    if (args[i] == L"--cwd" && i + 1 < args.size()) cwd = args[++i];
    else if (args[i] == L"--max-ms" && i + 1 < args.size()) {
      if (!TimeoutArg(args[++i], max_ms)) return Fail("bad --max-ms");
    } else break;
  }
  if (i >= args.size()) return Fail("usage: run [--cwd DIR] [--max-ms N] EXE [ARGS...]");
  wchar_t full[MAX_PATH * 4] = {};
  if (GetFullPathNameW(args[i].c_str(), MAX_PATH * 4, full, nullptr) == 0)
    return Fail("cannot resolve the program's path");
  std::wstring command_line = QuoteArg(full);
  for (size_t k = i + 1; k < args.size(); ++k) command_line += L" " + QuoteArg(args[k]);

  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(full, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      cwd.empty() ? nullptr : cwd.c_str(), &startup, &process))
    return Fail("CreateProcessW failed, error " + std::to_string(GetLastError()));
  CloseHandle(process.hThread);
  Out("pid " + std::to_string(process.dwProcessId));
  if (WaitForSingleObject(process.hProcess, max_ms) == WAIT_TIMEOUT) {
    TerminateProcess(process.hProcess, 255);
    WaitForSingleObject(process.hProcess, 5000);
    Out("exit timeout");
    CloseHandle(process.hProcess);
    return 1;
  }
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  Out("exit " + std::to_string(code));
  CloseHandle(process.hProcess);
  return 0;
}

// wait-exit TIMEOUT-MS: waits for E2E_PID to end and prints its exit code.
// Needs a handle that kept the process object alive (the run command holds one).
int CmdWaitExit(const Args& args) {
  DWORD timeout = 0;
  if (!NeedArgs(args, 1, "wait-exit TIMEOUT-MS") || !TimeoutArg(args[0], timeout))
    return Fail("usage: wait-exit TIMEOUT-MS");
  DWORD pid = EnvNumber(L"E2E_PID");
  if (pid == 0) return Fail("E2E_PID is not set");
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (process == nullptr) return Fail("no such process");
  DWORD wait = WaitForSingleObject(process, timeout);
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  CloseHandle(process);
  if (wait != WAIT_OBJECT_0) return Fail("process still running");
  Out("exit " + std::to_string(code));
  return 0;
}

// kill: ends E2E_PID at once (test clean-up).
int CmdKill(const Args&) {
  DWORD pid = EnvNumber(L"E2E_PID");
  if (pid == 0) return Fail("E2E_PID is not set");
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
  if (process == nullptr) return 0;  // already gone
  TerminateProcess(process, 254);
  WaitForSingleObject(process, 5000);
  CloseHandle(process);
  return 0;
}

// wait-window CAPTION-SUBSTRING TIMEOUT-MS: prints the hwnd (decimal) of the
// first visible top-level window of E2E_PID whose caption contains the text.
int CmdWaitWindow(const Args& args) {
  DWORD timeout = 0;
  if (!NeedArgs(args, 2, "wait-window CAPTION-SUBSTRING TIMEOUT-MS") ||
      !TimeoutArg(args[1], timeout))
    return Fail("usage: wait-window CAPTION-SUBSTRING TIMEOUT-MS");
  const std::wstring& wanted = args[0];
  HWND hwnd = PollUntil(timeout, [&]() -> HWND {
    for (HWND candidate : TopLevelWindows()) {
      if (!IsWindowVisible(candidate) || !OfWatchedProcess(candidate) || IsDialogBox(candidate))
        continue;
      if (TextOf(candidate).find(wanted) != std::wstring::npos) return candidate;
    }
    return nullptr;
  });
  if (hwnd == nullptr) return Fail("no such window");
  WaitForLauncher(hwnd);
  Out(std::to_string(reinterpret_cast<INT_PTR>(hwnd)));
  return 0;
}

int CmdCaption(const Args&) {
  HWND hwnd = MainWindow();
  if (hwnd == nullptr) return Fail("no launcher window");
  Out(TextOf(hwnd));
  return 0;
}

int CmdOrigin(const Args&) {
  HWND hwnd = MainWindow();
  POINT origin = {};
  if (hwnd == nullptr || !ClientToScreenPoint(hwnd, 0, 0, origin)) return Fail("no launcher window");
  Out(std::to_string(origin.x) + " " + std::to_string(origin.y));
  return 0;
}

int CmdClientSize(const Args&) {
  HWND hwnd = MainWindow();
  RECT rect = {};
  if (hwnd == nullptr || !GetClientRect(hwnd, &rect)) return Fail("no launcher window");
  Out(std::to_string(rect.right - rect.left) + " " + std::to_string(rect.bottom - rect.top));
  return 0;
}

int CmdWindowRect(const Args&) {
  HWND hwnd = MainWindow();
  RECT rect = {};
  if (hwnd == nullptr || !GetWindowRect(hwnd, &rect)) return Fail("no launcher window");
  Out(std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
      std::to_string(rect.right - rect.left) + " " + std::to_string(rect.bottom - rect.top));
  return 0;
}

bool ClientPointArgs(const Args& args, const char* usage, HWND& hwnd, POINT& screen) {
  long long x = 0, y = 0;
  if (args.size() < 2 || !ParseLong(args[0].c_str(), x) || !ParseLong(args[1].c_str(), y)) {
    Fail(std::string("usage: ") + usage);
    return false;
  }
  hwnd = MainWindow();
  if (hwnd == nullptr) {
    Fail("no launcher window");
    return false;
  }
  return ClientToScreenPoint(hwnd, static_cast<int>(x), static_cast<int>(y), screen);
}

// hover X Y: moves the real cursor to client coordinates of the main window.
// Under Wine's X11 driver a later query of the X pointer can replay where the
// X pointer still is; the harness therefore moves the X pointer itself
// (xdotool) and uses this only where that is not available.
int CmdHover(const Args& args) {
  HWND hwnd = nullptr;
  POINT screen = {};
  if (!ClientPointArgs(args, "hover X Y", hwnd, screen)) return 1;
  if (!MoveCursor(screen)) return Fail("cursor did not move");
  WaitForLauncher(hwnd);
  return 0;
}

// click X Y: a person's click at client coordinates: move there, press,
// release, through the system's input queue. The window under the point
// (painted area of the main window or one of its child windows) receives it
// as it would from the mouse.
int CmdClick(const Args& args) {
  HWND hwnd = nullptr;
  POINT screen = {};
  if (!ClientPointArgs(args, "click X Y", hwnd, screen)) return 1;
  if (!MoveCursor(screen)) return Fail("cursor did not move");
  SendMouseAt(screen, MOUSEEVENTF_LEFTDOWN);
  Sleep(30);
  SendMouseAt(screen, MOUSEEVENTF_LEFTUP);
  Sleep(30);
  WaitForLauncher(hwnd);
  return 0;
}

// post-click X Y: the same click as posted messages to the window under the
// point, for when the real cursor must stay where it is.
int CmdPostClick(const Args& args) {
  HWND hwnd = nullptr;
  POINT screen = {};
  if (!ClientPointArgs(args, "post-click X Y", hwnd, screen)) return 1;
  POINT local = screen;
  ScreenToClient(hwnd, &local);
  HWND target = ChildWindowFromPointEx(hwnd, local, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
  if (target == nullptr) target = hwnd;
  POINT point = screen;
  ScreenToClient(target, &point);
  LPARAM at = MAKELPARAM(point.x, point.y);
  PostMessageW(target, WM_MOUSEMOVE, 0, at);
  PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(target, WM_LBUTTONUP, 0, at);
  WaitForLauncher(hwnd);
  return 0;
}

// msgbox-text TIMEOUT-MS: waits for a visible dialog box of E2E_PID and prints
//   caption: ...
//   text: ...        (line breaks as \r \n)
//   icon: error|information|warning|none|unknown
int CmdMsgboxText(const Args& args) {
  DWORD timeout = 0;
  if (!NeedArgs(args, 1, "msgbox-text TIMEOUT-MS") || !TimeoutArg(args[0], timeout))
    return Fail("usage: msgbox-text TIMEOUT-MS");
  HWND dialog = PollUntil(timeout, FindDialogBox);
  if (dialog == nullptr) return Fail("no message box");
  // Give the box its first paint before its icon is read from the screen.
  WaitForLauncher(dialog);
  RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  wchar_t text[4096] = {};
  GetDlgItemTextW(dialog, 0xFFFF, text, 4096);
  Out("caption: " + OneLine(TextOf(dialog)));
  Out("text: " + OneLine(text));
  Out("icon: " + IconKind(dialog));
  return 0;
}

// msgbox-ok: presses OK on the dialog box and waits until it is gone.
int CmdMsgboxOk(const Args&) {
  HWND dialog = PollUntil(5000, FindDialogBox);
  if (dialog == nullptr) return Fail("no message box");
  DWORD_PTR ignored = 0;
  if (HWND ok = GetDlgItem(dialog, IDOK); ok != nullptr)
    SendMessageTimeoutW(ok, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
  else
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  bool gone = PollUntil(5000, [&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); });
  return gone ? 0 : Fail("message box did not close");
}

// no-msgbox MS: succeeds when no dialog box of E2E_PID shows up within MS.
int CmdNoMsgbox(const Args& args) {
  DWORD timeout = 0;
  if (!NeedArgs(args, 1, "no-msgbox MS") || !TimeoutArg(args[0], timeout))
    return Fail("usage: no-msgbox MS");
  HWND dialog = PollUntil(timeout, FindDialogBox);
  if (dialog == nullptr) return 0;
  wchar_t text[4096] = {};
  GetDlgItemTextW(dialog, 0xFFFF, text, 4096);
  Out("text: " + OneLine(text));
  return Fail("a message box is shown");
}

// close: asks the main window to close, as its close button does.
int CmdClose(const Args&) {
  HWND hwnd = MainWindow();
  if (hwnd == nullptr) return Fail("no launcher window");
  return PostMessageW(hwnd, WM_CLOSE, 0, 0) ? 0 : Fail("PostMessage failed");
}

HWND FindChild(bool (*match)(HWND, const std::wstring&), const std::wstring& wanted) {
  HWND hwnd = MainWindow();
  if (hwnd == nullptr) return nullptr;
  for (HWND child : ChildWindows(hwnd))
    if (match(child, wanted)) return child;
  return nullptr;
}

// richedit-text: the text of the launcher's rich text box.
int CmdRicheditText(const Args&) {
  HWND edit = FindChild(
      [](HWND child, const std::wstring&) {
        return _wcsnicmp(ClassOf(child).c_str(), L"RichEdit", 8) == 0;
      },
      L"");
  if (edit == nullptr) return Fail("no rich text box");
  Out(OneLine(TextOf(edit)));
  return 0;
}

// radio-state NAME: "checked"/"unchecked" and "visible"/"hidden" of the radio
// button with that caption.
int CmdRadioState(const Args& args) {
  if (!NeedArgs(args, 1, "radio-state NAME")) return 1;
  HWND radio = FindChild(
      [](HWND child, const std::wstring& wanted) {
        return _wcsicmp(ClassOf(child).c_str(), L"Button") == 0 && TextOf(child) == wanted;
      },
      args[0]);
  if (radio == nullptr) return Fail("no such radio button");
  DWORD_PTR state = 0;
  SendMessageTimeoutW(radio, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &state);
  Out(std::string(state == BST_CHECKED ? "checked" : "unchecked") + " " +
      (IsWindowVisible(radio) ? "visible" : "hidden"));
  return 0;
}

// focus: class and caption of the window holding the keyboard focus in the
// launcher's thread.
int CmdFocus(const Args&) {
  HWND hwnd = MainWindow();
  if (hwnd == nullptr) return Fail("no launcher window");
  GUITHREADINFO info = {};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(hwnd, nullptr), &info))
    return Fail("GetGUIThreadInfo failed");
  if (info.hwndFocus == nullptr) {
    Out("none");
    return 0;
  }
  Out(Utf8(ClassOf(info.hwndFocus)) + " " + OneLine(TextOf(info.hwndFocus)));
  return 0;
}

// children: one line per child window of the main window:
//   class visible|hidden x y w h caption      (client coordinates)
int CmdChildren(const Args&) {
  HWND hwnd = MainWindow();
  if (hwnd == nullptr) return Fail("no launcher window");
  for (HWND child : ChildWindows(hwnd)) {
    RECT rect = {};
    GetWindowRect(child, &rect);
    POINT top_left = {rect.left, rect.top};
    ScreenToClient(hwnd, &top_left);
    Out(Utf8(ClassOf(child)) + " " + (IsWindowVisible(child) ? "visible " : "hidden ") +
        std::to_string(top_left.x) + " " + std::to_string(top_left.y) + " " +
        std::to_string(rect.right - rect.left) + " " + std::to_string(rect.bottom - rect.top) +
        " " + OneLine(TextOf(child)));
  }
  return 0;
}

// windows: every visible top-level window of E2E_PID: hwnd class caption.
int CmdWindows(const Args&) {
  for (HWND hwnd : TopLevelWindows()) {
    if (!IsWindowVisible(hwnd) || !OfWatchedProcess(hwnd)) continue;
    Out(std::to_string(reinterpret_cast<INT_PTR>(hwnd)) + " " + Utf8(ClassOf(hwnd)) + " " +
        OneLine(TextOf(hwnd)));
  }
  return 0;
}

// locale: what a program started with this environment takes as the system's
// language: English language name of LOCALE_SYSTEM_DEFAULT and the ANSI code page.
int CmdLocale(const Args&) {
  wchar_t name[128] = {};
  GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_SENGLANGUAGE, name, 128);
  Out(Utf8(name) + " " + std::to_string(GetACP()));
  return 0;
}

// settle: waits until the launcher has handled the input sent to it from
// outside (the X server's pointer, for instance) and repainted.
int CmdSettle(const Args&) {
  HWND hwnd = MainWindow();
  if (hwnd == nullptr) return Fail("no launcher window");
  Sleep(60);
  WaitForLauncher(hwnd);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid)) {
    WaitForInputIdle(process, 2000);
    CloseHandle(process);
  }
  Sleep(60);
  WaitForLauncher(hwnd);
  return 0;
}

// cursor: where the system has the cursor, in client coordinates.
int CmdCursor(const Args&) {
  HWND hwnd = MainWindow();
  POINT at = {};
  GetCursorPos(&at);
  if (hwnd != nullptr) ScreenToClient(hwnd, &at);
  Out(std::to_string(at.x) + " " + std::to_string(at.y));
  return 0;
}

struct Command {
  const wchar_t* name;
  int (*run)(const Args&);
};

const Command kCommands[] = {
    {L"run", CmdRun},
    {L"wait-exit", CmdWaitExit},
    {L"kill", CmdKill},
    {L"wait-window", CmdWaitWindow},
    {L"caption", CmdCaption},
    {L"origin", CmdOrigin},
    {L"client-size", CmdClientSize},
    {L"window-rect", CmdWindowRect},
    {L"click", CmdClick},
    {L"post-click", CmdPostClick},
    {L"hover", CmdHover},
    {L"msgbox-text", CmdMsgboxText},
    {L"msgbox-ok", CmdMsgboxOk},
    {L"no-msgbox", CmdNoMsgbox},
    {L"close", CmdClose},
    {L"richedit-text", CmdRicheditText},
    {L"radio-state", CmdRadioState},
    {L"focus", CmdFocus},
    {L"children", CmdChildren},
    {L"windows", CmdWindows},
    {L"locale", CmdLocale},
    {L"cursor", CmdCursor},
    {L"settle", CmdSettle},
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return Fail("usage: e2e_driver COMMAND [ARGS...]");
  Args args(argv + 2, argv + argc);
  for (const Command& command : kCommands)
    if (std::wcscmp(argv[1], command.name) == 0) return command.run(args);
  return Fail("unknown command " + Utf8(argv[1]));
}
