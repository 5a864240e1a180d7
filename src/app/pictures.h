#pragma once
#include <string>
#include <vector>

#include "ui/types.h"

// The pictures the window carries, by asset file name and pixel size.
// The Win32 host embeds assets/<id> as a resource and decodes each once.
namespace app::pictures {

inline const ui::Picture background{"background.jpg", 800, 520};
inline const ui::Picture readerHighlight{"reader_highlight.jpg", 225, 56};  // progressive JPEG
inline const ui::Picture pageTemplate{"page_template.jpg", 547, 427};
inline const ui::Picture manualPage{"manual_page.jpg", 547, 427};
inline const ui::Picture modulesPage{"modules_page.jpg", 547, 427};
inline const ui::Picture buttonFace{"button_face.jpg", 97, 24};
inline const ui::Picture pageIcon{"page_icon.jpg", 60, 60};
inline const ui::Picture logoOrvex{"logo_orvex.bmp", 180, 100};
inline const ui::Picture logoPelandis{"logo_pelandis.bmp", 180, 100};
inline const ui::Picture logoKv35{"logo_kv35.bmp", 180, 100};
inline const ui::Picture logoMeridan{"logo_meridan.jpg", 180, 100};
inline const ui::Picture welcomeOrvex{"welcome_orvex.bmp", 546, 428};
inline const ui::Picture welcomePelandis{"welcome_pelandis.bmp", 546, 428};
inline const ui::Picture welcomeKv35{"welcome_kv35.bmp", 546, 428};
inline const ui::Picture welcomeMeridan{"welcome_meridan.jpg", 546, 428};

// The upper-case resource name under which a picture's file is embedded:
// every character that is not an ASCII letter or digit becomes '_'
// ("background.jpg" -> "BACKGROUND_JPG"). The build names the resources
// with the same rule.
inline std::string ResourceName(const std::string& pictureId) {
  std::string name;
  name.reserve(pictureId.size());
  for (const char c : pictureId) {
    if (c >= 'a' && c <= 'z') {
      name.push_back(static_cast<char>(c - 'a' + 'A'));
    } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      name.push_back(c);
    } else {
      name.push_back('_');
    }
  }
  return name;
}

inline const std::vector<ui::Picture>& All() {
  static const std::vector<ui::Picture> all{
      background,   readerHighlight, pageTemplate, manualPage,     modulesPage,
      buttonFace,   pageIcon,        logoOrvex,    logoPelandis,   logoKv35,
      logoMeridan,  welcomeOrvex,    welcomePelandis, welcomeKv35, welcomeMeridan};
  return all;
}

}  // namespace app::pictures
