/*
 * Puts the glyphs read from a drawing surface into translated words. TooltipLines leads: a glyph
 * that drew something gets its code, character, face, style if it has one, the way it was drawn,
 * and what the same bytes would give the other way. A glyph that drew nothing goes to
 * NothingPrinted, which tries to recover the byte from the table headings around it. Nothing is
 * kept between calls, and a glyph index must be valid for the reading, as it is used unchecked.
 */
#include "platform/inspect/internal/glyph_description.h"

#include <unicode/uchar.h>

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/fonts/internal/face_table.h"

namespace forms::internal {

namespace {

using gdi::internal::DrawnGlyph;
using gdi::internal::TextWay;

// Our words, translated, with "%1", "%2", ... filled in.
std::string Say(const char* words, std::initializer_list<std::string> fill = {}) {
  QString text = QCoreApplication::translate("GlyphDescription", words);
  // Each arg() fills the lowest-numbered marker still in the text, so the parts must come in the
  // order of the numbers.
  for (const std::string& part : fill) text = text.arg(QString::fromStdString(part));
  return text.toStdString();
}

std::string Hex(uint32_t value, int digits) {
  std::array<char, 16> text{};
  // The digits are a minimum width: 0x41 at four digits gives "0041", while 0x1F600 keeps all
  // five.
  std::snprintf(text.data(), text.size(), "%0*X", digits, unsigned(value));
  return text.data();
}

std::string CodeText(const std::string& bytes) {
  std::string text = "0x";
  // The cast stops a byte above 0x7F from being widened as a negative number. The bytes are joined
  // as one code, so 0x82 and 0xA0 give "0x82A0"; HexBytes keeps them apart.
  for (char byte : bytes) text += Hex(uint8_t(byte), 2);
  return text;
}

bool IsPrivateUse(char32_t character) {
  return (character >= 0xE000 && character <= 0xF8FF) || character >= 0xF0000;
}

// Whether the character shows as itself between two spaces of a tooltip line.
bool Shows(char32_t character) {
  const int8_t type = u_charType(UChar32(character));
  return type != U_CONTROL_CHAR && type != U_SPACE_SEPARATOR && type != U_FORMAT_CHAR &&
         type != U_UNASSIGNED && type != U_SURROGATE && type != U_LINE_SEPARATOR &&
         type != U_PARAGRAPH_SEPARATOR && character <= 0x10FFFF;
}

std::string CodePoint(char32_t character) { return "U+" + Hex(uint32_t(character), 4); }

// Styles that add nothing to a family name; FaceLine leaves them out of the name it shows.
bool IsRegular(const std::string& style) {
  return style.empty() || style == "Regular" || style == "Book" || style == "Normal" ||
         style == "Medium" || style == "Roman";
}

// One unit of a code page: a character of one byte, or of a lead byte and the byte after it.
std::string ReadUnit(int codePage, const std::string& unit) {
  const auto* data = reinterpret_cast<const uint8_t*>(unit.data());
  // A lone lead byte is caught before the conversion, so that it is reported as half of a pair and
  // not as an unassigned code.
  if (unit.size() == 1 && codepage::IsLeadByte(codePage, data[0]))
    return Say(
        QT_TRANSLATE_NOOP("GlyphDescription", "nothing, %1 is a lead byte (the first of two)"),
        {CodeText(unit)});
  const std::u32string characters = codepage::BytesToUnicode(codePage, data, unit.size());
  if (characters.size() != 1) return Say(QT_TRANSLATE_NOOP("GlyphDescription", "nothing"));
  const char32_t character = characters.front();
  uint32_t code = 0;
  // The first byte ends up highest, so 0x82 0xA0 becomes 0x82A0, the form in which
  // CodeOfCharacter's answer is compared below.
  for (uint8_t byte : unit) code = code << 8 | byte;
  // The table's replacement for a code it does not assign does not lead back to the code.
  if (codepage::CodeOfCharacter(codePage, character) != code)
    return Say(
        QT_TRANSLATE_NOOP("GlyphDescription", "no character: code page %1 assigns nothing to %2"),
        {std::to_string(codePage), CodeText(unit)});
  return DescribeCharacter(character);
}

// The bytes of the glyph's drawing call, and where the glyph's own begin among them.
std::string RunBytes(const SurfaceReading& reading, size_t glyph, size_t* offset) {
  const DrawnGlyph& own = reading.glyphs[glyph];
  std::string bytes;
  *offset = 0;
  // Only glyphs of the same run that went the charset way add bytes. The offset is noted before
  // the glyph's own bytes are added: for glyphs holding 0x82, 0xA0 and 0x41, the second starts at
  // 1.
  for (size_t i = 0; i < reading.glyphs.size(); ++i) {
    const DrawnGlyph& other = reading.glyphs[i];
    if (other.run != own.run || other.way != TextWay::kCharset) continue;
    if (i == glyph) *offset = bytes.size();
    bytes += other.bytes;
  }
  return bytes;
}

// The glyph's bytes as the system code page reads the call's bytes: a byte after a lead byte
// belongs to it, whichever glyphs they were drawn as.
std::string SystemUnitOf(const SurfaceReading& reading, size_t glyph) {
  size_t offset = 0;
  const std::string bytes = RunBytes(reading, glyph, &offset);
  const int codePage = codepage::SystemCodePage();
  size_t at = 0;
  // The walk starts at the front of the run because a byte's role depends on those before it. If
  // 0x82 is a lead byte and 0x82 0xA0 were drawn as two glyphs, offsets 0 and 1 both lie below 0 +
  // 2, so both glyphs return the whole pair. A lead byte at the end of the run counts as a unit of
  // one.
  while (at < bytes.size()) {
    const bool pair = codepage::IsLeadByte(codePage, uint8_t(bytes[at])) && at + 1 < bytes.size();
    const size_t length = pair ? 2 : 1;
    if (offset < at + length) return bytes.substr(at, length);
    at += length;
  }
  // Reached when no unit covers the offset, as for a glyph without bytes at the end of its run.
  return reading.glyphs[glyph].bytes;
}

// The code is used only to word the failure; a symbol that was found is described by the character
// drawn for it.
std::string SymbolReading(const DrawnGlyph& glyph, uint8_t code) {
  if (glyph.drawn == 0 || !glyph.inFace)
    return Say(QT_TRANSLATE_NOOP("GlyphDescription", "nothing, %1 has no symbol at %2"),
               {glyph.faceAsked, CodeText(std::string(1, char(code)))});
  return DescribeCharacter(glyph.drawn);
}

}  // namespace

// Answers what the glyph's bytes would have given by the way not taken: through the system code
// page if it was drawn with the font's character set, and the reverse otherwise. WayLine gives the
// way that was taken.
std::string OtherWayLine(const SurfaceReading& reading, size_t index) {
  const DrawnGlyph& glyph = reading.glyphs[index];
  if (glyph.way == TextWay::kCharset) {
    const int system = codepage::SystemCodePage();
    const std::string unit = SystemUnitOf(reading, index);
    std::string read = ReadAs(system, unit);
    // A unit longer than the glyph's own bytes means the system code page joins it with a
    // neighbour, so the line shows the joined bytes too.
    if (unit.size() > glyph.bytes.size())
      read = Say(QT_TRANSLATE_NOOP("GlyphDescription", "%1 read together: %2"),
                 {HexBytes(unit), read});
    return Say(
        QT_TRANSLATE_NOOP("GlyphDescription", "printed through the system code page (%1): %2"),
        {std::to_string(system), read});
  }
  std::string read;
  // A glyph that drew nothing takes its byte from its table cell when the headings give one;
  // otherwise BytesOf decides.
  const int cellCode = glyph.drewNothing ? CodeOfCell(reading, index) : -1;
  const std::string bytes = cellCode >= 0 ? std::string(1, char(cellCode)) : BytesOf(glyph);
  // Must come before the symbol branch, which calls back() on the bytes and needs at least one.
  if (bytes.empty()) {
    read = Say(QT_TRANSLATE_NOOP("GlyphDescription", "nothing, the character has no code there"));
  } else if (glyph.symbolFace && !glyph.drewNothing) {
    read = SymbolReading(glyph, uint8_t(bytes.back()));
  } else if (glyph.symbolFace) {
    read = Say(QT_TRANSLATE_NOOP("GlyphDescription", "nothing drawn here to compare"));
  } else {
    read = ReadAs(codepage::CodePageForCharset(glyph.charset), bytes);
  }
  return Say(QT_TRANSLATE_NOOP("GlyphDescription", "drawn with the font's character set %1: %2"),
             {CharsetName(glyph.charset), read});
}

std::string WayLine(const DrawnGlyph& glyph) {
  if (glyph.way == TextWay::kCharset)
    return Say(QT_TRANSLATE_NOOP("GlyphDescription",
                                 "character set %1, drawn with the font's character set"),
               {CharsetName(glyph.charset)});
  return Say(QT_TRANSLATE_NOOP("GlyphDescription",
                               "character set %1, printed through the system code page (%2)"),
             {CharsetName(glyph.charset), std::to_string(glyph.codePage)});
}

namespace {

std::string CharacterLine(const DrawnGlyph& glyph) {
  // Asked first, because a drawn value of 0 would otherwise be described as U+0000.
  if (glyph.symbolFace && glyph.drawn == 0)
    return Say(QT_TRANSLATE_NOOP("GlyphDescription", "no character: %1 has no symbol at this code"),
               {glyph.faceAsked});
  // Control and private-use characters are described as they are even when the face lacks them,
  // since their description already says that they have no picture or no fixed meaning.
  if (glyph.inFace || IsControlCharacter(glyph.drawn) || IsPrivateUse(glyph.drawn))
    return DescribeCharacter(glyph.drawn);
  return Say(QT_TRANSLATE_NOOP("GlyphDescription", "no glyph in this face for %1"),
             {DescribeCharacter(glyph.drawn)});
}

std::vector<std::string> NothingPrinted(const SurfaceReading& reading, size_t index) {
  const DrawnGlyph& glyph = reading.glyphs[index];
  const int code = CodeOfCell(reading, index);
  std::vector<std::string> lines;
  // Without a code from the headings, both the byte and the other-way line are left out, as there
  // is nothing to read again.
  if (code >= 0) {
    const std::string byte = CodeText(std::string(1, char(code)));
    lines.push_back(byte);
    lines.push_back(
        Say(QT_TRANSLATE_NOOP("GlyphDescription",
                              "nothing printed: %1 is a lead byte in code page %2, the first of "
                              "two bytes, so alone it stands for no character"),
            {byte, std::to_string(glyph.codePage)}));
  } else {
    lines.push_back(Say(QT_TRANSLATE_NOOP(
        "GlyphDescription", "nothing printed: a lead byte alone stands for no character")));
  }
  lines.push_back(FaceLine(glyph));
  if (const std::string style = StyleLine(glyph); !style.empty()) lines.push_back(style);
  lines.push_back(WayLine(glyph));
  if (code >= 0) lines.push_back(OtherWayLine(reading, index));
  return lines;
}

// A number in a label, read as hexadecimal; -1 if it is none.
int HexValue(const std::string& text) {
  // Two digits at most, so the result fits a byte: "8F" gives 8 * 16 + 15 = 143. Any other
  // character makes the whole label no number.
  if (text.empty() || text.size() > 2) return -1;
  int value = 0;
  for (char c : text) {
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                             : -1;
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

}  // namespace

std::string UnicodeNameOf(char32_t character) {
  std::array<char, 256> name{};
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = u_charName(UChar32(character), U_UNICODE_CHAR_NAME, name.data(),
                                    int32_t(name.size()), &status);
  // A name too long for the buffer counts as a failure and gives an empty string, as does a
  // character without a name. The returned length is used, so the text need not end in a zero.
  if (U_FAILURE(status) || length <= 0) return {};
  return std::string(name.data(), size_t(length));
}

// The tests run from the narrowest case to the widest, and the first that fits decides. What
// passes them all is shown as code, character and name: "U+0041 A LATIN CAPITAL LETTER A".
std::string DescribeCharacter(char32_t character) {
  const std::string code = CodePoint(character);
  if (IsControlCharacter(character))
    return Say(
        QT_TRANSLATE_NOOP("GlyphDescription", "%1, a control character, which has no picture"),
        {code});
  // This range lies inside the private-use one, so it must be tested first. The low byte is the
  // font's code: U+F041 is code 0x41.
  if (character >= 0xF020 && character <= 0xF0FF)
    return Say(QT_TRANSLATE_NOOP("GlyphDescription",
                                 "%1, a private-use character: code %2 of a symbol font"),
               {code, CodeText(std::string(1, char(character & 0xFF)))});
  if (IsPrivateUse(character))
    return Say(QT_TRANSLATE_NOOP("GlyphDescription",
                                 "%1, a private-use character: it means what a font makes of it"),
               {code});
  if (character > 0x10FFFF || u_charType(UChar32(character)) == U_UNASSIGNED)
    return Say(QT_TRANSLATE_NOOP("GlyphDescription", "%1, which Unicode does not assign"), {code});
  std::string text = code;
  // A space or a format character would be invisible here, so only its code and name are given:
  // "U+0020 SPACE".
  if (Shows(character)) {
    text += ' ';
    codepage::AppendUtf8(text, character);
  }
  const std::string name = UnicodeNameOf(character);
  if (!name.empty()) text += " " + name;
  return text;
}

std::string HexBytes(const std::string& bytes) {
  std::string text;
  for (char byte : bytes) {
    if (!text.empty()) text += ' ';
    text += "0x" + Hex(uint8_t(byte), 2);
  }
  return text;
}

std::string ReadAs(int codePage, const std::string& bytes) {
  std::string text;
  size_t at = 0;
  while (at < bytes.size()) {
    // A pair needs a double-byte code page, a lead byte and a byte after it. A lead byte at the
    // end is therefore passed on alone, and ReadUnit says so. In code page 932, 0x41 0x82 0xA0 is
    // read as two units, 0x41 and 0x82 0xA0, with a comma between their readings.
    const bool pair = codepage::IsDoubleByteCodePage(codePage) &&
                      codepage::IsLeadByte(codePage, uint8_t(bytes[at])) && at + 1 < bytes.size();
    const size_t length = pair ? 2 : 1;
    if (!text.empty()) text += ", ";
    text += ReadUnit(codePage, bytes.substr(at, length));
    at += length;
  }
  return text.empty() ? Say(QT_TRANSLATE_NOOP("GlyphDescription", "nothing")) : text;
}

std::string BytesOf(const DrawnGlyph& glyph) {
  // These glyphs keep the bytes they were drawn from. For the rest the bytes are worked out from
  // the printed character and the glyph's code page.
  if (glyph.way == TextWay::kCharset || glyph.symbolFace) return glyph.bytes;
  const uint32_t code = codepage::CodeOfCharacter(glyph.codePage, glyph.printed);
  // Anything above two bytes is taken as "no code"; callers must expect the empty string.
  if (code > 0xFFFF) return {};
  std::string bytes;
  // The high byte goes first: 0x82A0 gives 0x82 then 0xA0, while 0x41 gives a single byte.
  if (code > 0xFF) bytes.push_back(char(code >> 8));
  bytes.push_back(char(code & 0xFF));
  return bytes;
}

// The code as text to show. Unlike BytesOf, it puts a missing code into words, and it works out a
// code from the printed character for symbol faces too, unless they were drawn the charset way.
std::string CodeOf(const DrawnGlyph& glyph) {
  if (glyph.way == TextWay::kCharset) return CodeText(glyph.bytes);
  const uint32_t code = codepage::CodeOfCharacter(glyph.codePage, glyph.printed);
  if (code > 0xFFFF)
    return Say(QT_TRANSLATE_NOOP("GlyphDescription", "no code in code page %1"),
               {std::to_string(glyph.codePage)});
  return "0x" + Hex(code, code > 0xFF ? 4 : 2);
}

std::string FaceLine(const DrawnGlyph& glyph) {
  // The style joins the family only when it is not a plain one, so a regular cut is compared by
  // its family name alone. With no family known, just the requested face is given.
  const std::string drew = IsRegular(glyph.style) ? glyph.family : glyph.family + " " + glyph.style;
  if (fonts::internal::SameFaceName(drew, glyph.faceAsked) || glyph.family.empty())
    return glyph.faceAsked;
  return Say(QT_TRANSLATE_NOOP("GlyphDescription", "%1, drawn with %2"), {glyph.faceAsked, drew});
}

std::string StyleLine(const DrawnGlyph& glyph) {
  std::vector<std::string> styles;
  if (glyph.weight >= 600) styles.push_back(Say(QT_TRANSLATE_NOOP("GlyphDescription", "bold")));
  if (glyph.italic) styles.push_back(Say(QT_TRANSLATE_NOOP("GlyphDescription", "italic")));
  if (glyph.underline) styles.push_back(Say(QT_TRANSLATE_NOOP("GlyphDescription", "underline")));
  if (glyph.strikeOut)
    styles.push_back(Say(QT_TRANSLATE_NOOP("GlyphDescription", "strikethrough")));
  std::string text;
  for (const std::string& style : styles) text += (text.empty() ? "" : ", ") + style;
  return text;
}

std::string CharsetName(int charset) {
  // QT_TRANSLATE_NOOP only marks the word for the translation files; Say below looks it up at run
  // time. The result is like "128 (Japanese)", and a charset not listed here is given as its bare
  // number.
  const char* name = nullptr;
  switch (charset) {
    case 0:
      name = QT_TRANSLATE_NOOP("GlyphDescription", "Western");
      break;
    case 2:
      name = QT_TRANSLATE_NOOP("GlyphDescription", "Symbol");
      break;
    case 128:
      name = QT_TRANSLATE_NOOP("GlyphDescription", "Japanese");
      break;
    case 136:
      name = QT_TRANSLATE_NOOP("GlyphDescription", "Traditional Chinese");
      break;
    default:
      return std::to_string(charset);
  }
  return std::to_string(charset) + " (" + Say(name) + ")";
}

// Works out the byte of a table cell from its headings: row "80" and column "2" give 0x82. The
// answer is -1 when the glyph is in no cell, the table has no column headings, or the labels do
// not form such a grid.
int CodeOfCell(const SurfaceReading& reading, size_t glyph) {
  const CellPlace place = PlaceOfGlyph(reading, glyph);
  if (place.row < 0 || reading.table.columnHeaders.empty()) return -1;
  const int row = HexValue(RowLabel(reading, size_t(place.row)));
  const int column = HexValue(ColumnLabel(reading, size_t(place.column)));
  // The row must be a multiple of 16 and the column a single digit, which keeps the sum within
  // 0xFF, so callers can store it in one char.
  if (row < 0 || column < 0 || column > 0xF || (row & 0xF) != 0) return -1;
  return row + column;
}

std::vector<std::string> TooltipLines(const SurfaceReading& reading, size_t index) {
  const DrawnGlyph& glyph = reading.glyphs[index];
  if (glyph.drewNothing) return NothingPrinted(reading, index);
  // The character line must stay second: FactsOf takes it from there by position.
  std::vector<std::string> lines{CodeOf(glyph), CharacterLine(glyph), FaceLine(glyph)};
  if (const std::string style = StyleLine(glyph); !style.empty()) lines.push_back(style);
  lines.push_back(WayLine(glyph));
  lines.push_back(OtherWayLine(reading, index));
  return lines;
}

}  // namespace forms::internal
