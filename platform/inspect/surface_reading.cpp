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
constexpr double kAlignedShare = 0.9;

int CentreX(const gdi::RECT& box) { return (box.left + box.right) / 2; }
int CentreY(const gdi::RECT& box) { return (box.top + box.bottom) / 2; }

gdi::RECT Union(const gdi::RECT& a, const gdi::RECT& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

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
      const bool continuesRun = !line.items.empty() && glyph.way == TextWay::kSystemCodePage &&
                                glyphs[line.items.back().glyphs.back()].way == glyph.way &&
                                glyphs[line.items.back().glyphs.back()].run == glyph.run;
      if (!continuesRun) line.items.push_back({{}, glyph.box});
      line.items.back().glyphs.push_back(index);
      line.items.back().box = Union(line.items.back().box, glyph.box);
    }
    line.box = line.items.front().box;
    for (const ReadItem& item : line.items) line.box = Union(line.box, item.box);
    lines.push_back(std::move(line));
  }
  return lines;
}

// The column whose centre lies nearest, if within `tolerance`; else -1.
int ColumnOf(const std::vector<int>& centres, int x, int tolerance) {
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

std::string CharactersOf(const std::vector<DrawnGlyph>& glyphs,
                         const std::vector<size_t>& indexes) {
  std::string text;
  for (size_t index : indexes) {
    const DrawnGlyph& glyph = glyphs[index];
    if (!glyph.drewNothing && glyph.drawn != 0) codepage::AppendUtf8(text, glyph.drawn);
  }
  return text;
}

// Rows drawn as runs of glyphs of their own widths do not align, but a table of runs that are
// all as long is still a table: its columns are the places in the runs.
bool RowsOfEqualLength(const std::vector<ReadLine>& lines, ReadTable& table) {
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

bool BuildTable(const std::vector<ReadLine>& lines, ReadTable& table) {
  if (lines.size() < kTableLines) return false;
  const auto widest = std::max_element(
      lines.begin(), lines.end(),
      [](const auto& a, const auto& b) { return a.items.size() < b.items.size(); });
  if (widest->items.size() < kTableColumns) return false;
  std::vector<int> centres;
  for (const ReadItem& item : widest->items) centres.push_back(CentreX(item.box));
  int spacing = INT32_MAX;
  for (size_t c = 1; c < centres.size(); ++c)
    spacing = std::min(spacing, centres[c] - centres[c - 1]);
  if (spacing <= 1) return false;
  const int tolerance = spacing / 2;
  size_t items = 0, aligned = 0;
  for (const ReadLine& line : lines) {
    for (const ReadItem& item : line.items) {
      ++items;
      if (ColumnOf(centres, CentreX(item.box), tolerance) >= 0) ++aligned;
    }
  }
  if (double(aligned) < kAlignedShare * double(items)) return RowsOfEqualLength(lines, table);

  auto columnsOf = [&](const ReadLine& line) {
    std::vector<std::vector<size_t>> cells(centres.size());
    for (const ReadItem& item : line.items) {
      const int column = ColumnOf(centres, CentreX(item.box), tolerance);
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
  for (size_t l = labelled ? 1 : 0; l < lines.size(); ++l) {
    std::vector<std::vector<size_t>> cells = columnsOf(lines[l]);
    if (labelled) table.rowHeaders.push_back(cells[0]);
    table.cells.emplace_back(cells.begin() + std::ptrdiff_t(firstColumn), cells.end());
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

// Lays out the surface: each cell (a table) or each line (other surfaces) rendered by `cell`.
std::string LaidOut(const SurfaceReading& reading,
                    const std::function<std::string(const std::vector<size_t>&)>& cell) {
  std::vector<std::string> rows;
  if (reading.isTable) {
    const ReadTable& table = reading.table;
    const bool labelled = !table.columnHeaders.empty();
    if (labelled) {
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
  for (const ReadLine& line : reading.lines) {
    std::vector<size_t> glyphs;
    for (const ReadItem& item : line.items)
      glyphs.insert(glyphs.end(), item.glyphs.begin(), item.glyphs.end());
    rows.push_back(cell(glyphs));
  }
  return Joined(rows, "\n");
}

std::string HexOfGlyphs(const SurfaceReading& reading, const std::vector<size_t>& glyphs) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (size_t index : glyphs) {
    const DrawnGlyph& glyph = reading.glyphs[index];
    if (glyph.drewNothing) continue;
    for (char byte : BytesOf(glyph)) {
      if (!text.empty()) text += ' ';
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
  const int codePage = glyph.way == TextWay::kSystemCodePage
                           ? glyph.codePage
                           : codepage::CodePageForCharset(glyph.charset);
  return codePage == 1252;
}

}  // namespace

SurfaceReading ReadSurface(std::vector<DrawnGlyph> glyphs) {
  SurfaceReading reading;
  reading.glyphs = std::move(glyphs);
  reading.lines = LinesOf(reading.glyphs);
  reading.isTable = BuildTable(reading.lines, reading.table);
  if (!reading.isTable) reading.table = {};
  return reading;
}

std::string TextOfGlyphs(const SurfaceReading& reading, const std::vector<size_t>& glyphs) {
  return CharactersOf(reading.glyphs, glyphs);
}

std::string TextOf(const SurfaceReading& reading) {
  return LaidOut(reading,
                 [&](const std::vector<size_t>& glyphs) { return TextOfGlyphs(reading, glyphs); });
}

std::string HexOf(const SurfaceReading& reading) {
  return LaidOut(reading,
                 [&](const std::vector<size_t>& glyphs) { return HexOfGlyphs(reading, glyphs); });
}

std::string EntityTextOf(const SurfaceReading& reading, const EntityNames& names) {
  return LaidOut(reading, [&](const std::vector<size_t>& glyphs) {
    std::string text;
    for (size_t index : glyphs) {
      const DrawnGlyph& glyph = reading.glyphs[index];
      if (glyph.drewNothing) continue;
      if (!HasWesternBytes(glyph)) {
        codepage::AppendUtf8(text,
                             glyph.way == TextWay::kSystemCodePage ? glyph.printed : glyph.drawn);
        continue;
      }
      for (char byte : BytesOf(glyph)) {
        const uint8_t code = uint8_t(byte);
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
  for (size_t i = reading.glyphs.size(); i-- > 0;) {
    const gdi::RECT& box = reading.glyphs[i].box;
    if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) return int(i);
  }
  return -1;
}

}  // namespace forms::internal
