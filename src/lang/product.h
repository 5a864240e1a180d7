#pragma once
#include <string>

#include "lang/language_state.h"

namespace lang {

// Upper-cases ASCII a-z only; other bytes stay.
std::string UpperAscii(const std::string& text);

// uiLanguage and manualLanguage from the system language name (already
// upper-cased): KOREAN -> KOREAN/KOREAN, JAPANESE -> ENGLISH/JAPANESE,
// anything else -> ENGLISH/ENGLISH.
void SetLanguages(LanguageState& state, const std::string& systemLanguageName);

// Fills productNames; the KV 35 manager row follows uiLanguage.
void FillProductNames(LanguageState& state);

// Product selection from the decoded setting: upper-cased, compared exactly
// with PELANDIS, ORVEX, MERIDAN in this order, else the KV 35 manager row.
// Returns the selected row.
ProductRow SelectProduct(LanguageState& state, const std::string& decodedSetting);

}  // namespace lang
