/*
 * Turns the model's UTF-8 text, with one format per byte, into the UTF-16 text and format runs
 * that a RichEdit control holds. MirrorRichText walks the bytes, folds CR LF and a lone LF into
 * one CR, and decodes each character strictly through DecodeAt. Any byte that fails to decode
 * becomes U+FFFD. Each resulting code unit is appended with its format, merging into the previous
 * run when the formats match. EastAsianStretches then scans such a UTF-16 text for runs of Hangul
 * and CJK code units.
 */
#include "ui/rich_text_mirror.h"

namespace ui {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the well-formed UTF-8 sequence at pos and its code point, or 0
// when the byte there does not start one.
std::size_t DecodeAt(const std::string& s, std::size_t pos, char32_t& cp) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  std::size_t length = 0;
  char32_t min = 0;
  // 0xC0 and 0xC1 are left out because they only start overlong two-byte forms. Continuation bytes
  // 0x80–0xBF and 0xF5–0xFF start nothing.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    cp = b0 & 0x07;
    min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is rejected.
  if (pos + length > s.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) return 0;
    // For example, E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

MirroredRichText MirrorRichText(const std::string& utf8, const std::vector<ui::CharFormat>& formats,
                                const ui::CharFormat& fallback) {
  MirroredRichText result;
  const auto formatAt = [&](std::size_t pos) -> const ui::CharFormat& {
    return pos < formats.size() ? formats[pos] : fallback;
  };
  // Positions count UTF-16 code units. A new run starts only when the format differs from the
  // previous run's.
  const auto append = [&](char16_t unit, const ui::CharFormat& format) {
    const std::size_t position = result.text.size();
    result.text.push_back(unit);
    if (!result.runs.empty() && result.runs.back().format == format) {
      ++result.runs.back().length;
    } else {
      result.runs.push_back(RichTextRun{position, 1, format});
    }
  };

  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // The character's continuation bytes' formats are ignored.
    const ui::CharFormat& format = formatAt(pos);
    // A lone CR is not folded; it reaches DecodeAt and stays a single CR.
    if (utf8[pos] == '\r' && pos + 1 < utf8.size() && utf8[pos + 1] == '\n') {
      append(u'\r', format);
      pos += 2;
      continue;
    }
    if (utf8[pos] == '\n') {
      append(u'\r', format);
      ++pos;
      continue;
    }
    char32_t cp = 0;
    std::size_t length = DecodeAt(utf8, pos, cp);
    // Only one byte is consumed, so the next byte is tried afresh. For example, E2 82 41 gives
    // U+FFFD, U+FFFD, 'A'.
    if (length == 0) {
      cp = kReplacement;
      length = 1;
    }
    // Example: U+1F600 gives v = 0xF600, high 0xD800 + 0x3D = 0xD83D and low 0xDC00 + 0x200 =
    // 0xDE00, both in the same format.
    if (cp >= 0x10000) {
      const char32_t v = cp - 0x10000;
      append(static_cast<char16_t>(0xD800 + (v >> 10)), format);
      append(static_cast<char16_t>(0xDC00 + (v & 0x3FF)), format);
    } else {
      append(static_cast<char16_t>(cp), format);
    }
    pos += length;
  }
  return result;
}

std::vector<std::pair<std::size_t, std::size_t>> EastAsianStretches(const std::u16string& text) {
  // The test is on single code units, so surrogate halves never match and characters beyond U+FFFF
  // are never part of a stretch.
  const auto eastAsian = [](char16_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
  };
  std::vector<std::pair<std::size_t, std::size_t>> stretches;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!eastAsian(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && eastAsian(text[i])) ++i;
    // Example: units 'a', 0xAC00, 0xAC01, 'b' give one stretch (1, 2).
    stretches.emplace_back(start, i - start);
  }
  return stretches;
}


}  // namespace ui
