/*
 * Translates a StdFont into the Qt font for controls, into a GDI record, and into the text cell
 * measured from that record. Qt font and record both size through PixelsFromPoints, so controls
 * and surfaces agree on any size of at least one pixel.
 */
#include "platform/forms/internal/font_cell.h"

#include <QImage>
#include <algorithm>

#include "platform/fonts/internal/installed_families.h"
#include "platform/forms/internal/conversions.h"
#include "platform/gdi/internal/platform_view.h"

namespace forms::internal {

QFont ToQFont(const StdFont& font) {
  QFont qfont(ToQString(fonts::internal::FamilyToAsk(font.Name())));
  qfont.setPixelSize(std::max(1, PixelsFromPoints(font.Size())));  // Qt ignores a size of 0
  // Qt takes weights from 1; the record below also allows 0, GDI's "don't care".
  qfont.setWeight(QFont::Weight(std::clamp<int32_t>(font.Weight(), 1, 1000)));
  qfont.setItalic(font.Italic());
  qfont.setUnderline(font.Underline());
  qfont.setStrikeOut(font.Strikethrough());
  return qfont;
}

void ApplyFontDesign(StdFont& font, const FontDesign& design) {
  font.SetName(std::string(design.name));
  font.SetCharset(design.charset);  // the table's charset stands, whatever the face's own is
  font.SetSize(design.size);
  font.SetWeight(design.weight);
}

gdi::LOGFONTA FontRecordOf(const StdFont& font) {
  constexpr gdi::BYTE kOn = 255;
  gdi::LOGFONTA record;
  // Negative asks GDI for the character height, positive would mean the whole cell; 9 points give
  // -12.
  record.lfHeight = -gdi::LONG(PixelsFromPoints(font.Size()));
  record.lfWeight = std::clamp<int32_t>(font.Weight(), 0, 1000);
  record.lfItalic = font.Italic() ? kOn : 0;
  record.lfUnderline = font.Underline() ? kOn : 0;
  record.lfStrikeOut = font.Strikethrough() ? kOn : 0;
  record.lfCharSet = font.Charset();
  gdi::SetFaceName(record, font.Name());
  return record;
}

// Asked of a device context, as Print asks for its new line, so that both always agree.
TextCell TextCellOf(const StdFont& font) {
  QImage scratch(1, 1, QImage::Format_RGB32);
  const gdi::HDC dc = gdi::internal::CreateImageDC(&scratch);
  if (dc == nullptr) return {};
  const gdi::LOGFONTA record = FontRecordOf(font);
  const gdi::HFONT made = gdi::CreateFontIndirectA(&record);
  const gdi::HGDIOBJ previous = gdi::SelectObject(dc, made);
  TextCell cell;
  gdi::TEXTMETRICA metrics;
  // If the font could not be selected, height and ascent stay 0.
  if (previous != nullptr && gdi::GetTextMetricsA(dc, &metrics)) {
    cell.height = metrics.tmHeight;
    cell.ascent = metrics.tmAscent;
  }
  // A font still selected into a context must not be deleted, so the old one goes back first.
  if (previous != nullptr) gdi::SelectObject(dc, previous);
  if (made != nullptr) gdi::DeleteObject(made);
  gdi::DeleteDC(dc);
  return cell;
}

}  // namespace forms::internal
