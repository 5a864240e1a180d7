#pragma once
#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "ui/types.h"

namespace win32 {

// One GDI font per distinct family, height and weight, created on first use
// and kept for the life of the window.
class FontCache {
 public:
  FontCache() = default;
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache();

  HFONT Get(const ui::Font& font);
  // The face actually used for a family: the family itself when the system
  // has it, else the nearest installed face of the same kind.
  std::wstring FaceFor(const std::string& family);

 private:
  bool Installed(const std::wstring& face);

  std::map<std::tuple<std::string, int, bool>, HFONT> fonts_;
  std::map<std::string, std::wstring> faces_;
  std::map<std::wstring, bool> installed_;
};

}  // namespace win32
