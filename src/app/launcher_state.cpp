/*
 * A function-local static: it is built on the first call and returned as the same object every
 * time.
 */
#include "app/launcher_state.h"

namespace app {

LauncherState& ProcessLauncherState() {
  static LauncherState state;
  return state;
}

}  // namespace app
