#pragma once

// The launcher's built-in settings, kept together.
namespace app::settings {

// Key of the setup.ini product-setting codec; a build setting
// (LAUNCHER_SETTING_KEY) because the discs' setup.ini files are made with it.
inline constexpr const char* settingKey = LAUNCHER_SETTING_KEY;

// Stands for the product setting when setup.ini, its section or its key is
// missing. Four decoded bytes never equal a product name, so it selects the
// KV 35 Manager.
inline constexpr const char* defaultMachineName = "1F0E1B0A";

// Web pages.
inline constexpr const char* makerWebSite = "http://www.corvanemedical.com/";
inline constexpr const char* readerDownloadKorean = "https://get.adobe.com/kr/reader/";
inline constexpr const char* readerDownloadInternational = "https://get.adobe.com/reader/";

// Browser program the web page opener starts first.
inline constexpr const char* browserPath = "C:\\Program Files\\Internet Explorer\\iexplore.exe";

}  // namespace app::settings
