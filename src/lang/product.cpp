#include "lang/product.h"

namespace lang {
namespace {

// The names the product setting is matched against; they are also the
// display names of their rows in both languages.
constexpr const char* kOrvexName = "ORVEX";
constexpr const char* kPelandisName = "PELANDIS";
constexpr const char* kMeridanName = "MERIDAN";

}  // namespace

std::string UpperAscii(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

void SetLanguages(LanguageState& state, const std::string& systemLanguageName) {
  if (systemLanguageName == "KOREAN") {
    state.uiLanguage = "KOREAN";
    state.manualLanguage = "KOREAN";
  } else if (systemLanguageName == "JAPANESE") {
    // There are no Japanese screens, only a Japanese manual.
    state.uiLanguage = "ENGLISH";
    state.manualLanguage = "JAPANESE";
  } else {
    state.uiLanguage = "ENGLISH";
    state.manualLanguage = "ENGLISH";
  }
}

void FillProductNames(LanguageState& state) {
  state.productNames[kOrvex] = kOrvexName;
  state.productNames[kPelandis] = kPelandisName;
  state.productNames[kMeridan] = kMeridanName;
  state.productNames[kKv35Manager] =
      state.uiLanguage == "ENGLISH" ? "KV 35 Manager" : "KV 35 매니저";
}

ProductRow SelectProduct(LanguageState& state, const std::string& decodedSetting) {
  // Matched against the fixed names rather than the table rows: rows not yet
  // filled are empty, and an empty setting must not pass for ORVEX then.
  const std::string setting = UpperAscii(decodedSetting);
  ProductRow row = kKv35Manager;
  if (setting == kPelandisName) {
    row = kPelandis;
  } else if (setting == kOrvexName) {
    row = kOrvex;
  } else if (setting == kMeridanName) {
    row = kMeridan;
  }
  state.productName = state.productNames[row];
  return row;
}

}  // namespace lang
