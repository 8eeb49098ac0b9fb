#include "core/hex_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace core {
namespace {

using Bytes = std::vector<uint8_t>;

// The bytes parsed into a buffer of `capacity`; checks the count and that element 0 stays.
Bytes Parse(const std::string& text, int32_t capacity = 200) {
  ByteSequence bytes(capacity);
  bytes[0] = 0xAA;
  int32_t count = -5;
  ParseHexBytes(bytes, count, text);
  EXPECT_EQ(bytes[0], 0xAA);
  EXPECT_GE(count, 0);
  EXPECT_LE(count, capacity);
  return Bytes(bytes.Element1(), bytes.Element1() + std::max(count, 0));
}

struct ParseCase {
  std::string text;
  Bytes bytes;
};

TEST(HexParserTest, ReadsSpaceSeparatedByteValues) {
  const ParseCase cases[] = {
      {" BF 43 ", {0xBF, 0x43}},
      {" 20 A1 48 6F 6C 61 21 20 20 BF 51 75 E9 20 74 61 6C 3F",
       {0x20, 0xA1, 0x48, 0x6F, 0x6C, 0x61, 0x21, 0x20, 0x20, 0xBF, 0x51, 0x75, 0xE9, 0x20, 0x74,
        0x61, 0x6C, 0x3F}},
      {" 20 20 49 63 68 20 77 65 69 DF 20 6E 69 63 68 74 2E 20 20 20",
       {0x20, 0x20, 0x49, 0x63, 0x68, 0x20, 0x77, 0x65, 0x69, 0xDF,
        0x20, 0x6E, 0x69, 0x63, 0x68, 0x74, 0x2E, 0x20, 0x20, 0x20}},
      {"bf", {0xBF}},
      {"Bf bF", {0xBF, 0xBF}},
      {"00BF", {0xBF}},
      {"20", {0x20}},
      {"FF", {0xFF}},
      {"BF   43", {0xBF, 0x43}},
      // Values outside 0x20-0xFF add nothing, however they are written.
      {"1F", {}},
      {"0", {}},
      {"100", {}},
      {"FFFF", {}},
      {"1F 20 FF 100", {0x20, 0xFF}},
      // The digits stop at the first character that is not one.
      {"4AG", {0x4A}},
      {"4G", {}},
      {"0x41", {}},
      {"BF,43", {0xBF}},
      {"G4", {}},
      {"-41", {}},
      {"+41", {}},
      // Tab and line feed are passed over; only the space separates tokens.
      {"4\t1", {0x41}},
      {"\t41\n", {0x41}},
      {"4\n1 \n4\t2\t", {0x41, 0x42}},
      {"BF\t43", {}},  // one token: 0xBF43
      {"4\r1", {}},    // a carriage return ends the digits
      {"", {}},
      {" ", {}},
      {"     ", {}},
  };
  for (const ParseCase& c : cases)
    EXPECT_EQ(Parse(c.text), c.bytes) << testing::PrintToString(c.text);
}

// A token's digits end at a NUL or a non-ASCII byte. A token without a usable value (no digits,
// full-width digits, beyond 0xFF) adds no byte, and the tokens beside it still add theirs.
TEST(HexParserTest, ABadTokenAddsNothingAndTheTokensBesideItStillCount) {
  const ParseCase cases[] = {
      {std::string("41\0 42", 6), {0x41, 0x42}},
      {std::string("4\0"
                   "1",
                   3),
       {}},  // NUL ends the digits
      {std::string(1, '\0'), {}},
      {"\xFF"
       "41 \xC3\xA9 41",
       {0x41}},                          // non-ASCII ends the digits at once
      {"\xEF\xBC\x94\xEF\xBC\x91", {}},  // full-width "41" is no hexadecimal
      {std::string(1000, 'F'), {}},
      {std::string(1000, 'F') + " 41", {0x41}},
      {std::string(1000, '0') + "41", {0x41}},
      {"41 " + std::string(1000, '9') + "G 42", {0x41, 0x42}},
  };
  for (const ParseCase& c : cases)
    EXPECT_EQ(Parse(c.text), c.bytes) << testing::PrintToString(c.text);
}

TEST(HexParserTest, StopsWhenTheBufferIsFull) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "41 ";
  EXPECT_EQ(Parse(text), Bytes(200, 0x41));
  EXPECT_EQ(Parse("41 42 43", 2), Bytes({0x41, 0x42}));
  EXPECT_EQ(Parse("41", 0), Bytes({}));
}

TEST(HexParserTest, LongTextsAreReadToTheEnd) {
  constexpr size_t kTenMegabytes = 10 << 20;
  EXPECT_EQ(Parse(std::string(kTenMegabytes, ' ') + "41"), Bytes({0x41}));
  EXPECT_EQ(Parse("41" + std::string(kTenMegabytes, ' ')), Bytes({0x41}));
  EXPECT_EQ(Parse(std::string(kTenMegabytes, 'F') + " 42"), Bytes({0x42}));
  EXPECT_EQ(Parse(std::string(kTenMegabytes, '\t') + "42"), Bytes({0x42}));
  std::string tokens;
  while (tokens.size() < kTenMegabytes) tokens += "1F  ";
  EXPECT_EQ(Parse(tokens + "7E"), Bytes({0x7E}));
  std::string bytes;
  while (bytes.size() < kTenMegabytes) bytes += "41 ";
  EXPECT_EQ(Parse(bytes, int32_t(bytes.size())).size(), bytes.size() / 3);
}

// The rules read as plainly as possible: split at the first space, trim both sides, read the
// leading digits. The parser reads in one pass and must agree with it.
Bytes ParseByTheRules(std::string_view text, size_t capacity) {
  const auto trim = [](std::string_view t) {
    const size_t first = t.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::string_view();
    return t.substr(first, t.find_last_not_of(' ') - first + 1);
  };
  Bytes out;
  while (!text.empty()) {
    const size_t space = text.find(' ');
    std::string_view token = text;
    if (space == std::string_view::npos) {
      text = {};
    } else {
      token = trim(text.substr(0, space));
      text = trim(text.substr(space + 1));
    }
    uint32_t value = 0;
    for (char c : token) {
      if (c == '\t' || c == '\n') continue;
      const auto digit = std::string_view("0123456789ABCDEF").find(char(std::toupper(uint8_t(c))));
      if (digit == std::string_view::npos) break;
      value = std::min<uint32_t>(value * 16 + uint32_t(digit), 0x100);
    }
    if (value >= 0x20 && value <= 0xFF && out.size() < capacity) out.push_back(uint8_t(value));
  }
  return out;
}

TEST(HexParserTest, AgreesWithTheRulesOnRandomTexts) {
  const std::string_view pieces[] = {" ",
                                     "  ",
                                     "0",
                                     "2",
                                     "7",
                                     "9",
                                     "a",
                                     "F",
                                     "f",
                                     "G",
                                     "g",
                                     "x",
                                     "\t",
                                     "\n",
                                     "\r",
                                     ",",
                                     "\xC3\xA9",
                                     "\xFF",
                                     "41 ",
                                     "00",
                                     "4A 20 7F 1F bf ",
                                     "20 2G 41 42 43 "};
  std::mt19937 random(932);
  for (int round = 0; round < 4000; ++round) {
    std::string text;
    const int length = int(random() % 24);
    for (int i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
    const auto capacity = int32_t(random() % 12 == 0 ? random() % 4 : 200);
    EXPECT_EQ(Parse(text, capacity), ParseByTheRules(text, size_t(capacity)))
        << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace core
