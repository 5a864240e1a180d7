#include "win32/font_cache.h"

#include <cwchar>
#include <vector>

#include "win32/services/text.h"

namespace win32 {

namespace {

// Faces that stand in for a missing family at the same height and weight:
// the later Windows names of the same designs, then metric-compatible free
// faces, then a common face of the same kind.
std::vector<std::wstring> SubstitutesFor(const std::wstring& family) {
  if (family == L"MS Sans Serif") return {L"Microsoft Sans Serif", L"Tahoma", L"Liberation Sans", L"Arial"};
  if (family == L"Arial") return {L"Liberation Sans", L"Arimo", L"Microsoft Sans Serif", L"Tahoma"};
  if (family == L"Times New Roman") return {L"Liberation Serif", L"Tinos", L"DejaVu Serif"};
  if (family == L"\uAD74\uB9BC" /* Gulim in Hangul */ || family == L"Gulim") {
    return {L"Gulim", L"\uAD74\uB9BC", L"GulimChe", L"NanumGothic", L"Dotum", L"Malgun Gothic"};
  }
  return {L"Tahoma", L"Microsoft Sans Serif", L"Liberation Sans"};
}

int CALLBACK FaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one is enough
}

}  // namespace

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_) DeleteObject(font);
}

bool FontCache::Installed(const std::wstring& face) {
  auto it = installed_.find(face);
  if (it != installed_.end()) return it->second;
  bool found = false;
  if (face.size() < LF_FACESIZE) {
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(query.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(dc, &query, FaceFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
  }
  installed_.emplace(face, found);
  return found;
}

std::wstring FontCache::FaceFor(const std::string& family) {
  auto it = faces_.find(family);
  if (it != faces_.end()) return it->second;
  const std::wstring wide = Widen(family);
  std::wstring face = wide;
  if (!Installed(wide)) {
    for (const std::wstring& candidate : SubstitutesFor(wide)) {
      if (Installed(candidate)) {
        face = candidate;
        break;
      }
    }
  }
  // With nothing better installed the family name stays: the font mapper
  // then picks what it can.
  faces_.emplace(family, face);
  return face;
}

HFONT FontCache::Get(const ui::Font& font) {
  const auto key = std::make_tuple(font.family, font.height, font.bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  LOGFONTW lf{};
  lf.lfHeight = -font.height;  // character height, as the layout states it
  lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::wstring face = FaceFor(font.family);
  wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  HFONT handle = CreateFontIndirectW(&lf);
  if (handle == nullptr) handle = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fonts_.emplace(key, handle);
  return handle;
}

}  // namespace win32
