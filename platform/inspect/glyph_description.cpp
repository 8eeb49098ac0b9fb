#include "platform/inspect/internal/glyph_description.h"

#include <unicode/uchar.h>

#include <QCoreApplication>
#include <array>
#include <cstdio>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/fonts/internal/face_table.h"

namespace forms::internal {

namespace {

using gdi::internal::DrawnGlyph;
using gdi::internal::TextWay;

std::string Hex(uint32_t value, int digits) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%0*X", digits, unsigned(value));
  return text.data();
}

// Our words are translated as QStrings; the lines are kept as UTF-8.
std::string Utf8(const QString& text) { return text.toStdString(); }

std::string HexBytes(const std::string& bytes) {
  std::string text = "0x";
  for (char byte : bytes) text += Hex(uint8_t(byte), 2);
  return text;
}

std::string NameOf(char32_t character) {
  std::array<char, 256> name{};
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = u_charName(UChar32(character), U_UNICODE_CHAR_NAME, name.data(),
                              int32_t(name.size()), &status);
  if (U_FAILURE(status) || length <= 0) {
    status = U_ZERO_ERROR;
    length = u_charName(UChar32(character), U_EXTENDED_CHAR_NAME, name.data(), int32_t(name.size()),
                        &status);
  }
  if (U_FAILURE(status) || length <= 0) return {};
  return std::string(name.data(), size_t(length));
}

// Whether the character shows as itself between two spaces of a tooltip line.
bool Shows(char32_t character) {
  const int8_t type = u_charType(UChar32(character));
  return type != U_CONTROL_CHAR && type != U_SPACE_SEPARATOR && type != U_FORMAT_CHAR &&
         type != U_UNASSIGNED && type != U_SURROGATE && type != U_LINE_SEPARATOR &&
         type != U_PARAGRAPH_SEPARATOR && character <= 0x10FFFF;
}

// What `bytes` read as in `codePage`: the characters, or why there are none.
std::string ReadAs(int codePage, const std::string& bytes) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  if (bytes.size() == 1 && codepage::IsLeadByte(codePage, data[0]))
    return Utf8(QCoreApplication::translate("GlyphDescription", "nothing, %1 is a lead byte")
                    .arg(QString::fromStdString(HexBytes(bytes))));
  const std::u32string characters = codepage::BytesToUnicode(codePage, data, bytes.size());
  if (characters.empty()) return Utf8(QCoreApplication::translate("GlyphDescription", "nothing"));
  std::string text;
  for (char32_t character : characters) {
    if (!text.empty()) text += ", ";
    text += DescribeCharacter(character);
  }
  return text;
}

bool IsRegular(const std::string& style) {
  return style.empty() || style == "Regular" || style == "Book" || style == "Normal" ||
         style == "Medium" || style == "Roman";
}

std::string OtherWay(const DrawnGlyph& glyph) {
  if (glyph.way == TextWay::kCharset) {
    const int system = codepage::SystemCodePage();
    return Utf8(
        QCoreApplication::translate("GlyphDescription", "through code page %1: %2")
            .arg(QString::number(system), QString::fromStdString(ReadAs(system, glyph.bytes))));
  }
  const std::string read =
      glyph.symbolFace ? DescribeCharacter(glyph.drawn)
                       : ReadAs(codepage::CodePageForCharset(glyph.charset), BytesOf(glyph));
  return Utf8(QCoreApplication::translate("GlyphDescription", "with character set %1: %2")
                  .arg(QString::number(glyph.charset), QString::fromStdString(read)));
}

}  // namespace

std::string DescribeCharacter(char32_t character) {
  std::string text = "U+" + Hex(uint32_t(character), 4);
  if (Shows(character)) {
    text += ' ';
    codepage::AppendUtf8(text, character);
  }
  const std::string name = NameOf(character);
  if (!name.empty()) text += " " + name;
  return text;
}

std::string BytesOf(const DrawnGlyph& glyph) {
  if (glyph.way == TextWay::kCharset || glyph.symbolFace) return glyph.bytes;
  const uint32_t code = codepage::CodeOfCharacter(glyph.codePage, glyph.printed);
  if (code > 0xFFFF) return {};
  std::string bytes;
  if (code > 0xFF) bytes.push_back(char(code >> 8));
  bytes.push_back(char(code & 0xFF));
  return bytes;
}

std::string CodeOf(const DrawnGlyph& glyph) {
  if (glyph.way == TextWay::kCharset) return HexBytes(glyph.bytes);
  const uint32_t code = codepage::CodeOfCharacter(glyph.codePage, glyph.printed);
  if (code > 0xFFFF)
    return Utf8(QCoreApplication::translate("GlyphDescription", "no code in code page %1")
                    .arg(glyph.codePage));
  return "0x" + Hex(code, code > 0xFF ? 4 : 2);
}

std::string FaceLine(const DrawnGlyph& glyph) {
  const std::string drew = IsRegular(glyph.style) ? glyph.family : glyph.family + " " + glyph.style;
  if (fonts::internal::SameFaceName(drew, glyph.faceAsked) || glyph.family.empty())
    return glyph.faceAsked;
  return Utf8(QCoreApplication::translate("GlyphDescription", "%1, drawn with %2")
                  .arg(QString::fromStdString(glyph.faceAsked), QString::fromStdString(drew)));
}

std::vector<std::string> TooltipLines(const DrawnGlyph& glyph) {
  const std::string charset = Utf8(
      QCoreApplication::translate("GlyphDescription", "character set %1").arg(int(glyph.charset)));
  if (glyph.drewNothing) {
    return {Utf8(QCoreApplication::translate("GlyphDescription",
                                             "nothing drawn: the character printed is U+%1, "
                                             "which Chr gives for a lead byte alone")
                     .arg(QString::fromStdString(Hex(uint32_t(glyph.printed), 4)))),
            FaceLine(glyph), charset};
  }
  return {CodeOf(glyph),
          glyph.inFace
              ? DescribeCharacter(glyph.drawn)
              : Utf8(QCoreApplication::translate("GlyphDescription", "no glyph in this face")),
          FaceLine(glyph), charset, OtherWay(glyph)};
}

}  // namespace forms::internal
