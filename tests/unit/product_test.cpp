/*
 * Tests language and product selection. SetLanguages picks the screen and manual languages from an
 * already upper-cased system language name, and FillProductNames fills the product rows in the
 * screen language. SelectProduct then maps a decoded setting to a row and copies that row's name
 * into productName. The last cases feed SelectProduct through the setting codec, linking these
 * rules to the stored setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings.h"
#include "codec/setting_codec.h"
#include "lang/product.h"

namespace {

using lang::LanguageState;
using lang::ProductRow;

// FillProductNames must follow SetLanguages, because the kKv35Manager row depends on the screen
// language chosen there.
LanguageState Started(const std::string& systemLanguageName) {
  LanguageState state;
  lang::SetLanguages(state, systemLanguageName);
  lang::FillProductNames(state);
  return state;
}

// Only a to z change. Punctuation next to the letter ranges, such as ` @ [ {, stays as it is, and
// an embedded zero byte does not end the string.
TEST(ProductTest, UpperAsciiTouchesOnlyAsciiLetters) {
  EXPECT_EQ(lang::UpperAscii("korean"), "KOREAN");
  EXPECT_EQ(lang::UpperAscii("Pel an-dis_09{}`@[z"), "PEL AN-DIS_09{}`@[Z");
  EXPECT_EQ(lang::UpperAscii(""), "");
  // Bytes above 127 stay, including the UTF-8 of accented and Korean letters.
  EXPECT_EQ(lang::UpperAscii("\xc3\xa9t\xc3\xa9 매니저"), "\xc3\xa9T\xc3\xa9 매니저");
  EXPECT_EQ(lang::UpperAscii(std::string("a\0b", 3)), std::string("A\0B", 3));
}

struct LanguageCase {
  const char* system;
  const char* ui;
  const char* manual;
};

// Matching is exact and case-sensitive. Only "KOREAN" gives a Korean screen, "JAPANESE" changes
// only the manual language, and any other text, even with a trailing space, falls back to English
// for both.
TEST(ProductTest, LanguagesFromTheSystemLanguageName) {
  const std::vector<LanguageCase> cases = {
      {"KOREAN", "KOREAN", "KOREAN"},
      {"JAPANESE", "ENGLISH", "JAPANESE"},
      {"ENGLISH", "ENGLISH", "ENGLISH"},
      {"GERMAN", "ENGLISH", "ENGLISH"},
      {"", "ENGLISH", "ENGLISH"},
      {"korean", "ENGLISH", "ENGLISH"},  // the caller upper-cases first
      {"KOREAN ", "ENGLISH", "ENGLISH"},
      {"CHINESE (SIMPLIFIED)", "ENGLISH", "ENGLISH"},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(std::string("'") + c.system + "'");
    LanguageState state;
    lang::SetLanguages(state, c.system);
    EXPECT_EQ(state.uiLanguage, c.ui);
    EXPECT_EQ(state.manualLanguage, c.manual);
  }
}

// Three names are the same in every language; only the kKv35Manager row is translated, and only
// for a Korean screen.
TEST(ProductTest, ProductNamesFollowTheScreenLanguage) {
  const LanguageState korean = Started("KOREAN");
  EXPECT_EQ(korean.productNames[lang::kOrvex], "ORVEX");
  EXPECT_EQ(korean.productNames[lang::kPelandis], "PELANDIS");
  EXPECT_EQ(korean.productNames[lang::kMeridan], "MERIDAN");
  EXPECT_EQ(korean.productNames[lang::kKv35Manager], "KV 35 매니저");
  EXPECT_EQ(Started("JAPANESE").productNames[lang::kKv35Manager], "KV 35 Manager");
  EXPECT_EQ(Started("FRENCH").productNames[lang::kKv35Manager], "KV 35 Manager");
  EXPECT_EQ(Started("ENGLISH").productNames[lang::kOrvex], "ORVEX");
}

struct SelectCase {
  std::string setting;
  ProductRow row;
};

TEST(ProductTest, SelectionFromTheDecodedSetting) {
  // The three names match regardless of ASCII case but otherwise byte for byte, so an extra space,
  // a missing letter or a trailing zero byte fails, and every failure lands on kKv35Manager.
  const std::vector<SelectCase> cases = {
      {"PELANDIS", lang::kPelandis},
      {"pelandis", lang::kPelandis},
      {"PeLaNdIs", lang::kPelandis},
      {"ORVEX", lang::kOrvex},
      {"orvex", lang::kOrvex},
      {"MERIDAN", lang::kMeridan},
      {"Meridan", lang::kMeridan},
      {"PELANDIS ", lang::kKv35Manager},  // any extra byte falls through
      {" ORVEX", lang::kKv35Manager},
      {"PELANDI", lang::kKv35Manager},
      {std::string("ORVEX\0", 6), lang::kKv35Manager},
      {"", lang::kKv35Manager},
      {"KV 35 MANAGER", lang::kKv35Manager},
      {"KV35", lang::kKv35Manager},
      {"\xef\xbd\x8fRVEX", lang::kKv35Manager},  // a full-width letter is no ASCII letter
  };
  // Both screen languages are run, because the fallback row's name differs between them.
  for (const char* system : {"ENGLISH", "KOREAN"}) {
    for (const SelectCase& c : cases) {
      SCOPED_TRACE("'" + c.setting + "' " + system);
      LanguageState state = Started(system);
      EXPECT_EQ(lang::SelectProduct(state, c.setting), c.row);
      // productName always equals the chosen row's entry, the fallback row included.
      EXPECT_EQ(state.productName, state.productNames[c.row]);
    }
  }
}

TEST(ProductTest, TheKv35RowIsInTheScreenLanguage) {
  LanguageState korean = Started("KOREAN");
  lang::SelectProduct(korean, "nothing");
  EXPECT_EQ(korean.productName, "KV 35 매니저");
  LanguageState english = Started("ENGLISH");
  lang::SelectProduct(english, "nothing");
  EXPECT_EQ(english.productName, "KV 35 Manager");
}

// Empty rows must not make an empty setting look like ORVEX.
TEST(ProductTest, EmptySettingBeforeTheNamesAreFilledIsNotOrvex) {
  LanguageState state;
  EXPECT_EQ(lang::SelectProduct(state, ""), lang::kKv35Manager);
}

TEST(ProductTest, DefaultMachineNameSelectsTheKv35Manager) {
  const std::string decoded =
      codec::DecodeSetting(app::settings::defaultMachineName, app::settings::settingKey);
  // ASSERT stops the test here if the length changes, before the selection is checked.
  ASSERT_EQ(decoded.size(), 4u);
  LanguageState state = Started("ENGLISH");
  EXPECT_EQ(lang::SelectProduct(state, decoded), lang::kKv35Manager);
  EXPECT_EQ(state.productName, "KV 35 Manager");
}

// Mixed-case names survive the encode and decode round trip unchanged, then match regardless of
// case.
TEST(ProductTest, EncodedNamesSelectTheirProduct) {
  const std::string key = app::settings::settingKey;
  const std::vector<SelectCase> cases = {
      {"meridan", lang::kMeridan}, {"Orvex", lang::kOrvex}, {"PELANDIS", lang::kPelandis}};
  for (const SelectCase& c : cases) {
    SCOPED_TRACE(c.setting);
    LanguageState state = Started("KOREAN");
    EXPECT_EQ(lang::SelectProduct(state, codec::DecodeSetting(
                                             codec::EncodeSetting(c.setting, key), key)),
              c.row);
  }
}

}  // namespace
