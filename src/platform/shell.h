#pragma once
#include <string>

namespace platform {

class Shell {
 public:
  virtual ~Shell() = default;
  // Hands a file to the shell with the verb "open", the main window as
  // owner and the normal show command. Returns the shell's result:
  // 32 or less means failure (2 file not found, 3 path not found, ...).
  virtual int Open(const std::string& file, const std::string& parameters) = 0;
};

}  // namespace platform
