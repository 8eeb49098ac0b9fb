// Bytes <-> characters for each character set a font can have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "support/system_code_page_scope.h"

namespace codepage {
namespace {

std::u32string Decode(int codePage, const std::vector<uint8_t>& bytes) {
  return BytesToUnicode(codePage, bytes.data(), bytes.size());
}

TEST(CharsetTest, EachCharsetHasItsCodePage) {
  EXPECT_EQ(CodePageForCharset(0), 1252);
  EXPECT_EQ(CodePageForCharset(2), kSymbol);
  EXPECT_EQ(CodePageForCharset(128), 932);
  EXPECT_EQ(CodePageForCharset(136), 950);
  EXPECT_EQ(CodePageForCharset(204), 1252);  // Cyrillic: no table here, read as Western
  EXPECT_EQ(CodePageForCharset(77), 1252);   // no charset of Windows
  SystemCodePageScope scope(1252);
  EXPECT_EQ(CodePageForCharset(1), 1252);  // DEFAULT_CHARSET: the system's
}

TEST(CharsetTest, TheCodePagesOfTheCharsetsAreSupported) {
  for (int codePage : {932, 950, 1252, kSymbol}) {
    EXPECT_TRUE(IsSupportedCodePage(codePage)) << codePage;
  }
  for (int codePage : {-1, 0, 437, 874, 936, 949, 1250, 1251, 65001, 99999})
    EXPECT_FALSE(IsSupportedCodePage(codePage)) << codePage;
}

TEST(LeadByteTest, OnlyTheDoubleByteCodePagesHaveLeadBytes) {
  SystemCodePageScope scope(932);
  EXPECT_TRUE(IsLeadByte(932, 0x81));
  EXPECT_FALSE(IsLeadByte(932, 0xA0));
  EXPECT_TRUE(IsLeadByte(950, 0xFE));
  EXPECT_FALSE(IsLeadByte(950, 0xFF));
  EXPECT_TRUE(IsLeadByte(0, 0x81));  // the system's, 932 here
  for (int codePage : {1252, kSymbol, 437}) {
    EXPECT_FALSE(IsDoubleByteCodePage(codePage)) << codePage;
    for (int byte = 0; byte < 256; ++byte) EXPECT_FALSE(IsLeadByte(codePage, uint8_t(byte)));
  }
  EXPECT_TRUE(IsDoubleByteCodePage(0));
  EXPECT_TRUE(IsDoubleByteCodePage(950));
}

struct DecodeCase {
  int codePage;
  std::vector<uint8_t> bytes;
  std::u32string text;
};

TEST(BytesToUnicodeTest, ReadsSingleBytesAndPairs) {
  const DecodeCase cases[] = {
      {1252, {}, U""},
      {1252,
       {0x41, 0x80, 0x81, 0x8D, 0x8F, 0x90, 0x9D, 0xA0, 0xE9, 0xFF},
       U"A\u20AC\u0081\u008D\u008F\u0090\u009D\u00A0\u00E9\u00FF"},
      {932,
       {0x5C, 0x80, 0xA0, 0xA1, 0xDF, 0xFD, 0xFE, 0xFF},
       U"\\\u0080\uF8F0\uFF61\uFF9F\uF8F1\uF8F2\uF8F3"},
      {932, {0x82, 0xA0, 0x41, 0x93, 0xFA}, U"\u3042A\u65E5"},  // "あA日"
      // Invalid sequences give the table's replacement character, U+30FB in 932.
      {932, {0x41, 0x82}, U"A\u30FB"},  // lone lead byte at the end
      // A lead byte takes the next byte, whatever it is but NUL: one replacement character.
      {932, {0x81, 0x7F}, U"\u30FB"},
      {932, {0x82, 0x20, 0x41}, U"\u30FBA"},
      {932, {0x81, 0x0D, 0x0A}, U"\u30FB\n"},
      {932,
       {0x81, 0x00, 0x41},
       std::u32string(U"\u30FB\0A", 3)},  // NUL ends the pair and is read itself
      {950, {0xA4, 0x7F, 0x41}, U"?A"},
      {950, {0xA4, 0x00}, std::u32string(U"?\0", 2)},
      {932, {0x85, 0x41, 0x41}, U"\u30FBA"},  // unassigned pair: one character
      {932, {0xF0, 0x40}, U"\uE000"},         // user-defined area, as on Windows
      {950, {0xA4, 0x40, 0x41}, U"\u4E00A"},  // "一"
      {950, {0xA4}, U"?"},                    // "?" is 950's replacement character
      {950, {0xA3, 0xC0, 0x41}, U"?A"},       // unassigned pair
      {950, {0x80, 0xFF}, U"\u0080\uF8F8"},
      {kSymbol, {0x20, 0x41, 0x80, 0xFF}, U"\u0020\u0041\u0080\u00FF"},
      {0, {0x82, 0xA0}, U"\u3042"},  // 0: the system code page (932 here)
      {437, {0x80}, U"\u20AC"},      // not supported: read as 1252
  };
  SystemCodePageScope scope(932);
  for (const DecodeCase& c : cases) {
    EXPECT_EQ(Decode(c.codePage, c.bytes), c.text)
        << "code page " << c.codePage << ", bytes " << testing::PrintToString(c.bytes);
  }
}

// Windows code pages are ASCII below 0x80, control codes included (IBM's host form of 932
// would swap 0x1A, 0x1C and 0x7F).
TEST(BytesToUnicodeTest, AsciiIsItselfInEveryCodePage) {
  std::vector<uint8_t> ascii;
  std::u32string text;
  for (uint8_t byte = 0; byte < 0x80; ++byte) {
    ascii.push_back(byte);
    text += char32_t(byte);
  }
  for (int codePage : {932, 950, 1252}) {
    EXPECT_EQ(Decode(codePage, ascii), text) << codePage;
    EXPECT_EQ(UnicodeToBytes(codePage, text), std::string(ascii.begin(), ascii.end())) << codePage;
  }
}

struct EncodeCase {
  int codePage;
  std::u32string text;
  std::string bytes;
};

// The best fit is the tables' own, one way only: "©" is written "c" but "c" reads back as "c".
TEST(UnicodeToBytesTest, WritesCodesWithWindowsBestFit) {
  const EncodeCase cases[] = {
      {1252, U"A\u20AC\u00E9\u0081\u009D", "A\x80\xE9\x81\x9D"},
      {1252, U"\u3042", "?"},
      {1252, U"\u0101\u0141\u221E", "aL8"},  // ā, Ł, ∞
      {1252, U"\u1EA0\u1EA5", "??"},         // Ạ, ấ: no record, so no base letter either
      {932, U"\u00E9\u00C9\u00FC", "eEu"},   // é best fits to "e"
      {932, U"a\u00A9b\u00A6", "acb|"},      // ©, ¦
      {932, U"a\u2014b", "a?b"},             // the em dash has no record; U+2015 has 0x815C
      {932, U"\u2015\u221E", "\x81\x5C\x81\x87"},
      {932, U"\u3042\u3000", "\x82\xA0\x81\x40"},
      {932, U"\u0080\uF8F0\uF8F1\uF8F2\uF8F3", "\x80\xA0\xFD\xFE\xFF"},
      {932, U"\uFF61\uFF9F", "\xA1\xDF"},
      {932, U"\u20AC\U0001F600\u0141", "???"},          // no record: "?"
      {932, std::u32string(1, char32_t(0xD800)), "?"},  // no character at all
      {950, U"\u4E00\u00E9",
       "\xA4\x40"
       "e"},
      {kSymbol, U"\u0041\u00FF\uF041\uF0FF\u263A",
       "A\xFF"
       "A\xFF?"},
  };
  for (const EncodeCase& c : cases) {
    EXPECT_EQ(UnicodeToBytes(c.codePage, c.text), c.bytes)
        << "code page " << c.codePage << ", text " << testing::PrintToString(c.text);
  }
}

TEST(CodeOfCharacterTest, DoubleByteCodesAreLeadTimes256PlusTrail) {
  EXPECT_EQ(CodeOfCharacter(932, 0x3042), 0x82A0u);
  EXPECT_EQ(CodeOfCharacter(932, U'A'), 0x41u);
  EXPECT_EQ(CodeOfCharacter(932, 0x00E9), 0x65u);
  EXPECT_EQ(CodeOfCharacter(950, 0x4E00), 0xA440u);
  EXPECT_EQ(CodeOfCharacter(1252, 0x00E9), 0xE9u);
  EXPECT_EQ(CodeOfCharacter(kSymbol, 0xF0E9), 0xE9u);
  EXPECT_EQ(CodeOfCharacter(932, kInvalidCharacter), 0xFFFFu);
}

// Writing a character read from any two bytes and reading the result again gives the same
// character, across the whole double-byte space.
TEST(RoundTripTest, EveryCharacterReadIsWrittenAsACodeOfTheSameCharacter) {
  for (int codePage : {932, 950, 1252}) {
    for (int code = 0; code <= 0xFFFF; ++code) {
      const std::vector<uint8_t> bytes = {uint8_t(code >> 8), uint8_t(code & 0xFF)};
      const std::u32string text = Decode(codePage, bytes);
      if (text.find(U'\uFFFD') != std::u32string::npos) continue;
      const std::string written = UnicodeToBytes(codePage, text);
      const std::u32string again = BytesToUnicode(
          codePage, reinterpret_cast<const uint8_t*>(written.data()), written.size());
      ASSERT_EQ(again, text) << "code page " << codePage << ", code " << code;
    }
  }
}

// What Print hands a text face: its text as the system code page writes and reads it back.
TEST(ThroughSystemCodePageTest, KeepsWhatTheCodePageWritesAndBestFitsTheRest) {
  const struct {
    int codePage;
    std::u32string text;
    std::u32string comesBack;
  } cases[] = {
      {932, U"カード大建造物", U"カード大建造物"},
      {932, U"é©", U"ec"},            // best fit
      {932, U"\uFF71A", U"\uFF71A"},  // half-width katakana is single-byte in 932
      {932, U"\uF041", U"A"},         // the symbol area counts as its low byte
      {932, std::u32string(U"a\0b", 3), std::u32string(U"a\0b", 3)},
      {1252, U"カード", U"???"},
      {1252, U"é∞", U"é8"},
      {1252, U"\U0001F600", U"?"},  // beyond the Basic Multilingual Plane
  };
  for (const auto& c : cases) {
    SystemCodePageScope scope(c.codePage);
    EXPECT_EQ(ThroughSystemCodePage(c.text), c.comesBack)
        << c.codePage << " " << testing::PrintToString(c.text);
  }
}

}  // namespace
}  // namespace codepage
