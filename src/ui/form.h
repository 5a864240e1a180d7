#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/text_measurer.h"
#include "ui/types.h"

namespace ui {

// What renders a form: the Win32 host, or nothing in unit tests.
class FormHost {
 public:
  virtual ~FormHost() = default;
  // A control's property, visibility, place or stacking changed.
  virtual void ControlChanged(Control& control) = 0;
  // Caption, colour or client size of the form changed.
  virtual void FormChanged() = 0;
  // Native window handle of a child-window control, created if need be.
  virtual std::uintptr_t NativeHandleOf(Control& control) = 0;
  // The program moved the keyboard focus to a control.
  virtual void FocusMoved(Control& control) = 0;
  // The program asked the window to close.
  virtual void CloseRequested() = 0;
};

// A window: owns its controls in creation order and keeps two stacking
// orders, painted controls and child windows, each from bottom to top.
class Form {
 public:
  explicit Form(std::string name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  ~Form();

  const std::string& Name() const { return name_; }

  // Appends a control to the creation order and puts it on top of its
  // stacking order.
  Control& Add(const std::string& name, Kind kind);
  // nullptr when there is no such control.
  Control* Find(const std::string& name) const;
  // Throws std::out_of_range when there is no such control.
  Control& Get(const std::string& name) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Bottom to top.
  const std::vector<Control*>& PaintedOrder() const { return painted_; }
  const std::vector<Control*>& ChildOrder() const { return children_; }
  void BringToFront(Control& control);
  void SendToBack(Control& control);

  // Copies source's picture into target; an auto-sized target takes its size.
  void CopyPicture(const Control& source, Control& target);

  // The topmost visible painted control under the point, handler or not.
  Control* HitTest(int x, int y) const;

  // Mouse input from the host, in client pixels. Moves produce enter and
  // leave events; a press and release on the same control is a click.
  void MouseMove(int x, int y);
  void MouseLeftWindow();
  void MouseDown(int x, int y);
  void MouseUp(int x, int y);
  Control* Hovered() const { return hovered_; }

  // Radio group: selecting an unselected button deselects the others and
  // runs its click handler; selecting a selected one does nothing.
  void SelectRadio(Control& radio);

  // Keyboard focus.
  void SetFocus(Control& control);           // by the program
  void FocusReceived(Control& control);      // reported by the host
  Control* Focused() const { return focused_; }

  // Runs a handler; an exception escaping it is shown as the error box
  // (its message with a full stop appended) and the program goes on.
  void Dispatch(const std::function<void()>& handler);
  void SetErrorReporter(std::function<void(const std::string&)> reporter);

  void SetHost(FormHost* host) { host_ = host; }
  FormHost* Host() const { return host_; }
  void SetMeasurer(TextMeasurer* measurer);
  TextMeasurer* Measurer() const { return measurer_; }

  // The window itself.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  Size ClientSize() const { return clientSize_; }
  void SetClientSize(Size size);
  bool DoubleBuffered() const { return doubleBuffered_; }
  void SetDoubleBuffered(bool on);
  // Asks the host to close the window; the host then runs onClose.
  void Close();
  std::function<void()> onClose;

 private:
  friend class Control;
  void Notify(Control& control);
  std::vector<Control*>& OrderOf(const Control& control);

  std::string name_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> painted_;
  std::vector<Control*> children_;
  Control* hovered_ = nullptr;
  Control* pressed_ = nullptr;
  Control* focused_ = nullptr;
  FormHost* host_ = nullptr;
  TextMeasurer* measurer_ = nullptr;
  std::function<void(const std::string&)> reportError_;
  std::string caption_;
  Color color_ = kButtonFace;
  Size clientSize_{805, 523};
  bool doubleBuffered_ = false;
};

}  // namespace ui
