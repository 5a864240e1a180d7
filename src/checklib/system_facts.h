#pragma once
#include "check_rules.h"

namespace checklib {

// Reads the facts of this computer that the rules judge. A fact that cannot
// be read stays at zero / false, which fails its rule rather than passing it.
MachineFacts ReadMachineFacts();

}  // namespace checklib
