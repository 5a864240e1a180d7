#pragma once
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "ui/types.h"

namespace win32 {

// The window's pictures, decoded once at start-up from the program's own
// resources into bitmaps ready for BitBlt.
class PictureStore {
 public:
  PictureStore() = default;
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;
  ~PictureStore();

  // Decodes every picture (COM must be initialised on this thread). Returns
  // one message per picture that could not be loaded; those stay absent.
  std::vector<std::string> Load(HINSTANCE instance, const std::vector<ui::Picture>& pictures);

  struct Bitmap {
    HBITMAP handle = nullptr;
    int width = 0;
    int height = 0;
  };
  // nullptr when the picture is not loaded.
  const Bitmap* Find(const std::string& pictureId) const;

 private:
  std::map<std::string, Bitmap> bitmaps_;
};

// Decodes a JPEG (baseline or progressive) or BMP held in memory into a
// top-down 32-bit DIB section. Throws std::runtime_error on failure.
HBITMAP DecodeImage(const void* data, std::size_t size, int& width, int& height);

}  // namespace win32
