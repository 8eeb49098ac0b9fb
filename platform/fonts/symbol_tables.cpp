/*
 * Turns a symbol face's code into a Unicode character by indexing tables assembled on the first
 * call. LoadTables finds the slot of each generated table by its face name, through FindFace, and
 * copies the codes there.
 */
#include "platform/fonts/internal/symbol_tables.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/fonts/internal/face_table.h"

namespace fonts::internal {

namespace {

// Wingdings' last code (a boxed cross in the face) has no Unicode character; this one looks alike.
constexpr char32_t kWingdingsFFStandIn = 0x229E;

using CodeTable = std::array<char32_t, 256>;
using AllTables = std::array<CodeTable, kSymbolFaceCount>;

AllTables LoadTables() {
  // Zeroed first, so a face that gets no generated table answers 0, meaning no character.
  AllTables tables{};
  for (int i = 0; i < kGeneratedSymbolTableCount; ++i) {
    const GeneratedSymbolTable& generated = kGeneratedSymbolTables[i];
    SymbolFace which;
    if (!SymbolFaceByName(generated.face, &which)) continue;
    std::copy(std::begin(generated.codes), std::end(generated.codes),
              tables[size_t(which)].begin());
  }
  // Must follow the copying, which would overwrite this code.
  tables[size_t(SymbolFace::kWingdings)][0xFF] = kWingdingsFFStandIn;
  return tables;
}

}  // namespace

// *face is written only on success; on false it keeps the caller's value.
bool SymbolFaceByName(std::string_view name, SymbolFace* face) {
  const FaceEntry* entry = FindFace(name);
  if (entry == nullptr || !entry->symbol) return false;
  *face = *entry->symbol;
  return true;
}

char32_t SymbolToUnicode(SymbolFace face, uint8_t code) {
  static const AllTables tables = LoadTables();
  return tables[size_t(face)][code];
}

}  // namespace fonts::internal
