#include "platform/gdi/internal/text_run.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "platform/codepage/codepage.h"

namespace gdi::internal {

namespace {

constexpr double kSynthesizedSlant = 0.2;  // about 11 degrees, as slanted faces usually lean

std::vector<Glyph> GlyphsForSymbolBytes(const Realization& font, const uint8_t* bytes,
                                        size_t count) {
  std::vector<Glyph> glyphs;
  glyphs.reserve(count);
  for (size_t i = 0; i < count; ++i) glyphs.push_back(font.ForSymbolCode(bytes[i]));
  return glyphs;
}

std::vector<Glyph> GlyphsForCharacters(const Realization& font, std::u32string_view text) {
  std::vector<Glyph> glyphs;
  glyphs.reserve(text.size());
  for (char32_t character : text) glyphs.push_back(font.ForCharacter(character));
  return glyphs;
}

constexpr size_t kRunRoom = 256;

// With no font file at all, the toolkit's stand-in engine keeps an image of its box for every
// character code at every size it is asked for: gigabytes for one line at a large size. The
// box is drawn here instead, an outline inside each glyph's cell, with nothing kept.
void PaintBoxes(QPainter& painter, const CellMetrics& m, const QList<QPointF>& positions,
                const QList<double>& widths) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  QPen pen = painter.pen();
  pen.setCosmetic(true);
  pen.setWidth(1);
  painter.setPen(pen);
  const double inset = std::max(1.0, m.height / 10.0);
  for (qsizetype i = 0; i < positions.size(); ++i) {
    const double width = std::max(1.0, widths[i] / m.xScale - 2 * inset);
    const double height = std::max(1.0, double(m.height) - 2 * inset);
    painter.drawRect(QRectF(positions[i].x() + inset, inset - m.ascent, width, height));
  }
  painter.restore();
}

// Glyphs past `rightEdge` (the image's right edge) are not visited: nothing of them would show.
void PaintGlyphs(QPainter& painter, double x, double y, double rightEdge, const Realization& font,
                 std::span<const Glyph> glyphs) {
  const CellMetrics& m = font.Metrics();
  double pen = 0;
  size_t start = 0;
  while (start < glyphs.size() && x + pen <= rightEdge) {
    size_t end = start;
    const uint16_t slot = glyphs[start].font;
    QList<quint32> indexes;
    QList<QPointF> positions;
    QList<double> widths;
    // Room for a line's worth at once, rather than growing as each glyph is added.
    const auto room = qsizetype(std::min<size_t>(glyphs.size() - start, kRunRoom));
    indexes.reserve(room);
    positions.reserve(room);
    double runPen = 0;
    for (; end < glyphs.size() && glyphs[end].font == slot; ++end) {
      if (glyphs[end].visible) {
        indexes.push_back(glyphs[end].index);
        positions.push_back(QPointF(runPen / m.xScale, 0));
        widths.push_back(glyphs[end].advance);
      }
      runPen += glyphs[end].advance;
    }
    const GlyphFont& glyphFont = font.Font(slot);
    if (!indexes.isEmpty() && glyphFont.raw.isValid() && !FromFontFile(glyphFont.raw)) {
      painter.setTransform(QTransform(m.xScale, 0, 0, 1, x + pen, y + m.ascent));
      PaintBoxes(painter, m, positions, widths);
    } else if (!indexes.isEmpty() && glyphFont.raw.isValid()) {
      QGlyphRun run;
      run.setRawFont(glyphFont.raw);
      run.setGlyphIndexes(indexes);
      run.setPositions(positions);
      const double slant = glyphFont.synthesizedItalic ? kSynthesizedSlant : 0;
      painter.setTransform(QTransform(m.xScale, 0, -slant, 1, x + pen, y + m.ascent));
      painter.drawGlyphRun(QPointF(0, 0), run);
      if (glyphFont.synthesizedBold) painter.drawGlyphRun(QPointF(1 / m.xScale, 0), run);
    }
    pen += runPen;
    start = end;
  }
  painter.resetTransform();
}

// Advances are at most 65535 and runs at most 32767 glyphs long, so the sum fits an int.
int PenBefore(std::span<const Glyph> glyphs, size_t index) {
  int64_t pen = 0;
  for (size_t i = 0; i < index && i < glyphs.size(); ++i) pen += glyphs[i].advance;
  return int(std::min<int64_t>(pen, INT32_MAX));
}

}  // namespace

// Single-byte code pages read byte by byte, so their 256 characters are decoded once for each
// code page.
const std::array<char32_t, 256>& SingleByteTable(int codePage) {
  static std::map<int, std::array<char32_t, 256>> tables;
  auto found = tables.find(codePage);
  if (found != tables.end()) return found->second;
  std::array<uint8_t, 256> all;
  for (int i = 0; i < 256; ++i) all[size_t(i)] = uint8_t(i);
  const std::u32string characters = codepage::BytesToUnicode(codePage, all.data(), all.size());
  std::array<char32_t, 256> table{};
  for (size_t i = 0; i < 256; ++i) table[i] = i < characters.size() ? characters[i] : U'\uFFFD';
  return tables.emplace(codePage, table).first->second;
}

bool IsSymbolKind(const Realization& font) { return font.Face().kind != FaceKind::kText; }

std::string SystemBytesOf(std::u32string_view text, Nul nul) {
  std::string bytes = codepage::PrintBytesOf(text);
  // Only NUL gives a zero byte: no best fit and no trail byte is 0.
  if (nul == Nul::kDropped) std::erase(bytes, '\0');
  return bytes;
}

std::vector<Glyph> GlyphsForBytes(const Realization& font, const uint8_t* bytes, size_t count) {
  if (IsSymbolKind(font)) return GlyphsForSymbolBytes(font, bytes, count);
  const int codePage = codepage::CodePageForCharset(font.Face().charset);
  if (codepage::IsDoubleByteCodePage(codePage))
    return GlyphsForCharacters(font, codepage::BytesToUnicode(codePage, bytes, count));
  const std::array<char32_t, 256>& table = SingleByteTable(codePage);
  std::vector<Glyph> glyphs;
  glyphs.reserve(count);
  for (size_t i = 0; i < count; ++i) glyphs.push_back(font.ForCharacter(table[bytes[i]]));
  return glyphs;
}

std::vector<Glyph> GlyphsForText(const Realization& font, std::u32string_view text) {
  if (!IsSymbolKind(font)) return GlyphsForCharacters(font, text);
  const std::string bytes = SystemBytesOf(text, Nul::kDropped);
  return GlyphsForSymbolBytes(font, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

int RunWidth(std::span<const Glyph> glyphs) { return PenBefore(glyphs, glyphs.size()); }

bool PaintRun(QImage& image, int x, int y, const Realization& font, std::span<const Glyph> glyphs,
              const PaintColours& colours, int marked) {
  if (image.isNull()) return false;
  if (glyphs.empty()) return true;
  QPainter painter(&image);
  if (!painter.isActive()) return false;
  const CellMetrics& m = font.Metrics();
  // Doubles: x plus a long run's width may pass the int range.
  const double left = x, top = y, width = RunWidth(glyphs);
  auto line = [&](int lineTop, int thickness) {
    return QRectF(left, top + lineTop, width, thickness);
  };
  if (colours.opaque) painter.fillRect(QRectF(left, top, width, m.height), colours.background);
  painter.setPen(colours.text);
  const double rightEdge = image.width() / image.devicePixelRatio();
  PaintGlyphs(painter, left, top, rightEdge, font, glyphs);
  if (font.Style().underline)
    painter.fillRect(line(m.underlineTop, m.underlineThickness), colours.text);
  if (font.Style().strikeOut)
    painter.fillRect(line(m.strikeoutTop, m.strikeoutThickness), colours.text);
  if (marked >= 0 && size_t(marked) < glyphs.size() && !font.Style().underline) {
    const double markLeft = left + PenBefore(glyphs, size_t(marked));
    painter.fillRect(QRectF(markLeft, top + m.underlineTop, glyphs[size_t(marked)].advance,
                            m.underlineThickness),
                     colours.text);
  }
  return true;
}

}  // namespace gdi::internal
