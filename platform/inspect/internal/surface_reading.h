// Platform-internal: a surface's record read as a reader would: lines top to bottom, the
// glyphs of each left to right, and, where the glyphs stand in aligned columns, a table with
// the labels of its first line and first column as headers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/gdi/internal/glyph_record.h"

namespace forms::internal {

// One thing a reader takes in at once: a printed run ("20"), or a glyph drawn by its code.
struct ReadItem {
  std::vector<size_t> glyphs;  // indexes into SurfaceReading::glyphs, left to right
  gdi::RECT box;
};

struct ReadLine {
  std::vector<ReadItem> items;
  gdi::RECT box;
};

struct ReadTable {
  // Glyph indexes of the labels; empty when the first line and column hold no labels.
  std::vector<std::vector<size_t>> columnHeaders;
  std::vector<std::vector<size_t>> rowHeaders;
  std::vector<std::vector<std::vector<size_t>>> cells;  // [row][column]: glyph indexes
};

struct SurfaceReading {
  std::vector<gdi::internal::DrawnGlyph> glyphs;
  std::vector<ReadLine> lines;
  bool isTable = false;
  ReadTable table;
};

SurfaceReading ReadSurface(std::vector<gdi::internal::DrawnGlyph> glyphs);

// The characters drawn, as UTF-8: tables row by row with cells separated by tabs and rows by
// line feeds, other surfaces line by line.
std::string TextOf(const SurfaceReading& reading);
std::string TextOfGlyphs(const SurfaceReading& reading, const std::vector<size_t>& glyphs);
// "48 E9 6C": the bytes of each glyph (printed text: the code of its character), laid out as
// TextOf lays out the characters.
std::string HexOf(const SurfaceReading& reading);
// Each byte as "&name;" where `names` has one, else as the character it is in code page 1252.
using EntityNames = std::array<std::string, 256>;  // as the surfaces keep them
std::string EntityTextOf(const SurfaceReading& reading, const EntityNames& names);

// The glyph whose box holds the point, or -1.
int GlyphAt(const SurfaceReading& reading, int x, int y);

}  // namespace forms::internal
