// The runtime's Chr and Asc, which turn codes into characters and back through the system code
// page.
#include "platform/codepage/codepage.h"
#include "platform/codepage/internal/code_page_table.h"
#include "platform/codepage/utf8.h"

namespace codepage {
namespace {

using internal::CodePageTable;

// The character a code stands for: a byte's, or a lead and trail byte's as the table reads
// them (so the table's replacement character for a pair without a record). U+0000 when the
// code is no whole character: a lone lead byte, or a code above 0xFF that is no lead byte
// followed by a byte other than NUL.
char32_t CharacterOfCode(const CodePageTable& table, uint16_t code) {
  const uint8_t high = uint8_t(code >> 8);
  const uint8_t low = uint8_t(code & 0xFF);
  if (code <= 0xFF) return table.IsLeadByte(low) ? U'\0' : table.SingleByte(low);
  if (table.IsLeadByte(high) && low != 0) return table.DoubleByte(high, low);
  return U'\0';
}

// The system code page is always one with a table (SetSystemCodePageForTesting and the
// environment accept no other).
const CodePageTable& SystemTable() { return *CodePageTable::For(SystemCodePage()); }

}  // namespace

std::string Chr(int32_t code) {
  // The runtime takes -32768 to 65535, the negative half being the double-byte codes as Asc
  // returns them; beyond that there is no character at all.
  if (code < -32768 || code > 65535) return {};
  std::string text;
  AppendUtf8(text, CharacterOfCode(SystemTable(), uint16_t(code & 0xFFFF)));
  return text;
}

int16_t Asc(std::string_view text) {
  if (text.empty()) return 0;
  size_t pos = 0;
  return AscOfCharacter(NextCharacter(text, pos));
}

int16_t AscOfCharacter(char32_t character) {
  return int16_t(CodeOfCharacter(SystemCodePage(), character));
}

}  // namespace codepage
