/*
 * Turns image resources embedded in the program into GDI bitmaps. PictureStore::Load looks up each
 * picture's resource under the name app::pictures::ResourceName gives, hands its bytes to
 * DecodeImage and keeps the bitmap keyed by picture id; Find later returns that entry for drawing.
 * Decoding goes through WIC: a stream over the memory, a decoder, the first frame, conversion to
 * 32-bit BGR, then a copy into a DIB section. The store owns every bitmap and deletes them when it
 * is destroyed, so pointers from Find are valid only while the store lives.
 */
#include "win32/picture_store.h"

#include <wincodec.h>

#include <cstring>
#include <stdexcept>

#include "app/pictures.h"
#include "win32/services/text.h"
#include "win32/services/win32_services.h"

namespace win32 {

namespace {

// Releases a COM interface at scope end.
template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  ~ComPtr() {
    if (p_ != nullptr) p_->Release();
  }
  // Out hands the raw slot to a COM creation call and does not release a pointer already held, so
  // each ComPtr is filled only once.
  T** Out() { return &p_; }
  T* operator->() const { return p_; }
  T* Get() const { return p_; }

 private:
  T* p_ = nullptr;
};

// The message starts with the step that failed, for example "Image decoder: " followed by the
// system text for the code; Load then puts the picture id in front.
void Check(HRESULT hr, const char* what) {
  if (FAILED(hr)) throw std::runtime_error(std::string(what) + ": " + HResultMessage(hr));
}

}  // namespace

HBITMAP DecodeImage(const void* data, std::size_t size, int& width, int& height) {
  ComPtr<IWICImagingFactory> factory;
  // The first factory: the second one does not exist before Windows 8.
  Check(CoCreateInstance(CLSID_WICImagingFactory1, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                         reinterpret_cast<void**>(factory.Out())),
        "Imaging component");
  ComPtr<IWICStream> stream;
  Check(factory->CreateStream(stream.Out()), "Image stream");
  // The decoder only reads; the API merely lacks the const.
  Check(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(data)), static_cast<DWORD>(size)),
        "Image stream");
  ComPtr<IWICBitmapDecoder> decoder;
  Check(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.Out()),
        "Image decoder");
  ComPtr<IWICBitmapFrameDecode> frame;
  // Only frame 0 is decoded; any further frames of a multi-frame image are ignored.
  Check(decoder->GetFrame(0, frame.Out()), "Image frame");
  ComPtr<IWICFormatConverter> converter;
  Check(factory->CreateFormatConverter(converter.Out()), "Image converter");
  // 32bppBGR matches the 32-bit BI_RGB DIB below byte for byte, with the fourth byte unused.
  Check(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                              WICBitmapPaletteTypeCustom),
        "Image converter");
  UINT w = 0;
  UINT h = 0;
  Check(converter->GetSize(&w, &h), "Image size");
  // With each side capped at 16384, the stride is at most 65536 bytes and stride * h at most 2^30,
  // so the UINT arithmetic below stays in range.
  if (w == 0 || h == 0 || w > 16384 || h > 16384) throw std::runtime_error("Image size out of range");

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = static_cast<LONG>(w);
  info.bmiHeader.biHeight = -static_cast<LONG>(h);  // top-down, as WIC delivers rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) throw std::runtime_error("Out of memory for a picture");
  // Rows of a 32-bit DIB need no padding: a picture 100 pixels wide has 400-byte rows and needs
  // 40000 bytes for 100 rows.
  const UINT stride = w * 4;
  const HRESULT copied = converter->CopyPixels(nullptr, stride, stride * h, static_cast<BYTE*>(bits));
  // The bitmap is deleted before Check throws, because the caller never receives the handle on
  // failure.
  if (FAILED(copied)) {
    DeleteObject(bitmap);
    Check(copied, "Image pixels");
  }
  // width and height are written only on success; after a throw they keep whatever the caller had.
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return bitmap;
}

PictureStore::~PictureStore() {
  for (auto& [id, bitmap] : bitmaps_) DeleteObject(bitmap.handle);
}

std::vector<std::string> PictureStore::Load(HINSTANCE instance, const std::vector<ui::Picture>& pictures) {
  std::vector<std::string> failures;
  for (const ui::Picture& picture : pictures) {
    // Empty ids and ids already decoded are skipped. A picture listed twice is therefore decoded
    // once, and a repeated call loads only the new ones.
    if (picture.Empty() || bitmaps_.count(picture.id) != 0) continue;
    // Each picture's failure is caught on its own, so one bad resource does not stop the rest; the
    // failed id stays absent from bitmaps_.
    try {
      const std::wstring name = Widen(app::pictures::ResourceName(picture.id));
      HRSRC resource = FindResourceW(instance, name.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
      if (resource == nullptr) throw std::runtime_error("not in the program's resources");
      HGLOBAL loaded = LoadResource(instance, resource);
      // Memory from LoadResource belongs to the module and is not freed here.
      const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
      const DWORD size = SizeofResource(instance, resource);
      if (data == nullptr || size == 0) throw std::runtime_error("resource cannot be read");
      Bitmap bitmap;
      bitmap.handle = DecodeImage(data, size, bitmap.width, bitmap.height);
      bitmaps_.emplace(picture.id, bitmap);
    } catch (const std::exception& e) {
      failures.push_back("Picture " + picture.id + " cannot be loaded: " + e.what());
    }
  }
  return failures;
}

const PictureStore::Bitmap* PictureStore::Find(const std::string& pictureId) const {
  auto it = bitmaps_.find(pictureId);
  return it == bitmaps_.end() ? nullptr : &it->second;
}

}  // namespace win32
