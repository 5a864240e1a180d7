#pragma once
#include <string>

#include "app/launcher_state.h"
#include "app/services.h"
#include "ui/form.h"

namespace actions {

// The action of the page whose picture is visible (install button, VIEW
// area, check button). Nothing when no page picture is visible.
void lbl_buttonClick(ui::Form& form, app::LauncherState& state, app::Services& services);
// SQL Server Native Client package.
void lbl_button_1Click(app::LauncherState& state, app::Services& services);
// Module setup by the sender's Tag (1..3).
void lblSetup1Click(const ui::Control& sender, app::LauncherState& state, app::Services& services);
// Database installation FAQ.
void lbl_DbHelpClick(app::LauncherState& state, app::Services& services);

// Text for a failed PDF launch (shell result 32 or less).
std::string LaunchErrorText(int shellResult, const std::string& uiLanguage);
// SQL Server Native Client version: "2005" or "2012".
std::string ClientVersion(int databaseType, double reportedVersion);

}  // namespace actions
