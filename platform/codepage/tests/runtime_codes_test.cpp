// Chr and Asc on the target system (932) and on a Western one (1252).
#include <gtest/gtest.h>

#include <string>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "support/system_code_page_scope.h"

namespace codepage {
namespace {

std::string Utf8Of(char32_t c) { return Utf32ToUtf8(std::u32string(1, c)); }

struct ChrCase {
  int32_t code;
  char32_t under932;
  char32_t under1252;
};

// U+0000 is what the runtime gives for a code that stands for no character, a lone lead byte
// above all.
constexpr ChrCase kChrCases[] = {
    {0x00, U'\0', U'\0'},    {0x41, U'A', U'A'},
    {0x5C, U'\\', U'\\'},  // a backslash in 932 too, not a yen sign
    {0x7E, U'~', U'~'},      {0x80, 0x0080, 0x20AC},
    {0x81, U'\0', 0x0081},  // lead byte in 932, unassigned in 1252
    {0x8D, U'\0', 0x008D},   {0x8F, U'\0', 0x008F},
    {0x90, U'\0', 0x0090},   {0x9D, U'\0', 0x009D},
    {0x9F, U'\0', 0x0178},   {0xA0, 0xF8F0, 0x00A0},
    {0xA1, 0xFF61, 0x00A1},  // half-width katakana
    {0xB1, 0xFF71, 0x00B1},  {0xDF, 0xFF9F, 0x00DF},
    {0xE0, U'\0', 0x00E0},   {0xE9, U'\0', 0x00E9},
    {0xFC, U'\0', 0x00FC},   {0xFD, 0xF8F1, 0x00FD},
    {0xFE, 0xF8F2, 0x00FE},  {0xFF, 0xF8F3, 0x00FF},
    {0x82A0, 0x3042, U'\0'},  // "あ"; no double-byte codes in 1252
    {-32096, 0x3042, U'\0'},  // the same code as Asc gives it
    {0x8140, 0x3000, U'\0'}, {0x889F, 0x4E9C, U'\0'},
    {0x8120, 0x30FB, U'\0'},  // a lead byte takes any next byte: one replacement character
    {0x817F, 0x30FB, U'\0'}, {0x8100, U'\0', U'\0'},  // but NUL ends it
    {0x8541, 0x30FB, U'\0'},  // a pair without a record: 932's replacement character
    {0x4142, U'\0', U'\0'},   // 0x41 is no lead byte
    {0xFFFF, U'\0', U'\0'},
};

TEST(ChrTest, GivesTheCharacterOfTheCodeInTheSystemCodePage) {
  for (int codePage : {932, 1252}) {
    SystemCodePageScope scope(codePage);
    for (const ChrCase& c : kChrCases) {
      const char32_t expected = codePage == 932 ? c.under932 : c.under1252;
      EXPECT_EQ(Chr(c.code), Utf8Of(expected)) << "code page " << codePage << ", code " << c.code;
    }
  }
}

TEST(ChrTest, ALoneLeadByteIsOneNulCharacter) {
  SystemCodePageScope scope(932);
  EXPECT_EQ(Chr(0x93), std::string(1, '\0'));
}

TEST(ChrTest, CodesOutsideTheRuntimesRangeGiveNothing) {
  SystemCodePageScope scope(932);
  for (int32_t code : {-32769, 65536, 1 << 30, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(Chr(code), "") << code;
  }
}

struct AscCase {
  std::string text;
  int16_t under932;
  int16_t under1252;
};

TEST(AscTest, GivesTheCodeOfTheFirstCharacter) {
  const AscCase cases[] = {
      {"", 0, 0},
      {"A", 0x41, 0x41},
      {"Abc", 0x41, 0x41},
      {std::string(1, '\0'), 0, 0},
      {"\\", 0x5C, 0x5C},
      {"\xE3\x81\x82", -32096, 0x3F},                     // "あ" is 0x82A0 in 932, missing in 1252
      {"\xE3\x80\x80", int16_t(0x8140 - 0x10000), 0x20},  // ideographic space: " " in 1252
      {"\xC3\xA9", 0x65, 0xE9},                           // "é": best fit "e" in 932
      {"\xC3\x89", 0x45, 0xC9},                           // "É"
      {"\xC5\x81", 0x3F, 0x4C},                           // "Ł": "L" by 1252's best fit only
      {"\xE2\x82\xAC", 0x3F, 0x80},                       // "€"
      {"\xC2\x80", 0x80, 0x3F},                           // U+0080
      {"\xC2\x81", 0x3F, 0x81},                           // U+0081
      {"\xEF\xA3\xB0", 0xA0, 0x3F},                       // U+F8F0
      {"\xEF\xA3\xB3", 0xFF, 0x3F},                       // U+F8F3
      {"\xEF\xBD\xB1", 0xB1, 0x3F},                       // half-width katakana "ｱ"
      {"\xF0\x9F\x98\x80", 0x3F, 0x3F},                   // an emoji
      {"\xFF", -1, -1},                                   // invalid UTF-8: a code no caller accepts
      {"\xE3\x81", -1, -1},                               // truncated
  };
  for (int codePage : {932, 1252}) {
    SystemCodePageScope scope(codePage);
    for (const AscCase& c : cases) {
      EXPECT_EQ(Asc(c.text), codePage == 932 ? c.under932 : c.under1252)
          << "code page " << codePage << ", text " << testing::PrintToString(c.text);
    }
  }
}

TEST(AscTest, AscOfCharacterAgreesWithAsc) {
  SystemCodePageScope scope(932);
  EXPECT_EQ(AscOfCharacter(0x3042), -32096);
  EXPECT_EQ(AscOfCharacter(U'A'), 0x41);
  EXPECT_EQ(AscOfCharacter(kInvalidCharacter), -1);
  EXPECT_EQ(AscOfCharacter(0xD800), -1);
}

// Every code that stands for a character comes back from Asc. The only exceptions are the
// double-byte codes that 932 holds twice; Asc gives the other code of the same character.
TEST(AscTest, AscUndoesChrForEveryCode) {
  for (int codePage : {932, 1252}) {
    SystemCodePageScope scope(codePage);
    for (int32_t code = 0; code <= 0xFFFF; ++code) {
      const std::string character = Chr(code);
      if (character == std::string(1, '\0')) continue;
      const int16_t back = Asc(character);
      if (back == int16_t(code)) continue;
      EXPECT_EQ(Chr(back), character) << "code page " << codePage << ", code " << code;
    }
  }
}

TEST(AscTest, LeadBytesOf932AreExactlyTheDocumentedRanges) {
  SystemCodePageScope scope(932);
  for (int byte = 1; byte <= 0xFF; ++byte) {
    const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    EXPECT_EQ(Chr(byte) == std::string(1, '\0'), lead) << byte;
  }
}

}  // namespace
}  // namespace codepage
