#pragma once
#include <string>

#include "lang/language_state.h"

// The built-in bilingual text catalogue of the main window. Texts are UTF-8
// and use "|" as a line mark.
namespace lang {

// Text of "<formName>|<controlKey>" (exact, case-sensitive key): Korean when
// language is exactly "KOREAN", else English. Assembled entries are built now
// from state.productName. Empty when there is no such entry.
std::string LookupText(const LanguageState& state, const std::string& language,
                       const std::string& formName, const std::string& controlKey);

// Device kind of the current product in "ENGLISH" or "KOREAN"; empty for
// MERIDAN, no product, or any other language.
std::string DeviceKindName(const LanguageState& state, const std::string& language);

// The maker's rights notice as it stands inside the guidance texts, with its
// inner "|" and without the closing "||". Korean for "KOREAN", else English.
std::string RightsNotice(const std::string& language);

}  // namespace lang
