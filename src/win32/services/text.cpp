#include "win32/services/text.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace win32 {

std::wstring Widen(const std::string& utf8) {
  if (utf8.empty()) return {};
  if (utf8.size() > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long");
  const int inLength = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), inLength, nullptr, 0);
  if (length <= 0) return {};
  std::wstring result(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), inLength, result.data(), length);
  return result;
}

std::string Narrow(const std::wstring& utf16) {
  if (utf16.empty()) return {};
  if (utf16.size() > static_cast<std::size_t>(INT_MAX)) throw std::length_error("text too long");
  const int inLength = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), inLength, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string result(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), inLength, result.data(), length, nullptr, nullptr);
  return result;
}

std::wstring ReadWhole(const std::function<std::uint32_t(wchar_t*, std::uint32_t)>& read,
                       std::size_t initial, std::uint32_t slack, std::size_t largest) {
  std::wstring buffer(initial, L'\0');
  for (;;) {
    const auto size = static_cast<std::uint32_t>(buffer.size());
    const std::uint32_t length = read(buffer.data(), size);
    if (length == 0) return {};
    if (length + slack < size) {
      buffer.resize(length);
      return buffer;
    }
    if (buffer.size() * 2 > largest) {
      buffer.resize(length < size ? length : size);
      return buffer;
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::wstring ExecutablePath() {
  // A disc image can be mounted or copied anywhere, so the path may be longer
  // than MAX_PATH. The call cuts the path and returns the buffer size when it
  // does not fit (with ERROR_INSUFFICIENT_BUFFER, or no error at all on older
  // systems).
  return ReadWhole(
      [](wchar_t* buffer, std::uint32_t size) { return GetModuleFileNameW(nullptr, buffer, size); },
      MAX_PATH, 0, 32768 * 2);
}

std::wstring FolderOf(std::wstring_view path) {
  const std::size_t slash = path.rfind(L'\\');
  if (slash == std::wstring_view::npos) return {};
  if (slash > 0 && path[slash - 1] == L':') return std::wstring(path.substr(0, slash + 1));
  return std::wstring(path.substr(0, slash));
}

std::wstring TitleFromFileName(std::wstring_view path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  std::wstring_view name = slash == std::wstring_view::npos ? path : path.substr(slash + 1);
  name = name.substr(0, name.find(L'.'));
  std::wstring title(name);
  if (title.empty()) return title;
  // Keep the whole first character, a surrogate pair included.
  std::size_t first = 1;
  if (title.size() > 1 && IS_HIGH_SURROGATE(title[0]) && IS_LOW_SURROGATE(title[1])) first = 2;
  if (title.size() > first) {
    // CharLowerBuffW knows every script's letters, not only A-Z.
    CharLowerBuffW(title.data() + first, static_cast<DWORD>(title.size() - first));
  }
  return title;
}

std::string ApplicationTitle() { return Narrow(TitleFromFileName(ExecutablePath())); }

}  // namespace win32
