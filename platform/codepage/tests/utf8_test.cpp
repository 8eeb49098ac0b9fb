/*
 * Checks UTF-8 reading and writing at the edges of the encoding. NextCharacter runs through a
 * table of short texts, each with the character and the position it must give. Utf8ToUtf32 gets
 * text with broken sequences, and Utf32ToUtf8 and AppendUtf8 get the values where the encoded
 * length changes or where no character exists. NextCharacter marks a bad byte with
 * kInvalidCharacter, while the whole-string conversions put U+FFFD in its place.
 */
#include "platform/codepage/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace codepage {
namespace {

struct ReadCase {
  // A text holding NUL must give its length, since a view built from a bare literal ends at the
  // first NUL.
  std::string_view text;
  char32_t character;
  size_t next;  // position after reading
};

TEST(Utf8Test, NextCharacterReadsOneCharacterOrOneInvalidByte) {
  const ReadCase cases[] = {
      {{"\0x", 2}, U'\0', 1},
      {"A", U'A', 1},
      {"\x7F", 0x7F, 1},
      {"\xC2\x80", 0x80, 2},
      {"\xC3\xA9z", 0xE9, 2},
      {"\xE3\x81\x82", 0x3042, 3},
      {"\xEF\xBF\xBF", 0xFFFF, 3},
      {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      // Not valid UTF-8: each is one invalid character of one byte.
      {"\x80", kInvalidCharacter, 1},              // continuation without a lead
      {"\xC3", kInvalidCharacter, 1},              // truncated at the end
      {"\xE3\x81", kInvalidCharacter, 1},          // truncated at the end
      {"\xC3\x41", kInvalidCharacter, 1},          // lead followed by ASCII
      {"\xC0\xAF", kInvalidCharacter, 1},          // overlong "/"
      {"\xE0\x80\xAF", kInvalidCharacter, 1},      // overlong "/"
      {"\xED\xA0\x80", kInvalidCharacter, 1},      // a surrogate
      {"\xF4\x90\x80\x80", kInvalidCharacter, 1},  // beyond U+10FFFF
      {"\xF8\x88\x80\x80\x80", kInvalidCharacter, 1},
      {"\xFF", kInvalidCharacter, 1},
  };
  for (const ReadCase& c : cases) {
    // Passed by reference and moved on by the call; even an invalid byte moves it by one, so a
    // reading loop cannot stall.
    size_t pos = 0;
    EXPECT_EQ(NextCharacter(c.text, pos), c.character) << testing::PrintToString(c.text);
    EXPECT_EQ(pos, c.next) << testing::PrintToString(c.text);
  }
}

TEST(Utf8Test, NextCharacterStartsAtThePositionGiven) {
  const std::string_view text = "a\xC3\xA9\xE3\x81\x82";
  size_t pos = 1;
  EXPECT_EQ(NextCharacter(text, pos), char32_t(0xE9));
  EXPECT_EQ(NextCharacter(text, pos), char32_t(0x3042));
  EXPECT_EQ(pos, text.size());
}

TEST(Utf8Test, InvalidBytesBecomeOneReplacementEach) {
  // Split in two because a hex escape takes every hex digit after it: "\x81b" would be a single
  // escape.
  EXPECT_EQ(Utf8ToUtf32("a\xE3\x81"
                        "b\xFF"),
            U"a\uFFFD\uFFFDb\uFFFD");
  EXPECT_EQ(Utf8ToUtf32(""), U"");
}

TEST(Utf8Test, WritingAndReadingAgainGivesTheSameCharacters) {
  // Both sides of each change in length: 0x7F takes one byte and 0x80 two, 0x7FF two and 0x800
  // three, 0xFFFF three and 0x10000 four.
  const std::u32string text = {0, 0x41, 0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF};
  const std::string utf8 = Utf32ToUtf8(text);
  EXPECT_EQ(utf8.size(), 1u + 1 + 1 + 2 + 2 + 3 + 3 + 4 + 4);
  EXPECT_EQ(Utf8ToUtf32(utf8), text);
}

TEST(Utf8Test, ValuesThatAreNoCharacterAreWrittenAsReplacement) {
  for (char32_t value :
       {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000), kInvalidCharacter}) {
    std::string out;
    AppendUtf8(out, value);
    EXPECT_EQ(out, "\xEF\xBF\xBD") << std::hex << uint32_t(value);
  }
}

}  // namespace
}  // namespace codepage
