// A stand-in for CV_DBInstallCheck.dll that the end-to-end tests put beside
// the program under its real name. It answers what the test wrote and notes
// every call, so a test can steer the check and see how it was called.
//
// Files beside this DLL:
//   check_answer.txt  the answer of GetDBCheckProcess, its bytes returned as
//                     they are (the test writes exactly the bytes it wants,
//                     a trailing newline included or not). A file holding
//                     only the line NULL (with or without one line end)
//                     makes the answer a null pointer. No file: "" (empty).
//   check_calls.log   one line per call, LF-terminated, appended:
//                       show <language> <1 if the parent handle is non-null, else 0> <width>x<height>
//                       run <kind>
//                       hide
//                     width x height is the parent's client area (0x0 when
//                     it is not a window); a null language is written (null).
#include <windows.h>

#include <string>
#include <vector>

#include "child_display.h"

namespace {

std::string g_answer;
std::wstring g_language;

std::wstring ModuleFolder() {
  HMODULE self = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&ModuleFolder), &self)) {
    return L".";
  }
  std::vector<wchar_t> path(32768);
  const DWORD length = GetModuleFileNameW(self, path.data(), static_cast<DWORD>(path.size()));
  if (length == 0 || length >= path.size()) return L".";
  std::wstring full(path.data(), length);
  const size_t slash = full.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring(L".") : full.substr(0, slash);
}

void AppendLog(const std::string& line) {
  const std::wstring path = ModuleFolder() + L"\\check_calls.log";
  HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

// False when there is no answer file.
bool ReadAnswerFile(std::string& bytes) {
  const std::wstring path = ModuleFolder() + L"\\check_answer.txt";
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bytes.clear();
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof(buffer), &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  return true;
}

// Keeps a log line one line with space-separated fields.
std::string Printable(const char* text) {
  if (text == nullptr) return "(null)";
  std::string out;
  for (const char* p = text; *p != '\0' && out.size() < 64; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    out += (c <= ' ' || c == 0x7f) ? '?' : static_cast<char>(c);
  }
  return out;
}

void PaintScripted(HDC dc, const RECT& client) {
  HBRUSH ground = CreateSolidBrush(RGB(255, 248, 200));
  FillRect(dc, &client, ground);
  DeleteObject(ground);
  HPEN pen = CreatePen(PS_SOLID, 2, RGB(200, 150, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, client.left + 1, client.top + 1, client.right, client.bottom);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(90, 60, 0));
  const std::wstring text = L"scripted check (" + g_language + L")";
  RECT area = client;
  DrawTextW(dc, text.c_str(), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

checklib::ChildDisplay g_display(L"CV_DBInstallCheckScriptedDisplay", &PaintScripted);

}  // namespace

extern "C" {

void __stdcall GetDBInstallCheck(HWND parent, const char* language) {
  RECT area{};
  const bool isWindow = parent != nullptr && IsWindow(parent) && GetClientRect(parent, &area);
  const std::string lang = Printable(language);
  AppendLog("show " + lang + " " + (parent != nullptr ? "1" : "0") + " " +
            std::to_string(isWindow ? area.right - area.left : 0) + "x" +
            std::to_string(isWindow ? area.bottom - area.top : 0));
  g_language.assign(lang.begin(), lang.end());
  g_display.Show(parent);
}

const char* __stdcall GetDBCheckProcess(int kind) {
  AppendLog("run " + std::to_string(kind));
  std::string bytes;
  if (!ReadAnswerFile(bytes)) bytes.clear();
  if (bytes == "NULL" || bytes == "NULL\n" || bytes == "NULL\r\n") return nullptr;
  g_answer = bytes;
  return g_answer.c_str();
}

void __stdcall HideDBInstallCheck(void) {
  AppendLog("hide");
  g_display.Hide();
}

}  // extern "C"
