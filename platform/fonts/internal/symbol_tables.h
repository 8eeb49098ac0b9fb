// The code tables of the symbol faces: which Unicode character each code 0x20-0xFF of Symbol,
// Wingdings, Wingdings 2, Wingdings 3 and Webdings stands for. Read once from the copy of
// dingbats.tsv compiled into the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fonts::internal {

enum class SymbolFace : uint8_t { kSymbol, kWingdings, kWingdings2, kWingdings3, kWebdings };
inline constexpr int kSymbolFaceCount = 5;

// The symbol face a name stands for (names compared as SameFaceName does); false if none.
bool SymbolFaceByName(std::string_view name, SymbolFace* face);

// The character that `code` stands for in `face`, or 0 when the code has none (the missing-glyph
// box is drawn for it). Wingdings 0xFF, which no Unicode character matches, gives U+229E.
char32_t SymbolToUnicode(SymbolFace face, uint8_t code);

// The text of dingbats.tsv as compiled into the program: a Qt resource on Linux, a constant on
// Windows.
std::string SymbolTableText();

}  // namespace fonts::internal
