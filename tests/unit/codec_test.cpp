/*
 * Tests the setting codec. HexToBytes turns text into bytes two digits at a time, and XorWithKey
 * scrambles bytes against a repeating key. EncodeSetting writes upper-case hex of the scrambled
 * bytes, and DecodeSetting reverses it. The cases pin down odd lengths, letter case, bad pairs and
 * the exact error text, and check that the stored default machine name decodes to four bytes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/settings.h"
#include "codec/setting_codec.h"

namespace {

using codec::DecodeSetting;
using codec::EncodeSetting;
using codec::HexToBytes;
using codec::XorWithKey;

struct HexCase {
  std::string text;
  std::string bytes;
};

TEST(CodecTest, HexToBytesConverts) {
  // A trailing odd character is dropped before any check, so "4142z" is valid. Hex digits are
  // case-insensitive, and a zero byte is kept, which is why those cases build std::string with an
  // explicit length of 2.
  const std::vector<HexCase> cases = {
      {"", ""},
      {"0", ""},                                // a lone digit is ignored
      {"Z", ""},                                // so is a lone non-digit
      {"41", "A"},
      {"4142z", "AB"},                          // odd length: the last one goes, whatever it is
      {"414", "A"},
      {"ff00", std::string("\xff\x00", 2)},     // lower case, and a zero byte kept
      {"FF00", std::string("\xff\x00", 2)},
      {"aBcD", "\xab\xcd"},
      {"0123456789abcdef", "\x01\x23\x45\x67\x89\xab\xcd\xef"},
      {"7f80", "\x7f\x80"},
  };
  for (const HexCase& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    EXPECT_EQ(HexToBytes(c.text), c.bytes);
  }
}

struct BadHexCase {
  std::string text;
  std::string message;
};

TEST(CodecTest, HexToBytesNamesTheFirstBadPair) {
  // Pairs are checked left to right, and the error quotes the first bad pair after a '$'. A pair
  // is two bytes, not two characters: the UTF-8 case splits its literal so \xa9 and 1 stay
  // separate escapes, and its first pair is '4' plus the byte 0xc3.
  const std::vector<BadHexCase> cases = {
      {"4G", "'$4G' is not a valid integer value"},
      {"G4", "'$G4' is not a valid integer value"},
      {"41 2", "'$ 2' is not a valid integer value"},
      {"4142x1zz", "'$x1' is not a valid integer value"},   // the first, not the last
      {"41-1", "'$-1' is not a valid integer value"},
      {"0x41", "'$0x' is not a valid integer value"},
      {"$4", "'$$4' is not a valid integer value"},
      {"41gg4", "'$gg' is not a valid integer value"},      // odd length does not hide it
      {"4\xc3\xa9" "1", "'$4\xc3' is not a valid integer value"},
  };
  for (const BadHexCase& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    try {
      const std::string result = HexToBytes(c.text);
      ADD_FAILURE() << "no error; got " << result.size() << " bytes";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

// The assignment never runs, because DecodeSetting throws instead of returning the bytes decoded
// before "ZZ".
TEST(CodecTest, BadPairLeavesNoPartialResult) {
  std::string decoded = "untouched";
  EXPECT_THROW(decoded = DecodeSetting("3F3E3DZZ", "qkwzt"), std::runtime_error);
  EXPECT_EQ(decoded, "untouched");
}

TEST(CodecTest, XorWithKeyRepeatsTheKey) {
  EXPECT_EQ(XorWithKey("", "qkwzt"), "");
  // 'a' ^ 'a' = 0 and the key starts again after its last byte.
  EXPECT_EQ(XorWithKey("abcab", "abc"), std::string(5, '\0'));
  // Four zero bytes XORed with a two-byte key reproduce the key twice; in the last case 0xff ^
  // 0x41 = 0xbe.
  EXPECT_EQ(XorWithKey(std::string("\x00\x00\x00\x00", 4), "xy"), "xyxy");
  EXPECT_EQ(XorWithKey("\x01\x02\x03", "\x10"), "\x11\x12\x13");
  EXPECT_EQ(XorWithKey("\xff", "A"), "\xbe");
}

// An empty key raises invalid_argument, not runtime_error, so it is told apart from bad hex.
TEST(CodecTest, XorWithAnEmptyKeyIsRefused) {
  EXPECT_THROW(XorWithKey("data", ""), std::invalid_argument);
}

TEST(CodecTest, XorRoundTrip) {
  const std::string key = "qkwzt";
  // XOR with the same key twice restores the input, so the round trip holds for empty text and
  // multi-byte UTF-8 alike; plain is a std::string copied from each literal.
  for (const std::string plain : {"", "ORVEX", "pelandis", "MERIDAN", "KV 35 매니저", "x"}) {
    SCOPED_TRACE(plain);
    EXPECT_EQ(XorWithKey(XorWithKey(plain, key), key), plain);
    EXPECT_EQ(DecodeSetting(EncodeSetting(plain, key), key), plain);
  }
}

TEST(CodecTest, EncodeWritesUpperCaseHexOfTheScrambledBytes) {
  // 'O'^'q'=0x3E 'R'^'k'=0x39 'V'^'w'=0x21 'E'^'z'=0x3F 'X'^'t'=0x2C
  EXPECT_EQ(EncodeSetting("ORVEX", "qkwzt"), "3E39213F2C");
  // 0x9b ^ 0x01 = 0x9a, written in upper case.
  EXPECT_EQ(EncodeSetting("\x9b", "\x01"), "9A");
  EXPECT_EQ(EncodeSetting("", "qkwzt"), "");
  // Decoding accepts lower-case hex and, like HexToBytes, drops a trailing odd digit.
  EXPECT_EQ(DecodeSetting("3e39213f2c", "qkwzt"), "ORVEX");
  EXPECT_EQ(DecodeSetting("3E39213F2C0", "qkwzt"), "ORVEX");
}

// Only the length is checked here; ProductTest shows that this value selects the kKv35Manager row.
TEST(CodecTest, DefaultMachineNameDecodesToFourBytes) {
  EXPECT_EQ(DecodeSetting(app::settings::defaultMachineName, app::settings::settingKey).size(),
            4u);
}

}  // namespace
