/*
 * Groups drawn glyphs into lines, recognises a table where those lines align, and renders the
 * result as plain text, hex, HTML or entity text. ReadSurface builds the reading that the other
 * functions take: LinesOf sorts the glyphs into lines, then BuildTable tries to fit them to
 * columns. Lines, cells and headers hold indexes into the reading's glyph list, so that list must
 * not be reordered afterwards. The string renderers share LaidOut, which places tabs and newlines
 * and leaves each cell to a callback. The point lookups use the glyph boxes first and the table's
 * edges second.
 */
#include "platform/inspect/internal/surface_reading.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numeric>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/inspect/internal/glyph_description.h"

namespace forms::internal {

namespace {

using gdi::internal::DrawnGlyph;
using gdi::internal::TextWay;

// A table has at least this many lines and this many columns in its widest line.
constexpr size_t kTableLines = 4;
constexpr size_t kTableColumns = 8;
// Share of all items that must lie near a column of the widest line: of 50 items, 46 are enough
// and 44 are not.
constexpr double kAlignedShare = 0.9;

int CentreX(const gdi::RECT& box) { return (box.left + box.right) / 2; }
int CentreY(const gdi::RECT& box) { return (box.top + box.bottom) / 2; }

gdi::RECT Union(const gdi::RECT& a, const gdi::RECT& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// Sorts by vertical centre, cuts the sequence into lines, then orders each line by left edge. Both
// sorts are stable, so glyphs at equal positions keep their order in the list.
std::vector<ReadLine> LinesOf(const std::vector<DrawnGlyph>& glyphs) {
  std::vector<size_t> order(glyphs.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return CentreY(glyphs[a].box) < CentreY(glyphs[b].box);
  });
  std::vector<std::vector<size_t>> grouped;
  gdi::RECT band{};
  for (size_t index : order) {
    const int y = CentreY(glyphs[index].box);
    // The band is the box of the line's first glyph and does not grow as others join. With a band
    // from 0 to 16, a centre at 15 joins the line and one at 16 starts the next.
    if (grouped.empty() || y >= band.bottom || y < band.top) {
      grouped.emplace_back();
      band = glyphs[index].box;
    }
    grouped.back().push_back(index);
  }
  std::vector<ReadLine> lines;
  for (std::vector<size_t>& members : grouped) {
    std::stable_sort(members.begin(), members.end(),
                     [&](size_t a, size_t b) { return glyphs[a].box.left < glyphs[b].box.left; });
    ReadLine line;
    for (size_t index : members) {
      const DrawnGlyph& glyph = glyphs[index];
      // Neighbouring glyphs of one system code page run form a single item; a glyph drawn any
      // other way is an item of its own. BuildTable counts items, so this decides what can become
      // a column.
      const bool continuesRun = !line.items.empty() && glyph.way == TextWay::kSystemCodePage &&
                                glyphs[line.items.back().glyphs.back()].way == glyph.way &&
                                glyphs[line.items.back().glyphs.back()].run == glyph.run;
      // The item starts with the glyph's own box, because a union with an empty box would stretch
      // it to the origin.
      if (!continuesRun) line.items.push_back({{}, glyph.box});
      line.items.back().glyphs.push_back(index);
      line.items.back().box = Union(line.items.back().box, glyph.box);
    }
    // A group is created together with its first glyph, so there is a front item to start from.
    line.box = line.items.front().box;
    for (const ReadItem& item : line.items) line.box = Union(line.box, item.box);
    lines.push_back(std::move(line));
  }
  return lines;
}

// The column whose centre lies nearest, if within `tolerance`; else -1.
int ColumnOf(const std::vector<int>& centres, int x, int tolerance) {
  // Starting at tolerance + 1 lets a distance equal to the tolerance count. With centres 10 and 20
  // and tolerance 5, x = 15 is equally far from both and takes column 0, since only a smaller
  // distance replaces the best; x = 26 gives -1.
  int best = -1, bestDistance = tolerance + 1;
  for (size_t c = 0; c < centres.size(); ++c) {
    const int distance = std::abs(centres[c] - x);
    if (distance < bestDistance) {
      best = int(c);
      bestDistance = distance;
    }
  }
  return best;
}

// The character a glyph shows, or 0 where it shows none (nothing drawn, a control's box).
char32_t ShownCharacter(const DrawnGlyph& glyph) {
  if (glyph.drewNothing || IsControlCharacter(glyph.drawn)) return 0;
  return glyph.drawn;
}

// Glyphs that show nothing add nothing, so the text may be shorter than the index list, or empty.
std::string CharactersOf(const std::vector<DrawnGlyph>& glyphs,
                         const std::vector<size_t>& indexes) {
  std::string text;
  for (size_t index : indexes) {
    if (const char32_t shown = ShownCharacter(glyphs[index])) codepage::AppendUtf8(text, shown);
  }
  return text;
}

// Text is drawn from its pen at the top left: a cell reaches from its own left (top) edge to the
// next one's, and the last as far as the others.
std::vector<int> EdgesFrom(const std::vector<int>& starts, int lastEnd) {
  std::vector<int> edges = starts;
  if (edges.empty()) return edges;
  const size_t n = starts.size();
  // Gives one edge more than there are starts. Starts 0, 20, 40 with lastEnd 52 give 0, 20, 40,
  // 60, as the last cell repeats the previous width; a lastEnd of 70 would win over 60. A single
  // start has no width to repeat and uses lastEnd.
  edges.push_back(n > 1 ? std::max(lastEnd, starts[n - 1] + (starts[n - 1] - starts[n - 2]))
                        : lastEnd);
  return edges;
}

// Rows drawn as runs of glyphs of their own widths do not align, but a table of runs that are
// all as long is still a table: its columns are the places in the runs.
bool RowsOfEqualLength(const std::vector<ReadLine>& lines, ReadTable& table) {
  // Needs at least one line. All lengths are checked before any cell is written, so a false result
  // leaves the table untouched. On success there are no headers and no edges, so CellAt finds no
  // place in such a table.
  const size_t columns = lines.front().items.size();
  for (const ReadLine& line : lines) {
    if (line.items.size() != columns) return false;
  }
  for (const ReadLine& line : lines) {
    table.cells.emplace_back();
    for (const ReadItem& item : line.items) table.cells.back().push_back(item.glyphs);
  }
  return true;
}

// Takes the widest line as the pattern for the columns and fits the other lines to it. Each false
// result comes before anything is written to the table.
bool BuildTable(const std::vector<ReadLine>& lines, ReadTable& table) {
  if (lines.size() < kTableLines) return false;
  // Among lines of equal width the topmost is taken.
  const auto widest = std::max_element(
      lines.begin(), lines.end(),
      [](const auto& a, const auto& b) { return a.items.size() < b.items.size(); });
  if (widest->items.size() < kTableColumns) return false;
  std::vector<int> centres;
  for (const ReadItem& item : widest->items) centres.push_back(CentreX(item.box));
  // The narrowest gap decides how far an item may stray. Items are ordered by left edge, not
  // centre, so overlapping boxes can give a zero or negative gap, which is refused below.
  int spacing = INT32_MAX;
  for (size_t c = 1; c < centres.size(); ++c)
    spacing = std::min(spacing, centres[c] - centres[c - 1]);
  if (spacing <= 1) return false;
  // Centres 10, 30 and 45 have a smallest gap of 15 and so a tolerance of 7.
  const int tolerance = spacing / 2;
  size_t items = 0, aligned = 0;
  for (const ReadLine& line : lines) {
    for (const ReadItem& item : line.items) {
      ++items;
      if (ColumnOf(centres, CentreX(item.box), tolerance) >= 0) ++aligned;
    }
  }
  if (double(aligned) < kAlignedShare * double(items)) return RowsOfEqualLength(lines, table);

  // Returns one entry per column, empty where the line has no item there. Items that fall in the
  // same column are joined from left to right.
  auto columnsOf = [&](const ReadLine& line) {
    std::vector<std::vector<size_t>> cells(centres.size());
    for (const ReadItem& item : line.items) {
      const int column = ColumnOf(centres, CentreX(item.box), tolerance);
      // Up to a tenth of the items may fit no column. They are left out of the cells but stay in
      // the lines and the glyph list.
      if (column < 0) continue;
      auto& cell = cells[size_t(column)];
      cell.insert(cell.end(), item.glyphs.begin(), item.glyphs.end());
    }
    return cells;
  };
  const std::vector<std::vector<size_t>> first = columnsOf(lines.front());
  // Labels: a first line that leaves the first column free heads the columns, and the first
  // column then heads the rows.
  const bool labelled = first[0].empty() && lines.front().items.size() + 1 == centres.size();
  const size_t firstColumn = labelled ? 1 : 0;
  if (labelled) {
    for (size_t c = 1; c < centres.size(); ++c) table.columnHeaders.push_back(first[c]);
  }
  std::vector<int> rowTops;
  // The heading line is skipped here, so the row edges begin at the first data row.
  for (size_t l = labelled ? 1 : 0; l < lines.size(); ++l) {
    std::vector<std::vector<size_t>> cells = columnsOf(lines[l]);
    // Row headers and cell rows are added in step; LaidOut and TextPiecesOf index both with the
    // same row number.
    if (labelled) table.rowHeaders.push_back(cells[0]);
    table.cells.emplace_back(cells.begin() + std::ptrdiff_t(firstColumn), cells.end());
    rowTops.push_back(lines[l].box.top);
  }
  std::vector<int> columnLefts;
  for (size_t c = firstColumn; c < widest->items.size(); ++c)
    columnLefts.push_back(widest->items[c].box.left);
  // At least three data rows remain after a heading line, so there is a front row.
  if (columnLefts.size() == table.cells.front().size()) {
    table.columnEdges = EdgesFrom(columnLefts, widest->box.right);
    table.rowEdges = EdgesFrom(rowTops, lines.back().box.bottom);
  }
  return true;
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += separator;
    text += parts[i];
  }
  return text;
}

// Says whether LaidOut writes a table's own headers; it makes no difference to a surface that is
// not a table.
enum class Labels { kWith, kWithout };

// Lays out the surface: each cell (a table) or each line (other surfaces) rendered by `cell`.
std::string LaidOut(const SurfaceReading& reading,
                    const std::function<std::string(const std::vector<size_t>&)>& cell,
                    Labels labels = Labels::kWith) {
  std::vector<std::string> rows;
  if (reading.isTable) {
    const ReadTable& table = reading.table;
    const bool labelled = !table.columnHeaders.empty() && labels == Labels::kWith;
    if (labelled) {
      // The empty first entry stands above the row labels and keeps each header over its column.
      std::vector<std::string> headers{""};
      for (const auto& glyphs : table.columnHeaders) headers.push_back(cell(glyphs));
      rows.push_back(Joined(headers, "\t"));
    }
    for (size_t r = 0; r < table.cells.size(); ++r) {
      std::vector<std::string> cells;
      if (labelled) cells.push_back(cell(table.rowHeaders[r]));
      for (const auto& glyphs : table.cells[r]) cells.push_back(cell(glyphs));
      rows.push_back(Joined(cells, "\t"));
    }
    return Joined(rows, "\n");
  }
  // The items of a line go to the callback as one list, so no separator appears between runs.
  for (const ReadLine& line : reading.lines) {
    std::vector<size_t> glyphs;
    for (const ReadItem& item : line.items)
      glyphs.insert(glyphs.end(), item.glyphs.begin(), item.glyphs.end());
    rows.push_back(cell(glyphs));
  }
  return Joined(rows, "\n");
}

// Bytes are separated by spaces both within and between glyphs: a glyph of bytes 0x83 0x4A
// followed by one of 0x41 gives "83 4A 41".
std::string HexOfGlyphs(const SurfaceReading& reading, const std::vector<size_t>& glyphs) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (size_t index : glyphs) {
    const DrawnGlyph& glyph = reading.glyphs[index];
    if (glyph.drewNothing) continue;
    for (char byte : BytesOf(glyph)) {
      if (!text.empty()) text += ' ';
      // The cast comes before the shift because char may be signed, and a byte such as 0xE9 would
      // then index before the digits.
      text += kDigits[uint8_t(byte) >> 4];
      text += kDigits[uint8_t(byte) & 0xF];
    }
  }
  return text;
}

// The entity names are those of code page 1252's bytes: they name a glyph's bytes only where
// those are 1252 codes (or symbol codes, which the names also spell), not the codes of
// another system code page or of a double-byte character set.
bool HasWesternBytes(const DrawnGlyph& glyph) {
  if (glyph.symbolFace) return true;
  // Text drawn through the system code page carries that page with it; for other text the page
  // follows from the font's character set.
  const int codePage = glyph.way == TextWay::kSystemCodePage
                           ? glyph.codePage
                           : codepage::CodePageForCharset(glyph.charset);
  return codePage == 1252;
}

struct HtmlName {
  char32_t character;
  const char* name;
};

// Entries must ascend by character, because HtmlNameOf searches them by bisection.
constexpr HtmlName kHtmlNames[] = {
#include "platform/inspect/data/html_names.inc"
};

const char* HtmlNameOf(char32_t character) {
  const auto* found = std::lower_bound(
      std::begin(kHtmlNames), std::end(kHtmlNames), character,
      [](const HtmlName& entry, char32_t wanted) { return entry.character < wanted; });
  // The search stops at the first entry not below the character, which may be a later one, so
  // equality is checked too.
  return found != std::end(kHtmlNames) && found->character == character ? found->name : nullptr;
}

// The code of a cell's glyph where it is one byte, else -1.
int SingleCodeOf(const SurfaceReading& reading, size_t row, size_t column) {
  const ReadTable& table = reading.table;
  // Positions outside the table and empty cells give -1, so callers need not check them first.
  if (row >= table.cells.size() || column >= table.cells[row].size() ||
      table.cells[row][column].empty())
    return -1;
  const std::string bytes = BytesOf(reading.glyphs[table.cells[row][column].front()]);
  return bytes.size() == 1 ? int(uint8_t(bytes[0])) : -1;
}

// A table without labels whose codes count up along its rows by one and down its columns by
// sixteen is labelled by them, as the labelled grids are.
bool CountsInCodes(const SurfaceReading& reading) {
  const ReadTable& table = reading.table;
  const int first = SingleCodeOf(reading, 0, 0);
  if (first < 0 || table.cells.empty()) return false;
  // Only the first row and the first column are compared, not the cells inside. Starting at 0x20,
  // the row must read 20, 21, 22 and the column 20, 30, 40. More than sixteen columns are refused,
  // as one hex digit could not tell them apart.
  for (size_t c = 0; c < table.cells[0].size(); ++c) {
    if (SingleCodeOf(reading, 0, c) != first + int(c) || c >= 16) return false;
  }
  for (size_t r = 0; r < table.cells.size(); ++r) {
    if (SingleCodeOf(reading, r, 0) != first + 16 * int(r)) return false;
  }
  return true;
}

// Writes exactly the given number of digits, high digit first, with leading zeros; higher bits are
// dropped. The value 0x5 with two digits gives "05".
std::string HexDigits(int value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
    text += kDigits[(value >> shift) & 0xF];
  return text;
}

}  // namespace

// Zero counts as a control, so ShownCharacter can return 0 for "nothing shown" without hiding a
// real character.
bool IsControlCharacter(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

std::string HtmlOfCharacter(char32_t character) {
  // The name is looked up before the ASCII test, so an ASCII character that has a name is written
  // as its entity. A character above ASCII without one becomes a decimal reference: U+3042 would
  // be "&#12354;".
  if (const char* name = HtmlNameOf(character)) return std::string("&") + name + ";";
  if (character < 0x80) return std::string(1, char(character));
  return "&#" + std::to_string(uint32_t(character)) + ";";
}

std::string HtmlOf(const SurfaceReading& reading) {
  // Only the characters are converted; the tabs and newlines between cells stay as they are.
  return LaidOut(reading, [&](const std::vector<size_t>& glyphs) {
    std::string text;
    for (size_t index : glyphs) {
      if (const char32_t shown = ShownCharacter(reading.glyphs[index]))
        text += HtmlOfCharacter(shown);
    }
    return text;
  });
}

CellPlace CellAt(const SurfaceReading& reading, int x, int y) {
  const ReadTable& table = reading.table;
  // Tables accepted by equal row length have no edges, so no point can be placed in them.
  if (!reading.isTable || table.columnEdges.size() < 2 || table.rowEdges.size() < 2) return {};
  // Each cell includes its left or top edge and excludes the other. With edges 0, 20, 40, 60,
  // position 20 lies in cell 1 and position 60 outside.
  const auto within = [](const std::vector<int>& edges, int at) {
    if (at < edges.front() || at >= edges.back()) return -1;
    return int(std::upper_bound(edges.begin(), edges.end(), at) - edges.begin()) - 1;
  };
  const int row = within(table.rowEdges, y), column = within(table.columnEdges, x);
  if (row < 0 || column < 0 || size_t(row) >= table.cells.size() ||
      size_t(column) >= table.cells[size_t(row)].size())
    return {};
  return {row, column};
}

// Searches the data cells only, so a glyph of a header, or one that fitted no column, gets the
// default place.
CellPlace PlaceOfGlyph(const SurfaceReading& reading, size_t glyph) {
  if (!reading.isTable) return {};
  const auto& cells = reading.table.cells;
  for (size_t r = 0; r < cells.size(); ++r) {
    for (size_t c = 0; c < cells[r].size(); ++c) {
      const auto& members = cells[r][c];
      if (std::find(members.begin(), members.end(), glyph) != members.end())
        return {int(r), int(c)};
    }
  }
  return {};
}

// Drawn headers come first, then the low hex digit of the codes, then numbers from 1. In a grid
// starting at 0x20, column 10 holds 0x2A and is labelled "A".
std::string ColumnLabel(const SurfaceReading& reading, size_t column) {
  const ReadTable& table = reading.table;
  if (column < table.columnHeaders.size())
    return TextOfGlyphs(reading, table.columnHeaders[column]);
  if (CountsInCodes(reading)) return HexDigits(SingleCodeOf(reading, 0, column) & 0xF, 1);
  return std::to_string(column + 1);
}

std::string RowLabel(const SurfaceReading& reading, size_t row) {
  const ReadTable& table = reading.table;
  if (row < table.rowHeaders.size()) return TextOfGlyphs(reading, table.rowHeaders[row]);
  // Keeps the high digit and writes a zero after it, so the row starting at 0x30 is labelled "30".
  if (CountsInCodes(reading)) return HexDigits(SingleCodeOf(reading, row, 0) & 0xF0, 2);
  return std::to_string(row + 1);
}

SurfaceReading ReadSurface(std::vector<DrawnGlyph> glyphs) {
  SurfaceReading reading;
  reading.glyphs = std::move(glyphs);
  reading.lines = LinesOf(reading.glyphs);
  reading.isTable = BuildTable(reading.lines, reading.table);
  // ColumnLabel and RowLabel read the table without asking isTable, so a reading that is no table
  // must hold an empty one.
  if (!reading.isTable) reading.table = {};
  return reading;
}

std::string TextOfGlyphs(const SurfaceReading& reading, const std::vector<size_t>& glyphs) {
  return CharactersOf(reading.glyphs, glyphs);
}

// The pieces joined together give the same string as TextOf, so a change to the layout here or in
// LaidOut must be made in both. Each shown glyph is a piece with its index; separators carry -1.
std::vector<TextPiece> TextPiecesOf(const SurfaceReading& reading) {
  std::vector<TextPiece> pieces;
  const auto glyphs = [&](const std::vector<size_t>& indexes) {
    for (size_t index : indexes) {
      if (const char32_t shown = ShownCharacter(reading.glyphs[index])) {
        TextPiece piece{{}, int(index)};
        codepage::AppendUtf8(piece.text, shown);
        pieces.push_back(std::move(piece));
      }
    }
  };
  const auto separator = [&](const char* text) { pieces.push_back({text, -1}); };
  if (reading.isTable) {
    const ReadTable& table = reading.table;
    const bool labelled = !table.columnHeaders.empty();
    if (labelled) {
      for (const auto& header : table.columnHeaders) {
        separator("\t");
        glyphs(header);
      }
    }
    for (size_t r = 0; r < table.cells.size(); ++r) {
      if (r > 0 || labelled) separator("\n");
      if (labelled) glyphs(table.rowHeaders[r]);
      for (size_t c = 0; c < table.cells[r].size(); ++c) {
        if (c > 0 || labelled) separator("\t");
        glyphs(table.cells[r][c]);
      }
    }
    return pieces;
  }
  for (size_t l = 0; l < reading.lines.size(); ++l) {
    if (l > 0) separator("\n");
    for (const ReadItem& item : reading.lines[l].items) glyphs(item.glyphs);
  }
  return pieces;
}

std::string TextOf(const SurfaceReading& reading) {
  return LaidOut(reading,
                 [&](const std::vector<size_t>& glyphs) { return TextOfGlyphs(reading, glyphs); });
}

// Labels are left out, since their bytes would look like codes of the table.
std::string HexOf(const SurfaceReading& reading) {
  return LaidOut(
      reading, [&](const std::vector<size_t>& glyphs) { return HexOfGlyphs(reading, glyphs); },
      Labels::kWithout);
}

std::string EntityTextOf(const SurfaceReading& reading, const EntityNames& names) {
  return LaidOut(reading, [&](const std::vector<size_t>& glyphs) {
    std::string text;
    for (size_t index : glyphs) {
      const DrawnGlyph& glyph = reading.glyphs[index];
      if (glyph.drewNothing) continue;
      // A glyph whose bytes are not 1252 codes is written as its character: the printed one for
      // the system code page, otherwise the drawn one.
      if (!HasWesternBytes(glyph)) {
        codepage::AppendUtf8(text,
                             glyph.way == TextWay::kSystemCodePage ? glyph.printed : glyph.drawn);
        continue;
      }
      for (char byte : BytesOf(glyph)) {
        const uint8_t code = uint8_t(byte);
        // The table is indexed by the byte itself: with "eacute" at 0xE9, that byte becomes
        // "&eacute;". A byte with an empty name is decoded through 1252 instead, even for a symbol
        // face.
        if (!names[code].empty()) {
          text += "&" + names[code] + ";";
        } else {
          text += codepage::Utf32ToUtf8(codepage::BytesToUnicode(1252, &code, 1));
        }
      }
    }
    return text;
  });
}

int GlyphAt(const SurfaceReading& reading, int x, int y) {
  // Runs backwards so that where boxes overlap the glyph later in the list wins. The test comes
  // before the decrement, so the unsigned index never wraps inside the loop.
  for (size_t i = reading.glyphs.size(); i-- > 0;) {
    const gdi::RECT& box = reading.glyphs[i].box;
    if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) return int(i);
  }
  // A point beside the glyph but still within its cell gives the cell's first glyph; an empty cell
  // gives -1.
  const CellPlace place = CellAt(reading, x, y);
  if (place.row < 0) return -1;
  const auto& members = reading.table.cells[size_t(place.row)][size_t(place.column)];
  return members.empty() ? -1 : int(members.front());
}

}  // namespace forms::internal
