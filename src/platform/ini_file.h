#pragma once
#include <string>

namespace platform {

class IniFile {
 public:
  virtual ~IniFile() = default;
  // Value of [section] key in the INI file at path. Section and key match
  // regardless of letter case and blanks around the value are not part of it.
  // The default applies only when the file, section or key is missing; an
  // entry with an empty value yields an empty text.
  virtual std::string ReadString(const std::string& path, const std::string& section,
                                 const std::string& key, const std::string& defaultValue) = 0;
};

}  // namespace platform
