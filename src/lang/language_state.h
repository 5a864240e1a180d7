#pragma once
#include <array>
#include <string>

namespace lang {

// Rows of the product names table.
enum ProductRow { kOrvex = 0, kPelandis = 1, kMeridan = 2, kKv35Manager = 3 };

// The language and product fields of the launcher state. Texts are UTF-8.
struct LanguageState {
  std::string uiLanguage;      // "KOREAN" or "ENGLISH"
  std::string manualLanguage;  // "KOREAN", "ENGLISH" or "JAPANESE"
  std::array<std::string, 4> productNames;  // by ProductRow; empty until filled
  std::string productName;     // always one row of productNames once selected
};

}  // namespace lang
