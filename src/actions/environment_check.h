#pragma once
#include <string>
#include <vector>

#include "app/launcher_state.h"
#include "app/services.h"
#include "ui/form.h"

namespace actions {

// Click handler of both radio buttons: databaseType := the sender's Tag.
void rbLocalDBClick(app::LauncherState& state, const ui::Control& sender);

// The check button's flow on the environment check page: asks the check
// library, shows the result in lblResult, shows lbl_DbHelp and records
// the database kind in the registry.
void RunEnvironmentCheck(ui::Form& form, app::LauncherState& state, app::Services& services);

// Writes one string value under HKLM "Software\CORVANE_MEDICAL\DATABASE\" + subKey;
// throws std::runtime_error("Failed to set data for '<valueName>'") on failure.
void WriteDatabaseSetting(platform::Registry& registry, const std::string& valueName,
                          const std::string& valueText, const std::string& subKey);

// The check result's fields: ':' separates, CR/LF end a field, leading
// blanks/CR/LF are skipped, quoted text is not split, empty fields dropped.
std::vector<std::string> SplitCheckResult(const char* text);

// Field 1: a decimal number with a point, whatever the user's locale;
// blanks around it, a sign and an exponent allowed; anything else is 0.
double ReadVersionField(const std::string& field);
// Field 2: an integer; anything else is 0.
int ReadFlagField(const std::string& field);

}  // namespace actions
