#pragma once
#include <cstdint>
#include <string>

namespace ui {

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A place in client pixels: left, top, width x height.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool Contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
// The system colours as a default Windows installation has them.
inline constexpr Color kWindowText{0, 0, 0};
inline constexpr Color kSystemWindow{255, 255, 255};
inline constexpr Color kButtonFace{240, 240, 240};

struct Font {
  std::string family = "MS Sans Serif";
  int height = 11;  // character height in pixels
  bool bold = false;
  Color color = kWindowText;
  friend bool operator==(const Font&, const Font&) = default;
};

enum class Kind { Label, Picture, RichText, Panel, RadioButton, PushButton };
enum class Cursor { Default, Hand, Arrow };
enum class Align { Left, Center };

// A picture carried inside the program: its asset name and pixel size.
struct Picture {
  std::string id;
  int width = 0;
  int height = 0;
  bool Empty() const { return id.empty(); }
  friend bool operator==(const Picture&, const Picture&) = default;
};

// Colour and weight of one character of a rich text.
struct CharFormat {
  Color color = kBlack;
  bool bold = false;
  friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

}  // namespace ui
