// Platform-internal: the cell a font request gets from a face, in whole pixels as GDI's text
// metrics give it: height, ascent and descent at a whole em, average width, and the underline
// and strikeout lines kept inside the cell.
#pragma once

#include <QRawFont>

#include "platform/fonts/internal/face_table.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/font_tables.h"

namespace gdi::internal {

struct CellMetrics {
  int height = 0;  // the cell: ascent + descent
  int ascent = 0;
  int descent = 0;
  int averageWidth = 0;
  double em = 0;         // pixel size of the glyphs
  double xScale = 1;     // lfWidth's horizontal scaling
  int underlineTop = 0;  // from the top of the cell
  int underlineThickness = 1;
  int strikeoutTop = 0;
  int strikeoutThickness = 1;
};

// The cell of `font` (loaded at 64 pixels, with its `tables`) for a request's lfHeight and
// lfWidth; `real` holds the real face's vertical measures where the face table knows them.
CellMetrics MetricsOf(const QRawFont& font, const FaceTables& tables,
                      const fonts::internal::RealMeasures& real, LONG lfHeight, LONG lfWidth);

}  // namespace gdi::internal
