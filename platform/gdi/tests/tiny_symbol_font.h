// A TrueType font made on the spot, encoded as the symbol fonts of Windows are: its only
// character map is (3,0), and it has glyphs for U+F041 (a square) and U+F042 (a triangle), so
// code 0x41 draws a square. 1000 units per em; win ascent 800, win descent 200.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <map>
#include <vector>

namespace gdi_test {

// A growing buffer of big-endian values, the byte order of TrueType tables. Each method returns
// the object so that fields can be chained in table order; `bytes` is open for tags and ready-made
// data.
class FontBytes {
 public:
  // Keeps the low 16 bits, so a negative value is stored as two's complement: -200 becomes FF 38.
  FontBytes& U16(int value) {
    const quint16 v = qToBigEndian(quint16(value));
    bytes.append(reinterpret_cast<const char*>(&v), 2);
    return *this;
  }
  FontBytes& U32(quint32 value) {
    const quint32 v = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&v), 4);
    return *this;
  }
  FontBytes& Zeros(int count) {
    bytes.append(count, '\0');
    return *this;
  }
  QByteArray bytes;
};

// One closed contour of straight lines through `points`, which must not be empty: the header
// stores the index of the last point. The bounding box comes first, so it is worked out before
// anything is written.
inline QByteArray SimpleGlyph(std::vector<std::pair<int, int>> points) {
  int xMin = 10000, yMin = 10000, xMax = -10000, yMax = -10000;
  for (auto [x, y] : points) {
    xMin = std::min(xMin, x), yMin = std::min(yMin, y);
    xMax = std::max(xMax, x), yMax = std::max(yMax, y);
  }
  FontBytes g;
  g.U16(1).U16(xMin).U16(yMin).U16(xMax).U16(yMax).U16(int(points.size()) - 1).U16(0);
  for (size_t i = 0; i < points.size(); ++i) g.bytes.append(char(0x01));  // on-curve, long deltas
  int last = 0;
  // Coordinates are stored as steps from the point before, all x and then all y. The square's x
  // values 100, 100, 600, 600 become 100, 0, 500, 0.
  for (auto [x, y] : points) g.U16(x - std::exchange(last, x));
  last = 0;
  for (auto [x, y] : points) g.U16(y - std::exchange(last, y));
  // The short `loca` form stores offsets halved, so a glyph must have an even length: the
  // triangle's 29 bytes are padded to 30.
  if (g.bytes.size() % 2) g.bytes.append('\0');
  return g.bytes;
}

inline QByteArray NameTable(const QString& family) {
  const std::pair<int, QString> names[] = {
      {1, family}, {2, "Regular"}, {4, family}, {6, QString(family).remove(' ')}};
  FontBytes table;
  FontBytes strings;
  // The strings begin after the 6-byte header and four 12-byte records, at 54; another name
  // changes the count and this offset.
  table.U16(0).U16(4).U16(6 + 12 * 4);
  for (const auto& [id, text] : names) {
    QByteArray utf16;
    for (QChar c : text) utf16.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    // The string's offset is the size of `strings` before this text is added, so the record must
    // be written first. Lengths are in bytes: "Regular" takes 14.
    table.U16(3).U16(1).U16(0x409).U16(id).U16(int(utf16.size())).U16(int(strings.bytes.size()));
    strings.bytes.append(utf16);
  }
  return table.bytes + strings.bytes;
}

inline QByteArray TinySymbolFont(const QString& family) {
  const QByteArray glyphs[] = {QByteArray(),
                               SimpleGlyph({{100, 0}, {100, 700}, {600, 700}, {600, 0}}),
                               SimpleGlyph({{100, 0}, {350, 700}, {600, 0}})};
  FontBytes glyf, loca;
  for (const QByteArray& glyph : glyphs) {
    // Offsets in units of two bytes, here 0, 0, 17 and 32 with the closing one below. Glyph 0
    // starts and ends at the same offset, which marks it as having no outline.
    loca.U16(int(glyf.bytes.size() / 2));
    glyf.bytes.append(glyph);
  }
  loca.U16(int(glyf.bytes.size() / 2));

  FontBytes cmap;  // (3,0), format 4: U+F041-U+F042 -> glyphs 1-2, then the final segment
  cmap.U16(0).U16(1).U16(3).U16(0).U32(12);
  cmap.U16(4).U16(32).U16(0).U16(4).U16(4).U16(1).U16(0);
  cmap.U16(0xF042).U16(0xFFFF).U16(0).U16(0xF041).U16(0xFFFF);
  // The delta is added to the code modulo 65536: 0xF041 + 0x0FC0 wraps to glyph 1 and 0xF042 to
  // glyph 2. The final segment's delta of 1 takes 0xFFFF to glyph 0.
  cmap.U16((1 - 0xF041) & 0xFFFF).U16(1).U16(0).U16(0);

  FontBytes head;
  head.U32(0x00010000).U32(0x00010000).U32(0).U32(0x5F0F3CF5).U16(0x000B).U16(1000);
  head.Zeros(16).U16(0).U16(0).U16(600).U16(700).U16(0).U16(8).U16(2).U16(0).U16(0);
  FontBytes hhea;
  hhea.U32(0x00010000).U16(800).U16(-200 & 0xFFFF).U16(0).U16(700).U16(0).U16(0).U16(600);
  // The closing 3 is the number of advance and bearing pairs in `hmtx`, so the two must change
  // together.
  hhea.U16(1).U16(0).U16(0).Zeros(8).U16(0).U16(3);
  FontBytes hmtx;
  hmtx.U16(500).U16(0).U16(700).U16(100).U16(700).U16(100);
  FontBytes maxp;
  maxp.U32(0x00010000).U16(3).U16(4).U16(1).U16(0).U16(0).U16(2).Zeros(18);
  FontBytes os2;
  os2.U16(0).U16(700).U16(400).U16(5).U16(0).Zeros(16).U16(50).U16(300).U16(0).Zeros(10);
  os2.Zeros(16).bytes.append("NONE");
  // The win descent is a positive distance below the baseline, while the typographic one before it
  // is signed: 200 against -200.
  os2.U16(0x40).U16(0xF041).U16(0xF042).U16(800).U16(-200 & 0xFFFF).U16(0).U16(800).U16(200);
  FontBytes post;
  post.U32(0x00030000).U32(0).U16(-100 & 0xFFFF).U16(50).Zeros(20);

  // The map sorts the tags by byte value, "OS/2" ahead of the lower-case ones, which is the order
  // the table directory needs.
  const std::map<QByteArray, QByteArray> tables = {
      {"OS/2", os2.bytes},         {"cmap", cmap.bytes}, {"glyf", glyf.bytes}, {"head", head.bytes},
      {"hhea", hhea.bytes},        {"hmtx", hmtx.bytes}, {"loca", loca.bytes}, {"maxp", maxp.bytes},
      {"name", NameTable(family)}, {"post", post.bytes}};
  FontBytes font;
  // The search fields follow from ten tables: 8 is the largest power of two within 10, giving 8 *
  // 16 = 128, its logarithm 3, and 160 - 128 = 32 left over. The 128 and 3 hold for 8 to 15
  // tables.
  font.U32(0x00010000).U16(int(tables.size())).U16(128).U16(3).U16(int(tables.size()) * 16 - 128);
  int offset = 12 + 16 * int(tables.size());
  QByteArray body;
  for (const auto& [tag, data] : tables) {
    font.bytes.append(tag);
    // Offsets count from the start of the file, so the first table lies at 12 + 160 = 172. The
    // length is the unpadded one; the padding after it keeps the next table on a four-byte
    // boundary.
    font.U32(0).U32(quint32(offset + body.size())).U32(quint32(data.size()));
    body.append(data);
    while (body.size() % 4) body.append('\0');
  }
  return font.bytes + body;
}

}  // namespace gdi_test
