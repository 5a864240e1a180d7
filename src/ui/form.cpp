/*
 * Owns a window's controls and routes host input to their handlers. Controls live in creation
 * order behind unique_ptr, and their raw pointers sit in two stacking orders: painted controls and
 * child windows. Mouse moves, presses and releases are hit-tested against the painted order and
 * become enter, leave and click events. Each such event runs through Dispatch, which catches any
 * exception and gives its message to the error reporter. Every change to a control or to the form
 * is forwarded to the FormHost, when one is set.
 */
#include "ui/form.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace ui {

namespace {

// A handler may replace or clear itself while it runs (a page switch
// re-wires events); calling a copy keeps the running one alive.
void RunCopy(const Control::Handler& handler, Control& sender, Form& form) {
  // An empty handler dispatches nothing.
  if (!handler) return;
  Control::Handler copy = handler;
  form.Dispatch([&copy, &sender] { copy(sender); });
}

// For example, "Disk full" becomes "Disk full.", while "Done." and an empty message stay as they
// are.
std::string WithFullStop(std::string message) {
  if (!message.empty() && message.back() != '.') message.push_back('.');
  return message;
}

}  // namespace

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() = default;

Control& Form::Add(const std::string& name, Kind kind) {
  // Controls are found by name; a second one of the same name could never
  // be reached and would hide mistakes in the form's table.
  if (Find(name) != nullptr) throw std::invalid_argument("A control named " + name + " already exists");
  // unique_ptr keeps each Control at a fixed address as the vector grows, so the pointers in the
  // stacking orders and in hovered_, pressed_ and focused_ stay valid.
  controls_.push_back(std::make_unique<Control>(*this, name, kind));
  Control& control = *controls_.back();
  // A control's kind never changes, so it stays in the same stacking order for its whole life.
  OrderOf(control).push_back(&control);
  Notify(control);
  return control;
}

// A linear search in creation order; names match exactly, with letter case.
Control* Form::Find(const std::string& name) const {
  for (const auto& control : controls_) {
    if (control->Name() == name) return control.get();
  }
  return nullptr;
}

Control& Form::Get(const std::string& name) const {
  Control* control = Find(name);
  if (control == nullptr) throw std::out_of_range("Control " + name + " not found");
  return *control;
}

std::vector<Control*>& Form::OrderOf(const Control& control) {
  return control.IsChildWindow() ? children_ : painted_;
}

void Form::BringToFront(Control& control) {
  std::vector<Control*>& order = OrderOf(control);
  auto it = std::find(order.begin(), order.end(), &control);
  // The check comes before any change, so a foreign control leaves this form's order untouched.
  if (it == order.end()) throw std::invalid_argument("Control " + control.Name() + " belongs to another form");
  // Erasing and appending still notifies when the control was already on top.
  order.erase(it);
  order.push_back(&control);
  Notify(control);
}

void Form::SendToBack(Control& control) {
  std::vector<Control*>& order = OrderOf(control);
  auto it = std::find(order.begin(), order.end(), &control);
  if (it == order.end()) throw std::invalid_argument("Control " + control.Name() + " belongs to another form");
  order.erase(it);
  order.insert(order.begin(), &control);
  Notify(control);
}

void Form::CopyPicture(const Control& source, Control& target) {
  // A copy, so that copying a control onto itself is harmless.
  const Picture picture = source.GetPicture();
  target.SetPicture(picture);
}

Control* Form::HitTest(int x, int y) const {
  // Walks from top to bottom, so the topmost match wins. Child-window controls are never returned.
  for (auto it = painted_.rbegin(); it != painted_.rend(); ++it) {
    Control* control = *it;
    if (control->Visible() && control->Bounds().Contains(x, y)) return control;
  }
  return nullptr;
}

void Form::MouseMove(int x, int y) {
  Control* under = HitTest(x, y);
  // This covers staying over the same control, and staying over none.
  if (under == hovered_) return;
  Control* left = hovered_;
  hovered_ = under;
  // hovered_ is updated before the handlers run, so they see the new control in Hovered(). Leave
  // always runs before enter.
  if (left != nullptr) RunCopy(left->onMouseLeave, *left, *this);
  if (under != nullptr) RunCopy(under->onMouseEnter, *under, *this);
}

void Form::MouseLeftWindow() {
  Control* left = hovered_;
  hovered_ = nullptr;
  if (left != nullptr) RunCopy(left->onMouseLeave, *left, *this);
}

// May record nullptr when nothing is under the point.
void Form::MouseDown(int x, int y) { pressed_ = HitTest(x, y); }

void Form::MouseUp(int x, int y) {
  Control* pressed = pressed_;
  pressed_ = nullptr;
  // A release elsewhere cancels the click. For example, press on A, drag onto B and release:
  // neither gets onClick.
  if (pressed != nullptr && HitTest(x, y) == pressed) RunCopy(pressed->onClick, *pressed, *this);
}

void Form::SelectRadio(Control& radio) {
  if (radio.GetKind() != Kind::RadioButton) throw std::invalid_argument(radio.Name() + " is not a radio button");
  if (radio.checked_) return;
  // Every other radio button on the form is cleared, so the whole form forms one group.
  for (const auto& control : controls_) {
    if (control.get() != &radio && control->GetKind() == Kind::RadioButton && control->checked_) {
      control->checked_ = false;
      Notify(*control);
    }
  }
  radio.checked_ = true;
  Notify(radio);
  // Called from inside other handlers: a failure belongs to the caller, so
  // the handler runs without the dispatcher.
  if (radio.onClick) {
    Control::Handler copy = radio.onClick;
    copy(radio);
  }
}

void Form::SetFocus(Control& control) {
  // Unlike FocusReceived, this does not run onFocus; the host is only told where focus went.
  focused_ = &control;
  if (host_ != nullptr) host_->FocusMoved(control);
}

void Form::FocusReceived(Control& control) {
  focused_ = &control;
  RunCopy(control.onFocus, control, *this);
}

void Form::Dispatch(const std::function<void()>& handler) {
  std::string message;
  try {
    if (handler) handler();
    // The return inside try means the reporter runs only after a caught exception, once the
    // exception object is gone.
    return;
  } catch (const std::exception& e) {
    message = WithFullStop(e.what());
  } catch (...) {
    message = "Unknown error.";
  }
  // Without a reporter, the error is dropped silently.
  if (!reportError_) return;
  // The reporter runs inside the host's window procedure; nothing may
  // escape from there.
  try {
    reportError_(message);
  } catch (...) {
  }
}

void Form::SetErrorReporter(std::function<void(const std::string&)> reporter) { reportError_ = std::move(reporter); }

void Form::SetMeasurer(TextMeasurer* measurer) {
  measurer_ = measurer;
  // Auto-sized labels created before there was a measurer fit their text now.
  if (measurer_ == nullptr) return;
  for (const auto& control : controls_) {
    if (control->GetKind() != Kind::Label || !control->AutoSize()) continue;
    const Rect before = control->Bounds();
    control->FitToContent();
    // Only labels whose size actually changed are reported. Setting nullptr leaves every size as
    // it is.
    if (control->Bounds() != before) Notify(*control);
  }
}

void Form::Notify(Control& control) {
  if (host_ != nullptr) host_->ControlChanged(control);
}

void Form::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  // The other form setters follow the same pattern: host notified only on a real change.
  if (host_ != nullptr) host_->FormChanged();
}

void Form::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  if (host_ != nullptr) host_->FormChanged();
}

void Form::SetClientSize(Size size) {
  if (size == clientSize_) return;
  clientSize_ = size;
  if (host_ != nullptr) host_->FormChanged();
}

void Form::SetDoubleBuffered(bool on) {
  if (on == doubleBuffered_) return;
  doubleBuffered_ = on;
  if (host_ != nullptr) host_->FormChanged();
}

void Form::Close() {
  // With a host, closing goes through the host. Without one, a copy of onClose runs directly, and
  // any exception it throws is not caught here.
  if (host_ != nullptr) {
    host_->CloseRequested();
  } else if (onClose) {
    std::function<void()> copy = onClose;
    copy();
  }
}

}  // namespace ui
