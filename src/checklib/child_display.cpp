#include "child_display.h"

namespace checklib {

bool ChildDisplay::EnsureClass() {
  if (module_ != nullptr) return true;
  HMODULE self = nullptr;
  // Pin this library in the process: once a window of our class exists, its
  // procedure lives in our code, and an unload by the host would leave the
  // window calling into freed memory.
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                          reinterpret_cast<LPCWSTR>(&ChildDisplay::Procedure), &self)) {
    return false;
  }
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = &ChildDisplay::Procedure;
  wc.hInstance = self;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.lpszClassName = className_;
  if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  module_ = self;
  return true;
}

bool ChildDisplay::Show(HWND parent) {
  if (parent == nullptr || !IsWindow(parent)) return false;
  if (!EnsureClass()) return false;
  if (window_ != nullptr && GetParent(window_) != parent) {
    DestroyWindow(window_);  // WM_NCDESTROY clears window_
    window_ = nullptr;
  }
  RECT area{};
  GetClientRect(parent, &area);
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (window_ == nullptr) {
    window_ = CreateWindowExW(0, className_, L"", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, width, height,
                              parent, nullptr, module_, this);
    if (window_ == nullptr) return false;
  } else {
    SetWindowPos(window_, HWND_TOP, 0, 0, width, height, SWP_NOACTIVATE);
  }
  ShowWindow(window_, SW_SHOWNA);
  Refresh();
  return true;
}

void ChildDisplay::Hide() {
  if (window_ != nullptr) ShowWindow(window_, SW_HIDE);
}

void ChildDisplay::Refresh() {
  if (window_ == nullptr || !IsWindowVisible(window_)) return;
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
}

void ChildDisplay::Paint(HWND window) {
  PAINTSTRUCT ps;
  HDC screen = BeginPaint(window, &ps);
  RECT client{};
  GetClientRect(window, &client);
  const int width = client.right > 0 ? client.right : 1;
  const int height = client.bottom > 0 ? client.bottom : 1;
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = memory ? CreateCompatibleBitmap(screen, width, height) : nullptr;
  if (memory != nullptr && bitmap != nullptr) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    paint_(memory, client);
    BitBlt(screen, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
  } else {
    paint_(screen, client);  // short of GDI memory: draw directly rather than not at all
  }
  if (bitmap != nullptr) DeleteObject(bitmap);
  if (memory != nullptr) DeleteDC(memory);
  EndPaint(window, &ps);
}

LRESULT CALLBACK ChildDisplay::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<ChildDisplay*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_PAINT:
      if (self != nullptr) {
        self->Paint(window);
        return 0;
      }
      break;
    case WM_NCDESTROY:
      // The parent took us down with it (or we were replaced): forget the
      // handle, which Windows may hand to an unrelated window later.
      if (self != nullptr && self->window_ == window) self->window_ = nullptr;
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace checklib
