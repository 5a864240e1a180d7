// How the guidance box's text and formats map onto RichEdit positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/pictures.h"
#include "ui/rich_text_mirror.h"

namespace {

// Passed as the third argument of MirrorRichText, so any byte without its own entry in formats
// takes this format (see missing_formats).
const ui::CharFormat kBlack{};
const ui::CharFormat kRed{{255, 0, 0}, true};

// Each case gives UTF-8 text with one format per byte, and the UTF-16 text and runs the control
// should end up with; runs are {start, length, format} in UTF-16 positions.
struct MirrorCase {
  const char* name;
  std::string text;
  std::vector<ui::CharFormat> formats;
  std::u16string expected;
  std::vector<ui::RichTextRun> runs;
};

class MirrorTest : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(MirrorTest, TextAndRunsMatchTheControlsPositions) {
  const MirrorCase& c = GetParam();
  const ui::MirroredRichText m = ui::MirrorRichText(c.text, c.formats, kBlack);
  EXPECT_EQ(m.text, c.expected);
  EXPECT_EQ(m.runs, c.runs);
}

// Adjacent characters with equal formats merge into one run. Each character takes the format of
// its first byte, and CR LF collapses to one CR with the CR's format: in crlf, "a\r\nb" becomes
// "a\rb", and its two black characters form the run {0, 2}. Each invalid byte becomes one U+FFFD.
// A four-byte sequence fills two UTF-16 positions.
INSTANTIATE_TEST_SUITE_P(
    Cases, MirrorTest,
    ::testing::Values(
        MirrorCase{"crlf", "a\r\nb", {kBlack, kBlack, kBlack, kRed}, u"a\rb", {{0, 2, kBlack}, {2, 1, kRed}}},
        MirrorCase{"lone_lf", "a\nb", {kBlack, kRed, kBlack}, u"a\rb", {{0, 1, kBlack}, {1, 1, kRed}, {2, 1, kBlack}}},
        MirrorCase{"hangul_first_byte", "한a", {kRed, kBlack, kBlack, kBlack}, u"\uD55Ca", {{0, 1, kRed}, {1, 1, kBlack}}},
        MirrorCase{"stray_byte", "a\xFF" "b", {kBlack, kBlack, kRed}, u"a\uFFFDb", {{0, 2, kBlack}, {2, 1, kRed}}},
        MirrorCase{"truncated_sequence", "\xED\x95", {kRed, kRed}, u"\uFFFD\uFFFD", {{0, 2, kRed}}},
        MirrorCase{"astral_pair", "\xF0\x9F\x98\x80" "a", {kRed, kBlack, kBlack, kBlack, kBlack}, u"\U0001F600a",
                   {{0, 2, kRed}, {2, 1, kBlack}}},
        MirrorCase{"missing_formats", "ab", {kRed}, u"ab", {{0, 1, kRed}, {1, 1, kBlack}}},
        MirrorCase{"empty", "", {}, u"", {}}),
    [](const ::testing::TestParamInfo<MirrorCase>& info) { return std::string(info.param.name); });

TEST(MirrorTest, HangulStretchesAreFoundWhereTheyAre) {
  using Stretches = std::vector<std::pair<std::size_t, std::size_t>>;
  EXPECT_EQ(ui::EastAsianStretches(u"ab \uD55C\uAE00 c\u3131\uFF01"), (Stretches{{3, 2}, {7, 2}}));
  EXPECT_TRUE(ui::EastAsianStretches(u"Windows 98\u00E9\r").empty());
}

TEST(PictureResourceTest, NamesKeepOnlyLettersAndDigits) {
  // Letters are upper-cased, and '.' and '-' both become '_'.
  EXPECT_EQ(app::pictures::ResourceName("background.jpg"), "BACKGROUND_JPG");
  EXPECT_EQ(app::pictures::ResourceName("Logo-kv35.bmp"), "LOGO_KV35_BMP");
}

}  // namespace
