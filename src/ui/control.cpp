/*
 * Holds the properties of one control and is the only place they change. Each setter compares the
 * new value with the stored one and returns early when they are equal. Otherwise it stores the
 * value and, for caption, font, picture and auto-size changes, refits the size. Last it calls
 * Changed, which passes the control to its form's Notify and from there to the host. Rich text
 * keeps a format vector parallel to its bytes, which SetText resets and FormatRange edits.
 */
#include "ui/control.h"

#include <algorithm>
#include <utility>

#include "ui/form.h"

namespace ui {

// form_ is a reference, so a control must not outlive the form that owns it.
Control::Control(Form& form, std::string name, Kind kind) : form_(form), name_(std::move(name)), kind_(kind) {}

// Decides which of the form's two stacking orders holds the control. The return after the switch
// covers values outside the enum.
bool Control::IsChildWindow() const {
  switch (kind_) {
    case Kind::RichText:
    case Kind::Panel:
    case Kind::RadioButton:
    case Kind::PushButton:
      return true;
    case Kind::Label:
    case Kind::Picture:
      return false;
  }
  return false;
}

// Form::Notify does nothing while the form has no host.
void Control::Changed() { form_.Notify(*this); }

// Sizes an auto-sized control to what it shows. Labels need the form's
// measurer; without one (no window yet) their size stays as it is, so a
// stored size is never replaced by a guess.
void Control::FitToContent() {
  if (!autoSize_) return;
  if (kind_ == Kind::Label) {
    TextMeasurer* measurer = form_.Measurer();
    if (measurer == nullptr) return;
    const Size extent = measurer->Measure(font_, caption_);
    bounds_.width = extent.width;
    bounds_.height = extent.height;
  } else if (kind_ == Kind::Picture) {
    // Clearing the picture leaves the last size in place. Kinds other than label and picture are
    // never resized here.
    if (picture_.Empty()) return;
    bounds_.width = picture_.width;
    bounds_.height = picture_.height;
  }
}

void Control::SetBounds(const Rect& bounds) {
  if (bounds == bounds_) return;
  bounds_ = bounds;
  Changed();
}

// These build a whole rectangle and go through SetBounds, so the equality check and the
// notification happen in one place.
void Control::SetPosition(int left, int top) { SetBounds({left, top, bounds_.width, bounds_.height}); }
void Control::SetLeft(int left) { SetBounds({left, bounds_.top, bounds_.width, bounds_.height}); }
void Control::SetTop(int top) { SetBounds({bounds_.left, top, bounds_.width, bounds_.height}); }
void Control::SetSize(int width, int height) { SetBounds({bounds_.left, bounds_.top, width, height}); }

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed();
}

void Control::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  // The size is fitted before Changed, so the host sees caption and size in one notification.
  FitToContent();
  Changed();
}

void Control::SetFont(const Font& font) {
  if (font == font_) return;
  font_ = font;
  FitToContent();
  Changed();
}

// Going through SetFont means an unchanged colour notifies nothing.
void Control::SetFontColor(Color color) {
  Font font = font_;
  font.color = color;
  SetFont(font);
}

// Switching auto-size off keeps the last fitted size.
void Control::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  FitToContent();
  Changed();
}

void Control::SetStretch(bool stretch) {
  if (stretch == stretch_) return;
  stretch_ = stretch;
  Changed();
}

void Control::SetAlignment(Align alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed();
}

void Control::SetWordWrap(bool wordWrap) {
  if (wordWrap == wordWrap_) return;
  wordWrap_ = wordWrap;
  Changed();
}

void Control::SetBackground(Color color) {
  if (color == background_) return;
  background_ = color;
  Changed();
}

void Control::SetPicture(const Picture& picture) {
  if (picture == picture_) return;
  picture_ = picture;
  FitToContent();
  Changed();
}

void Control::SetText(const std::string& text) {
  // The formats are built first, so repeating the same text still resets earlier formatting. For
  // example, with "ab" and byte 0 red, SetText("ab") finds the formats differ and makes both bytes
  // default again.
  const std::vector<CharFormat> formats(text.size(), defaultFormat_);
  if (text == text_ && formats == formats_) return;
  text_ = text;
  formats_ = formats;
  Changed();
}

void Control::FormatRange(std::size_t start, std::size_t length, Color color, bool bold) {
  const std::size_t size = formats_.size();
  // This also covers empty text.
  if (start >= size) return;
  // Written so that a huge length cannot wrap around past the end.
  const std::size_t end = start + std::min(length, size - start);
  bool changed = false;
  for (std::size_t i = start; i < end; ++i) {
    CharFormat& format = formats_[i];
    if (format.color != color) {
      format.color = color;
      changed = true;
    }
    // Bold only adds weight: passing false never clears bytes that are already bold.
    if (bold && !format.bold) {
      format.bold = true;
      changed = true;
    }
  }
  // One notification for the whole range, none when nothing changed.
  if (changed) Changed();
}

}  // namespace ui
