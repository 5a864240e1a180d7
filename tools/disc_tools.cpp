/*
 * Holds the logic behind the encode_setting and verify_disc tools. SettingValue encodes a product
 * name with the codec and app::settings::settingKey, and SetupIniText wraps that value in a
 * one-entry INI text. ReadDiscSetting goes the other way: it reads setup.ini through IniValue, or
 * falls back to the built-in default, then decodes the value and lets lang::SelectProduct choose a
 * row on an English LanguageState. MissingDiscFiles maps each entry of actions::disc_files::all
 * through DiscPath. Both main functions write only to the streams they are given and return 0, 1
 * or 2, so tests can run them with string streams.
 */
#include "disc_tools.h"

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "actions/disc_files.h"
#include "app/settings.h"
#include "codec/setting_codec.h"
#include "lang/product.h"

namespace disc_tools {
namespace {

std::string Trim(const std::string& text) {
  const char* blanks = " \t\r\n";
  const auto first = text.find_first_not_of(blanks);
  // An empty or all-blank line comes back as an empty string, not as a failed search.
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// Bytes as a reader can see them: printable ASCII as is, the rest as \xNN.
std::string Visible(const std::string& bytes) {
  std::string shown;
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // The backslash itself is escaped too, so every "\x" in the output stands for one byte; 0xFF
    // shows as "\xFF" and '\' as "\x5C".
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      shown.push_back(c);
    } else {
      // Room for backslash, 'x', two hex digits and the terminating NUL.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown;
}

// The state is built fresh on each call; SelectProduct fills its productName, which
// ReadDiscSetting reports.
lang::LanguageState EnglishNames() {
  lang::LanguageState state;
  lang::SetLanguages(state, "ENGLISH");
  lang::FillProductNames(state);
  return state;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& text) {
  // Binary mode keeps CR LF line ends intact, so IniValue sees exactly the bytes on disc. On
  // failure the caller's text is left untouched.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

constexpr const char* kEncodeUsage =
    "usage: encode_setting PRODUCTNAME\n"
    "       encode_setting --write DIR PRODUCTNAME\n"
    "Prints the [type] machinename value of setup.ini for PRODUCTNAME (ORVEX, PELANDIS,\n"
    "MERIDAN; any other name gives the KV 35 Manager), or writes DIR/setup.ini.\n";

constexpr const char* kVerifyUsage =
    "usage: verify_disc DIR\n"
    "Checks that DIR holds every file the start program can open, and tells which\n"
    "product its setup.ini selects.\n";

}  // namespace

std::string SettingValue(const std::string& productName) {
  return codec::EncodeSetting(productName, app::settings::settingKey);
}

std::string SetupIniText(const std::string& productName) {
  return "[type]\r\nmachinename=" + SettingValue(productName) + "\r\n";
}

std::optional<std::string> IniValue(const std::string& iniText, const std::string& section,
                                    const std::string& key) {
  const std::string wantedSection = lang::UpperAscii(section);
  const std::string wantedKey = lang::UpperAscii(key);
  bool inSection = false;
  std::istringstream lines(iniText);
  std::string line;
  while (std::getline(lines, line)) {
    line = Trim(line);
    // Lines starting with ';' are comments, so a commented-out key is never matched.
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      const auto close = line.find(']');
      // The name starts at 1, so close - 1 is its length: "[type]" has ']' at 5 and yields "type".
      // Without ']', npos takes the rest of the line.
      const std::string name = Trim(line.substr(1, close == std::string::npos ? close : close - 1));
      // Every header resets inSection, so a key under a later, different section does not match;
      // keys before any header are ignored too.
      inSection = lang::UpperAscii(name) == wantedSection;
      continue;
    }
    if (!inSection) continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    // The split is at the first '=', so "machinename=12=34" yields "12=34". The first matching
    // line wins, and an empty value returns "" rather than nothing.
    if (lang::UpperAscii(Trim(line.substr(0, equals))) == wantedKey) {
      return Trim(line.substr(equals + 1));
    }
  }
  return std::nullopt;
}

std::filesystem::path DiscPath(const std::filesystem::path& folder, const std::string& discPath) {
  // The disc names its files Windows-style below the current directory.
  std::filesystem::path path = folder;
  std::string part;
  for (char c : discPath) {
    if (c == '\\' || c == '/') {
      // Empty parts are skipped, so a leading separator or a doubled one adds no component:
      // "\fscommand\Setup.exe" becomes folder/fscommand/Setup.exe.
      if (!part.empty()) path /= part;
      part.clear();
    } else {
      part.push_back(c);
    }
  }
  if (!part.empty()) path /= part;
  return path;
}

std::vector<std::string> MissingDiscFiles(const std::filesystem::path& folder) {
  std::vector<std::string> missing;
  for (std::string_view file : actions::disc_files::all) {
    // With the error_code overload, an unreadable entry counts as missing instead of throwing.
    std::error_code error;
    // A folder of that name cannot be opened by the shell either.
    if (!std::filesystem::is_regular_file(DiscPath(folder, std::string(file)), error)) {
      missing.emplace_back(file);
    }
  }
  return missing;
}

SettingReport ReadDiscSetting(const std::filesystem::path& folder) {
  SettingReport report;
  std::string text;
  std::optional<std::string> value;
  if (ReadWholeFile(folder / "setup.ini", text)) value = IniValue(text, "type", "machinename");
  // Only a missing file, section or key uses the default; a present but empty value is decoded as
  // "".
  report.usedDefault = !value.has_value();
  report.value = value.value_or(app::settings::defaultMachineName);

  lang::LanguageState state = EnglishNames();
  try {
    report.decoded = codec::DecodeSetting(report.value, app::settings::settingKey);
  } catch (const std::runtime_error& error) {
    report.error = error.what();
    // An early return leaves row at kKv35Manager and productName empty.
    return report;
  }
  report.row = lang::SelectProduct(state, report.decoded);
  report.productName = state.productName;
  return report;
}

int EncodeSettingMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string product;
  std::optional<std::filesystem::path> folder;
  // An argument starting with "--" is never a product name, so "--help" and a bare "--write" fall
  // through to usage.
  if (args.size() == 1 && args[0].rfind("--", 0) != 0) {
    product = args[0];
  } else if (args.size() == 3 && args[0] == "--write") {
    folder = args[1];
    product = args[2];
  } else {
    err << kEncodeUsage;
    return 2;
  }

  lang::LanguageState state = EnglishNames();
  // The warning goes to err and does not change the result; the value is still printed or written,
  // and the exit code is 0.
  if (lang::SelectProduct(state, product) == lang::kKv35Manager) {
    // Often a typo; the launcher would quietly show the KV 35 Manager.
    err << "note: '" << Visible(product)
        << "' is none of ORVEX, PELANDIS, MERIDAN; the disc will show the KV 35 Manager\n";
  }

  if (!folder) {
    out << SettingValue(product) << "\n";
    return 0;
  }
  std::error_code error;
  // The folder is never created; a missing folder ends with exit code 1.
  if (!std::filesystem::is_directory(*folder, error)) {
    err << "encode_setting: " << folder->string() << " is not a folder\n";
    return 1;
  }
  const std::filesystem::path file = *folder / "setup.ini";
  // trunc replaces any older, longer setup.ini completely.
  std::ofstream ini(file, std::ios::binary | std::ios::trunc);
  ini << SetupIniText(product);
  ini.close();
  // The check comes after close, so a failure to open, write or flush all show up here.
  if (!ini) {
    err << "encode_setting: cannot write " << file.string() << "\n";
    return 1;
  }
  out << "wrote " << file.string() << "\n";
  return 0;
}

int VerifyDiscMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1 || args[0].rfind("--", 0) == 0) {
    err << kVerifyUsage;
    return 2;
  }
  const std::filesystem::path folder = args[0];
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    err << "verify_disc: " << folder.string() << " is not a folder\n";
    return 1;
  }

  // Missing files are listed before the setting lines, in table order.
  const std::vector<std::string> missing = MissingDiscFiles(folder);
  for (const std::string& file : missing) out << "missing: " << file << "\n";

  const SettingReport setting = ReadDiscSetting(folder);
  if (setting.usedDefault) {
    out << "setup.ini: no [type] machinename entry; the built-in default applies\n";
  }
  if (!setting.error.empty()) {
    // The start program would show this in an error box and come up without
    // a product.
    out << "setup.ini: machinename '" << Visible(setting.value) << "' does not decode: "
        << setting.error << "\n";
  } else {
    out << "setup.ini: machinename decodes to '" << Visible(setting.decoded) << "', selects "
        << setting.productName << "\n";
  }

  // Exit code 0 requires both no missing files and a setting that decodes; using the default by
  // itself does not fail the check.
  const bool sound = missing.empty() && setting.error.empty();
  out << (sound ? "disc complete\n" : "disc NOT complete\n");
  return sound ? 0 : 1;
}

}  // namespace disc_tools
