#pragma once
#include <array>
#include <string_view>

// Every file the launcher hands to the shell, relative to the current
// directory (each begins with a backslash, appended to the directory as is).
namespace actions::disc_files {

inline constexpr std::string_view localDb64 = "\\fscommand\\Additional\\SqlLocalDB_x64.msi";
inline constexpr std::string_view localDb32 = "\\fscommand\\Additional\\SqlLocalDB_x86.msi";
inline constexpr std::string_view express = "\\fscommand\\MSExpress_Setup.exe";
inline constexpr std::string_view express2012 = "\\fscommand\\MSExpress_2012_Setup.exe";
inline constexpr std::string_view managerSetup = "\\fscommand\\Setup.exe";
inline constexpr std::string_view usbDriver = "\\USB Driver\\USB Driver_Auto\\Auto_Usb.exe";
inline constexpr std::string_view manualKorean = "\\fscommand\\help_kor.pdf";
inline constexpr std::string_view manualJapanese = "\\fscommand\\help_jpn.pdf";
inline constexpr std::string_view manualEnglish = "\\fscommand\\help_eng.pdf";
// Native Client: prefix + "2005"/"2012" + "_x64.msi"/"_x86.msi".
inline constexpr std::string_view nativeClientPrefix = "\\fscommand\\Additional\\sqlncli_";
// Module setups live in this folder; their names are the launcher state's
// moduleSetupFiles.
inline constexpr std::string_view moduleFolder = "\\fscommand\\";
inline constexpr std::array<std::string_view, 3> moduleSetups{"setup_talo.exe", "setup_td520.exe",
                                                              "setup_kv35.exe"};
inline constexpr std::string_view faqKorean = "\\fscommand\\DbHelp_Kor.pdf";
inline constexpr std::string_view faqEnglish = "\\fscommand\\DbHelp_Eng.pdf";

// Every path above, Native Client packages spelled out: what a complete
// disc carries.
inline constexpr std::array<std::string_view, 20> all{
    localDb64,
    localDb32,
    express,
    express2012,
    managerSetup,
    usbDriver,
    manualKorean,
    manualJapanese,
    manualEnglish,
    "\\fscommand\\Additional\\sqlncli_2005_x64.msi",
    "\\fscommand\\Additional\\sqlncli_2005_x86.msi",
    "\\fscommand\\Additional\\sqlncli_2012_x64.msi",
    "\\fscommand\\Additional\\sqlncli_2012_x86.msi",
    "\\fscommand\\setup_talo.exe",
    "\\fscommand\\setup_td520.exe",
    "\\fscommand\\setup_kv35.exe",
    faqKorean,
    faqEnglish,
    "\\setup.ini",
    "\\CV_DBInstallCheck.dll",
};

}  // namespace actions::disc_files
