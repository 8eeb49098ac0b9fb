#include "platform/codepage/codepage.h"
#include "platform/codepage/internal/code_page_table.h"
#include "platform/codepage/utf8.h"

namespace codepage {
namespace {

using internal::CodePageTable;
using internal::kNoCode;

constexpr char32_t kReplacement = 0xFFFD;
constexpr uint16_t kQuestionMark = 0x3F;

bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// 0 stands for the system code page, as CP_ACP does on Windows. A code page this platform does
// not convert is read as 1252, the most common Windows code page, rather than not at all.
const CodePageTable& TableFor(int codePage) {
  if (codePage == 0) codePage = SystemCodePage();
  const CodePageTable* table = CodePageTable::For(codePage);
  return table ? *table : *CodePageTable::For(1252);
}

uint16_t SymbolCodeOf(char32_t c) {
  if (c <= 0xFF) return uint16_t(c);
  if (c >= 0xF000 && c <= 0xF0FF) return uint16_t(c - 0xF000);
  return kQuestionMark;
}

struct CharsetCodePage {
  uint8_t charset;
  int codePage;
};

// Windows' charsets and their code pages.
constexpr CharsetCodePage kCharsetCodePages[] = {
    {0, 1252},   {2, kSymbol}, {128, 932},  {129, 949},  {134, 936},
    {136, 950},  {161, 1253},  {162, 1254}, {163, 1258}, {177, 1255},
    {178, 1256}, {186, 1257},  {204, 1251}, {222, 874},  {238, 1250},
};
constexpr uint8_t kDefaultCharset = 1;  // the system's

char32_t OrReplacement(char32_t c) { return c == kInvalidCharacter ? kReplacement : c; }

}  // namespace

int CodePageForCharset(uint8_t charset) {
  if (charset == kDefaultCharset) return SystemCodePage();
  for (const CharsetCodePage& entry : kCharsetCodePages) {
    if (entry.charset == charset) return entry.codePage;
  }
  return 1252;  // a charset Windows does not define is read as the Western one
}

std::u32string BytesToUnicode(int codePage, const uint8_t* bytes, size_t count) {
  std::u32string text;
  text.reserve(count);
  if (codePage == kSymbol) {
    for (size_t i = 0; i < count; ++i) text += char32_t(bytes[i]);
    return text;
  }
  const CodePageTable& table = TableFor(codePage);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t byte = bytes[i];
    if (!table.IsLeadByte(byte)) {
      text += OrReplacement(table.SingleByte(byte));
    } else if (i + 1 < count && table.IsTrailByte(bytes[i + 1])) {
      // An unassigned pair is still one character's worth of bytes, as on Windows.
      text += OrReplacement(table.DoubleByte(byte, bytes[++i]));
    } else {
      text += kReplacement;  // the next byte, if any, is read on its own
    }
  }
  return text;
}

std::string UnicodeToBytes(int codePage, std::u32string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (char32_t c : text) {
    const uint32_t code = IsScalarValue(c) ? CodeOfCharacter(codePage, c) : kQuestionMark;
    if (code > 0xFF) bytes += char(code >> 8);
    bytes += char(code & 0xFF);
  }
  return bytes;
}

uint32_t CodeOfCharacter(int codePage, char32_t character) {
  if (!IsScalarValue(character)) return kNoCode;
  if (character < 0x80) return character;  // ASCII is itself in every code page, and frequent
  if (codePage == kSymbol) return SymbolCodeOf(character);
  return TableFor(codePage).CodeOf(character);
}

}  // namespace codepage
