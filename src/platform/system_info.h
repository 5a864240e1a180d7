#pragma once

namespace platform {

class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  // 64 on 64-bit Windows, 32 otherwise. Throws std::runtime_error
  // ("IsWindows64: bad process handle") when the system cannot be asked.
  virtual int IsWindows64() = 0;
};

}  // namespace platform
