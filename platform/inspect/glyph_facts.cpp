/*
 * Gathers what can be told about one glyph into a GlyphFacts. FactsOf settles the bytes first,
 * because the code, the code page readings and the entity text are all made from them. The
 * character, if there is one, then gives the Unicode properties, the encodings and the HTML forms.
 * The sentences on face, style and way of drawing come from the glyph description functions, so
 * they match the tooltip.
 */
#include "platform/inspect/internal/glyph_facts.h"

#include <unicode/uchar.h>

#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstdio>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/fonts/internal/face_table.h"
#include "platform/inspect/internal/glyph_description.h"

namespace forms::internal {

namespace {

using gdi::internal::DrawnGlyph;
using gdi::internal::TextWay;

std::string Say(const char* words, std::initializer_list<std::string> fill = {}) {
  // The translation context differs from the one the tooltip's words use, so the same English text
  // can be translated separately here.
  QString text = QCoreApplication::translate("GlyphInspector", words);
  for (const std::string& part : fill) text = text.arg(QString::fromStdString(part));
  return text.toStdString();
}

std::string Hex(uint32_t value, int digits) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%0*X", digits, unsigned(value));
  return text.data();
}

// ICU's long property names, with spaces for its underscores: "Latin 1 Supplement".
std::string PropertyName(UProperty property, int32_t value) {
  const char* name = u_getPropertyValueName(property, value, U_LONG_PROPERTY_NAME);
  // ICU returns null for a value it has no name for; the text is then empty.
  std::string text = name != nullptr ? name : "";
  for (char& c : text) {
    if (c == '_') c = ' ';
  }
  return text;
}

std::string Utf8Bytes(char32_t character) {
  std::string encoded;
  codepage::AppendUtf8(encoded, character);
  std::string text;
  for (char byte : encoded) {
    // Appended piece by piece: GCC 12 at -O3 takes " " + Hex(...) for an overlapping copy.
    if (!text.empty()) text += ' ';
    text += Hex(uint8_t(byte), 2);
  }
  return text;
}

std::string Utf16Units(char32_t character) {
  if (character < 0x10000) return Hex(uint32_t(character), 4);
  // Beyond 0xFFFF a surrogate pair is needed. U+1F600 leaves 0xF600: its upper bits are 0x3D and
  // its lower ten 0x200, giving "D83D DE00".
  const uint32_t value = uint32_t(character) - 0x10000;
  return Hex(0xD800 + (value >> 10), 4) + " " + Hex(0xDC00 + (value & 0x3FF), 4);
}

// Where the glyph on screen is not the face's own: a symbol face drawn from its table in
// another font, or a code its table has no character for.
std::string StandInNote(const DrawnGlyph& glyph) {
  // No note for an ordinary face, for an unknown family, or when the requested face itself did the
  // drawing.
  if (!glyph.symbolFace || glyph.family.empty() ||
      fonts::internal::SameFaceName(glyph.family, glyph.faceAsked))
    return {};
  const std::string code = CodeOf(glyph);
  const bool wingdingsLast = glyph.bytes == "\xFF" && glyph.drawn == U'\u229E';
  // Tested before the general cases, since this byte has its own explanation and would otherwise
  // get one of the sentences below.
  if (wingdingsLast)
    return Say(QT_TRANSLATE_NOOP("GlyphInspector",
                                 "a stand-in: %1 %2 has no Unicode character, so %3 is drawn for "
                                 "it, from %4"),
               {glyph.faceAsked, code, DescribeCharacter(glyph.drawn), glyph.family});
  if (glyph.drawn == 0 || !glyph.inFace)
    return Say(QT_TRANSLATE_NOOP("GlyphInspector", "%1 has nothing at %2: a box is drawn"),
               {glyph.faceAsked, code});
  return Say(QT_TRANSLATE_NOOP("GlyphInspector",
                               "a stand-in: %1 is not installed, so %2 is drawn as the character "
                               "it stands for, from %3"),
             {glyph.faceAsked, code, glyph.family});
}

std::optional<char32_t> ShownCharacterOf(const DrawnGlyph& glyph) {
  // A drawn value of 0 means there is no character, not U+0000. FactsOf then fills in no encodings
  // or HTML forms.
  if (glyph.drewNothing || glyph.drawn == 0) return std::nullopt;
  return glyph.drawn;
}

}  // namespace

std::vector<std::string> CharacterLines(char32_t character) {
  std::vector<std::string> lines{DescribeCharacter(character)};
  const int8_t category = u_charType(UChar32(character));
  lines.push_back(Say(QT_TRANSLATE_NOOP("GlyphInspector", "category: %1"),
                      {PropertyName(UCHAR_GENERAL_CATEGORY, category)}));
  lines.push_back(Say(QT_TRANSLATE_NOOP("GlyphInspector", "block: %1"),
                      {PropertyName(UCHAR_BLOCK, ublock_getCode(UChar32(character)))}));
  return lines;
}

std::vector<CodePageReading> ReadingsOf(const std::string& bytes) {
  std::vector<CodePageReading> readings;
  for (int codePage : kInspectedCodePages) readings.push_back({codePage, ReadAs(codePage, bytes)});
  return readings;
}

std::string EntityTextOfBytes(const std::string& bytes, const EntityNames& names) {
  std::string text;
  for (char byte : bytes) {
    // The names are looked up by byte value, so there must be an entry for each of the 256. Each
    // byte is taken alone, also when two form one character: if 0xE9 is named "eacute" it gives
    // "&eacute;", and an unnamed 0x41 gives "A" through code page 1252.
    const uint8_t code = uint8_t(byte);
    if (!names[code].empty()) {
      text += "&" + names[code] + ";";
    } else {
      text += codepage::Utf32ToUtf8(codepage::BytesToUnicode(1252, &code, 1));
    }
  }
  return text;
}

GlyphFacts FactsOf(const SurfaceReading& reading, size_t index, const EntityNames* names) {
  const DrawnGlyph& glyph = reading.glyphs[index];
  GlyphFacts facts;
  facts.bytes = BytesOf(glyph);
  const int cellCode = glyph.drewNothing ? CodeOfCell(reading, index) : -1;
  // A glyph that drew nothing is given the byte of its table cell. This must happen before the
  // code, readings and entity text below are made.
  if (cellCode >= 0) facts.bytes = std::string(1, char(cellCode));
  // With no bytes, CodeOf can still say in words that the code page has no code for the character.
  facts.code = facts.bytes.empty() ? CodeOf(glyph) : HexBytes(facts.bytes);
  facts.character = ShownCharacterOf(glyph);
  const std::vector<std::string> tooltip = TooltipLines(reading, index);
  if (facts.character) {
    facts.characterLines = CharacterLines(*facts.character);
    facts.utf8 = Utf8Bytes(*facts.character);
    facts.utf16 = Utf16Units(*facts.character);
    const std::string html = HtmlOfCharacter(*facts.character);
    facts.htmlNumeric = "&#" + std::to_string(uint32_t(*facts.character)) + ";";
    // Kept only if it is more than one byte long and not just the numeric form again.
    if (html != facts.htmlNumeric && html.size() > 1) facts.htmlNamed = html;
    // For a character the face lacks, the tooltip's character line replaces the plain description,
    // as it also says that the glyph is missing.
    if (!glyph.inFace && tooltip.size() > 1) facts.characterLines.front() = tooltip[1];
  } else if (tooltip.size() > 1) {
    facts.characterLines.push_back(tooltip[1]);
  }
  facts.faceLine = FaceLine(glyph);
  facts.styleLine = StyleLine(glyph);
  facts.standInNote = StandInNote(glyph);
  facts.wayLine = WayLine(glyph);
  // Left empty when nothing was drawn and the cell gives no code, because there is then no known
  // byte to read the other way.
  facts.otherWayLine =
      glyph.drewNothing && cellCode < 0 ? std::string() : OtherWayLine(reading, index);
  facts.readings = ReadingsOf(facts.bytes);
  if (names != nullptr && !facts.bytes.empty())
    facts.entityText = EntityTextOfBytes(facts.bytes, *names);
  return facts;
}

}  // namespace forms::internal
