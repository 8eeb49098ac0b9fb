// Platform-internal: a surface's record read as a reader would: lines top to bottom, the
// glyphs of each left to right, and, where the glyphs stand in aligned columns, a table with
// the labels of its first line and first column as headers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/gdi/internal/platform_view.h"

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
  // Where the cells lie (surface pixels): column c from columnEdges[c] to columnEdges[c + 1],
  // row r from rowEdges[r] to rowEdges[r + 1]. Empty where the rows are runs of text.
  std::vector<int> columnEdges;
  std::vector<int> rowEdges;
};

struct CellPlace {
  int row = -1;
  int column = -1;
  bool operator==(const CellPlace&) const = default;
};

struct SurfaceReading {
  std::vector<gdi::internal::DrawnGlyph> glyphs;
  std::vector<ReadLine> lines;
  bool isTable = false;
  ReadTable table;
};

SurfaceReading ReadSurface(std::vector<gdi::internal::DrawnGlyph> glyphs);

// The characters drawn, as UTF-8: tables row by row with cells separated by tabs and rows by
// line feeds, other surfaces line by line. Control characters, which show only as boxes, are
// left out.
std::string TextOf(const SurfaceReading& reading);
std::string TextOfGlyphs(const SurfaceReading& reading, const std::vector<size_t>& glyphs);
// TextOf in pieces: each shown character with its glyph, each tab and line feed with -1.
struct TextPiece {
  std::string text;  // UTF-8
  int glyph = -1;
};
std::vector<TextPiece> TextPiecesOf(const SurfaceReading& reading);
// "48 E9 6C": the bytes of each glyph (printed text: the code of its character), laid out as
// TextOf lays out the characters; of a table only its cells, without the labels.
std::string HexOf(const SurfaceReading& reading);
// The characters drawn as HTML: the named reference where HTML has one, else "&#NNN;", for
// every character outside ASCII and for the few ASCII ones HTML reserves. Laid out as TextOf.
std::string HtmlOf(const SurfaceReading& reading);
std::string HtmlOfCharacter(char32_t character);
// Each byte as "&name;" where `names` has one, else as the character it is in code page 1252.
using EntityNames = std::array<std::string, 256>;  // as the surfaces keep them
std::string EntityTextOf(const SurfaceReading& reading, const EntityNames& names);

// The glyph whose box holds the point, else in a table the first glyph of the cell that holds
// it; -1 where there is none.
int GlyphAt(const SurfaceReading& reading, int x, int y);
// The table's cell that holds the point; none outside the cells.
CellPlace CellAt(const SurfaceReading& reading, int x, int y);
// The place of a glyph in the table's cells; none for a label or outside a table.
CellPlace PlaceOfGlyph(const SurfaceReading& reading, size_t glyph);
// A table's labels ("9", "E0"). A table drawn without labels is labelled by the codes of its
// first row and column where those count up by one and sixteen, else by its place ("1").
std::string ColumnLabel(const SurfaceReading& reading, size_t column);
std::string RowLabel(const SurfaceReading& reading, size_t row);
// Whether a character is a control character (C0, DEL or C1), drawn as a box if at all.
bool IsControlCharacter(char32_t character);

}  // namespace forms::internal
