#pragma once
#include <array>
#include <string>

#include "lang/language_state.h"

namespace app {

// The one process-wide record every handler reads. It starts empty (texts
// empty, numbers 0, flags false); only the window's thread touches it.
struct LauncherState : lang::LanguageState {
  LauncherState() = default;
  LauncherState(const LauncherState&) = delete;
  LauncherState& operator=(const LauncherState&) = delete;

  std::array<std::string, 3> moduleSetupFiles;  // module 1..3 at index 0..2; MERIDAN only
  int databaseType = 0;           // 0 none, 1 LocalDB, 2 SQL Server Express
  bool canInstallDatabase = false;
  double reportedVersion = 0.0;
  std::string launchPath;
};

// The program's own instance.
LauncherState& ProcessLauncherState();

}  // namespace app
