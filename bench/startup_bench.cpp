// Start-up and footprint benchmark: how long start.exe takes until its window
// takes input, and how much memory it holds by then, next to a bare window
// program with the same window measured in the same session.
//
//   startup_bench.exe START-EXE BARE-WINDOW-EXE [N]
//
// Each program runs from its own folder (start.exe needs its disc: setup.ini
// and the check library beside it). One warm-up run of each, not counted,
// then N runs of each, interleaved start, bare, start, bare, so that drift of
// the machine touches both alike. A run: stamp, CreateProcessW,
// WaitForInputIdle, stamp (the ready time); find the process's visible
// top-level window; read the peak working set; post WM_CLOSE and wait for
// the exit (terminate after a time limit). The report gives every run, the
// medians and the ratios start / bare; lines starting with "summary" are for
// scripts.
//
// start.exe asks for administrator rights in its manifest: on Windows with
// user account control this program has to run elevated (CreateProcessW
// fails with error 740 otherwise); Wine starts it as it is.
//
// Exit status: 0 when every counted run worked, 1 when some failed (the
// summary then covers the runs that worked), 2 on wrong arguments.

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr DWORD kReadyLimitMs = 30000;
constexpr DWORD kWindowLimitMs = 20000;
constexpr DWORD kExitLimitMs = 10000;
constexpr LONG kClientWidth = 800;
constexpr LONG kClientHeight = 520;

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

void Line(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

std::string Fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

struct Program {
  std::string label;  // "start" or "bare"
  std::wstring path;
  std::wstring folder;
};

struct Run {
  bool ok = false;
  std::string failure;
  double ready_ms = 0;
  SIZE_T peak_working_set = 0;
  std::wstring window_class;
  LONG client_width = 0;
  LONG client_height = 0;
  bool terminated = false;
  DWORD exit_code = 0;
};

struct WindowSearch {
  DWORD pid;
  HWND sized;  // the first one with the expected client area
  HWND any;    // the first one at all
};

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != search->pid || !IsWindowVisible(hwnd) || GetWindow(hwnd, GW_OWNER) != nullptr)
    return TRUE;
  if (search->any == nullptr) search->any = hwnd;
  RECT client = {};
  if (GetClientRect(hwnd, &client) && client.right == kClientWidth &&
      client.bottom == kClientHeight) {
    search->sized = hwnd;
    return FALSE;
  }
  return TRUE;
}

// The process's main window: a visible, unowned top-level window, preferably
// the one with the launcher's client area (a message box would be another).
// Polls, as a window can come up a little after the first idle wait.
HWND FindMainWindow(DWORD pid, HANDLE process) {
  const ULONGLONG deadline = GetTickCount64() + kWindowLimitMs;
  HWND fallback = nullptr;
  for (;;) {
    WindowSearch search = {pid, nullptr, nullptr};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    if (search.sized != nullptr) return search.sized;
    if (search.any != nullptr) fallback = search.any;
    if (GetTickCount64() >= deadline) return fallback;
    if (WaitForSingleObject(process, 10) == WAIT_OBJECT_0) return nullptr;
  }
}

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[256] = {};
  GetClassNameW(hwnd, name, 256);
  return name;
}

// Ends the process: politely through its window when there is one, by force
// when it does not go in time.
void EndProcess(HANDLE process, HWND hwnd, Run& run) {
  bool gone = false;
  if (hwnd != nullptr && PostMessageW(hwnd, WM_CLOSE, 0, 0))
    gone = WaitForSingleObject(process, kExitLimitMs) == WAIT_OBJECT_0;
  if (!gone) {
    run.terminated = true;
    TerminateProcess(process, 1);
    WaitForSingleObject(process, kExitLimitMs);
  }
  GetExitCodeProcess(process, &run.exit_code);
}

Run RunOnce(const Program& program, double ticks_per_ms) {
  Run run;
  std::wstring command_line = L"\"" + program.path + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};

  LARGE_INTEGER before = {};
  LARGE_INTEGER after = {};
  QueryPerformanceCounter(&before);
  if (!CreateProcessW(program.path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, program.folder.c_str(), &startup, &info)) {
    run.failure = "CreateProcessW failed, error " + std::to_string(GetLastError());
    return run;
  }
  const DWORD idle = WaitForInputIdle(info.hProcess, kReadyLimitMs);
  QueryPerformanceCounter(&after);
  run.ready_ms = static_cast<double>(after.QuadPart - before.QuadPart) / ticks_per_ms;

  HWND hwnd = nullptr;
  if (idle == WAIT_TIMEOUT) {
    run.failure = "not idle within " + std::to_string(kReadyLimitMs) + " ms";
  } else if (idle != 0) {
    run.failure = "WaitForInputIdle failed, error " + std::to_string(GetLastError());
  } else if ((hwnd = FindMainWindow(info.dwProcessId, info.hProcess)) == nullptr) {
    run.failure = "no visible top-level window";
  } else {
    run.window_class = ClassOf(hwnd);
    RECT client = {};
    GetClientRect(hwnd, &client);
    run.client_width = client.right;
    run.client_height = client.bottom;
    PROCESS_MEMORY_COUNTERS memory = {};
    memory.cb = sizeof memory;
    if (!GetProcessMemoryInfo(info.hProcess, &memory, sizeof memory)) {
      run.failure = "GetProcessMemoryInfo failed, error " + std::to_string(GetLastError());
    } else if (run.client_width != kClientWidth || run.client_height != kClientHeight) {
      // Another window (an error box, say) would not be the start-up we mean
      // to compare.
      run.peak_working_set = memory.PeakWorkingSetSize;
      run.failure = "window client area is not 800x520";
    } else {
      run.peak_working_set = memory.PeakWorkingSetSize;
      run.ok = true;
    }
  }
  EndProcess(info.hProcess, hwnd, run);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  return run;
}

std::string Describe(const std::string& what, const Program& program, const Run& run) {
  std::string text = what + " " + program.label + " ready " + Fixed(run.ready_ms, 1) + " ms";
  if (run.peak_working_set != 0)
    text += ", peak working set " +
            Fixed(static_cast<double>(run.peak_working_set) / (1024.0 * 1024.0), 2) + " MB";
  if (!run.window_class.empty())
    text += ", window " + Utf8(run.window_class) + " " + std::to_string(run.client_width) + "x" +
            std::to_string(run.client_height);
  text += run.terminated ? ", terminated" : ", closed";
  text += " (exit " + std::to_string(run.exit_code) + ")";
  if (!run.ok) text += ": FAILED, " + run.failure;
  return text;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  if (values.size() % 2 == 1) return values[middle];
  return (values[middle - 1] + values[middle]) / 2;
}

std::wstring FolderOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return L".";
  if (slash == 2 && path[1] == L':') return path.substr(0, 3);  // "C:\"
  return path.substr(0, slash);
}

// A full path, so that the program's own folder is known and a relative name
// cannot be looked up along the search path instead.
bool ResolveProgram(const wchar_t* argument, const std::string& label, Program& program) {
  wchar_t full[MAX_PATH * 4] = {};
  const DWORD length = GetFullPathNameW(argument, MAX_PATH * 4, full, nullptr);
  if (length == 0 || length >= MAX_PATH * 4) return false;
  const DWORD attributes = GetFileAttributesW(full);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    Line("startup_bench: no such program: " + Utf8(full));
    return false;
  }
  program.label = label;
  program.path = full;
  program.folder = FolderOf(program.path);
  return true;
}

struct Series {
  std::vector<double> ready_ms;
  std::vector<double> peak_mb;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3 || argc > 4) {
    Line("usage: startup_bench START-EXE BARE-WINDOW-EXE [RUNS]");
    return 2;
  }
  int runs = 15;
  if (argc == 4) {
    wchar_t* end = nullptr;
    const long value = std::wcstol(argv[3], &end, 10);
    if (end == argv[3] || *end != L'\0' || value < 1 || value > 1000) {
      Line("startup_bench: RUNS must be a whole number from 1 to 1000");
      return 2;
    }
    runs = static_cast<int>(value);
  }
  Program programs[2];
  if (!ResolveProgram(argv[1], "start", programs[0]) ||
      !ResolveProgram(argv[2], "bare", programs[1]))
    return 2;

  LARGE_INTEGER frequency = {};
  QueryPerformanceFrequency(&frequency);
  const double ticks_per_ms = static_cast<double>(frequency.QuadPart) / 1000.0;

  Line("program start: " + Utf8(programs[0].path));
  Line("program bare: " + Utf8(programs[1].path));
  Line("runs: " + std::to_string(runs) +
       " of each, interleaved start, bare; one warm-up of each first, not counted");
  Line("counter frequency: " + std::to_string(frequency.QuadPart) + " Hz");

  bool all_ok = true;
  for (const Program& program : programs)
    Line(Describe("warm-up", program, RunOnce(program, ticks_per_ms)));

  Series series[2];
  for (int i = 1; i <= runs; ++i) {
    for (int p = 0; p < 2; ++p) {
      const Run run = RunOnce(programs[p], ticks_per_ms);
      Line(Describe("run " + std::to_string(i), programs[p], run));
      if (!run.ok) {
        all_ok = false;
        continue;
      }
      series[p].ready_ms.push_back(run.ready_ms);
      series[p].peak_mb.push_back(static_cast<double>(run.peak_working_set) / (1024.0 * 1024.0));
    }
  }

  double ready[2] = {};
  double peak[2] = {};
  for (int p = 0; p < 2; ++p) {
    ready[p] = Median(series[p].ready_ms);
    peak[p] = Median(series[p].peak_mb);
    Line("summary " + programs[p].label + " runs " + std::to_string(series[p].ready_ms.size()) +
         " ready_ms " + Fixed(ready[p], 1) + " peak_ws_mb " + Fixed(peak[p], 2));
  }
  if (series[0].ready_ms.empty() || series[1].ready_ms.empty()) {
    Line("summary ratio none: a program had no successful run");
    return 1;
  }
  Line("summary ratio ready " + Fixed(ready[0] / ready[1], 2) + " peak_ws " +
       Fixed(peak[0] / peak[1], 2));
  return all_ok ? 0 : 1;
}
