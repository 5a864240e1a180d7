/*
 * Unit tests for the start-form text catalogue. LookupText picks Korean text only for the exact
 * language "KOREAN" and English text otherwise. It matches form and key exactly and returns "" on
 * a miss. Fixed entries read the same for every product. Assembled entries insert the state's
 * productName and the device kind from DeviceKindName on every call. StateFor rebuilds start-up
 * order (screen language, then FillProductNames, then a row as productName), and table-driven
 * loops with SCOPED_TRACE also cover DeviceKindName, RightsNotice and the single rights notice in
 * the guidance texts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/catalogue.h"
#include "lang/product.h"

namespace {

using lang::LanguageState;
using lang::LookupText;
using ::testing::StartsWith;

// Product indexes taken from lang so the case tables stay short; each is used directly as a
// subscript into state.productNames, so it must be a valid row once FillProductNames has run.
constexpr int kOrvex = lang::kOrvex;
constexpr int kPelandis = lang::kPelandis;
constexpr int kMeridan = lang::kMeridan;
constexpr int kKv35Manager = lang::kKv35Manager;
// Sentinel for no chosen product: StateFor never uses it as a subscript, so productName keeps its
// default, and the assembled texts then show an empty gap where the name would go.
constexpr int kNoProduct = -1;

// A state as start-up leaves it: names filled for the screen language and,
// unless there is no product, productName set to one of the rows.
LanguageState StateFor(const std::string& uiLanguage, int product) {
  // Default-constructed, so productName starts empty; the kNoProduct cases depend on that and
  // never assign it.
  LanguageState state;
  state.uiLanguage = uiLanguage;
  // Fills the rows for the screen language, so it has to follow the assignment of uiLanguage
  // above.
  lang::FillProductNames(state);
  // The name is copied out of the filled row, so it is in the screen language; for a Korean screen
  // and kKv35Manager that is the Korean row, which KoreanProductNameInEnglishTexts relies on.
  if (product != kNoProduct) state.productName = state.productNames[product];
  return state;
}

// Shorthand for LookupText with the form fixed to "Frm_Start", the one form name these tests
// expect to resolve; the state supplies the product name and device kind, while the language
// argument picks the text.
std::string Lookup(const LanguageState& state, const std::string& language,
                   const std::string& key) {
  return LookupText(state, language, "Frm_Start", key);
}

// One key whose text does not depend on the product, with its exact English and Korean texts.
struct FixedCase {
  const char* key;
  const char* english;
  // Compared byte for byte, so blanks, punctuation and the '|' separators in these strings must
  // match the catalogue exactly.
  const char* korean;
};

// Menu labels, page titles, subtitles, a message and the rhComment_7 guidance;
// lblSubTitleComment_1 and lblSubTitleComment_2 expect the same text in each language, and none of
// the entries may pick up productName.
const std::vector<FixedCase> kFixed = {
    {"lbl_menu99", "Check Environment",
     "설치 환경 검사"},
    {"lbl_menu1", "Database Install",
     "데이터베이스 엔진 설치"},
    {"lbl_menu4", "USB Driver",
     "USB 드라이버"},
    {"lbl_menu7", "Manual",
     "메뉴얼"},
    {"lbl_menu10", "Additional modules",
     "추가 모듈"},
    {"lbl_DbHelp", "Database Install FAQ",
     "데이터 베이스 설치 FAQ"},
    {"Label99", "Env. Check",
     "환경검사"},
    {"lbl_button", "INSTALL",
     "설치"},
    {"lbl_button_1", "Native Client",
     "Native Client"},
    {"lblResult_Can", "Database can be installed!",
     "현재 컴퓨터에 데이터베이스 설치가 가능 합니다."},
    {"lblResult_Cannot", "Database cannot be installed!",
     "현재 컴퓨터에 데이터베이스를 설치할 수 없습니다."},
    {"lblTitle_99", "01. Check Environment",
     "01. 설치 환경 검사"},
    {"lblTitle_1", "02. Database Install",
     "02. 데이터베이스 엔진 설치"},
    {"lblTitle_4", "05. USB Driver",
     "05. USB 드라이버"},
    {"lblTitle_7", "06. Manual",
     "06. 매뉴얼"},
    {"lblTitle_10", "07. Additional modules",
     "07. 추가 모듈"},
    {"lblSubTitleComment_99", "Check the minimum specification of software and hardware required for installing the program.",
     "프로그램 설치에 필요한 소프트웨어 및 하드웨어 최소 사양을 검사 합니다."},
    {"lblSubTitleComment_1", "Read the terms and condition for the installation. Click [INSTALL].",
     "아래 약관을 읽으신 후 설치를 원하시면 [설치] 버튼을 클릭 하십시오."},
    {"lblSubTitleComment_2", "Read the terms and condition for the installation. Click [INSTALL].",
     "아래 약관을 읽으신 후 설치를 원하시면 [설치] 버튼을 클릭 하십시오."},
    {"lblSubTitleComment_4", "USB Driver Install Guide",
     "USB 드라이버 설치 안내"},
    {"lblSubTitleComment_7", "Manual Guide",
     "매뉴얼 안내"},
    {"lblSubTitleComment_10", "Install add-on modules",
     "추가 모듈 설치"},
    {"msg_1", "Please proceed with enviromental testing!",
     "먼저 설치 환경 검사를 진행해 주십시오!"},
    {"rhComment_7",
     "|"
     "Click [VIEW] if the program manual is required.|"
     "Acrobat Reader should be installed in order to view the manual.",
     "|"
     "프로그램 매뉴얼을 보고자|"
     "할 때에는 아래 [VIEW]를 클릭하십시오.|"
     "단, Acrobat Reader가 설치 되어 있어야 합니다."},
};

// Rebuilds an English and a Korean state per product and checks every fixed key under each, so a
// fixed entry that took in the product name would fail for at least one product.
TEST(CatalogueTest, FixedEntriesInBothLanguagesWhateverTheProduct) {
  // kNoProduct is included so the fixed texts are also checked when productName was never set.
  for (int product : {kNoProduct, kOrvex, kMeridan, kKv35Manager}) {
    const LanguageState english = StateFor("ENGLISH", product);
    const LanguageState korean = StateFor("KOREAN", product);
    for (const FixedCase& c : kFixed) {
      // Names the key and product index (-1 for none) in any failure message, since one test
      // covers many cases.
      SCOPED_TRACE(std::string(c.key) + " product " + std::to_string(product));
      // Screen and lookup language agree here; mixed pairings are checked in
      // OnlyExactKoreanChoosesTheKoreanText and KoreanProductNameInEnglishTexts.
      EXPECT_EQ(Lookup(english, "ENGLISH", c.key), c.english);
      EXPECT_EQ(Lookup(korean, "KOREAN", c.key), c.korean);
    }
  }
}

// The lookup language, not the state's screen language, picks the text, and only the exact string
// "KOREAN" picks Korean: lower case, mixed case, empty, a trailing blank and unknown languages all
// fall back to English.
TEST(CatalogueTest, OnlyExactKoreanChoosesTheKoreanText) {
  // A Korean screen, so getting English back shows that uiLanguage plays no part in choosing the
  // text.
  const LanguageState state = StateFor("KOREAN", kOrvex);
  for (const char* language : {"ENGLISH", "JAPANESE", "korean", "Korean", "", "KOREAN "}) {
    SCOPED_TRACE(std::string("language '") + language + "'");
    EXPECT_EQ(Lookup(state, language, "lbl_menu99"), "Check Environment");
    // Assembled entry: the English frame around the kOrvex display name from the Korean-filled
    // row, which the expected text shows to read the same as in English.
    EXPECT_EQ(Lookup(state, language, "lbl_menu2"), "ORVEX Install");
    // rhComment_7 is fixed, so this checks the fallback on a multi-part text as well.
    EXPECT_EQ(Lookup(state, language, "rhComment_7"),
              "|Click [VIEW] if the program manual is required.|"
              "Acrobat Reader should be installed in order to view the manual.");
  }
  // Control: the same state and key with the exact "KOREAN" does switch, so the English results
  // above come from the language argument and not from the state.
  EXPECT_EQ(Lookup(state, "KOREAN", "lbl_menu99"), "설치 환경 검사");
}

// A miss gives an empty string, not the key itself, in both languages.
TEST(CatalogueTest, MissingEntriesAreEmpty) {
  const LanguageState state = StateFor("ENGLISH", kOrvex);
  // Page 8 has no title or subtitle; pages 99, 8 and 10 have no guidance.
  const std::vector<std::string> keys = {
      "lblTitle_8",    "lblSubTitleComment_8", "rhComment_99", "rhComment_8",
      "rhComment_10",  "rhComment_3",          "lbl_menu8",    "lblTitle_",
      "LBL_MENU1",     "lbl_Menu1",            "lbl_menu1 ",   " lbl_menu1",
      "Lbl_menu2",     "RHCOMMENT_1",          "lbltitle_2",   "",
      "lbl_menu1|",    "Frm_Start|lbl_menu1",  "msg_2",        "label99"};
  // Keys match case-sensitively and without trimming, so "LBL_MENU1", "lbl_menu1 " and "
  // lbl_menu1" all miss though lbl_menu1 exists; a trailing '|' or a form-qualified key is not
  // split apart, and the empty key misses too.
  for (const std::string& key : keys) {
    // Each key is tried in both languages, so an entry present in only one of the two tables would
    // show up.
    for (const char* language : {"ENGLISH", "KOREAN"}) {
      SCOPED_TRACE("key '" + key + "' " + language);
      EXPECT_EQ(Lookup(state, language, key), "");
    }
  }
}

// The form name must equal "Frm_Start" exactly: a change of case, a trailing blank, an extra or
// missing character, the empty string or a trailing '|' all give "", even for keys that resolve
// under the right form.
TEST(CatalogueTest, OtherFormNamesFindNothing) {
  // A product name is set, so the assembled keys lbl_menu2 and rhComment_1 must also give ""
  // rather than their frame with the name inserted.
  const LanguageState state = StateFor("ENGLISH", kPelandis);
  for (const char* form : {"frm_start", "FRM_START", "Frm_Start ", "Frm_Start2", "Frm_Star", "",
                           "Frm_Start|"}) {
    for (const char* key : {"lbl_menu1", "lbl_menu2", "rhComment_1", "rhComment_7"}) {
      SCOPED_TRACE(std::string("form '") + form + "' key " + key);
      // Checked in English and in Korean so that the miss does not depend on which language's
      // texts are searched.
      EXPECT_EQ(LookupText(state, "ENGLISH", form, key), "");
      EXPECT_EQ(LookupText(state, "KOREAN", form, key), "");
    }
  }
}

// One assembled lookup: the product index that fills productName, the language, the key and the
// full expected text.
struct AssembledCase {
  int product;
  const char* language;  // also the screen language the state was started in
  const char* key;
  // The whole text with name and device kind inserted; the comparison is exact, so the fourteen
  // trailing blanks and any trailing '|' belong to the expected result.
  const char* expected;
};

// Five keys (lbl_menu2, lblTitle_2, rhComment_1, rhComment_2, rhComment_4) for four products and
// for no product, in English and Korean: fifty cases. The name goes where the product is named,
// and the DeviceKindName result goes where the device is named. For example, English lblTitle_2 is
// "03. " + name + " Install", so with no product it is "03. " + "" + " Install" = "03.  Install",
// with two blanks. kMeridan has a name but an empty kind, which gives "program for  from".
const std::vector<AssembledCase> kAssembled = {
    {kOrvex, "ENGLISH", "lbl_menu2", "ORVEX Install"},
    {kOrvex, "ENGLISH", "lblTitle_2", "03. ORVEX Install"},
    {kOrvex, "ENGLISH", "rhComment_1",
     "|"
     "Thank you for purchasing ORVEX which is a data management|"
     "program for Double Arm Blood Pressrue Monitor from Corvane Medical Co., LTD.|"
     "The program saves and manages the measurement results in database format.|"
     "Install ORVEX program in a computer where the data will |"
     "be saved and work as server.|"
     "|"
     "All rights to this program are reserved by Corvane Medical Co., LTD.|"
     "Copying or distributing this program without permission is prohibited.|"
     "|"
     "The program doesn't work in Windows 98 series.|"
     "The program only works in Windows 2000 SP4, |"
     "Windows 2003 SP1, Windows XP SP3, |"
     "Win Vista, Win7, Win8, Win8.1, Microsoft Internet Explorer 6.0 SP1 and after |"
     "series of Microsoft Internet Explorer 6.0 SP1."
     "              "},  // fourteen blanks
    {kOrvex, "ENGLISH", "rhComment_2",
     "|"
     "Thank you for purchasing ORVEX which is a data management|"
     "program for Double Arm Blood Pressrue Monitor from Corvane Medical Co., LTD.|"
     "The program saves and manages the measurement results in database format.|"
     "|"
     "All rights to this program are reserved by Corvane Medical Co., LTD.|"
     "Copying or distributing this program without permission is prohibited.|"
     "|"
     "ORVEX should be connected to a printer for the smooth operation.|"
     "|"
     "The program doesn't work in Windows 98 series."
     "              "},  // fourteen blanks
    {kOrvex, "ENGLISH", "rhComment_4",
     "|"
     "The driver is compatible only with Windows Series.|"
     "When Double Arm Blood Pressrue Monitor is connected to a compute with|"
     "USB cable, USB driver should be installed.|"
     "|"
     "USB driver is in the installation CD.|"
     "Refer to the manual in the lower left for more detail.|"
     "|"
     "When there's a problem in the installation or communication,|"
     "delete the driver in Device Manager and resinstall it.|"},
    {kOrvex, "KOREAN", "lbl_menu2", "ORVEX 설치"},
    {kOrvex, "KOREAN", "lblTitle_2", "03. ORVEX 설치"},
    {kOrvex, "KOREAN", "rhComment_1",
     "|"
     "Corvane메디칼의 양팔 혈압 관리 프로그램인|"
     "ORVEX 을(를) 구매해 주셔서 감사합니다.|"
     "본 프로그램은 양팔 혈압 측정기에서 측정된 고객님의 측정 결과를|"
     "데이터베이스화하여 관리해 주는 프로그램입니다.|"
     "서버(자료저장)로 사용될 컴퓨터에 데이터베이스 엔진을 설치 하십시오.|"
     "|"
     "본 프로그램의 모든 권리는 ㈜Corvane메디칼에 있으며 불법 복제 및 무단 사용을|"
     "금합니다.|"
     "|"
     "본 프로그램은 windows98 series 에서는 동작 하지 않습니다.|"
     "Windows 2000 SP4, Windows 2003 SP1,|"
     "Windows XP SP3, Win Vista, Win7, Win8, Win8.1 운영체제와|"
     "Microsoft Internet Explorer 6.0 SP1 이후에서만 동작을 합니다."
     "              "},  // fourteen blanks
    {kOrvex, "KOREAN", "rhComment_2",
     "|"
     "Corvane메디칼의 양팔 혈압 관리 프로그램인|"
     "ORVEX 을(를) 구매해 주셔서 감사합니다.|"
     "|"
     "본 프로그램은 양팔 혈압 측정기에서 측정된 고객님의 측정 결과를|"
     "데이터베이스화하여 관리해 주는 프로그램입니다.|"
     "본 프로그램은 Corvane 메디칼의 양팔 혈압 측정기에서만 사용 가능 합니다.|"
     "|"
     "본 프로그램의 모든 권리는 ㈜Corvane메디칼에 있으며 불법 복제 및 무단 사용을|"
     "금합니다.|"
     "|"
     "ORVEX는 프린트가 연결되어 있어야만 원할하게 사용할 수 있습니다.|"
     "|"
     "본 프로그램은 windows98 series 에서는 동작 하지 않습니다."
     "              "},  // fourteen blanks
    {kOrvex, "KOREAN", "rhComment_4",
     "|"
     "본 드라이버는 Windows Series에서만 적용 됩니다.|"
     "|"
     "Corvane메디칼 양팔 혈압 측정기와 컴퓨터를 USB케이블로 연결 하여|"
     "측정을 하기위해서 USB 드라이버를 설치하여야만 합니다.|"
     "|"
     "USB 드라이버는 설치 CD안에 있습니다.|"
     "드라이버 설치 방법은 왼쪽 하단에 있는 매뉴얼을 참고하시기 바랍니다.|"
     "|"
     "만약설치가 바르게 되지 않아 양팔 혈압 측정기와 통신이 되지 않을|"
     "경우에는 장치관리자에서 드라이버를 삭제 후 다시 설치하십시오."},
    {kPelandis, "ENGLISH", "lbl_menu2", "PELANDIS Install"},
    {kPelandis, "ENGLISH", "lblTitle_2", "03. PELANDIS Install"},
    {kPelandis, "ENGLISH", "rhComment_1",
     "|"
     "Thank you for purchasing PELANDIS which is a data management|"
     "program for BCA from Corvane Medical Co., LTD.|"
     "The program saves and manages the measurement results in database format.|"
     "Install PELANDIS program in a computer where the data will |"
     "be saved and work as server.|"
     "|"
     "All rights to this program are reserved by Corvane Medical Co., LTD.|"
     "Copying or distributing this program without permission is prohibited.|"
     "|"
     "The program doesn't work in Windows 98 series.|"
     "The program only works in Windows 2000 SP4, |"
     "Windows 2003 SP1, Windows XP SP3, |"
     "Win Vista, Win7, Win8, Win8.1, Microsoft Internet Explorer 6.0 SP1 and after |"
     "series of Microsoft Internet Explorer 6.0 SP1."
     "              "},  // fourteen blanks
    {kPelandis, "ENGLISH", "rhComment_2",
     "|"
     "Thank you for purchasing PELANDIS which is a data management|"
     "program for BCA from Corvane Medical Co., LTD.|"
     "The program saves and manages the measurement results in database format.|"
     "|"
     "All rights to this program are reserved by Corvane Medical Co., LTD.|"
     "Copying or distributing this program without permission is prohibited.|"
     "|"
     "PELANDIS should be connected to a printer for the smooth operation.|"
     "|"
     "The program doesn't work in Windows 98 series."
     "              "},  // fourteen blanks
    {kPelandis, "ENGLISH", "rhComment_4",
     "|"
     "The driver is compatible only with Windows Series.|"
     "When BCA is connected to a compute with|"
     "USB cable, USB driver should be installed.|"
     "|"
     "USB driver is in the installation CD.|"
     "Refer to the manual in the lower left for more detail.|"
     "|"
     "When there's a problem in the installation or communication,|"
     "delete the driver in Device Manager and resinstall it.|"},
    {kPelandis, "KOREAN", "lbl_menu2", "PELANDIS 설치"},
    {kPelandis, "KOREAN", "lblTitle_2", "03. PELANDIS 설치"},
    {kPelandis, "KOREAN", "rhComment_1",
     "|"
     "Corvane메디칼의 체성분 관리 프로그램인|"
     "PELANDIS 을(를) 구매해 주셔서 감사합니다.|"
     "본 프로그램은 체성분 측정기에서 측정된 고객님의 측정 결과를|"
     "데이터베이스화하여 관리해 주는 프로그램입니다.|"
     "서버(자료저장)로 사용될 컴퓨터에 데이터베이스 엔진을 설치 하십시오.|"
     "|"
     "본 프로그램의 모든 권리는 ㈜Corvane메디칼에 있으며 불법 복제 및 무단 사용을|"
     "금합니다.|"
     "|"
     "본 프로그램은 windows98 series 에서는 동작 하지 않습니다.|"
     "Windows 2000 SP4, Windows 2003 SP1,|"
     "Windows XP SP3, Win Vista, Win7, Win8, Win8.1 운영체제와|"
     "Microsoft Internet Explorer 6.0 SP1 이후에서만 동작을 합니다."
     "              "},  // fourteen blanks
    {kPelandis, "KOREAN", "rhComment_2",
     "|"
     "Corvane메디칼의 체성분 관리 프로그램인|"
     "PELANDIS 을(를) 구매해 주셔서 감사합니다.|"
     "|"
     "본 프로그램은 체성분 측정기에서 측정된 고객님의 측정 결과를|"
     "데이터베이스화하여 관리해 주는 프로그램입니다.|"
     "본 프로그램은 Corvane 메디칼의 체성분 측정기에서만 사용 가능 합니다.|"
     "|"
     "본 프로그램의 모든 권리는 ㈜Corvane메디칼에 있으며 불법 복제 및 무단 사용을|"
     "금합니다.|"
     "|"
     "PELANDIS는 프린트가 연결되어 있어야만 원할하게 사용할 수 있습니다.|"
     "|"
     "본 프로그램은 windows98 series 에서는 동작 하지 않습니다."
     "              "},  // fourteen blanks
    {kPelandis, "KOREAN", "rhComment_4",
     "|"
     "본 드라이버는 Windows Series에서만 적용 됩니다.|"
     "|"
     "Corvane메디칼 체성분 측정기와 컴퓨터를 USB케이블로 연결 하여|"
     "측정을 하기위해서 USB 드라이버를 설치하여야만 합니다.|"
     "|"
     "USB 드라이버는 설치 CD안에 있습니다.|"
     "드라이버 설치 방법은 왼쪽 하단에 있는 매뉴얼을 참고하시기 바랍니다.|"
     "|"
     "만약설치가 바르게 되지 않아 체성분 측정기와 통신이 되지 않을|"
     "경우에는 장치관리자에서 드라이버를 삭제 후 다시 설치하십시오."},
    {kMeridan, "ENGLISH", "lbl_menu2", "MERIDAN Install"},
    {kMeridan, "ENGLISH", "lblTitle_2", "03. MERIDAN Install"},
    {kMeridan, "ENGLISH", "rhComment_1",
     "|"
     "Thank you for purchasing MERIDAN which is a data management|"
     "program for  from Corvane Medical Co., LTD.|"
     "The program saves and manages the measurement results in database format.|"
     "Install MERIDAN program in a computer where the data will |"
     "be saved and work as server.|"
     "|"
     "All rights to this program are reserved by Corvane Medical Co., LTD.|"
     "Copying or distributing this program without permission is prohibited.|"
     "|"
     "The program doesn't work in Windows 98 series.|"
     "The program only works in Windows 2000 SP4, |"
     "Windows 2003 SP1, Windows XP SP3, |"
     "Win Vista, Win7, Win8, Win8.1, Microsoft Internet Explorer 6.0 SP1 and after |"
     "series of Microsoft Internet Explorer 6.0 SP1."
     "              "},  // fourteen blanks
    {kMeridan, "ENGLISH", "rhComment_2",
     "|"
     "Thank you for purchasing MERIDAN which is a data management|"
     "program for  from Corvane Medical Co., LTD.|"
     "The program saves and manages the measurement results in database format.|"
     "|"
     "All rights to this program are reserved by Corvane Medical Co., LTD.|"
     "Copying or distributing this program without permission is prohibited.|"
     "|"
     "MERIDAN should be connected to a printer for the smooth operation.|"
     "|"
     "The program doesn't work in Windows 98 series."
     "              "},  // fourteen blanks
    {kMeridan, "ENGLISH", "rhComment_4",
     "|"
     "The driver is compatible only with Windows Series.|"
     "When  is connected to a compute with|"
     "USB cable, USB driver should be installed.|"
     "|"
     "USB driver is in the installation CD.|"
     "Refer to the manual in the lower left for more detail.|"
     "|"
     "When there's a problem in the installation or communication,|"
     "delete the driver in Device Manager and resinstall it.|"},
    {kMeridan, "KOREAN", "lbl_menu2", "MERIDAN 설치"},
    {kMeridan, "KOREAN", "lblTitle_2", "03. MERIDAN 설치"},
    {kMeridan, "KOREAN", "rhComment_1",
     "|"
     "Corvane메디칼의  관리 프로그램인|"
     "MERIDAN 을(를) 구매해 주셔서 감사합니다.|"
     "본 프로그램은  측정기에서 측정된 고객님의 측정 결과를|"
     "데이터베이스화하여 관리해 주는 프로그램입니다.|"
     "서버(자료저장)로 사용될 컴퓨터에 데이터베이스 엔진을 설치 하십시오.|"
     "|"
     "본 프로그램의 모든 권리는 ㈜Corvane메디칼에 있으며 불법 복제 및 무단 사용을|"
     "금합니다.|"
     "|"
     "본 프로그램은 windows98 series 에서는 동작 하지 않습니다.|"
     "Windows 2000 SP4, Windows 2003 SP1,|"
     "Windows XP SP3, Win Vista, Win7, Win8, Win8.1 운영체제와|"
     "Microsoft Internet Explorer 6.0 SP1 이후에서만 동작을 합니다."
     "              "},  // fourteen blanks
    {kMeridan, "KOREAN", "rhComment_2",
     "|"
     "Corvane메디칼의  관리 프로그램인|"
     "MERIDAN 을(를) 구매해 주셔서 감사합니다.|"
     "|"
     "본 프로그램은  측정기에서 측정된 고객님의 측정 결과를|"
     "데이터베이스화하여 관리해 주는 프로그램입니다.|"
     "본 프로그램은 Corvane 메디칼의  측정기에서만 사용 가능 합니다.|"
     "|"
     "본 프로그램의 모든 권리는 ㈜Corvane메디칼에 있으며 불법 복제 및 무단 사용을|"
     "금합니다.|"
     "|"
     "MERIDAN는 프린트가 연결되어 있어야만 원할하게 사용할 수 있습니다.|"
     "|"
     "본 프로그램은 windows98 series 에서는 동작 하지 않습니다."
     "              "},  // fourteen blanks
    {kMeridan, "KOREAN", "rhComment_4",
     "|"
     "본 드라이버는 Windows Series에서만 적용 됩니다.|"
     "|"
     "Corvane메디칼  측정기와 컴퓨터를 USB케이블로 연결 하여|"
     "측정을 하기위해서 USB 드라이버를 설치하여야만 합니다.|"
     "|"
     "USB 드라이버는 설치 CD안에 있습니다.|"
     "드라이버 설치 방법은 왼쪽 하단에 있는 매뉴얼을 참고하시기 바랍니다.|"
     "|"
     "만약설치가 바르게 되지 않아  측정기와 통신이 되지 않을|"
     "경우에는 장치관리자에서 드라이버를 삭제 후 다시 설치하십시오."},
    {kKv35Manager, "ENGLISH", "lbl_menu2", "KV 35 Manager Install"},
    {kKv35Manager, "ENGLISH", "lblTitle_2", "03. KV 35 Manager Install"},
    {kKv35Manager, "ENGLISH", "rhComment_1",
     "|"
     "Thank you for purchasing KV 35 Manager which is a data management|"
     "program for Ambulatory Blood Pressrue Monitor from Corvane Medical Co., LTD.|"
     "The program saves and manages the measurement results in database format.|"
     "Install KV 35 Manager program in a computer where the data will |"
     "be saved and work as server.|"
     "|"
     "All rights to this program are reserved by Corvane Medical Co., LTD.|"
     "Copying or distributing this program without permission is prohibited.|"
     "|"
     "The program doesn't work in Windows 98 series.|"
     "The program only works in Windows 2000 SP4, |"
     "Windows 2003 SP1, Windows XP SP3, |"
     "Win Vista, Win7, Win8, Win8.1, Microsoft Internet Explorer 6.0 SP1 and after |"
     "series of Microsoft Internet Explorer 6.0 SP1."
     "              "},  // fourteen blanks
    {kKv35Manager, "ENGLISH", "rhComment_2",
     "|"
     "Thank you for purchasing KV 35 Manager which is a data management|"
     "program for Ambulatory Blood Pressrue Monitor from Corvane Medical Co., LTD.|"
     "The program saves and manages the measurement results in database format.|"
     "|"
     "All rights to this program are reserved by Corvane Medical Co., LTD.|"
     "Copying or distributing this program without permission is prohibited.|"
     "|"
     "KV 35 Manager should be connected to a printer for the smooth operation.|"
     "|"
     "The program doesn't work in Windows 98 series."
     "              "},  // fourteen blanks
    {kKv35Manager, "ENGLISH", "rhComment_4",
     "|"
     "The driver is compatible only with Windows Series.|"
     "When Ambulatory Blood Pressrue Monitor is connected to a compute with|"
     "USB cable, USB driver should be installed.|"
     "|"
     "USB driver is in the installation CD.|"
     "Refer to the manual in the lower left for more detail.|"
     "|"
     "When there's a problem in the installation or communication,|"
     "delete the driver in Device Manager and resinstall it.|"},
    {kKv35Manager, "KOREAN", "lbl_menu2", "KV 35 매니저 설치"},
    {kKv35Manager, "KOREAN", "lblTitle_2", "03. KV 35 매니저 설치"},
    {kKv35Manager, "KOREAN", "rhComment_1",
     "|"
     "Corvane메디칼의 활동 혈압 관리 프로그램인|"
     "KV 35 매니저 을(를) 구매해 주셔서 감사합니다.|"
     "본 프로그램은 활동 혈압 측정기에서 측정된 고객님의 측정 결과를|"
     "데이터베이스화하여 관리해 주는 프로그램입니다.|"
     "서버(자료저장)로 사용될 컴퓨터에 데이터베이스 엔진을 설치 하십시오.|"
     "|"
     "본 프로그램의 모든 권리는 ㈜Corvane메디칼에 있으며 불법 복제 및 무단 사용을|"
     "금합니다.|"
     "|"
     "본 프로그램은 windows98 series 에서는 동작 하지 않습니다.|"
     "Windows 2000 SP4, Windows 2003 SP1,|"
     "Windows XP SP3, Win Vista, Win7, Win8, Win8.1 운영체제와|"
     "Microsoft Internet Explorer 6.0 SP1 이후에서만 동작을 합니다."
     "              "},  // fourteen blanks
    {kKv35Manager, "KOREAN", "rhComment_2",
     "|"
     "Corvane메디칼의 활동 혈압 관리 프로그램인|"
     "KV 35 매니저 을(를) 구매해 주셔서 감사합니다.|"
     "|"
     "본 프로그램은 활동 혈압 측정기에서 측정된 고객님의 측정 결과를|"
     "데이터베이스화하여 관리해 주는 프로그램입니다.|"
     "본 프로그램은 Corvane 메디칼의 활동 혈압 측정기에서만 사용 가능 합니다.|"
     "|"
     "본 프로그램의 모든 권리는 ㈜Corvane메디칼에 있으며 불법 복제 및 무단 사용을|"
     "금합니다.|"
     "|"
     "KV 35 매니저는 프린트가 연결되어 있어야만 원할하게 사용할 수 있습니다.|"
     "|"
     "본 프로그램은 windows98 series 에서는 동작 하지 않습니다."
     "              "},  // fourteen blanks
    {kKv35Manager, "KOREAN", "rhComment_4",
     "|"
     "본 드라이버는 Windows Series에서만 적용 됩니다.|"
     "|"
     "Corvane메디칼 활동 혈압 측정기와 컴퓨터를 USB케이블로 연결 하여|"
     "측정을 하기위해서 USB 드라이버를 설치하여야만 합니다.|"
     "|"
     "USB 드라이버는 설치 CD안에 있습니다.|"
     "드라이버 설치 방법은 왼쪽 하단에 있는 매뉴얼을 참고하시기 바랍니다.|"
     "|"
     "만약설치가 바르게 되지 않아 활동 혈압 측정기와 통신이 되지 않을|"
     "경우에는 장치관리자에서 드라이버를 삭제 후 다시 설치하십시오."},
    {kNoProduct, "ENGLISH", "lbl_menu2", " Install"},
    {kNoProduct, "ENGLISH", "lblTitle_2", "03.  Install"},
    {kNoProduct, "ENGLISH", "rhComment_1",
     "|"
     "Thank you for purchasing  which is a data management|"
     "program for  from Corvane Medical Co., LTD.|"
     "The program saves and manages the measurement results in database format.|"
     "Install  program in a computer where the data will |"
     "be saved and work as server.|"
     "|"
     "All rights to this program are reserved by Corvane Medical Co., LTD.|"
     "Copying or distributing this program without permission is prohibited.|"
     "|"
     "The program doesn't work in Windows 98 series.|"
     "The program only works in Windows 2000 SP4, |"
     "Windows 2003 SP1, Windows XP SP3, |"
     "Win Vista, Win7, Win8, Win8.1, Microsoft Internet Explorer 6.0 SP1 and after |"
     "series of Microsoft Internet Explorer 6.0 SP1."
     "              "},  // fourteen blanks
    {kNoProduct, "ENGLISH", "rhComment_2",
     "|"
     "Thank you for purchasing  which is a data management|"
     "program for  from Corvane Medical Co., LTD.|"
     "The program saves and manages the measurement results in database format.|"
     "|"
     "All rights to this program are reserved by Corvane Medical Co., LTD.|"
     "Copying or distributing this program without permission is prohibited.|"
     "|"
     " should be connected to a printer for the smooth operation.|"
     "|"
     "The program doesn't work in Windows 98 series."
     "              "},  // fourteen blanks
    {kNoProduct, "ENGLISH", "rhComment_4",
     "|"
     "The driver is compatible only with Windows Series.|"
     "When  is connected to a compute with|"
     "USB cable, USB driver should be installed.|"
     "|"
     "USB driver is in the installation CD.|"
     "Refer to the manual in the lower left for more detail.|"
     "|"
     "When there's a problem in the installation or communication,|"
     "delete the driver in Device Manager and resinstall it.|"},
    {kNoProduct, "KOREAN", "lbl_menu2", " 설치"},
    {kNoProduct, "KOREAN", "lblTitle_2", "03.  설치"},
    {kNoProduct, "KOREAN", "rhComment_1",
     "|"
     "Corvane메디칼의  관리 프로그램인|"
     " 을(를) 구매해 주셔서 감사합니다.|"
     "본 프로그램은  측정기에서 측정된 고객님의 측정 결과를|"
     "데이터베이스화하여 관리해 주는 프로그램입니다.|"
     "서버(자료저장)로 사용될 컴퓨터에 데이터베이스 엔진을 설치 하십시오.|"
     "|"
     "본 프로그램의 모든 권리는 ㈜Corvane메디칼에 있으며 불법 복제 및 무단 사용을|"
     "금합니다.|"
     "|"
     "본 프로그램은 windows98 series 에서는 동작 하지 않습니다.|"
     "Windows 2000 SP4, Windows 2003 SP1,|"
     "Windows XP SP3, Win Vista, Win7, Win8, Win8.1 운영체제와|"
     "Microsoft Internet Explorer 6.0 SP1 이후에서만 동작을 합니다."
     "              "},  // fourteen blanks
    {kNoProduct, "KOREAN", "rhComment_2",
     "|"
     "Corvane메디칼의  관리 프로그램인|"
     " 을(를) 구매해 주셔서 감사합니다.|"
     "|"
     "본 프로그램은  측정기에서 측정된 고객님의 측정 결과를|"
     "데이터베이스화하여 관리해 주는 프로그램입니다.|"
     "본 프로그램은 Corvane 메디칼의  측정기에서만 사용 가능 합니다.|"
     "|"
     "본 프로그램의 모든 권리는 ㈜Corvane메디칼에 있으며 불법 복제 및 무단 사용을|"
     "금합니다.|"
     "|"
     "는 프린트가 연결되어 있어야만 원할하게 사용할 수 있습니다.|"
     "|"
     "본 프로그램은 windows98 series 에서는 동작 하지 않습니다."
     "              "},  // fourteen blanks
    {kNoProduct, "KOREAN", "rhComment_4",
     "|"
     "본 드라이버는 Windows Series에서만 적용 됩니다.|"
     "|"
     "Corvane메디칼  측정기와 컴퓨터를 USB케이블로 연결 하여|"
     "측정을 하기위해서 USB 드라이버를 설치하여야만 합니다.|"
     "|"
     "USB 드라이버는 설치 CD안에 있습니다.|"
     "드라이버 설치 방법은 왼쪽 하단에 있는 매뉴얼을 참고하시기 바랍니다.|"
     "|"
     "만약설치가 바르게 되지 않아  측정기와 통신이 되지 않을|"
     "경우에는 장치관리자에서 드라이버를 삭제 후 다시 설치하십시오."},
};

// Each case gets a fresh state whose screen language equals the lookup language, so the inserted
// name always comes from that language's row.
TEST(CatalogueTest, AssembledEntriesForEveryProductAndNoProduct) {
  for (const AssembledCase& c : kAssembled) {
    // The trace carries key, language and product index, because the same key appears ten times in
    // the table.
    SCOPED_TRACE(std::string(c.key) + " " + c.language + " product " + std::to_string(c.product));
    const LanguageState state = StateFor(c.language, c.product);
    EXPECT_EQ(Lookup(state, c.language, c.key), c.expected);
  }
}

// LookupText reads productName on each call instead of keeping what it saw first: changing the
// field on the same state changes both the inserted name and the device kind.
TEST(CatalogueTest, AssembledEntriesFollowTheProductAtEachCall) {
  LanguageState state = StateFor("ENGLISH", kOrvex);
  EXPECT_EQ(Lookup(state, "ENGLISH", "lblTitle_2"), "03. ORVEX Install");
  // Assigning another row directly, without refilling the table, is enough; the device kind is
  // found again from the new name.
  state.productName = state.productNames[kPelandis];
  EXPECT_EQ(Lookup(state, "ENGLISH", "lblTitle_2"), "03. PELANDIS Install");
  // Only the start is compared, which is enough to show that the kind after "When" is now
  // kPelandis's and not kOrvex's.
  EXPECT_THAT(Lookup(state, "ENGLISH", "rhComment_4"),
              StartsWith("|The driver is compatible only with Windows Series.|When BCA is connected"));
}

// Korean screens with an English lookup (as a caller passing "JAPANESE"
// would get): the Korean display name stays, the device kind is English.
TEST(CatalogueTest, KoreanProductNameInEnglishTexts) {
  // Korean screen, so productName is the Korean row, while the English texts keep their English
  // frame.
  const LanguageState state = StateFor("KOREAN", kKv35Manager);
  // A language that is neither exact tag still gets the English frame, with the Korean display
  // name inserted unchanged.
  EXPECT_EQ(Lookup(state, "JAPANESE", "lbl_menu2"), "KV 35 매니저 Install");
  // The device kind is English although the name is Korean: the product is found by the name's row
  // in the state's own table, and the kind is then taken for the lookup language.
  EXPECT_EQ(Lookup(state, "ENGLISH", "rhComment_4"),
            "|The driver is compatible only with Windows Series.|"
            "When Ambulatory Blood Pressrue Monitor is connected to a compute with|"
            "USB cable, USB driver should be installed.||"
            "USB driver is in the installation CD.|"
            "Refer to the manual in the lower left for more detail.||"
            "When there's a problem in the installation or communication,|"
            "delete the driver in Device Manager and resinstall it.|");
}

// uiLanguage decides which language the rows and productName are filled in; language is what
// DeviceKindName is asked for; expected is the kind, or "" when there is none.
struct KindCase {
  int product;
  const char* uiLanguage;
  const char* language;
  const char* expected;
};

// The kind follows the language argument alone, whatever the screen language, but only for the
// exact tags "ENGLISH" and "KOREAN". Other spellings give "" here even though LookupText falls
// back to English for them. kMeridan and no product have no kind in either language.
TEST(CatalogueTest, DeviceKindName) {
  const std::vector<KindCase> cases = {
      {kOrvex, "ENGLISH", "ENGLISH", "Double Arm Blood Pressrue Monitor"},
      {kOrvex, "ENGLISH", "KOREAN", "양팔 혈압"},
      {kPelandis, "KOREAN", "ENGLISH", "BCA"},
      {kPelandis, "KOREAN", "KOREAN", "체성분"},
      {kKv35Manager, "ENGLISH", "ENGLISH", "Ambulatory Blood Pressrue Monitor"},
      {kKv35Manager, "KOREAN", "KOREAN", "활동 혈압"},
      {kKv35Manager, "KOREAN", "ENGLISH", "Ambulatory Blood Pressrue Monitor"},
      {kMeridan, "ENGLISH", "ENGLISH", ""},
      {kMeridan, "KOREAN", "KOREAN", ""},
      {kNoProduct, "ENGLISH", "ENGLISH", ""},
      {kNoProduct, "KOREAN", "KOREAN", ""},
      {kOrvex, "ENGLISH", "JAPANESE", ""},
      {kOrvex, "ENGLISH", "korean", ""},
      {kPelandis, "ENGLISH", "english", ""},
      {kKv35Manager, "ENGLISH", "", ""},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " product " + std::to_string(c.product));
    // StateFor runs inside the call, so each case starts from freshly filled rows and its own
    // productName.
    EXPECT_EQ(lang::DeviceKindName(StateFor(c.uiLanguage, c.product), c.language), c.expected);
  }
}

// Rows that were never filled are empty; that must not make an empty name
// pass for ORVEX.
TEST(CatalogueTest, NoDeviceKindBeforeTheNamesAreFilled) {
  // Default-constructed: no screen language, no filled rows and an empty productName.
  const LanguageState empty;
  // With all rows empty, the empty productName equals every row, and the result must still be no
  // kind.
  EXPECT_EQ(lang::DeviceKindName(empty, "ENGLISH"), "");
  // The lookup still succeeds and builds the English text, leaving a double blank where the empty
  // kind goes.
  EXPECT_THAT(Lookup(empty, "ENGLISH", "rhComment_4"),
              StartsWith("|The driver is compatible only with Windows Series.|When  is connected"));
}

// A display name that is no row of the table has no device kind either.
TEST(CatalogueTest, NoDeviceKindForAnUnknownName) {
  LanguageState state = StateFor("ENGLISH", kOrvex);
  // The table is filled in English, so this Korean row, the kKv35Manager name on a Korean screen,
  // matches no row; matching is by exact equality with the current rows.
  state.productName = "KV 35 매니저";  // the Korean row, while the table is English
  EXPECT_EQ(lang::DeviceKindName(state, "ENGLISH"), "");
}

// Only the exact tag "KOREAN" selects the Korean notice; every other string, including lower case
// and the empty string, gives the English one.
TEST(CatalogueTest, RightsNotice) {
  // Two sentences joined by a single '|', with no separator at either end; the guidance texts must
  // embed exactly this sequence.
  const std::string english =
      "All rights to this program are reserved by Corvane Medical Co., LTD.|"
      "Copying or distributing this program without permission is prohibited.";
  // The Korean notice is split by a '|' in the middle of its sentence, so a search for it must
  // include that separator at the same place.
  const std::string korean =
      "본 프로그램의 모든 권리는 ㈜Corvane메디칼에 있으며 불법 복제 및 무단 사용을|금합니다.";
  EXPECT_EQ(lang::RightsNotice("ENGLISH"), english);
  EXPECT_EQ(lang::RightsNotice("JAPANESE"), english);
  EXPECT_EQ(lang::RightsNotice("korean"), english);
  EXPECT_EQ(lang::RightsNotice(""), english);
  EXPECT_EQ(lang::RightsNotice("KOREAN"), korean);
}

// The guidance panel colours the notice by searching for exactly the piece
// RightsNotice gives, so the texts must carry it once, closed by "||".
TEST(CatalogueTest, GuidanceCarriesTheRightsNoticeOnce) {
  // Both languages with the kPelandis state; rhComment_1 and rhComment_2 are the guidance texts
  // that carry the notice, and rhComment_4 does not.
  for (const char* language : {"ENGLISH", "KOREAN"}) {
    const LanguageState state = StateFor(language, kPelandis);
    // The notice must be followed directly by "||", which is how both guidance texts close it.
    const std::string notice = lang::RightsNotice(language) + "||";
    for (const char* key : {"rhComment_1", "rhComment_2"}) {
      SCOPED_TRACE(std::string(key) + " " + language);
      const std::string text = Lookup(state, language, key);
      const auto at = text.find(notice);
      // ASSERT ends the test on a miss: at would be npos, npos + 1 wraps to 0, and the next search
      // would then scan from the start of the text.
      ASSERT_NE(at, std::string::npos);
      // Searching from one past the first start finds any later start of the bare notice, so a
      // second copy fails whether or not it is closed by "||".
      EXPECT_EQ(text.find(lang::RightsNotice(language), at + 1), std::string::npos);
    }
  }
}

}  // namespace
