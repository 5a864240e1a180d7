#pragma once
#include <string>

namespace platform {

class Locale {
 public:
  virtual ~Locale() = default;
  // English name of the language of the machine-wide default locale
  // ("Korean", "Japanese", ...). Empty when the system cannot say; may throw.
  virtual std::string SystemLanguageName() = 0;
};

}  // namespace platform
