// Every character the programs can draw has its name on Windows too, where the names come
// from a table made at build time.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "platform/codepage/codepage.h"
#include "platform/fonts/internal/symbol_tables.h"
#include "platform/inspect/internal/character_names.h"

namespace {

// What every byte, and every lead byte with every byte after it, reads as.
std::set<char32_t> CharactersOf(int codePage) {
  // A set keeps a character once, however many byte sequences read as it, and in ascending order
  // for the report.
  std::set<char32_t> characters;
  for (int first = 0; first < 256; ++first) {
    const uint8_t one[1] = {uint8_t(first)};
    for (char32_t c : codepage::BytesToUnicode(codePage, one, 1)) characters.insert(c);
    // A byte that leads no pair is fully covered by the single-byte reading above.
    if (!codepage::IsLeadByte(codePage, uint8_t(first))) continue;
    for (int second = 0; second < 256; ++second) {
      const uint8_t pair[2] = {uint8_t(first), uint8_t(second)};
      for (char32_t c : codepage::BytesToUnicode(codePage, pair, 2)) characters.insert(c);
    }
  }
  return characters;
}

// Empty when all have names, so a failed comparison prints the missing codes. Twelve missing names
// give "12 unnamed:" and the first ten codes.
std::string Unnamed(const std::set<char32_t>& characters) {
  std::string unnamed;
  int count = 0;
  for (char32_t c : characters) {
    if (!inspect::internal::CharacterName(c).empty()) continue;
    char text[16];
    std::snprintf(text, sizeof text, " U+%04X", unsigned(c));
    // The count goes on past ten; only the list is cut short.
    if (++count <= 10) unnamed += text;
  }
  return count == 0 ? std::string() : std::to_string(count) + " unnamed:" + unnamed;
}

TEST(CharacterNames, EveryCharacterOfTheCodePagesHasOne) {
  for (int codePage : {932, 1252, 950}) {
    SCOPED_TRACE(codePage);
    EXPECT_EQ(Unnamed(CharactersOf(codePage)), "");
  }
}

TEST(CharacterNames, EveryCharacterOfTheSymbolTablesHasOne) {
  std::set<char32_t> characters;
  for (int face = 0; face < fonts::internal::kSymbolFaceCount; ++face) {
    // The counter is an int because a uint8_t would wrap after 0xFF and the loop would not end.
    for (int code = 0x20; code <= 0xFF; ++code) {
      const char32_t c =
          fonts::internal::SymbolToUnicode(fonts::internal::SymbolFace(face), uint8_t(code));
      // Zero is not collected, so codes that map to it need no name.
      if (c != 0) characters.insert(c);
    }
  }
  // An empty set would pass the name check below, so the tables must first prove to hold enough
  // characters.
  EXPECT_GT(characters.size(), 800u);
  EXPECT_EQ(Unnamed(characters), "");
}

TEST(CharacterNames, AreTheNamesUnicodeGives) {
  EXPECT_EQ(inspect::internal::CharacterName(U'\u00E9'), "LATIN SMALL LETTER E WITH ACUTE");
  EXPECT_EQ(inspect::internal::CharacterName(U'\u3042'), "HIRAGANA LETTER A");
  // Ideograph names end in the character's own code, and the control character below gets a label
  // in angle brackets.
  EXPECT_EQ(inspect::internal::CharacterName(U'\u4E9C'), "CJK UNIFIED IDEOGRAPH-4E9C");
  EXPECT_EQ(inspect::internal::CharacterName(U'\u263A'), "WHITE SMILING FACE");
  EXPECT_EQ(inspect::internal::CharacterName(U'\u0081'), "<control-0081>");
}

}  // namespace
