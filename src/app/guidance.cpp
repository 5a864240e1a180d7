/*
 * Fills and styles the rhComment guidance panel for a menu page. A page click calls
 * ResetGuidancePanel, FillGuidancePanel and ApplyGuidanceHighlights in that order, then
 * ShowGuidancePanel for the pages that show it. Highlighting searches the panel's current text, so
 * it only finds anything after the fill.
 */
#include <string>

#include "app/frm_start.h"
#include "lang/catalogue.h"

namespace app {
namespace {

constexpr ui::Color kBlackInk{0, 0, 0};
constexpr ui::Color kDarkRed{181, 0, 0};
constexpr ui::Color kDarkBlue{0, 0, 160};
constexpr ui::Color kBrown{206, 103, 0};
constexpr ui::Color kOrange{255, 128, 0};

// "|" is the catalogue's line mark; the panel shows CR LF.
std::string WithLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 16);
  // Each '|' becomes two characters, so out can grow past text.size(); the reserve is only a
  // starting capacity.
  for (char c : text) {
    if (c == '|') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

struct Phrase {
  std::string text;
  ui::Color color;
};

}  // namespace

void TFrm_Start::ResetGuidancePanel() {
  ui::Control& panel = form_.Get("rhComment");
  panel.SetDefaultFormat({kBlackInk, false});
  panel.SetText("");
  // These are the same bounds the start-up layout sets. A Manual placement on an earlier page may
  // have moved the panel.
  panel.SetBounds({249, 159, 500, 264});
  panel.Hide();
  panel.SetBackground(ui::kSystemWindow);
}

void TFrm_Start::FillGuidancePanel(int page) {
  const std::string text =
      lang::LookupText(state_, state_.uiLanguage, form_.Name(), "rhComment_" + std::to_string(page));
  form_.Get("rhComment").SetText(WithLineBreaks(text));
}

void TFrm_Start::ApplyGuidanceHighlights() {
  std::vector<Phrase> phrases;
  if (state_.uiLanguage == "KOREAN") {
    phrases = {
        {"서버(자료저장)로 사용될 컴퓨터에 데이터베이스 엔진을 설치 하십시오.", kBlackInk},
        {lang::RightsNotice("KOREAN"), kDarkRed},
        {"본 프로그램은 windows98 series 에서는 동작 하지 않습니다.", kDarkBlue},
        {"Windows 2000 SP4, Windows 2003 SP1,", kDarkBlue},
        {"Windows XP SP3, Win Vista, Win7, Win8, Win8.1 운영체제와|Microsoft Internet Explorer 6.0 SP1 이후에서만 동작을 "
         "합니다.",
         kDarkBlue},
        {"USB 드라이버는 설치 CD안에 있습니다.|드라이버 설치 방법은 왼쪽 하단에 있는 매뉴얼을 참고하시기 바랍니다.", kDarkRed},
    };
  } else {
    phrases = {
        {"program manual", kBlackInk},
        {"Install " + state_.productName + " program in a computer where the data will |be saved and work as server.",
         kBlackInk},
        {lang::RightsNotice("ENGLISH"), kDarkRed},
        {"The program doesn't work in Windows 98 series.", kDarkBlue},
        {"The program only works in Windows 2000 SP4, |Windows 2003 SP1, Windows XP SP3, ", kDarkBlue},
        {"Win Vista, Win7, Win8, Win8.1, Microsoft Internet Explorer 6.0 SP1 and after |series of Microsoft Internet "
         "Explorer 6.0 SP1.",
         kDarkBlue},
        {"USB driver is in the installation CD.|Refer to the manual in the lower left for more detail.", kDarkRed},
    };
  }
  // These four common phrases are formatted last, so where one falls inside a longer phrase its
  // colour wins. For example, the product name inside the black install sentence ends up brown.
  phrases.push_back({state_.productName, kBrown});
  phrases.push_back({"Windows Series", kDarkBlue});
  phrases.push_back({"Acrobat Reader", kDarkRed});
  phrases.push_back({"[VIEW]", kOrange});

  // Phrases get the same '|' conversion as the panel text, so a '|' in a phrase matches the CR LF
  // shown in the panel.
  for (const Phrase& phrase : phrases) HighlightText(WithLineBreaks(phrase.text), phrase.color, true);
}

void TFrm_Start::HighlightText(const std::string& word, ui::Color color, bool bold) {
  // An empty word would be found at every position.
  if (word.empty()) return;
  ui::Control& panel = form_.Get("rhComment");
  // Every occurrence, overlapping ones included: the next search starts one
  // character after the start of the last match.
  std::size_t from = 0;
  while (true) {
    const std::size_t at = panel.Text().find(word, from);
    if (at == std::string::npos) break;
    panel.FormatRange(at, word.size(), color, bold);
    // Example: "aa" in "aaa" is formatted at 0 and again at 1.
    from = at + 1;
  }
}

void TFrm_Start::ShowGuidancePanel(Placement placement) {
  ui::Control& panel = form_.Get("rhComment");
  if (placement == Placement::Manual) {
    // Manual is the smaller box that page 7 uses. Standard keeps the bounds set by
    // ResetGuidancePanel.
    panel.SetBounds({425, 191, 320, 100});
    panel.Show();
    panel.SetBackground(ui::Color{239, 239, 239});
  } else {
    panel.Show();
  }
}

// Whenever the panel gains focus, focus moves on to btnTemp, so it does not stay in the panel.
void TFrm_Start::rhCommentEnter(ui::Control&) { form_.SetFocus(form_.Get("btnTemp")); }

}  // namespace app
