#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/types.h"

namespace ui {

class Form;

// One control of a form. Labels and pictures are painted by the form
// (no window of their own); rich text, panel, radio buttons and the push
// button are child windows, always above every painted control.
// Every setter tells the form's host what changed.
class Control {
 public:
  using Handler = std::function<void(Control& sender)>;

  Control(Form& form, std::string name, Kind kind);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  Kind GetKind() const { return kind_; }
  bool IsChildWindow() const;
  Form& Owner() const { return form_; }

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  const Rect& Bounds() const { return bounds_; }
  void SetBounds(const Rect& bounds);
  void SetPosition(int left, int top);
  void SetLeft(int left);
  void SetTop(int top);
  void SetSize(int width, int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  // Label text, radio button and push button caption.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  void SetFontColor(Color color);

  // Auto-sized labels follow their text's extent; auto-sized pictures take
  // their picture's pixel size. Left and top stay.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  // A stretched picture is drawn scaled to its bounds.
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  Align Alignment() const { return alignment_; }
  void SetAlignment(Align alignment);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  Cursor GetCursor() const { return cursor_; }
  void SetCursor(Cursor cursor) { cursor_ = cursor; }
  // Ground of the rich text box and of the radio buttons.
  Color Background() const { return background_; }
  void SetBackground(Color color);

  const Picture& GetPicture() const { return picture_; }
  void SetPicture(const Picture& picture);

  // Radio buttons: selection goes through Form::SelectRadio for group rules.
  bool Checked() const { return checked_; }

  // Rich text: the text and one format per byte of it.
  const std::string& Text() const { return text_; }
  const std::vector<CharFormat>& Formats() const { return formats_; }
  const CharFormat& DefaultFormat() const { return defaultFormat_; }
  void SetDefaultFormat(const CharFormat& format) { defaultFormat_ = format; }
  // Replaces the whole text, every byte in the default format.
  void SetText(const std::string& text);
  // Sets the colour (and, when bold, the weight) of bytes [start, start+length).
  void FormatRange(std::size_t start, std::size_t length, Color color, bool bold);

  Handler onClick;
  Handler onMouseEnter;
  Handler onMouseLeave;
  Handler onFocus;  // the control received the keyboard focus

 private:
  friend class Form;
  void Changed();
  void FitToContent();

  Form& form_;
  std::string name_;
  Kind kind_;
  int tag_ = 0;
  Rect bounds_;
  bool visible_ = true;
  std::string caption_;
  Font font_;
  bool autoSize_ = false;
  bool stretch_ = false;
  Align alignment_ = Align::Left;
  bool wordWrap_ = false;
  Cursor cursor_ = Cursor::Default;
  Color background_ = kSystemWindow;
  Picture picture_;
  bool checked_ = false;
  std::string text_;
  std::vector<CharFormat> formats_;
  CharFormat defaultFormat_;
};

}  // namespace ui
