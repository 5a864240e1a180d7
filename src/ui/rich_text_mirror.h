#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ui/types.h"

// How the model's rich text maps onto a RichEdit control's character
// positions: kept apart from the control so it can be checked anywhere.
namespace ui {

// A stretch of characters of one format, in RichEdit character positions.
struct RichTextRun {
  std::size_t start = 0;
  std::size_t length = 0;
  ui::CharFormat format;
  friend bool operator==(const RichTextRun&, const RichTextRun&) = default;
};

// The model's text as the RichEdit control holds it.
struct MirroredRichText {
  std::u16string text;
  std::vector<RichTextRun> runs;  // consecutive, covering the whole text
};

// Converts the model's UTF-8 text with one format per byte into UTF-16
// text with one format per run. The RichEdit control keeps a paragraph break
// as one character, so CR LF (and a lone LF) become a single CR; positions
// then match the control's one to one. A character takes the format of its
// first byte; a byte that is not part of well-formed UTF-8 becomes U+FFFD.
// Bytes beyond the formats given take fallback.
MirroredRichText MirrorRichText(const std::string& utf8, const std::vector<ui::CharFormat>& formats,
                                const ui::CharFormat& fallback);

// Stretches of Hangul and CJK characters (Hangul syllables and jamo, CJK
// symbols, kana and ideographs, full-width forms) in a mirrored text, as
// [start, start + length). A Latin face has no glyphs for them; the host
// gives these stretches a face that has, as the system's own RichEdit font
// binding would.
std::vector<std::pair<std::size_t, std::size_t>> EastAsianStretches(const std::u16string& text);

}  // namespace ui
