// The guidance panel: its text, placements and coloured phrases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/catalogue.h"
#include "launcher_fixture.h"

using testing_launcher::Launcher;

namespace {

// Expected per-character formats, each a colour as red, green and blue plus a bold flag; kPlain is
// the format every unformatted byte is compared against.
constexpr ui::CharFormat kPlain{{0, 0, 0}, false};
constexpr ui::CharFormat kBlackBold{{0, 0, 0}, true};
constexpr ui::CharFormat kDarkRed{{181, 0, 0}, true};
constexpr ui::CharFormat kDarkBlue{{0, 0, 160}, true};
constexpr ui::CharFormat kBrown{{206, 103, 0}, true};
constexpr ui::CharFormat kOrange{{255, 128, 0}, true};

// Turns each '|' into the CR LF line break the panel text uses, so a multi-line phrase can be
// written as one string; for example "a|b" becomes "a\r\nb".
std::string Lines(std::string s) {
  std::string out;
  for (char c : s) out += c == '|' ? std::string("\r\n") : std::string(1, c);
  return out;
}

struct Panel {
  const ui::Control& c;
  // Offsets of every occurrence of a phrase.
  std::vector<std::size_t> Find(const std::string& phrase) const {
    std::vector<std::size_t> at;
    // The next search starts at p + 1 rather than p + phrase length, so overlapping matches are
    // reported too: "aa" in "aaaa" is found at 0, 1 and 2.
    for (std::size_t p = c.Text().find(phrase); p != std::string::npos; p = c.Text().find(phrase, p + 1)) at.push_back(p);
    return at;
  }
  // True when every byte of every occurrence has the format.
  bool All(const std::string& phrase, ui::CharFormat f) const {
    const auto at = Find(phrase);
    // A phrase that never occurs counts as false, so a missing phrase fails the check instead of
    // passing vacuously.
    if (at.empty()) return false;
    for (std::size_t p : at) {
      for (std::size_t i = p; i < p + phrase.size(); ++i) {
        if (!(c.Formats()[i] == f)) return false;
      }
    }
    return true;
  }
  // Counts bytes whose format differs from kPlain; tests that expect only certain phrases to be
  // coloured compare this count with the sum of those phrase lengths.
  std::size_t CountFormatted() const {
    std::size_t n = 0;
    for (const auto& f : c.Formats()) n += f == kPlain ? 0 : 1;
    return n;
  }
};

// Creates the window for a product and language, then unlocks the database page before the click,
// so that page 1 shows its guidance instead of being refused.
Launcher& Open(Launcher& l, const char* product, const char* language, int page) {
  l.SetProduct(product);
  l.SetLanguage(language);
  l.Create();
  l.state.canInstallDatabase = true;
  l.ClickPage(page);
  return l;
}

TEST(GuidanceTest, EnglishDatabasePageColoursItsPhrases) {
  Launcher l;
  Open(l, "ORVEX", "English", 1);
  Panel p{l.get("rhComment")};
  // The panel holds exactly the catalogue's rhComment_1 text for the language, with its '|' breaks
  // turned into CR LF.
  EXPECT_EQ(p.c.Text(), Lines(lang::LookupText(l.state, "ENGLISH", "Frm_Start", "rhComment_1")));
  EXPECT_TRUE(p.All(Lines(lang::RightsNotice("ENGLISH")), kDarkRed));
  EXPECT_TRUE(p.All("The program doesn't work in Windows 98 series.", kDarkBlue));
  EXPECT_TRUE(p.All(Lines("The program only works in Windows 2000 SP4, |Windows 2003 SP1, Windows XP SP3, "), kDarkBlue));
  EXPECT_TRUE(p.All("ORVEX", kBrown));
  EXPECT_EQ(p.Find("ORVEX").size(), 2u);
  // The product name inside the black sentence ends up brown; the rest of
  // the sentence stays black and bold.
  EXPECT_TRUE(p.All("Install ", kBlackBold));
  EXPECT_TRUE(p.All(Lines(" program in a computer where the data will |be saved and work as server."), kBlackBold));
  EXPECT_TRUE(p.All("Thank you for purchasing ", kPlain));
  EXPECT_TRUE(p.All("from Corvane Medical Co., LTD.", kPlain));
}

TEST(GuidanceTest, KoreanDatabasePageColoursItsPhrases) {
  Launcher l;
  Open(l, "PELANDIS", "Korean", 1);
  Panel p{l.get("rhComment")};
  EXPECT_TRUE(p.All("서버(자료저장)로 사용될 컴퓨터에 데이터베이스 엔진을 설치 하십시오.", kBlackBold));
  EXPECT_TRUE(p.All(Lines(lang::RightsNotice("KOREAN")), kDarkRed));
  EXPECT_TRUE(p.All("본 프로그램은 windows98 series 에서는 동작 하지 않습니다.", kDarkBlue));
  EXPECT_TRUE(p.All("Windows 2000 SP4, Windows 2003 SP1,", kDarkBlue));
  EXPECT_TRUE(p.All("PELANDIS", kBrown));
  EXPECT_TRUE(p.All("Corvane메디칼의 ", kPlain));
}

TEST(GuidanceTest, ManagerPageColoursTheProductNameTwice) {
  for (const char* language : {"English", "Korean"}) {
    Launcher l;
    Open(l, "ORVEX", language, 2);
    Panel p{l.get("rhComment")};
    EXPECT_EQ(p.Find("ORVEX").size(), 2u) << language;
    EXPECT_TRUE(p.All("ORVEX", kBrown)) << language;
  }
}

TEST(GuidanceTest, UsbPageInEnglishColoursTheSeriesAndTheTwoLineSentence) {
  Launcher l;
  Open(l, "KV35", "English", 4);
  Panel p{l.get("rhComment")};
  EXPECT_TRUE(p.All("Windows Series", kDarkBlue));
  EXPECT_TRUE(p.All(Lines("USB driver is in the installation CD.|Refer to the manual in the lower left for more detail."),
                    kDarkRed));
}

TEST(GuidanceTest, KoreanUsbPageDoesNotMistakeWindows98SeriesForWindowsSeries) {
  Launcher l;
  Open(l, "KV35", "Korean", 2);
  Panel p{l.get("rhComment")};
  // ASSERT stops the test if the lower-case series text is missing, because the format check below
  // would then prove nothing.
  ASSERT_FALSE(p.Find("windows98 series").empty());
  // Coloured by K3 only: dark blue, never by the case-sensitive C2 phrase.
  EXPECT_TRUE(p.All("본 프로그램은 windows98 series 에서는 동작 하지 않습니다.", kDarkBlue));
  Launcher usb;
  Open(usb, "KV35", "Korean", 4);
  Panel u{usb.get("rhComment")};
  EXPECT_TRUE(u.All("Windows Series", kDarkBlue));
  EXPECT_TRUE(u.All(Lines("USB 드라이버는 설치 CD안에 있습니다.|드라이버 설치 방법은 왼쪽 하단에 있는 매뉴얼을 참고하시기 바랍니다."),
                    kDarkRed));
}

TEST(GuidanceTest, ManualPageInBothLanguages) {
  Launcher ko;
  Open(ko, "ORVEX", "Korean", 7);
  Panel k{ko.get("rhComment")};
  EXPECT_TRUE(k.All("Acrobat Reader", kDarkRed));
  EXPECT_TRUE(k.All("[VIEW]", kOrange));
  // Only the two coloured phrases carry formatting: the count must equal 14 + 6 bytes, so no other
  // byte of the text is coloured.
  EXPECT_EQ(k.CountFormatted(), std::string("Acrobat Reader").size() + std::string("[VIEW]").size());
  // The manual page moves the panel and gives it a grey background; the end of this test checks
  // that leaving the page restores both.
  EXPECT_EQ(ko.get("rhComment").Bounds(), (ui::Rect{425, 191, 320, 100}));
  EXPECT_EQ(ko.get("rhComment").Background(), (ui::Color{239, 239, 239}));

  Launcher en;
  Open(en, "ORVEX", "English", 7);
  Panel e{en.get("rhComment")};
  EXPECT_TRUE(e.All("program manual", kBlackBold));
  EXPECT_TRUE(e.All("Acrobat Reader", kDarkRed));
  EXPECT_TRUE(e.All("[VIEW]", kOrange));

  // Leaving the manual page restores the standard placement and colour.
  en.ClickPage(4);
  EXPECT_EQ(en.get("rhComment").Bounds(), (ui::Rect{249, 159, 500, 264}));
  EXPECT_EQ(en.get("rhComment").Background(), ui::kSystemWindow);
  EXPECT_TRUE(en.get("rhComment").Visible());
}

TEST(GuidanceTest, PagesWithoutGuidanceKeepAnEmptyHiddenPanel) {
  // Pages 99, 10 and 8 each leave the panel empty and hidden, even right after it showed the page
  // 7 text.
  for (int page : {99, 10, 8}) {
    Launcher l;
    Open(l, "MERIDAN", "English", 7);
    l.ClickPage(page);
    EXPECT_EQ(l.get("rhComment").Text(), "") << page;
    EXPECT_FALSE(l.get("rhComment").Visible()) << page;
  }
}

TEST(GuidanceTest, NoColourSurvivesFromThePreviousPage) {
  Launcher l;
  Open(l, "ORVEX", "English", 1);
  l.ClickPage(7);
  Panel p{l.get("rhComment")};
  // Page 1 coloured many phrases; after page 7 only page 7's three phrases are formatted, which
  // shows that no page 1 format is left.
  EXPECT_EQ(p.CountFormatted(), std::string("program manual").size() + std::string("Acrobat Reader").size() +
                                    std::string("[VIEW]").size());
}

TEST(GuidanceTest, HighlightColoursOverlappingOccurrencesAndKeepsBold) {
  Launcher l;
  l.Create();
  ui::Control& panel = l.get("rhComment");
  panel.SetText("aaaa");
  // In "aaaa", the overlapping matches of "aa" together cover all four bytes with colour 1,2,3 and
  // bold.
  l.frm.HighlightText("aa", ui::Color{1, 2, 3}, true);
  for (const auto& f : panel.Formats()) EXPECT_EQ(f, (ui::CharFormat{{1, 2, 3}, true}));
  // Passing false for bold changes the colour but keeps the bold that is already set.
  l.frm.HighlightText("a", ui::Color{9, 9, 9}, false);
  for (const auto& f : panel.Formats()) EXPECT_EQ(f, (ui::CharFormat{{9, 9, 9}, true}));
  // An empty phrase leaves the formats untouched: the first byte keeps colour 9,9,9.
  l.frm.HighlightText("", ui::Color{7, 7, 7}, true);
  EXPECT_EQ(panel.Formats()[0].color, (ui::Color{9, 9, 9}));
}

TEST(GuidanceTest, FocusOnThePanelMovesAtOnceToTheHiddenButton) {
  Launcher l;
  l.Create();
  // Focus given to the panel is handed straight to btnTemp, which the start-up layout places
  // outside the visible client area.
  l.form().FocusReceived(l.get("rhComment"));
  EXPECT_EQ(l.form().Focused(), &l.get("btnTemp"));
}

}  // namespace
