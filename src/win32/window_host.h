#pragma once
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/text_measurer.h"
#include "win32/font_cache.h"
#include "win32/picture_store.h"

namespace win32 {

// The one top-level window that renders a ui::Form: labels and pictures are
// painted into an off-screen bitmap and copied in one go, the other controls
// are real child windows kept in step with the model. Mouse, focus and close
// events go back to the model through its dispatcher.
class WindowHost final : public ui::FormHost, public ui::TextMeasurer {
 public:
  WindowHost(ui::Form& form, HINSTANCE instance);
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;
  ~WindowHost() override;

  // Creates the main window (hidden) and the child windows, decodes the
  // pictures and attaches itself to the form as host and text measurer.
  // Returns a message for each picture that could not be loaded.
  std::vector<std::string> Create(const std::vector<ui::Picture>& pictures);
  HWND Handle() const { return window_; }

  // First show: centred on the work area of the screen.
  void Show(int showCommand);
  // Brings the child windows up to date with the model now.
  void Flush();

  // Runs the thread's message loop until the window is gone.
  static int RunMessageLoop();

  // ui::FormHost
  void ControlChanged(ui::Control& control) override;
  void FormChanged() override;
  std::uintptr_t NativeHandleOf(ui::Control& control) override;
  void FocusMoved(ui::Control& control) override;
  void CloseRequested() override;

  // ui::TextMeasurer
  ui::Size Measure(const ui::Font& font, const std::string& text) override;

 private:
  // A child window and the model state last mirrored into it.
  struct Child {
    ui::Control* control = nullptr;
    HWND hwnd = nullptr;
    bool synced = false;
    ui::Rect bounds;
    bool visible = false;
    std::string caption;
    ui::Font font;
    ui::Color background;
    bool checked = false;
    // Rich text: what the control shows.
    bool plainEdit = false;  // no RichEdit on this system: a plain edit box
    bool textPending = false;
    std::string text;
    std::vector<ui::CharFormat> formats;
    ui::CharFormat defaultFormat;
  };

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR host);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleChildMessage(Child& child, UINT message, WPARAM wParam, LPARAM lParam);

  Child& EnsureChild(ui::Control& control);
  Child* ChildOf(HWND hwnd);
  void SyncChild(Child& child);
  void SyncChildOrder();
  void MirrorRichText(Child& child);
  void ApplyClientSize();

  void Paint();
  void PaintPicture(HDC dc, const ui::Control& control);
  void PaintLabel(HDC dc, const ui::Control& control);
  HBRUSH BrushOf(ui::Color color);
  HCURSOR CursorOf(const ui::Control* control) const;
  void FocusFirstChild();
  void Run(const std::function<void()>& handler);

  ui::Form& form_;
  HINSTANCE instance_;
  HWND window_ = nullptr;
  bool shown_ = false;
  bool trackingMouse_ = false;
  bool flushPosted_ = false;
  std::string caption_;
  ui::Size clientSize_{};
  HWND lastFocus_ = nullptr;

  FontCache fonts_;
  PictureStore pictures_;
  std::map<COLORREF, HBRUSH> brushes_;
  std::vector<std::unique_ptr<Child>> children_;
  std::vector<ui::Control*> childOrder_;

  HDC measureDc_ = nullptr;
  HDC backDc_ = nullptr;
  HBITMAP backBitmap_ = nullptr;
  HGDIOBJ backOldBitmap_ = nullptr;
  ui::Size backSize_{};
  HDC pictureDc_ = nullptr;
};

}  // namespace win32
