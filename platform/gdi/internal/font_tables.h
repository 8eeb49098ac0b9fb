// Platform-internal: the few fields of a font's OpenType tables that the mapper needs. Every
// read is bounds-checked, so a short or damaged table gives the defaults.
#pragma once

#include <QByteArray>
#include <cstdint>

class QRawFont;

namespace gdi::internal {

struct FaceTables {
  bool hasWinMetrics = false;  // OS/2 present and usWinAscent + usWinDescent > 0
  int winAscent = 0;
  int winDescent = 0;
  int averageWidth = 0;  // xAvgCharWidth
  int widthClass = 5;    // usWidthClass: 5 is normal, below condensed, above expanded
  int strikeoutSize = 0;
  int strikeoutPosition = 0;  // above the baseline
  int underlinePosition = 0;  // post table; negative is below the baseline
  int underlineThickness = 0;
  QByteArray hdmx;  // the hdmx table as it stands, empty if none
};

// What a realization uses: the OS/2, post and hdmx tables. The character map, which in a
// Japanese face runs to hundreds of kilobytes, is read only by HasSymbolCmap.
FaceTables ReadFaceTables(const QRawFont& font);

// Whether the font's character map has a (3,0) subtable: a symbol font.
bool HasSymbolCmap(const QRawFont& font);

// The advance of `glyph` at `pixelsPerEm` as the font's hdmx table records it (the width the
// font's maker settled for that size, which GDI takes over the hinter's); -1 where the table
// has no record for that size or that glyph.
int DeviceWidth(const QByteArray& hdmx, int pixelsPerEm, uint32_t glyph);

}  // namespace gdi::internal
