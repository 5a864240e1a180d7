#include "actions/install_actions.h"

#include <string_view>

#include "actions/disc_files.h"
#include "actions/environment_check.h"

namespace actions {
namespace {

constexpr double kVersionThreshold = 6.2;

// Every disc file is addressed from the current directory as it is at the
// moment of the click, read afresh and used whole: at a drive root it
// already ends in a backslash and the path keeps both.
std::string DiscPath(app::Services& services, std::string_view relative) {
  return services.files.CurrentDirectory() + std::string(relative);
}

// Installers report their own failures; the launcher ignores the shell's.
void LaunchInstaller(app::Services& services, const std::string& path, const std::string& parameters = "") {
  services.shell.Open(path, parameters);
}

// Documents need a reader; a failure is the only feedback the user gets.
void LaunchDocument(app::LauncherState& state, app::Services& services, const std::string& path) {
  state.launchPath = path;
  int result = services.shell.Open(path, "");
  if (result <= 32) services.dialogs.ShowMessage(LaunchErrorText(result, state.uiLanguage));
}

bool PageShown(const ui::Form& form, const char* picture) {
  const ui::Control* control = form.Find(picture);
  return control != nullptr && control->Visible();
}

void InstallDatabaseEngine(app::LauncherState& state, app::Services& services) {
  std::string directory = services.files.CurrentDirectory();
  std::string_view file;
  if (state.databaseType == 1) {
    file = services.system.IsWindows64() == 64 ? disc_files::localDb64 : disc_files::localDb32;
  } else if (state.databaseType == 2) {
    file = state.reportedVersion < kVersionThreshold ? disc_files::express : disc_files::express2012;
  } else {
    return;
  }
  state.launchPath = directory + std::string(file);
  LaunchInstaller(services, state.launchPath);
}

std::string_view ManualFor(const std::string& manualLanguage) {
  if (manualLanguage == "KOREAN") return disc_files::manualKorean;
  if (manualLanguage == "JAPANESE") return disc_files::manualJapanese;
  return disc_files::manualEnglish;
}

}  // namespace

std::string LaunchErrorText(int shellResult, const std::string& uiLanguage) {
  bool korean = uiLanguage == "KOREAN";
  switch (shellResult) {
    case 2:
      return korean ? "파일이 존재 하지 않습니다." : "The specified file was not found.";
    case 3:
      return korean ? "파일 경로가 존재 하지 않습니다." : "The specified path was not found.";
    default:
      return korean ? "Acrobat Reader가 설치 되어 있지 않습니다!" : "Acrobat Reader is not installed!";
  }
}

std::string ClientVersion(int databaseType, double reportedVersion) {
  if (databaseType == 1) return "2012";
  return reportedVersion < kVersionThreshold ? "2005" : "2012";
}

void lbl_buttonClick(ui::Form& form, app::LauncherState& state, app::Services& services) {
  // Each page picture is asked on its own; only one is ever visible.
  if (PageShown(form, "Image_Center1")) InstallDatabaseEngine(state, services);
  if (PageShown(form, "Image_Center2")) {
    state.launchPath = DiscPath(services, disc_files::managerSetup);
    LaunchInstaller(services, state.launchPath);
  }
  if (PageShown(form, "Image_Center4")) {
    state.launchPath = DiscPath(services, disc_files::usbDriver);
    LaunchInstaller(services, state.launchPath, state.productName);
  }
  if (PageShown(form, "Image_Center7")) {
    LaunchDocument(state, services, DiscPath(services, ManualFor(state.manualLanguage)));
  }
  if (PageShown(form, "Image_Center99")) RunEnvironmentCheck(form, state, services);
}

void lbl_button_1Click(app::LauncherState& state, app::Services& services) {
  std::string directory = services.files.CurrentDirectory();
  std::string version = ClientVersion(state.databaseType, state.reportedVersion);
  std::string platform = services.system.IsWindows64() == 64 ? "_x64.msi" : "_x86.msi";
  LaunchInstaller(services, directory + std::string(disc_files::nativeClientPrefix) + version + platform);
}

void lblSetup1Click(const ui::Control& sender, app::LauncherState& state, app::Services& services) {
  std::string directory = services.files.CurrentDirectory();
  int module = sender.Tag();
  if (module < 1 || module > static_cast<int>(state.moduleSetupFiles.size())) return;
  const std::string& setup = state.moduleSetupFiles[static_cast<std::size_t>(module - 1)];
  // Without a setup name the path would be the bare folder, which the shell
  // would open as a folder window instead of running anything.
  if (setup.empty()) return;
  LaunchInstaller(services, directory + std::string(disc_files::moduleFolder) + setup);
}

void lbl_DbHelpClick(app::LauncherState& state, app::Services& services) {
  std::string_view faq = state.uiLanguage == "KOREAN" ? disc_files::faqKorean : disc_files::faqEnglish;
  LaunchDocument(state, services, DiscPath(services, faq));
}

}  // namespace actions
