#include "platform/codepage/codepage.h"
#include "platform/codepage/internal/code_page_table.h"
#include "platform/codepage/utf8.h"

namespace codepage {
namespace {

using internal::CodePageTable;
using internal::kNoCode;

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

// The charsets whose code pages this platform has tables for. The other charsets of Windows
// (Greek, Cyrillic, Korean, ...) are used by none of the programs; they read as Western, as
// the font mapper draws them.
constexpr CharsetCodePage kCharsetCodePages[] = {
    {kAnsiCharset, 1252},
    {kSymbolCharset, kSymbol},
    {kShiftJisCharset, 932},
    {kChineseBig5Charset, 950},
};

}  // namespace

int CodePageForCharset(uint8_t charset) {
  if (charset == kDefaultCharset) return SystemCodePage();
  for (const CharsetCodePage& entry : kCharsetCodePages) {
    if (entry.charset == charset) return entry.codePage;
  }
  return 1252;
}

bool IsLeadByte(int codePage, uint8_t byte) {
  return codePage != kSymbol && TableFor(codePage).IsLeadByte(byte);
}

bool IsDoubleByteCodePage(int codePage) {
  return codePage != kSymbol && TableFor(codePage).IsDoubleByte();
}

// What MultiByteToWideChar does with the tables: each lead byte has a row of all 256 trail
// values, so a lead byte and whatever byte follows it are one character, the table's
// replacement character (U+30FB in 932, "?" in 950) when the pair has no record: 81 7F is one
// U+30FB on Windows, not U+30FB and a DEL. Only NUL ends a pair early, as the end of the text
// does: a lead byte before NUL or at the end is one replacement character of its own, and the
// NUL is read as itself, so a NUL-terminated string never loses its terminator to a pair.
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
      text += table.SingleByte(byte);
    } else if (i + 1 < count && bytes[i + 1] != 0) {
      text += table.DoubleByte(byte, bytes[++i]);
    } else {
      text += table.invalidCharacter;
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

std::string PrintBytesOf(std::u32string_view text) {
  const int codePage = SystemCodePage();
  std::string bytes;
  bytes.reserve(text.size());
  size_t start = 0;  // of the characters not yet converted, in one call for the lot
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && (text[i] < 0xF020 || text[i] > 0xF0FF)) continue;
    bytes += UnicodeToBytes(codePage, text.substr(start, i - start));
    if (i < text.size()) bytes.push_back(char(text[i] & 0xFF));
    start = i + 1;
  }
  return bytes;
}

std::u32string ThroughSystemCodePage(std::u32string_view text) {
  const std::string bytes = PrintBytesOf(text);
  return BytesToUnicode(SystemCodePage(), reinterpret_cast<const uint8_t*>(bytes.data()),
                        bytes.size());
}

uint32_t CodeOfCharacter(int codePage, char32_t character) {
  if (!IsScalarValue(character)) return kNoCode;
  if (codePage == kSymbol) return SymbolCodeOf(character);
  return TableFor(codePage).CodeOf(character);
}

}  // namespace codepage
