// The drawing layer's view of a runtime font: the record a surface selects for it, and the text
// cell that record is realized with.
#include <QImage>
#include <algorithm>

#include "platform/forms/internal/forms_internal.h"
#include "platform/gdi/internal/image_dc.h"

namespace forms::internal {

gdi::LOGFONTA FontRecordOf(const StdFont& font) {
  constexpr gdi::BYTE kOn = 255;
  gdi::LOGFONTA record;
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
  if (previous != nullptr && gdi::GetTextMetricsA(dc, &metrics)) {
    cell.height = metrics.tmHeight;
    cell.ascent = metrics.tmAscent;
  }
  if (previous != nullptr) gdi::SelectObject(dc, previous);
  if (made != nullptr) gdi::DeleteObject(made);
  gdi::DeleteDC(dc);
  return cell;
}

}  // namespace forms::internal
