// charsetgrid's grid as its glyph record holds it, written to a file by the Linux build and by
// the Windows build under Wine, so that the two can be held against each other: each cell's
// byte, the character drawn and its box.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gdi/internal/glyph_record.h"

namespace test_support {

// One line per glyph drawn through a font's character set: byte, character, left, top, right,
// bottom, all but the byte in decimal ("E9 233 240 61 253 84").
inline std::vector<std::string> CellLines(const std::vector<gdi::internal::DrawnGlyph>& glyphs) {
  std::vector<std::string> lines;
  for (const gdi::internal::DrawnGlyph& glyph : glyphs) {
    if (glyph.way != gdi::internal::TextWay::kCharset || glyph.bytes.size() != 1) continue;
    char line[96];
    std::snprintf(line, sizeof line, "%02X %u %d %d %d %d",
                  unsigned(static_cast<unsigned char>(glyph.bytes[0])), unsigned(glyph.drawn),
                  int(glyph.box.left), int(glyph.box.top), int(glyph.box.right),
                  int(glyph.box.bottom));
    lines.emplace_back(line);
  }
  return lines;
}

inline bool WriteCellLines(const std::vector<std::string>& lines, const std::string& path) {
  std::ofstream out(path);
  for (const std::string& line : lines) out << line << '\n';
  return bool(out);
}

}  // namespace test_support
