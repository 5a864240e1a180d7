#pragma once
#include <string>

namespace platform {

class Registry {
 public:
  virtual ~Registry() = default;
  // Opens (creating when missing) keyPath under HKEY_LOCAL_MACHINE with write
  // access, in the 32-bit view, and writes a string value. False when the
  // value could not be written.
  virtual bool WriteLocalMachineString(const std::string& keyPath, const std::string& valueName,
                                       const std::string& value) = 0;
};

}  // namespace platform
