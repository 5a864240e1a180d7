// Control properties: auto-size, pictures, rich text formats and the host
// notification of every setter.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui_test_host.h"

namespace {

using ui::CharFormat;
using ui::Color;
using ui::Control;
using ui::Font;
using ui::Form;
using ui::Kind;
using ui::Picture;
using ui::Rect;

// 7 pixels per byte, font height + 2; counts its calls.
class FakeMeasurer : public ui::TextMeasurer {
 public:
  // Width is 7 per byte and height is font.height + 2. For example, "abc" with the default font
  // fits to 21x13, which gives an 11-pixel default height. calls lets a test prove that no text
  // was measured.
  ui::Size Measure(const Font& font, const std::string& text) override {
    ++calls;
    return {static_cast<int>(text.size()) * 7, font.height + 2};
  }
  int calls = 0;
};

// ---- auto-sized labels -----------------------------------------------------

struct LabelFixture : ::testing::Test {
  Form form{"f"};
  FakeMeasurer measurer;
  // label is bound to the control that form.Add returns, so it depends on form being declared
  // first: members are initialised in declaration order.
  Control& label = form.Add("lblTitle", Kind::Label);
  // The measurer is installed before any test step runs, so auto-size can measure. The starting
  // bounds of 904,335 and 100x50 let each test see which parts a fit replaced and which it kept.
  void SetUp() override {
    form.SetMeasurer(&measurer);
    label.SetBounds({904, 335, 100, 50});
  }
};

TEST_F(LabelFixture, FixedSizeLabelKeepsItsSize) {
  // Without auto-size, neither the caption nor the font touches the bounds that were set.
  label.SetCaption("abc");
  label.SetFont({"Arial", 16, true, ui::kBlack});
  EXPECT_EQ(label.Bounds(), (Rect{904, 335, 100, 50}));
}

TEST_F(LabelFixture, AutoSizedLabelFollowsCaptionFontAndSwitch) {
  label.SetCaption("abc");
  // Switching auto-size on fits at once: 3 bytes times 7 gives 21 wide and 11+2 gives 13 high.
  // Left and top stay at 904,335.
  label.SetAutoSize(true);
  EXPECT_EQ(label.Bounds(), (Rect{904, 335, 21, 13}));

  // The new position survives the next fit, which changes only the size: 6 bytes times 7 gives 42.
  label.SetPosition(240, 65);
  label.SetCaption("abcdef");
  EXPECT_EQ(label.Bounds(), (Rect{240, 65, 42, 13}));

  // Only the font height counts here: 16+2 gives 18, and the width stays 42 because the caption is
  // unchanged.
  label.SetFont({"Times New Roman", 16, true, {0, 0, 128}});
  EXPECT_EQ(label.Bounds(), (Rect{240, 65, 42, 18}));

  // An empty caption measures 0 wide, but the height still comes from the font, so it stays 18.
  label.SetCaption("");
  EXPECT_EQ(label.Bounds(), (Rect{240, 65, 0, 18}));

  // Switched off, the label keeps its last size and stops following.
  label.SetCaption("ab");
  // Switched off after "ab" was fitted, the label keeps 14x18. The 21-byte caption that follows
  // would otherwise fit to 147 wide.
  label.SetAutoSize(false);
  label.SetCaption("a much longer caption");
  EXPECT_EQ(label.Bounds(), (Rect{240, 65, 14, 18}));
}

TEST_F(LabelFixture, CentredAutoSizedLabelStillKeepsItsLeftEdge) {
  // Centred text does not move the left edge when the width changes: "abcd" grows rightwards from
  // 904 to 28 wide.
  label.SetAlignment(ui::Align::Center);
  label.SetAutoSize(true);
  label.SetCaption("abcd");
  EXPECT_EQ(label.Bounds(), (Rect{904, 335, 28, 13}));
}

// With auto-size on but no measurer, captions leave the bounds alone. The fit happens only when
// SetMeasurer supplies a measurer.
TEST(UiLabelAutoSize, WithoutMeasurerTheSizeStaysUntilOneArrives) {
  Form form("f");
  Control& label = form.Add("lblResult", Kind::Label);
  label.SetBounds({247, 435, 60, 20});
  label.SetAutoSize(true);
  label.SetCaption("abcd");
  EXPECT_EQ(label.Bounds(), (Rect{247, 435, 60, 20}));

  Control& fixed = form.Add("fixed", Kind::Label);
  fixed.SetBounds({1, 2, 3, 4});
  fixed.SetCaption("abcd");
  uitest::RecordingHost host;
  // The host is attached before the measurer, so only the refit caused by SetMeasurer is recorded;
  // the earlier setters ran with no host.
  form.SetHost(&host);
  FakeMeasurer measurer;
  form.SetMeasurer(&measurer);
  // The measurer's arrival refits the auto-sized label to 28x13 ("abcd"). The fixed label keeps
  // 3x4 and is not reported to the host.
  EXPECT_EQ(label.Bounds(), (Rect{247, 435, 28, 13}));
  EXPECT_EQ(fixed.Bounds(), (Rect{1, 2, 3, 4}));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"changed lblResult"}));
}

TEST_F(LabelFixture, FontColourChangeKeepsTheFitAndTheRestOfTheFont) {
  label.SetFont({"MS Sans Serif", 13, true, ui::kWhite});
  label.SetCaption("abc");
  label.SetAutoSize(true);
  // SetFontColor replaces only the colour. Name, height and bold stay as set, and the fit stays 21
  // wide by 13+2 = 15 high.
  label.SetFontColor({255, 125, 125});
  EXPECT_EQ(label.GetFont(), (Font{"MS Sans Serif", 13, true, {255, 125, 125}}));
  EXPECT_EQ(label.Bounds(), (Rect{904, 335, 21, 15}));
}

// ---- auto-sized pictures ---------------------------------------------------

TEST(UiPictureAutoSize, AutoSizedPictureTakesThePicturesSize) {
  Form form("f");
  FakeMeasurer measurer;
  form.SetMeasurer(&measurer);
  Control& image = form.Add("Image0", Kind::Picture);
  image.SetBounds({5, 6, 10, 10});
  // Setting a picture on a control that is not auto-sized leaves its bounds unchanged.
  image.SetPicture({"background", 800, 520});
  EXPECT_EQ(image.Bounds(), (Rect{5, 6, 10, 10}));  // not auto-sized yet

  // Turning auto-size on adopts the picture's 800x520 and keeps the 5,6 corner.
  image.SetAutoSize(true);
  EXPECT_EQ(image.Bounds(), (Rect{5, 6, 800, 520}));

  image.SetPosition(0, 0);
  // An auto-sized picture control resizes to each new picture while keeping the position set just
  // before.
  image.SetPicture({"page", 547, 427});
  EXPECT_EQ(image.Bounds(), (Rect{0, 0, 547, 427}));

  // No picture: nothing to take the size from; a caption never sizes it.
  image.SetPicture({});
  image.SetCaption("caption");
  EXPECT_EQ(image.Bounds(), (Rect{0, 0, 547, 427}));
  // Zero calls shows that picture controls take their size from the picture and never measure
  // their caption.
  EXPECT_EQ(measurer.calls, 0);
}

TEST(UiPictureAutoSize, EmptyPictureLeavesAnAutoSizedControlAlone) {
  Form form("f");
  Control& image = form.Add("imgLogo", Kind::Picture);
  image.SetBounds({1007, 3, 33, 33});
  // With no picture set, switching auto-size on keeps the 33x33 that was set.
  image.SetAutoSize(true);
  EXPECT_EQ(image.Bounds(), (Rect{1007, 3, 33, 33}));
}

TEST(UiPictureAutoSize, CopyPictureSizesOnlyAnAutoSizedTarget) {
  Form form("f");
  Control& holder = form.Add("imgORVEX", Kind::Picture);
  holder.SetBounds({200, 552, 50, 50});
  holder.SetPicture({"orvex-logo", 180, 100});
  Control& logo = form.Add("imgLogo", Kind::Picture);
  logo.SetBounds({19, 42, 33, 33});
  logo.SetAutoSize(true);
  Control& plain = form.Add("plain", Kind::Picture);
  plain.SetBounds({1, 2, 33, 33});

  // CopyPicture gives the target the source's picture but resizes the target only when it is
  // auto-sized; the source keeps both its picture and its bounds.
  form.CopyPicture(holder, logo);
  form.CopyPicture(holder, plain);

  EXPECT_EQ(logo.GetPicture(), (Picture{"orvex-logo", 180, 100}));
  EXPECT_EQ(logo.Bounds(), (Rect{19, 42, 180, 100}));
  EXPECT_EQ(plain.GetPicture(), (Picture{"orvex-logo", 180, 100}));
  EXPECT_EQ(plain.Bounds(), (Rect{1, 2, 33, 33}));
  EXPECT_EQ(holder.Bounds(), (Rect{200, 552, 50, 50}));
  EXPECT_EQ(holder.GetPicture(), (Picture{"orvex-logo", 180, 100}));

  // Copying onto itself changes nothing.
  form.CopyPicture(logo, logo);
  EXPECT_EQ(logo.GetPicture(), (Picture{"orvex-logo", 180, 100}));
}

TEST(UiPictureAutoSize, CopyBeforeOrAfterPlacingGivesTheSameResult) {
  // The same steps run with the copy made before auto-size is switched on and the control is
  // moved, and again with the copy made after. Both orders must end at 225,46 with the picture's
  // 546x428.
  for (bool copyFirst : {true, false}) {
    Form form("f");
    Control& holder = form.Add("imgKV35Main", Kind::Picture);
    holder.SetPicture({"kv35-welcome", 546, 428});
    Control& main = form.Add("imgMainLogo", Kind::Picture);
    main.SetBounds({1007, 37, 33, 33});
    if (copyFirst) form.CopyPicture(holder, main);
    main.SetAutoSize(true);
    main.SetPosition(225, 46);
    if (!copyFirst) form.CopyPicture(holder, main);
    EXPECT_EQ(main.Bounds(), (Rect{225, 46, 546, 428})) << copyFirst;
  }
}

// ---- rich text -------------------------------------------------------------

constexpr Color kBlue{0, 0, 255};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 128, 0};

// Each pattern byte yields one CharFormat. Any letter not listed, such as 'b', gives blue bold,
// which matches the default set in the SetText test.
std::vector<CharFormat> Expected(const std::string& pattern) {
  // One letter per byte: d = default (black, regular), r/R = red regular/bold,
  // g/G = green regular/bold.
  std::vector<CharFormat> formats;
  for (char c : pattern) {
    switch (c) {
      case 'd': formats.push_back({ui::kBlack, false}); break;
      case 'r': formats.push_back({kRed, false}); break;
      case 'R': formats.push_back({kRed, true}); break;
      case 'g': formats.push_back({kGreen, false}); break;
      case 'G': formats.push_back({kGreen, true}); break;
      default: formats.push_back({kBlue, true}); break;
    }
  }
  return formats;
}

TEST(UiRichText, SetTextGivesEveryByteTheDefaultFormat) {
  Form form("f");
  Control& rich = form.Add("rhComment", Kind::RichText);
  // Formats hold one entry per byte of text, so a control that has never had text has none.
  EXPECT_TRUE(rich.Formats().empty());
  rich.SetText("abc");
  EXPECT_EQ(rich.Formats(), Expected("ddd"));

  // SetDefaultFormat applies to the next SetText: all 5 bytes of the new text get blue bold.
  rich.SetDefaultFormat({kBlue, true});
  rich.SetText("\xed\x95\x9c|x");  // a Korean syllable is three bytes
  EXPECT_EQ(rich.Text(), "\xed\x95\x9c|x");
  EXPECT_EQ(rich.Formats(), Expected("bbbbb"));
}

TEST(UiRichText, FormatRangeSetsColourAlwaysAndBoldOnlyWhenAsked) {
  Form form("f");
  Control& rich = form.Add("rhComment", Kind::RichText);
  rich.SetText("abcdefgh");
  // FormatRange takes a start and a length: (1, 3) turns bytes 1 to 3 red bold.
  rich.FormatRange(1, 3, kRed, true);
  EXPECT_EQ(rich.Formats(), Expected("dRRRdddd"));
  // Green is applied to bytes 3 to 5, but bold=false does not clear bold. Byte 3 keeps its bold
  // from the earlier call and becomes 'G', while bytes 4 and 5 become 'g'.
  rich.FormatRange(3, 3, kGreen, false);
  EXPECT_EQ(rich.Formats(), Expected("dRRGggdd"));
  // A zero length changes nothing, even at byte 0.
  rich.FormatRange(0, 0, kRed, true);
  EXPECT_EQ(rich.Formats(), Expected("dRRGggdd"));
}

TEST(UiRichText, FormatRangeIsClampedToTheText) {
  // Each case starts from a fresh 6-byte text. A range that runs past the end is cut at the end:
  // 4+10 covers bytes 4 and 5. A start at or past the end changes nothing. The max start with
  // length 2 would wrap to 1 if the two were added, yet it must still change nothing.
  const struct {
    std::size_t start;
    std::size_t length;
    const char* expected;
  } cases[] = {
      {4, 10, "ddddRR"},
      {6, 1, "dddddd"},
      {100, 5, "dddddd"},
      {0, std::numeric_limits<std::size_t>::max(), "RRRRRR"},
      {3, std::numeric_limits<std::size_t>::max(), "dddRRR"},
      {std::numeric_limits<std::size_t>::max(), 2, "dddddd"},
  };
  for (const auto& c : cases) {
    Form form("f");
    Control& rich = form.Add("rhComment", Kind::RichText);
    rich.SetText("abcdef");
    rich.FormatRange(c.start, c.length, kRed, true);
    // The start and length are streamed with each result so that a failing case can be identified.
    EXPECT_EQ(rich.Formats(), Expected(c.expected)) << c.start << "+" << c.length;
    // Formatting never alters the text itself.
    EXPECT_EQ(rich.Text(), "abcdef");
  }
}

// SetText resets every byte to the default, even when the text is the same. After empty text there
// are no formats, and formatting then has nothing to act on.
TEST(UiRichText, NewTextDropsEveryEarlierFormat) {
  Form form("f");
  Control& rich = form.Add("rhComment", Kind::RichText);
  rich.SetText("abcdef");
  rich.FormatRange(0, 6, kRed, true);
  rich.SetText("abcdef");
  EXPECT_EQ(rich.Formats(), Expected("dddddd"));
  rich.SetText("");
  EXPECT_TRUE(rich.Formats().empty());
  rich.FormatRange(0, 3, kRed, true);
  EXPECT_TRUE(rich.Formats().empty());
}

// ---- host notifications ----------------------------------------------------

TEST(UiControlNotify, EverySetterTellsTheHostAboutItsControl) {
  // Each case gets a fresh form with a target and a bystander. The host is attached only after
  // both are added, so the Add notifications are not recorded. Exactly one "changed target" entry
  // is expected, and nothing for the bystander.
  const struct {
    const char* what;
    Kind kind;
    std::function<void(Control&)> change;
  } cases[] = {
      {"bounds", Kind::Label, [](Control& c) { c.SetBounds({1, 2, 3, 4}); }},
      {"position", Kind::Label, [](Control& c) { c.SetPosition(1, 2); }},
      {"left", Kind::Label, [](Control& c) { c.SetLeft(9); }},
      {"top", Kind::Label, [](Control& c) { c.SetTop(9); }},
      {"size", Kind::Panel, [](Control& c) { c.SetSize(9, 9); }},
      {"hide", Kind::RichText, [](Control& c) { c.Hide(); }},
      {"caption", Kind::Label, [](Control& c) { c.SetCaption("x"); }},
      {"font", Kind::Label, [](Control& c) { c.SetFont({"Arial", 12, true, ui::kBlack}); }},
      {"font colour", Kind::Label, [](Control& c) { c.SetFontColor({255, 125, 125}); }},
      {"auto-size", Kind::Picture, [](Control& c) { c.SetAutoSize(true); }},
      {"stretch", Kind::Picture, [](Control& c) { c.SetStretch(true); }},
      {"alignment", Kind::Label, [](Control& c) { c.SetAlignment(ui::Align::Center); }},
      {"word wrap", Kind::Label, [](Control& c) { c.SetWordWrap(true); }},
      {"background", Kind::RichText, [](Control& c) { c.SetBackground({237, 237, 237}); }},
      {"picture", Kind::Picture, [](Control& c) { c.SetPicture({"p", 1, 1}); }},
      {"text", Kind::RichText, [](Control& c) { c.SetText("x"); }},
  };
  for (const auto& c : cases) {
    Form form("f");
    Control& control = form.Add("target", c.kind);
    form.Add("bystander", Kind::Label);
    uitest::RecordingHost host;
    form.SetHost(&host);
    c.change(control);
    EXPECT_EQ(host.calls, std::vector<std::string>{"changed target"}) << c.what;
  }
}

// Hide runs before the host is attached, so it is not recorded. Formatting three bytes notifies
// once, not once per byte, and Show notifies again.
TEST(UiControlNotify, FormattingTellsTheHostOnceAndShowTellsAfterHide) {
  Form form("f");
  Control& rich = form.Add("rhComment", Kind::RichText);
  rich.SetText("abcdef");
  rich.Hide();
  uitest::RecordingHost host;
  form.SetHost(&host);
  rich.FormatRange(0, 3, kRed, true);
  rich.Show();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"changed rhComment", "changed rhComment"}));
}

// With no host attached, every setter still stores its value.
TEST(UiControlNotify, WithoutHostSettersStillApply) {
  Form form("f");
  Control& label = form.Add("lbl", Kind::Label);
  label.SetBounds({1, 2, 3, 4});
  label.Hide();
  label.SetCaption("x");
  label.SetBackground(ui::kWhite);
  EXPECT_EQ(label.Bounds(), (Rect{1, 2, 3, 4}));
  EXPECT_FALSE(label.Visible());
  EXPECT_EQ(label.Caption(), "x");
  EXPECT_EQ(label.Background(), ui::kWhite);
}

// A fresh control belongs to the form that added it, is visible, is unchecked, has auto-size off,
// has tag 0, and has empty bounds and a default font.
TEST(UiControlDefaults, ANewControlIsVisibleUncheckedAndAtTheOrigin) {
  Form form("f");
  Control& c = form.Add("c", Kind::RadioButton);
  EXPECT_EQ(&c.Owner(), &form);
  EXPECT_EQ(c.GetKind(), Kind::RadioButton);
  EXPECT_TRUE(c.Visible());
  EXPECT_FALSE(c.Checked());
  EXPECT_FALSE(c.AutoSize());
  EXPECT_EQ(c.Tag(), 0);
  EXPECT_EQ(c.Bounds(), Rect{});
  EXPECT_EQ(c.GetFont(), Font{});
}

}  // namespace
