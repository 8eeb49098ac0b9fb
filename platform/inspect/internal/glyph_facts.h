// Platform-internal: everything the inspector shows of one glyph, gathered as plain values
// (lines of text and the forms to copy), so the window only lays them out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/inspect/internal/surface_reading.h"

namespace forms::internal {

// One code page's reading of some bytes: "932: U+3042 あ HIRAGANA LETTER A".
struct CodePageReading {
  int codePage = 0;
  std::string words;
};

struct GlyphFacts {
  std::string code;                         // "0xE9"
  std::string bytes;                        // the glyph's bytes
  std::optional<char32_t> character;        // what it shows; none where nothing is drawn
  std::vector<std::string> characterLines;  // U+ code, name, general category, block
  std::string faceLine;                     // the face asked for and the face that drew it
  std::string styleLine;
  std::string wayLine;
  std::string otherWayLine;
  std::string standInNote;                // empty unless the glyph stands in for one the face has
  std::vector<CodePageReading> readings;  // 932, 1252, 950
  std::string utf8, utf16;                // "C3 A9", "00E9"
  std::string entityText;                 // the program's own; empty without its table
  std::string htmlNamed;                  // "&eacute;", or empty where HTML has no name
  std::string htmlNumeric;                // "&#233;"
};

// The code pages the inspector reads bytes in, in its order.
inline constexpr int kInspectedCodePages[] = {932, 1252, 950};

GlyphFacts FactsOf(const SurfaceReading& reading, size_t glyph, const EntityNames* names);
std::vector<CodePageReading> ReadingsOf(const std::string& bytes);
// The character's lines: "U+00E9 é", its Unicode name, general category and block.
std::vector<std::string> CharacterLines(char32_t character);
// The bytes as the program's entity text: "&name;" where the table has one, else the byte's
// character in code page 1252.
std::string EntityTextOfBytes(const std::string& bytes, const EntityNames& names);

}  // namespace forms::internal
