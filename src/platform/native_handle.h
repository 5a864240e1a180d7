#pragma once
#include <cstdint>

namespace platform {
// An operating-system window handle carried through the core untouched.
using NativeHandle = std::uintptr_t;
}  // namespace platform
