#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "lang/language_state.h"

// What the disc tools do, apart from their tiny main functions, so that the
// tests can run it on temporary folders.
namespace disc_tools {

// The machinename value of setup.ini for a product name (upper-case hex).
std::string SettingValue(const std::string& productName);

// The whole setup.ini for a product name, CR LF line ends.
std::string SetupIniText(const std::string& productName);

// Value of key in [section] of an INI text, matched as the launcher's INI
// reader matches: section and key regardless of letter case, the value
// without blanks around it. Nothing when the section or key is missing.
std::optional<std::string> IniValue(const std::string& iniText, const std::string& section,
                                    const std::string& key);

// Disc-relative path ("\fscommand\Setup.exe") as a path below folder.
std::filesystem::path DiscPath(const std::filesystem::path& folder, const std::string& discPath);

// The disc files missing from folder (as the disc names them), in table order.
std::vector<std::string> MissingDiscFiles(const std::filesystem::path& folder);

// What the launcher makes of folder/setup.ini.
struct SettingReport {
  std::string value;          // the value read, or the built-in default
  bool usedDefault = false;   // no file, no [type] section or no machinename key
  std::string error;          // the decoding error, empty when it decodes
  std::string decoded;        // the decoded bytes when there is no error
  lang::ProductRow row = lang::kKv35Manager;
  std::string productName;    // the English display name of the selected row
};
SettingReport ReadDiscSetting(const std::filesystem::path& folder);

// The programs, arguments without the program name. Exit codes: 0 done,
// 1 failed (missing files, unwritable folder, broken setting), 2 bad usage.
int EncodeSettingMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int VerifyDiscMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace disc_tools
