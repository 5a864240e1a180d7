/*
 * Answers text lookups for the main window's controls in English or Korean. LookupText first
 * checks that the joined key starts with the single known form name. It then builds the
 * product-dependent entries (menu 2, title 2 and the three guidance pages) from state.productName
 * and otherwise falls back to a scan of the fixed table. The guidance builders take the device
 * kind from DeviceKindName and the rights notice from RightsNotice, both chosen by the same
 * Korean/English flag. Any unknown form or control key gives an empty string.
 */
#include "lang/catalogue.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace lang {
namespace {

// Only this form has entries, so LookupText returns empty for any other form name.
constexpr std::string_view kFormName = "Frm_Start";
// Language matching is exact and case-sensitive. "Korean" or "korean" selects the English texts in
// LookupText and RightsNotice, and an empty kind in DeviceKindName.
constexpr std::string_view kKorean = "KOREAN";
constexpr std::string_view kEnglish = "ENGLISH";

// The guidance texts of pages 1 and 2 close with this run of blanks.
constexpr std::string_view kFourteenBlanks = "              ";

// The inner "|" breaks the notice into two lines. The guidance builders add the "||" that follows
// it themselves.
constexpr std::string_view kRightsEnglish =
    "All rights to this program are reserved by Corvane Medical Co., LTD.|"
    "Copying or distributing this program without permission is prohibited.";
constexpr std::string_view kRightsKorean =
    "본 프로그램의 모든 권리는 ㈜Corvane메디칼에 있으며 불법 복제 및 무단 사용을|금합니다.";

// One control whose text does not depend on the product. The views refer to string literals, and
// lookups return copies of them.
struct FixedEntry {
  std::string_view controlKey;
  std::string_view english;
  std::string_view korean;
};

// Texts are kept exactly as the disc's screens have always shown them,
// misspellings included ("메뉴얼" next to "매뉴얼", "enviromental").
constexpr std::array<FixedEntry, 24> kFixedEntries{{
    {"lbl_menu99", "Check Environment", "설치 환경 검사"},
    {"lbl_menu1", "Database Install", "데이터베이스 엔진 설치"},
    {"lbl_menu4", "USB Driver", "USB 드라이버"},
    {"lbl_menu7", "Manual", "메뉴얼"},
    {"lbl_menu10", "Additional modules", "추가 모듈"},
    {"lbl_DbHelp", "Database Install FAQ", "데이터 베이스 설치 FAQ"},
    {"Label99", "Env. Check", "환경검사"},
    {"lbl_button", "INSTALL", "설치"},
    {"lbl_button_1", "Native Client", "Native Client"},
    {"lblResult_Can", "Database can be installed!",
     "현재 컴퓨터에 데이터베이스 설치가 가능 합니다."},
    {"lblResult_Cannot", "Database cannot be installed!",
     "현재 컴퓨터에 데이터베이스를 설치할 수 없습니다."},
    {"lblTitle_99", "01. Check Environment", "01. 설치 환경 검사"},
    {"lblTitle_1", "02. Database Install", "02. 데이터베이스 엔진 설치"},
    {"lblTitle_4", "05. USB Driver", "05. USB 드라이버"},
    {"lblTitle_7", "06. Manual", "06. 매뉴얼"},
    {"lblTitle_10", "07. Additional modules", "07. 추가 모듈"},
    {"lblSubTitleComment_99",
     "Check the minimum specification of software and hardware required for installing the "
     "program.",
     "프로그램 설치에 필요한 소프트웨어 및 하드웨어 최소 사양을 검사 합니다."},
    {"lblSubTitleComment_1",
     "Read the terms and condition for the installation. Click [INSTALL].",
     "아래 약관을 읽으신 후 설치를 원하시면 [설치] 버튼을 클릭 하십시오."},
    {"lblSubTitleComment_2",
     "Read the terms and condition for the installation. Click [INSTALL].",
     "아래 약관을 읽으신 후 설치를 원하시면 [설치] 버튼을 클릭 하십시오."},
    {"lblSubTitleComment_4", "USB Driver Install Guide", "USB 드라이버 설치 안내"},
    {"lblSubTitleComment_7", "Manual Guide", "매뉴얼 안내"},
    {"lblSubTitleComment_10", "Install add-on modules", "추가 모듈 설치"},
    {"msg_1", "Please proceed with enviromental testing!",
     "먼저 설치 환경 검사를 진행해 주십시오!"},
    {"rhComment_7",
     "|Click [VIEW] if the program manual is required.|"
     "Acrobat Reader should be installed in order to view the manual.",
     "|프로그램 매뉴얼을 보고자|할 때에는 아래 [VIEW]를 클릭하십시오.|"
     "단, Acrobat Reader가 설치 되어 있어야 합니다."},
}};

// Joins the pieces of an assembled text in the order given.
std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text += piece;
  return text;
}

// With product "X" this gives "X Install" or "X 설치". An empty product leaves just " Install",
// leading blank included.
std::string MenuCaption2(bool korean, const std::string& product) {
  return Join({product, korean ? " 설치" : " Install"});
}

// Fills the "03." slot between the fixed titles "02." and "05.", for example "03. X Install".
std::string Title2(bool korean, const std::string& product) {
  return Join({"03. ", product, korean ? " 설치" : " Install"});
}

// Page 1 text. The English form names the product twice and the kind once; the Korean form names
// the kind twice and the product once. Both end with kFourteenBlanks.
std::string DatabaseGuidance(bool korean, const std::string& product, const std::string& kind) {
  const std::string rights = RightsNotice(korean ? "KOREAN" : "ENGLISH");
  if (!korean) {
    return Join({
        "|Thank you for purchasing ",
        product,
        " which is a data management|program for ",
        kind,
        " from Corvane Medical Co., LTD.|",
        "The program saves and manages the measurement results in database format.|",
        "Install ",
        product,
        " program in a computer where the data will |be saved and work as server.||",
        rights,
        "||",
        "The program doesn't work in Windows 98 series.|",
        "The program only works in Windows 2000 SP4, |Windows 2003 SP1, Windows XP SP3, |"
        "Win Vista, Win7, Win8, Win8.1, Microsoft Internet Explorer 6.0 SP1 and after |"
        "series of Microsoft Internet Explorer 6.0 SP1.",
        kFourteenBlanks,
    });
  }
  return Join({
      "|Corvane메디칼의 ",
      kind,
      " 관리 프로그램인|",
      product,
      " 을(를) 구매해 주셔서 감사합니다.|",
      "본 프로그램은 ",
      kind,
      " 측정기에서 측정된 고객님의 측정 결과를|데이터베이스화하여 관리해 주는 프로그램입니다.|",
      "서버(자료저장)로 사용될 컴퓨터에 데이터베이스 엔진을 설치 하십시오.||",
      rights,
      "||",
      "본 프로그램은 windows98 series 에서는 동작 하지 않습니다.|"
      "Windows 2000 SP4, Windows 2003 SP1,|"
      "Windows XP SP3, Win Vista, Win7, Win8, Win8.1 운영체제와|"
      "Microsoft Internet Explorer 6.0 SP1 이후에서만 동작을 합니다.",
      kFourteenBlanks,
  });
}

// Page 2 text. It names no supported Windows versions beyond excluding the 98 series. The Korean
// form adds a sentence limiting use to the maker's devices of that kind.
std::string ManagerGuidance(bool korean, const std::string& product, const std::string& kind) {
  const std::string rights = RightsNotice(korean ? "KOREAN" : "ENGLISH");
  if (!korean) {
    return Join({
        "|Thank you for purchasing ",
        product,
        " which is a data management|program for ",
        kind,
        " from Corvane Medical Co., LTD.|",
        "The program saves and manages the measurement results in database format.||",
        rights,
        "||",
        product,
        " should be connected to a printer for the smooth operation.||",
        "The program doesn't work in Windows 98 series.",
        kFourteenBlanks,
    });
  }
  return Join({
      "|Corvane메디칼의 ",
      kind,
      " 관리 프로그램인|",
      product,
      " 을(를) 구매해 주셔서 감사합니다.||",
      "본 프로그램은 ",
      kind,
      " 측정기에서 측정된 고객님의 측정 결과를|데이터베이스화하여 관리해 주는 프로그램입니다.|",
      "본 프로그램은 Corvane 메디칼의 ",
      kind,
      " 측정기에서만 사용 가능 합니다.||",
      rights,
      "||",
      product,
      "는 프린트가 연결되어 있어야만 원할하게 사용할 수 있습니다.||",
      "본 프로그램은 windows98 series 에서는 동작 하지 않습니다.",
      kFourteenBlanks,
  });
}

// Takes no product name. Unlike pages 1 and 2, neither language form closes with kFourteenBlanks,
// and only the English one ends with a line mark.
std::string UsbGuidance(bool korean, const std::string& kind) {
  if (!korean) {
    return Join({
        "|The driver is compatible only with Windows Series.|",
        "When ",
        kind,
        " is connected to a compute with|USB cable, USB driver should be installed.||",
        "USB driver is in the installation CD.|",
        "Refer to the manual in the lower left for more detail.||",
        "When there's a problem in the installation or communication,|"
        "delete the driver in Device Manager and resinstall it.|",
    });
  }
  return Join({
      "|본 드라이버는 Windows Series에서만 적용 됩니다.||",
      "Corvane메디칼 ",
      kind,
      " 측정기와 컴퓨터를 USB케이블로 연결 하여|",
      "측정을 하기위해서 USB 드라이버를 설치하여야만 합니다.||",
      "USB 드라이버는 설치 CD안에 있습니다.|",
      "드라이버 설치 방법은 왼쪽 하단에 있는 매뉴얼을 참고하시기 바랍니다.||",
      "만약설치가 바르게 되지 않아 ",
      kind,
      " 측정기와 통신이 되지 않을|경우에는 장치관리자에서 드라이버를 삭제 후 다시 설치하십시오.",
  });
}

}  // namespace

std::string LookupText(const LanguageState& state, const std::string& language,
                       const std::string& formName, const std::string& controlKey) {
  // Every entry belongs to the one form, so the joined key must start with
  // its name and mark; what follows is compared whole with the control keys.
  const std::string key = formName + "|" + controlKey;
  // For formName "Frm_Start" and controlKey "lbl_menu7", key is "Frm_Start|lbl_menu7" and control
  // is "lbl_menu7". A form name such as "Frm_Start2" fails here because the mark does not follow
  // the name.
  const std::string prefix = std::string(kFormName) + "|";
  if (key.compare(0, prefix.size(), prefix) != 0) return {};
  const std::string_view control = std::string_view(key).substr(prefix.size());

  // Every language other than exactly "KOREAN" gets English, including an empty one.
  const bool korean = language == kKorean;
  const std::string& product = state.productName;

  if (control == "lbl_menu2") return MenuCaption2(korean, product);
  if (control == "lblTitle_2") return Title2(korean, product);
  // When the product matches no known row, kind is empty, and these texts come out with the gaps
  // left blank.
  if (control == "rhComment_1" || control == "rhComment_2" || control == "rhComment_4") {
    // Each text names the device kind in its own language, whatever language
    // the screens were asked in.
    const std::string kind = DeviceKindName(state, korean ? "KOREAN" : "ENGLISH");
    if (control == "rhComment_1") return DatabaseGuidance(korean, product, kind);
    if (control == "rhComment_2") return ManagerGuidance(korean, product, kind);
    return UsbGuidance(korean, kind);
  }
  // Linear scan of the 24 fixed entries. The first key that matches in full wins.
  for (const FixedEntry& entry : kFixedEntries) {
    if (entry.controlKey == control) {
      return std::string(korean ? entry.korean : entry.english);
    }
  }
  // An unknown control key gives the same empty string as a wrong form name.
  return {};
}

std::string DeviceKindName(const LanguageState& state, const std::string& language) {
  const bool korean = language == kKorean;
  // Unlike LookupText and RightsNotice, there is no English fallback here: any other language
  // gives empty.
  if (!korean && language != kEnglish) return {};
  // With no product there is no device. Checked first because rows that were
  // never filled are empty too and would otherwise match an empty name.
  const std::string& product = state.productName;
  if (product.empty()) return {};
  // Checked in this order, so if two rows held the same name, the kOrvex kind would win.
  if (product == state.productNames[kOrvex]) {
    return korean ? "양팔 혈압" : "Double Arm Blood Pressrue Monitor";
  }
  if (product == state.productNames[kPelandis]) return korean ? "체성분" : "BCA";
  if (product == state.productNames[kKv35Manager]) {
    return korean ? "활동 혈압" : "Ambulatory Blood Pressrue Monitor";
  }
  // A product name found in none of the three checked rows has no device kind.
  return {};
}

// Falls back to English for every language but exactly "KOREAN", including empty.
std::string RightsNotice(const std::string& language) {
  return std::string(language == kKorean ? kRightsKorean : kRightsEnglish);
}

}  // namespace lang
