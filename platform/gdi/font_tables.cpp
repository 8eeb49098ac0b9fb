/*
 * Decodes big-endian fields from a font's raw OpenType tables. ReadFaceTables gathers the OS/2 and
 * post measures and keeps the hdmx bytes undecoded, so that DeviceWidth can later search them for
 * one pixel size and glyph. Reads go through ReadU16, which gives 0 for an offset outside the
 * table.
 */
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
    // Platform 3 with encoding 0 is the Windows symbol encoding.
    if (ReadU16(cmap, record) == 3 && ReadU16(cmap, record + 2) == 0) return true;
  }
  return false;
}

}  // namespace

FaceTables ReadFaceTables(const QRawFont& font) {
  FaceTables tables;
  const QByteArray os2 = font.fontTable("OS/2");
  // The last field read, at offset 76, ends at byte 78; a shorter table leaves these members at
  // their defaults.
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
  tables.hdmx = font.fontTable("hdmx");
  return tables;
}

bool HasSymbolCmap(const QRawFont& font) { return HasSymbolSubtable(font.fontTable("cmap")); }

// hdmx: version, number of records, size of a record (each padded to 32 bits); a record is its
// pixel size, its widest width and then one width per glyph.
int DeviceWidth(const QByteArray& hdmx, int pixelsPerEm, uint32_t glyph) {
  constexpr int kHeader = 8;
  constexpr int kRecordHeader = 2;
  if (hdmx.size() < kHeader || ReadU16(hdmx, 0) != 0) return -1;
  const int records = ReadS16(hdmx, 2);
  // Widened to 64 bits so that neither the shift nor the record offsets below overflow.
  const int64_t recordSize = int64_t(ReadU16(hdmx, 4)) << 16 | ReadU16(hdmx, 6);
  // A record of 260 bytes has room for glyphs 0 to 257; glyph 258 gives -1.
  if (records <= 0 || recordSize <= kRecordHeader || glyph >= uint64_t(recordSize - kRecordHeader))
    return -1;
  for (int i = 0; i < records; ++i) {
    const int64_t record = kHeader + i * recordSize;
    if (record + recordSize > hdmx.size()) return -1;
    // The size is stored in one byte, so a pixelsPerEm above 255 matches no record.
    if (uint8_t(hdmx.at(qsizetype(record))) != pixelsPerEm) continue;
    return uint8_t(hdmx.at(qsizetype(record + kRecordHeader + glyph)));
  }
  return -1;
}

}  // namespace gdi::internal
