/*
 * Groups references to the platform services the handlers use. It owns none of them, so each
 * referenced object must outlive the Services value and every window that holds it.
 */
#pragma once
#include "platform/browser.h"
#include "platform/check_library.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "platform/locale.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/system_info.h"

namespace app {

// The operating-system services the window's behaviour uses.
struct Services {
  platform::Locale& locale;
  platform::IniFile& ini;
  platform::FileSystem& files;
  platform::Shell& shell;
  platform::Registry& registry;
  platform::Dialogs& dialogs;
  platform::CheckLibrary& checkLibrary;
  platform::SystemInfo& system;
  platform::BrowserPrimitives& browser;
};

}  // namespace app
