// The runtime's Chr and Asc, which turn codes into characters and back through the system code
// page.
#include "platform/codepage/codepage.h"
#include "platform/codepage/internal/code_page_table.h"
#include "platform/codepage/utf8.h"

namespace codepage {
namespace {

using internal::CodePageTable;

// The character a code stands for, or U+0000 when it stands for none: a lone lead byte, an
// unassigned code, or a code above 0xFF whose high byte is no lead byte.
char32_t CharacterOfCode(const CodePageTable& table, uint16_t code) {
  char32_t c = kInvalidCharacter;
  if (code <= 0xFF) {
    if (!table.IsLeadByte(uint8_t(code))) c = table.SingleByte(uint8_t(code));
  } else if (table.IsLeadByte(uint8_t(code >> 8))) {
    c = table.DoubleByte(uint8_t(code >> 8), uint8_t(code & 0xFF));
  }
  return c == kInvalidCharacter ? U'\0' : c;
}

const CodePageTable& SystemTable() {
  const CodePageTable* table = CodePageTable::For(SystemCodePage());
  return table ? *table : *CodePageTable::For(1252);
}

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
