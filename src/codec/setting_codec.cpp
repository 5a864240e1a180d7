#include "codec/setting_codec.h"

#include <stdexcept>

namespace codec {
namespace {

// Value of one hexadecimal digit, or -1. Only the ASCII digits and letters
// count; the <cctype> classes depend on the locale and take no plain char.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string HexToBytes(const std::string& text) {
  // Built into a local so that a bad pair leaves the caller with nothing,
  // not with the bytes decoded before it.
  std::string bytes;
  bytes.reserve(text.size() / 2);
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const int high = DigitValue(text[i]);
    const int low = DigitValue(text[i + 1]);
    if (high < 0 || low < 0) {
      throw std::runtime_error("'$" + text.substr(i, 2) + "' is not a valid integer value");
    }
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

std::string XorWithKey(const std::string& data, const std::string& key) {
  // An empty key would mean a division by zero below; refuse it loudly
  // rather than crash, even though the launcher itself always has a key.
  if (key.empty()) throw std::invalid_argument("The setting key is empty");
  std::string result(data.size(), '\0');
  for (std::size_t i = 0; i < data.size(); ++i) {
    result[i] = static_cast<char>(static_cast<unsigned char>(data[i]) ^
                                  static_cast<unsigned char>(key[i % key.size()]));
  }
  return result;
}

std::string DecodeSetting(const std::string& text, const std::string& key) {
  return XorWithKey(HexToBytes(text), key);
}

std::string EncodeSetting(const std::string& plain, const std::string& key) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const std::string scrambled = XorWithKey(plain, key);
  std::string hex;
  hex.reserve(scrambled.size() * 2);
  for (char c : scrambled) {
    const auto byte = static_cast<unsigned char>(c);
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0x0F]);
  }
  return hex;
}

}  // namespace codec
