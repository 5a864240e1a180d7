#pragma once
// One child window that a check library draws into the window its caller
// lends it. Both the real library and the scripted one used by the tests
// keep their display in one of these, so show/hide/re-show behave the same.
#include <windows.h>

namespace checklib {

class ChildDisplay {
 public:
  // Paints the whole client area; called with an off-screen DC, so it may
  // draw freely without flicker.
  using PaintFn = void (*)(HDC dc, const RECT& client);

  ChildDisplay(const wchar_t* className, PaintFn paint) : className_(className), paint_(paint) {}
  ChildDisplay(const ChildDisplay&) = delete;
  ChildDisplay& operator=(const ChildDisplay&) = delete;

  // Shows the display over the whole client area of parent and paints it
  // before returning. Creates the window the first time, and anew when the
  // earlier one was destroyed (its parent died) or belongs to another parent.
  // A null or dead parent is refused: the display never becomes a top-level
  // window of its own.
  bool Show(HWND parent);
  // Hides the display; nothing when there is none.
  void Hide();
  // Repaints at once when the display is up, so a caller that blocks its
  // thread after us still leaves a current picture on the screen.
  void Refresh();

  HWND Window() const { return window_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool EnsureClass();
  void Paint(HWND window);

  const wchar_t* className_;
  PaintFn paint_;
  HINSTANCE module_ = nullptr;
  HWND window_ = nullptr;
};

}  // namespace checklib
