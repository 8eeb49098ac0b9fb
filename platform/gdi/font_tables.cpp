#include "platform/gdi/internal/font_tables.h"

#include <QRawFont>

namespace gdi::internal {

namespace {

uint16_t ReadU16(const QByteArray& table, int offset) {
  if (offset < 0 || offset + 2 > table.size()) return 0;
  return uint16_t((uint8_t(table.at(offset)) << 8) | uint8_t(table.at(offset + 1)));
}

int ReadS16(const QByteArray& table, int offset) { return int16_t(ReadU16(table, offset)); }

bool HasSymbolSubtable(const QByteArray& cmap) {
  const int count = ReadU16(cmap, 2);
  for (int i = 0; i < count; ++i) {
    const int record = 4 + 8 * i;
    if (record + 8 > cmap.size()) break;
    if (ReadU16(cmap, record) == 3 && ReadU16(cmap, record + 2) == 0) return true;
  }
  return false;
}

}  // namespace

FaceTables ReadFaceTables(const QRawFont& font) {
  FaceTables tables;
  const QByteArray os2 = font.fontTable("OS/2");
  if (os2.size() >= 78) {
    tables.averageWidth = ReadS16(os2, 2);
    tables.widthClass = ReadU16(os2, 6);
    tables.strikeoutSize = ReadS16(os2, 26);
    tables.strikeoutPosition = ReadS16(os2, 28);
    tables.winAscent = ReadU16(os2, 74);
    tables.winDescent = ReadU16(os2, 76);
    tables.hasWinMetrics = tables.winAscent + tables.winDescent > 0;
  }
  const QByteArray post = font.fontTable("post");
  if (post.size() >= 12) {
    tables.underlinePosition = ReadS16(post, 8);
    tables.underlineThickness = ReadS16(post, 10);
  }
  tables.symbolCmap = HasSymbolSubtable(font.fontTable("cmap"));
  return tables;
}

}  // namespace gdi::internal
