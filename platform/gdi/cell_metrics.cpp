#include "platform/gdi/internal/cell_metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gdi::internal {

namespace {

constexpr int kMaxCellHeight = 4096;    // larger requests are drawn at this height
constexpr int kDefaultCellHeight = 16;  // lfHeight 0: the default size
constexpr int kMaxEm = 4 * kMaxCellHeight;

int ClampMagnitude(int64_t value, int limit) {
  return int(std::clamp<int64_t>(value, -limit, limit));
}

struct FaceUnits {
  double perEm = 1000;
  double winAscent = 800;
  double winDescent = 200;
};

FaceUnits UnitsOf(const QRawFont& font, const FaceTables& tables) {
  FaceUnits units;
  if (!font.isValid()) return units;
  units.perEm = std::max(1.0, font.unitsPerEm());
  // Without OS/2 the face's own ascent and descent (at the 64 pixels it was loaded at) stand in.
  units.winAscent = tables.hasWinMetrics ? tables.winAscent : font.ascent() * units.perEm / 64;
  units.winDescent = tables.hasWinMetrics ? tables.winDescent : font.descent() * units.perEm / 64;
  return units;
}

// The cell at a whole em: ascent and descent are each rounded to the nearest pixel, as GDI's
// text metrics come out (Liberation Sans at an em of 16 pixels has 14.48 + 3.39 pixels of
// ascent and descent, and GDI reports 14 + 3 = 17, not the 18 the rounded sum would give). A
// half pixel goes to the ascent and is taken from the descent, so a face whose ascent and
// descent make exactly its em (MS PGothic's 220 + 36 of 256) keeps a cell of the em at every
// size: 27.5 + 4.5 at an em of 32 is 28 + 4.
struct Cell {
  int ascent = 0;
  int descent = 0;
  int Height() const { return ascent + descent; }
};

Cell CellAt(const FaceUnits& units, int em) {
  const double ascent = units.winAscent * em / units.perEm;
  const double descent = units.winDescent * em / units.perEm;
  return {int(std::floor(ascent + 0.5)), int(std::ceil(descent - 0.5))};
}

// GDI scales a TrueType face to a whole number of pixels per em: the hinter works on whole
// pixels, and the fractional em a cell height would give is never used. For a cell height the
// mapper takes "the largest font that does not exceed the requested size": the largest whole
// em whose rounded cell fits. Wine instead rounds the fractional em to the nearest and lets the
// cell pass the height (Liberation Sans asked for a cell of 13 gets 14 there, Liberation Mono a
// cell of 23 an em of 20 where 21 fits); the documented rule is the one followed here, and the
// two agree wherever the nearest em is also the largest that fits (Liberation Sans at a cell of
// 23: 21 either way). The cell grows with the em, so the search starts
// just above the em the height would give unrounded and walks down (rounding moves the cell by a
// pixel at most, so that is a step or two); a face too tall even at one pixel is drawn at one, and
// a broken face whose cell is a sliver of its em is held to kMaxEm.
int EmForCellHeight(const FaceUnits& units, int cellHeight) {
  const double winSum = std::max(1.0, units.winAscent + units.winDescent);
  const double unrounded = std::ceil((cellHeight + 1) * units.perEm / winSum);
  int em = int(std::clamp(unrounded, 1.0, double(kMaxEm)));
  while (em > 1 && CellAt(units, em).Height() > cellHeight) --em;
  return em;
}

// lfHeight > 0 is the cell (win ascent + win descent), < 0 the em; either way the cell is the
// one the whole em gives, so a cell height may come out a pixel or two smaller than asked.
void SetHeight(CellMetrics& m, const FaceUnits& units, LONG lfHeight) {
  const int requested =
      lfHeight == 0 ? kDefaultCellHeight : ClampMagnitude(lfHeight, kMaxCellHeight);
  const int em = requested > 0 ? EmForCellHeight(units, requested) : -requested;
  Cell cell = CellAt(units, em);
  cell.ascent = std::max(cell.ascent, 0);
  cell.descent = std::max(cell.descent, 0);
  if (cell.Height() == 0) cell.ascent = 1;  // a glyph needs a row to stand on
  m.em = em;
  m.ascent = cell.ascent;
  m.descent = cell.descent;
  m.height = cell.Height();
}

void SetWidth(CellMetrics& m, const FaceTables& tables, double toPixels, LONG lfWidth) {
  const double naturalWidth = tables.averageWidth > 0 ? tables.averageWidth * toPixels : m.em / 2;
  const int requestedWidth = std::abs(ClampMagnitude(lfWidth, kMaxCellHeight));
  if (requestedWidth > 0) m.xScale = std::clamp(requestedWidth / naturalWidth, 1.0 / 64, 64.0);
  m.averageWidth = requestedWidth > 0 ? requestedWidth : int(std::lround(naturalWidth));
}

// Underline and strikeout from the face's post and OS/2 records, kept inside the cell. As in
// GDI, the underline's top is the face's underline position below the baseline; without a
// post record the line lies one pixel below the baseline.
void SetLines(CellMetrics& m, const FaceTables& tables, double toPixels) {
  const bool hasUnderline = tables.underlineThickness > 0;
  const int underlineThickness =
      hasUnderline ? std::max(1, int(std::lround(tables.underlineThickness * toPixels))) : 1;
  const long underlineTop =
      m.ascent + (hasUnderline ? std::lround(-tables.underlinePosition * toPixels) : 1L);
  m.underlineThickness = std::min(underlineThickness, m.height);
  m.underlineTop =
      int(std::clamp<long>(underlineTop, 0, long(m.height) - long(m.underlineThickness)));
  const int strikeThickness = std::max(1, int(std::lround(tables.strikeoutSize * toPixels)));
  const double strikePosition =
      tables.strikeoutSize > 0 ? tables.strikeoutPosition * toPixels : m.ascent / 3.0;
  m.strikeoutThickness = std::min(strikeThickness, m.height);
  m.strikeoutTop =
      std::clamp(int(std::lround(m.ascent - strikePosition)), 0, m.height - m.strikeoutThickness);
}

// The real face's vertical measures where the face table knows them, else the file's own.
FaceUnits VerticalUnits(const FaceUnits& file, const fonts::internal::RealMeasures& real) {
  if (!real.Known()) return file;
  return {double(real.unitsPerEm), double(real.ascent), double(real.descent)};
}

}  // namespace

CellMetrics MetricsOf(const QRawFont& font, const FaceTables& tables,
                      const fonts::internal::RealMeasures& real, LONG lfHeight, LONG lfWidth) {
  CellMetrics metrics;
  const FaceUnits units = UnitsOf(font, tables);
  SetHeight(metrics, VerticalUnits(units, real), lfHeight);
  const double toPixels = metrics.em / units.perEm;
  SetWidth(metrics, tables, toPixels, lfWidth);
  SetLines(metrics, tables, toPixels);
  return metrics;
}

}  // namespace gdi::internal
