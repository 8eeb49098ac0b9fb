#include "platform/fonts/internal/symbol_tables.h"

#include <array>
#include <cstdio>
#include <sstream>
#include <string>

#include "platform/fonts/internal/face_table.h"

namespace fonts::internal {

namespace {

// Wingdings' last code (a boxed cross in the face) has no Unicode character; this one looks alike.
constexpr char32_t kWingdingsFFStandIn = 0x229E;

using CodeTable = std::array<char32_t, 256>;
using AllTables = std::array<CodeTable, kSymbolFaceCount>;

bool ParseHex(const std::string& text, unsigned long limit, unsigned long* value) {
  if (text.empty() || text.size() > 8) return false;
  size_t used = 0;
  try {
    *value = std::stoul(text, &used, 16);
  } catch (...) {
    return false;
  }
  return used == text.size() && *value <= limit;
}

// One line: face <TAB> code <TAB> character. Lines that do not read so are skipped.
void ReadLine(const std::string& line, AllTables& tables) {
  if (line.empty() || line[0] == '#') return;
  std::istringstream fields(line);
  std::string face, code, character;
  if (!std::getline(fields, face, '\t') || !std::getline(fields, code, '\t') ||
      !std::getline(fields, character, '\t'))
    return;
  SymbolFace which;
  unsigned long codeValue = 0, characterValue = 0;
  if (!SymbolFaceByName(face, &which) || !ParseHex(code, 0xFF, &codeValue) ||
      !ParseHex(character, 0x10FFFF, &characterValue))
    return;
  tables[size_t(which)][codeValue] = char32_t(characterValue);
}

AllTables LoadTables() {
  AllTables tables{};
  std::istringstream text(SymbolTableText());
  std::string line;
  while (std::getline(text, line)) ReadLine(line, tables);
  tables[size_t(SymbolFace::kWingdings)][0xFF] = kWingdingsFFStandIn;
  return tables;
}

}  // namespace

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
