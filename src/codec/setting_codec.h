#pragma once
#include <string>

// The setup.ini product-setting codec. Texts are byte strings.
namespace codec {

// Two hexadecimal digits per byte (0-9, A-F, a-f); an odd last character is
// ignored. A pair with any other character throws std::runtime_error with
// "'$XY' is not a valid integer value" (XY: that pair) and returns nothing.
std::string HexToBytes(const std::string& text);

// byte i XOR key[i mod key length]; the key must not be empty.
std::string XorWithKey(const std::string& data, const std::string& key);

// HexToBytes, then XorWithKey.
std::string DecodeSetting(const std::string& text, const std::string& key);

// The inverse, for the people who prepare discs: upper-case hexadecimal.
std::string EncodeSetting(const std::string& plain, const std::string& key);

}  // namespace codec
