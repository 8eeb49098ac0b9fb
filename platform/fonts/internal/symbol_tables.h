// The code tables of the symbol faces: which Unicode character each code 0x20-0xFF of Symbol,
// Wingdings, Wingdings 2, Wingdings 3 and Webdings stands for. The build turns
// dingbats.tsv into constant tables, so nothing is read or parsed at start.
#pragma once

#include <cstdint>
#include <string_view>

namespace fonts::internal {

enum class SymbolFace : uint8_t { kSymbol, kWingdings, kWingdings2, kWingdings3, kWebdings };
inline constexpr int kSymbolFaceCount = 5;

// The symbol face a name stands for (names compared as SameFaceName does); false if none.
bool SymbolFaceByName(std::string_view name, SymbolFace* face);

// The character that `code` stands for in `face`, or 0 when the code has none (the missing-glyph
// box is drawn for it). Wingdings 0xFF, which no Unicode character matches, gives U+229E.
char32_t SymbolToUnicode(SymbolFace face, uint8_t code);

// The tables as the build generated them from dingbats.tsv, each under the face's name as the
// file writes it.
struct GeneratedSymbolTable {
  const char* face;
  char32_t codes[256];
};
extern const GeneratedSymbolTable kGeneratedSymbolTables[];
extern const int kGeneratedSymbolTableCount;

}  // namespace fonts::internal
