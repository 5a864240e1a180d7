/*
 * Tests the environment-check action. The action asks the check library about the chosen database
 * kind and splits its text answer into a version field and a flag field. It then updates the
 * launcher state, the result label, the help label and the stored database setting. The CheckPage
 * fixture gives the result label an earlier caption and color and hides the help label, so each
 * test can tell whether the check reached its display step. Separate tests fix the split, version
 * and flag readers on their own, and a locale fixture confirms that a comma-decimal process locale
 * leaves parsing unchanged.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "actions/environment_check.h"
#include "fake_services.h"
#include "lang/catalogue.h"

namespace {

// Blue marks an answer whose flag reads exactly 1; red marks every other readable flag.
constexpr ui::Color kBlue{0, 0, 255};
constexpr ui::Color kRed{255, 0, 0};
// No check outcome produces this color, so finding it afterwards shows that the label was never
// touched.
constexpr ui::Color kEarlierColor{1, 2, 3};
// Every setting write starts with this prefix; the check writes with an empty sub key, so the key
// ends at this trailing backslash.
const char* const kKey = "Software\\CORVANE_MEDICAL\\DATABASE\\";

// The environment check page as far as the check touches it.
struct CheckPage : ::testing::Test {
  fakes::FakeServices fx;
  app::LauncherState state;
  ui::Form form{"Frm_Start"};
  // These references point into form, so they must be declared after it; members are initialized
  // in declaration order.
  ui::Control& result = form.Add("lblResult", ui::Kind::Label);
  ui::Control& dbHelp = form.Add("lbl_DbHelp", ui::Kind::Label);

  CheckPage() {
    state.uiLanguage = "ENGLISH";
    state.manualLanguage = "ENGLISH";
    state.productName = "MERIDAN";
    // These values survive only when the answer does not split into two fields, which the
    // unreadable-answer tests rely on.
    result.SetCaption("earlier result");
    result.SetFontColor(kEarlierColor);
    dbHelp.Hide();
  }

  // Each call replaces the fake's answer, so calling this twice on one fixture runs two
  // independent checks against the same state and labels.
  void Check(int databaseType, std::optional<std::string> answer) {
    state.databaseType = databaseType;
    fx.checkLibrary.answer = std::move(answer);
    actions::RunEnvironmentCheck(form, state, fx.services);
  }
};

// Each row holds the kind and the raw answer, the version and install verdict expected in state,
// and the setting value expected in the registry.
struct TwoFieldCase {
  int databaseType;
  const char* answer;
  double version;
  bool canInstall;
  const char* setting;
};

class CheckResults : public CheckPage, public ::testing::WithParamInterface<TwoFieldCase> {};

TEST_P(CheckResults, ResultIsShownStoredAndRecorded) {
  const TwoFieldCase& c = GetParam();
  Check(c.databaseType, c.answer);

  // One check makes exactly one library call, of the Run kind, carrying the chosen database kind.
  ASSERT_EQ(fx.checkLibrary.calls.size(), 1u);
  EXPECT_EQ(fx.checkLibrary.calls[0].kind, fakes::FakeCheckLibrary::Kind::Run);
  EXPECT_EQ(fx.checkLibrary.calls[0].databaseKind, c.databaseType);

  EXPECT_DOUBLE_EQ(state.reportedVersion, c.version);
  EXPECT_EQ(state.canInstallDatabase, c.canInstall);
  EXPECT_EQ(result.GetFont().color, c.canInstall ? kBlue : kRed);
  EXPECT_EQ(result.Caption(), c.canInstall ? "Database can be installed!" : "Database cannot be installed!");
  EXPECT_TRUE(dbHelp.Visible());
  EXPECT_TRUE(fx.dialogs.shown.empty());

  // Exactly one write happens whether or not installation is possible; the value depends on the
  // kind and, for kind 2, on the version.
  std::vector<fakes::FakeRegistry::Write> expected{{kKey, "DatabseType", c.setting}};
  EXPECT_EQ(fx.registry.writes, expected);
}

// Kind 2 with 6.1 writes the plain value, and with 6.2 the _2012 value, so 6.2 itself falls on the
// upper side; kind 1 always writes its one value. "abc:1" reads version 0.0 yet still installs,
// because only the flag decides; "yes" and 2 both fail because only a flag of exactly 1 counts.
// The last row splits on line breaks as it does on colons.
INSTANTIATE_TEST_SUITE_P(
    Answers, CheckResults,
    ::testing::Values(TwoFieldCase{2, "6.1:1", 6.1, true, "MSSQL"},
                      TwoFieldCase{2, "6.2:1", 6.2, true, "MSSQL_2012"},  // 6.2 is not below the threshold
                      TwoFieldCase{2, "6.3:0", 6.3, false, "MSSQL_2012"},  // written whether can or cannot
                      TwoFieldCase{1, "5.1:1", 5.1, true, "LOCALDB"},
                      TwoFieldCase{1, "9.0:0", 9.0, false, "LOCALDB"},  // version plays no part for LocalDB
                      TwoFieldCase{2, " 6.1 : 1", 6.1, true, "MSSQL"},
                      TwoFieldCase{2, "abc:1", 0.0, true, "MSSQL"},
                      TwoFieldCase{2, "6.1:yes", 6.1, false, "MSSQL"},
                      TwoFieldCase{2, "6.19999:2", 6.19999, false, "MSSQL"},
                      TwoFieldCase{2, "\r\n6.2\r\n1\r\n", 6.2, true, "MSSQL_2012"}));

// Non-English captions come from the catalogue under the label name plus _Can or _Cannot; the next
// two checks rule out an English fallback or an empty lookup.
TEST_F(CheckPage, KoreanCaptionsComeFromTheCatalogue) {
  state.uiLanguage = "KOREAN";
  Check(2, "6.1:1");
  EXPECT_EQ(result.Caption(), lang::LookupText(state, "KOREAN", "Frm_Start", "lblResult_Can"));
  EXPECT_NE(result.Caption(), "Database can be installed!");
  EXPECT_FALSE(result.Caption().empty());
  // A second check on the same fixture overwrites the first caption and color.
  Check(2, "6.1:0");
  EXPECT_EQ(result.Caption(), lang::LookupText(state, "KOREAN", "Frm_Start", "lblResult_Cannot"));
  EXPECT_EQ(result.GetFont().color, kRed);
}

class UnreadableAnswers : public CheckPage, public ::testing::WithParamInterface<std::optional<std::string>> {};

TEST_P(UnreadableAnswers, ClearTheResultSilentlyAndLeaveTheLabel) {
  // These values are set first so the test can show that an unreadable answer resets them to 0 and
  // false instead of leaving them.
  state.reportedVersion = 6.4;
  state.canInstallDatabase = true;
  Check(2, GetParam());

  EXPECT_EQ(fx.checkLibrary.CountOf(fakes::FakeCheckLibrary::Kind::Run), 1);
  EXPECT_DOUBLE_EQ(state.reportedVersion, 0.0);
  EXPECT_FALSE(state.canInstallDatabase);
  // The earlier caption, color and hidden help label all survive: the display and registry steps
  // are skipped together, with no dialog either.
  EXPECT_EQ(result.Caption(), "earlier result");
  EXPECT_EQ(result.GetFont().color, kEarlierColor);
  EXPECT_FALSE(dbHelp.Visible());
  EXPECT_TRUE(fx.registry.writes.empty());
  EXPECT_TRUE(fx.dialogs.shown.empty());
}

// "6.1" gives one field, "6.1:1:0" gives three and the empty string none; " : \r\n:" holds only
// blank or empty pieces; the quoted answer stays one field because its colon lies inside the
// quotes.
INSTANTIATE_TEST_SUITE_P(NotTwoFields, UnreadableAnswers,
                         ::testing::Values(std::optional<std::string>("6.1"), std::optional<std::string>("6.1:1:0"),
                                           std::optional<std::string>(""), std::nullopt,
                                           std::optional<std::string>(" : \r\n:"),
                                           std::optional<std::string>("'6.1:1'")));

// After a failed check, state and display disagree: canInstallDatabase is cleared while the screen
// still shows the earlier positive result, and no second write is made.
TEST_F(CheckPage, LaterUnreadableAnswerKeepsTheEarlierResultOnScreen) {
  Check(2, "6.1:1");
  Check(2, "garbage");
  EXPECT_EQ(result.Caption(), "Database can be installed!");
  EXPECT_EQ(result.GetFont().color, kBlue);
  EXPECT_TRUE(dbHelp.Visible());
  EXPECT_FALSE(state.canInstallDatabase);
  EXPECT_EQ(fx.registry.writes.size(), 1u);
}

// Kind 0 means nothing is chosen: the check stops before the library call, shows one English
// message and leaves state, labels and registry alone.
TEST_F(CheckPage, NoKindChosenAsksForOneInEnglish) {
  state.reportedVersion = 6.1;
  state.canInstallDatabase = true;
  Check(0, "6.3:0");
  ASSERT_EQ(fx.dialogs.shown.size(), 1u);
  EXPECT_EQ(fx.dialogs.shown[0].kind, fakes::FakeDialogs::Kind::Message);
  EXPECT_EQ(fx.dialogs.shown[0].text, "please selected database type!");
  EXPECT_TRUE(fx.checkLibrary.calls.empty());
  EXPECT_DOUBLE_EQ(state.reportedVersion, 6.1);
  EXPECT_TRUE(state.canInstallDatabase);
  EXPECT_EQ(result.Caption(), "earlier result");
  EXPECT_FALSE(dbHelp.Visible());
  EXPECT_TRUE(fx.registry.writes.empty());
}

// Kind -1 is handled like 0. A Korean screen language gives the text below, with CRLF line ends
// and a trailing space, compared byte for byte.
TEST_F(CheckPage, NoKindChosenAsksForOneInKorean) {
  state.uiLanguage = "KOREAN";
  Check(-1, "6.1:1");
  const std::string expected =
      "화면 우측 상단에서 데이터베이스 종류를 선택해 주세요!\r\n"
      "\r\n"
      "Local DB (MS SQL LocalDB)  : 현재 설치된 PC에서만 측정 데이터를 사용할 수 있습니다.\r\n"
      "Remote DB (MS SQL Express) : 현재 설치된 PC와 원격지 PC에서 측정 데이터를 사용할 수 있습니다. ";
  ASSERT_EQ(fx.dialogs.shown.size(), 1u);
  EXPECT_EQ(fx.dialogs.shown[0].kind, fakes::FakeDialogs::Kind::Message);
  EXPECT_EQ(fx.dialogs.shown[0].text, expected);
  EXPECT_TRUE(fx.checkLibrary.calls.empty());
}

// Kind 3 still runs the library and stores the result, but no setting value belongs to it, so
// nothing is written.
TEST_F(CheckPage, UnknownKindRunsTheCheckButWritesNothing) {
  Check(3, "6.1:1");
  EXPECT_EQ(fx.checkLibrary.calls.at(0).databaseKind, 3);
  EXPECT_TRUE(state.canInstallDatabase);
  EXPECT_TRUE(fx.registry.writes.empty());
}

// The registry write is the last step: when it throws, state and labels already hold the new
// result, and the error message names the value.
TEST_F(CheckPage, RegistryFailureEndsTheCheckAfterTheResultIsShown) {
  fx.registry.fail = true;
  try {
    Check(2, "6.2:1");
    FAIL() << "the failed write must be reported";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Failed to set data for 'DatabseType'");
  }
  EXPECT_DOUBLE_EQ(state.reportedVersion, 6.2);
  EXPECT_TRUE(state.canInstallDatabase);
  EXPECT_EQ(result.Caption(), "Database can be installed!");
  EXPECT_EQ(result.GetFont().color, kBlue);
  EXPECT_TRUE(dbHelp.Visible());
  // The fake records the attempted write even though it failed, confirming that exactly one write
  // was tried.
  std::vector<fakes::FakeRegistry::Write> expected{{kKey, "DatabseType", "MSSQL_2012"}};
  EXPECT_EQ(fx.registry.writes, expected);
}

// The key is the fixed prefix with the sub key appended; a failed write throws std::runtime_error
// naming the value, whatever the sub key.
TEST(WriteDatabaseSetting, AppendsTheSubKeyAndNamesTheValueInItsError) {
  fakes::FakeRegistry registry;
  actions::WriteDatabaseSetting(registry, "Other", "text", "Sub");
  std::vector<fakes::FakeRegistry::Write> expected{{"Software\\CORVANE_MEDICAL\\DATABASE\\Sub", "Other", "text"}};
  EXPECT_EQ(registry.writes, expected);

  registry.fail = true;
  try {
    actions::WriteDatabaseSetting(registry, "Other", "text", "");
    FAIL() << "a failed write must throw";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Failed to set data for 'Other'");
  }
}

// One handler serves both buttons: it copies the sender's tag into databaseType, so the tags alone
// decide between kind 1 and kind 2.
TEST(RadioButtons, TheClickedButtonsTagBecomesTheKind) {
  app::LauncherState state;
  ui::Form form{"Frm_Start"};
  ui::Control& local = form.Add("rbLocalDB", ui::Kind::RadioButton);
  ui::Control& remote = form.Add("rbRemoteDB", ui::Kind::RadioButton);
  local.SetTag(1);
  remote.SetTag(2);
  actions::rbLocalDBClick(state, remote);
  EXPECT_EQ(state.databaseType, 2);
  actions::rbLocalDBClick(state, local);
  EXPECT_EQ(state.databaseType, 1);
}

struct SplitCase {
  const char* text;
  std::vector<std::string> fields;
};

class SplitRule : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitRule, Fields) { EXPECT_EQ(actions::SplitCheckResult(GetParam().text), GetParam().fields); }

// ':', CR and LF all separate fields, and empty or blank-only fields are dropped. Leading blanks
// are skipped but trailing ones kept, so " 6.1 : 1" gives "6.1 " and "1". A ' or " mark stops
// splitting until the same mark returns, and the marks stay in the field. An unclosed quote takes
// in the rest of the text, and a null pointer gives no fields.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitRule,
    ::testing::Values(SplitCase{nullptr, {}}, SplitCase{"", {}}, SplitCase{"6.1:1", {"6.1", "1"}},
                      SplitCase{" 6.1 : 1", {"6.1 ", "1"}},  // leading blanks skipped, trailing kept
                      SplitCase{"6.1::1", {"6.1", "1"}}, SplitCase{"a: :b", {"a", "b"}},
                      SplitCase{"6.1\r\n1", {"6.1", "1"}}, SplitCase{"\r\n 6.1:1\r\n", {"6.1", "1"}},
                      SplitCase{"6.1 :1  ", {"6.1 ", "1  "}}, SplitCase{"'a:b':1", {"'a:b'", "1"}},
                      SplitCase{"\"x:y\"z:2", {"\"x:y\"z", "2"}},
                      SplitCase{"'a\"b:c':1", {"'a\"b:c'", "1"}},  // the other mark does not close
                      SplitCase{"'open:1", {"'open:1"}},          // an open quote runs to the end
                      SplitCase{"1:2:3", {"1", "2", "3"}}));

struct VersionCase {
  const char* field;
  double value;
};

class VersionField : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionField, Reads) { EXPECT_DOUBLE_EQ(actions::ReadVersionField(GetParam().field), GetParam().value); }

// The whole field must read as a plain decimal, with optional sign, fraction, exponent and
// surrounding blanks. A comma, hex form, inf, nan, trailing text or an out-of-range value such as
// 1e999 gives 0.0 instead of a partial read, so "6.1x" is 0.0, not 6.1.
INSTANTIATE_TEST_SUITE_P(
    Fields, VersionField,
    ::testing::Values(VersionCase{"6.1", 6.1}, VersionCase{" 6.1 ", 6.1}, VersionCase{"+6.1", 6.1},
                      VersionCase{"-6.1", -6.1}, VersionCase{"6", 6.0}, VersionCase{"6.", 6.0},
                      VersionCase{".5", 0.5}, VersionCase{"1e1", 10.0}, VersionCase{"1E+1", 10.0},
                      VersionCase{"2.5e-1", 0.25}, VersionCase{"6,1", 0.0}, VersionCase{"abc", 0.0},
                      VersionCase{"", 0.0}, VersionCase{"   ", 0.0}, VersionCase{"6.1x", 0.0},
                      VersionCase{"6.1.2", 0.0}, VersionCase{"1e", 0.0}, VersionCase{".", 0.0},
                      VersionCase{"- 6.1", 0.0}, VersionCase{"inf", 0.0}, VersionCase{"nan", 0.0},
                      VersionCase{"0x1p3", 0.0}, VersionCase{"1e999", 0.0}, VersionCase{"6 1", 0.0}));

struct FlagCase {
  const char* field;
  int value;
};

class FlagField : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagField, Reads) { EXPECT_EQ(actions::ReadFlagField(GetParam().field), GetParam().value); }

// The whole field must be a decimal int, with sign, leading zeros and blanks allowed. A fraction,
// trailing text, a lone sign or a value outside 32-bit range gives 0: 4294967297 is 2^32 + 1 and
// would become 1 if truncated. The lowest value is written as a subtraction because the literal
// 2147483648 does not fit in int.
INSTANTIATE_TEST_SUITE_P(Fields, FlagField,
                         ::testing::Values(FlagCase{"1", 1}, FlagCase{" 1 ", 1}, FlagCase{"+1", 1},
                                           FlagCase{"-1", -1}, FlagCase{"01", 1}, FlagCase{"0", 0},
                                           FlagCase{"1.0", 0}, FlagCase{"x", 0}, FlagCase{"", 0},
                                           FlagCase{"1 2", 0}, FlagCase{"+", 0}, FlagCase{"1x", 0},
                                           FlagCase{"2147483647", 2147483647},
                                           FlagCase{"-2147483648", -2147483647 - 1},
                                           FlagCase{"4294967297", 0}, FlagCase{"99999999999999999999", 0}));

// A number format with a comma for the C++ side of the process.
struct CommaDecimal : std::numpunct<char> {
  // Only the decimal point is overridden; every other numeric rule stays that of the base
  // numpunct.
  char do_decimal_point() const override { return ','; }
};

// Puts the process into a comma-decimal locale for the duration of a test:
// the C library's when the machine has one, the C++ library's always.
class CommaLocale : public CheckPage {
 protected:
  void SetUp() override {
    // The locale name is copied at once because the string setlocale returns can be overwritten by
    // its next call.
    savedC_ = std::setlocale(LC_ALL, nullptr);
    // The first name the system accepts is kept; when none is accepted, the C locale stays as it
    // was and cLocaleName_ stays empty.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) {
        cLocaleName_ = name;
        break;
      }
    }
    // The new global locale is classic except for the comma facet; global returns the previous
    // locale, which TearDown puts back.
    savedCpp_ = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  }
  // Both locales are restored so later tests run unaffected.
  void TearDown() override {
    std::locale::global(savedCpp_);
    std::setlocale(LC_ALL, savedC_.c_str());
  }
  std::string savedC_;
  std::locale savedCpp_;
  std::string cLocaleName_;
};

TEST_F(CommaLocale, ThePointStillSeparatesTheFraction) {
  // Machines without a comma-decimal C locale still check the C++ side.
  if (!cLocaleName_.empty()) {
    // When a comma C locale was set, this confirms it took effect, so the parsing checks below
    // really run under it.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << cLocaleName_;
  }
  EXPECT_DOUBLE_EQ(actions::ReadVersionField("6.1"), 6.1);
  EXPECT_DOUBLE_EQ(actions::ReadVersionField("6,1"), 0.0);

  // The full check still reads 6.1, so the version stays below 6.2 and the plain value is written.
  Check(2, "6.1:1");
  EXPECT_DOUBLE_EQ(state.reportedVersion, 6.1);
  EXPECT_TRUE(state.canInstallDatabase);
  EXPECT_EQ(fx.registry.writes.at(0).value, "MSSQL");
}

}  // namespace
