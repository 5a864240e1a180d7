#include <exception>
#include <string>

#include "actions/disc_files.h"
#include "app/frm_start.h"
#include "app/settings.h"
#include "codec/setting_codec.h"
#include "lang/catalogue.h"
#include "lang/product.h"

namespace app {
namespace {

constexpr const char* kCaption = "Program Install Manager       [START.MUL.1.0.02 15.04.06]";

// The machine-wide language's English name, upper-cased; "ENGLISH" when
// asking fails outright.
std::string DetectSystemLanguage(platform::Locale& locale) {
  try {
    return lang::UpperAscii(locale.SystemLanguageName());
  } catch (...) {
    return "ENGLISH";
  }
}

std::string JoinPath(const std::string& folder, const std::string& file) {
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) return folder + file;
  return folder + "\\" + file;
}

}  // namespace


void TFrm_Start::FormCreate() {
  const std::string systemLanguage = DetectSystemLanguage(services_.locale);
  form_.SetCaption(kCaption);
  lang::SetLanguages(state_, systemLanguage);
  lang::FillProductNames(state_);

  // A damaged setting (a pair that is not two hexadecimal digits) is
  // reported and then treated like any unrecognised value, so the window
  // still comes up laid out for the KV 35 Manager instead of half-built.
  std::string decoded;
  const std::string path = JoinPath(services_.files.ExecutableFolder(), "setup.ini");
  const std::string value =
      services_.ini.ReadString(path, "type", "machinename", settings::defaultMachineName);
  try {
    decoded = codec::DecodeSetting(value, settings::settingKey);
  } catch (const std::exception& e) {
    services_.dialogs.ShowError(std::string(e.what()) + ".");
    decoded.clear();
  }

  const lang::ProductRow product = lang::SelectProduct(state_, decoded);
  if (product == lang::kMeridan) {
    for (std::size_t i = 0; i < state_.moduleSetupFiles.size(); ++i) {
      state_.moduleSetupFiles[i] = std::string(actions::disc_files::moduleSetups[i]);
    }
  }

  ApplyStartupLayout();

  for (const char* name : {"lbl_menu99", "lbl_menu1", "lbl_menu2", "lbl_menu4", "lbl_menu7", "lbl_menu10",
                           "lbl_DbHelp", "Label99", "lbl_button", "lbl_button_1"}) {
    form_.Get(name).SetCaption(lang::LookupText(state_, state_.uiLanguage, form_.Name(), name));
  }

  const bool meridan = state_.productName == state_.productNames[lang::kMeridan];
  form_.Get("lbl_menu10").SetVisible(meridan);
  state_.databaseType = meridan ? 0 : 2;

  form_.SetDoubleBuffered(true);
  state_.canInstallDatabase = false;
}

void TFrm_Start::FormClose() { services_.checkLibrary.Hide(); }

}  // namespace app
