#include "actions/environment_check.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "lang/catalogue.h"

namespace actions {
namespace {

constexpr const char* kDatabaseKey = "Software\\CORVANE_MEDICAL\\DATABASE\\";
constexpr const char* kDatabaseValueName = "DatabseType";
constexpr double kVersionThreshold = 6.2;

constexpr ui::Color kCanColor{0, 0, 255};
constexpr ui::Color kCannotColor{255, 0, 0};

// Korean: choose the database kind at the top right; Local DB keeps the
// data on this PC, Remote DB also serves remote PCs.
constexpr const char* kChooseKindKorean =
    "화면 우측 상단에서 데이터베이스 종류를 선택해 주세요!"
    "\r\n"
    "\r\n"
    "Local DB (MS SQL LocalDB)  : 현재 설치된 PC에서만 측정 데이터를 사용할 수 있습니다."
    "\r\n"
    "Remote DB (MS SQL Express) : 현재 설치된 PC와 원격지 PC에서 측정 데이터를 사용할 수 있습니다. ";
constexpr const char* kChooseKindEnglish = "please selected database type!";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Length of the digit run at the start of text.
std::size_t DigitRun(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && IsDigit(text[n])) ++n;
  return n;
}

// True when text is exactly: [sign] digits [. digits] [(E|e) [sign] digits],
// with at least one digit in the mantissa.
bool IsPlainDecimal(std::string_view text) {
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  std::size_t whole = DigitRun(text.substr(pos));
  pos += whole;
  std::size_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    fraction = DigitRun(text.substr(pos));
    pos += fraction;
  }
  if (whole + fraction == 0) return false;
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    std::size_t exponent = DigitRun(text.substr(pos));
    if (exponent == 0) return false;
    pos += exponent;
  }
  return pos == text.size();
}

std::string DatabaseSettingFor(int databaseType, double reportedVersion) {
  if (databaseType == 1) return "LOCALDB";
  if (databaseType == 2) return reportedVersion < kVersionThreshold ? "MSSQL" : "MSSQL_2012";
  return {};
}

}  // namespace

void rbLocalDBClick(app::LauncherState& state, const ui::Control& sender) { state.databaseType = sender.Tag(); }

std::vector<std::string> SplitCheckResult(const char* text) {
  std::vector<std::string> fields;
  if (text == nullptr) return fields;
  const char* tail = text;
  while (true) {
    while (*tail == ' ' || *tail == '\r' || *tail == '\n') ++tail;
    const char* head = tail;
    char quote = '\0';
    // A quoted stretch runs to its closing mark (or the end of the text)
    // and keeps its marks; only outside one do ':' CR LF end the field.
    while (*tail != '\0') {
      if (quote != '\0') {
        if (*tail == quote) quote = '\0';
      } else if (*tail == '"' || *tail == '\'') {
        quote = *tail;
      } else if (*tail == ':' || *tail == '\r' || *tail == '\n') {
        break;
      }
      ++tail;
    }
    if (tail != head) fields.emplace_back(head, tail);
    if (*tail == '\0') break;
    ++tail;
  }
  return fields;
}

double ReadVersionField(const std::string& field) {
  std::string_view text = TrimBlanks(field);
  if (!IsPlainDecimal(text)) return 0.0;
  // from_chars never consults the locale, so a comma-decimal system still
  // reads the library's "6.1" as six point one. It takes no leading '+'.
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0.0;
  return value;
}

int ReadFlagField(const std::string& field) {
  std::string_view text = TrimBlanks(field);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || DigitRun(text) != text.size()) return 0;
  // Parse the magnitude wide enough that "-2147483648" still fits.
  long long magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  long long value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
  return static_cast<int>(value);
}

void WriteDatabaseSetting(platform::Registry& registry, const std::string& valueName, const std::string& valueText,
                          const std::string& subKey) {
  if (!registry.WriteLocalMachineString(kDatabaseKey + subKey, valueName, valueText)) {
    throw std::runtime_error("Failed to set data for '" + valueName + "'");
  }
}

void RunEnvironmentCheck(ui::Form& form, app::LauncherState& state, app::Services& services) {
  if (state.databaseType <= 0) {
    services.dialogs.ShowMessage(state.uiLanguage == "KOREAN" ? kChooseKindKorean : kChooseKindEnglish);
    return;
  }

  // The library keeps the text; copy the fields out at once.
  std::vector<std::string> fields = SplitCheckResult(services.checkLibrary.Run(state.databaseType));
  if (fields.size() != 2) {
    state.reportedVersion = 0.0;
    state.canInstallDatabase = false;
    return;
  }

  state.reportedVersion = ReadVersionField(fields[0]);
  state.canInstallDatabase = ReadFlagField(fields[1]) == 1;

  ui::Control& result = form.Get("lblResult");
  result.SetFontColor(state.canInstallDatabase ? kCanColor : kCannotColor);
  result.SetCaption(lang::LookupText(state, state.uiLanguage, "Frm_Start",
                                     state.canInstallDatabase ? "lblResult_Can" : "lblResult_Cannot"));
  form.Get("lbl_DbHelp").Show();

  std::string setting = DatabaseSettingFor(state.databaseType, state.reportedVersion);
  if (!setting.empty()) WriteDatabaseSetting(services.registry, kDatabaseValueName, setting, "");
}

}  // namespace actions
