/*
 * Measures text by code point and fills each line greedily with the pieces between Unicode
 * line-break opportunities, using the same width rule throughout.
 */
#include "platform/app/internal/terminal_columns.h"

#include <unicode/uchar.h>

#include <QList>
#include <QTextBoundaryFinder>

namespace forms::internal {

namespace {

int ColumnsOf(char32_t character) {
  const auto width =
      UEastAsianWidth(u_getIntPropertyValue(UChar32(character), UCHAR_EAST_ASIAN_WIDTH));
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

}  // namespace

int ColumnsOf(const QString& line) {
  int columns = 0;
  // UTF-32 keeps a surrogate pair as one character, so it is measured once.
  for (char32_t character : line.toUcs4()) columns += ColumnsOf(character);
  return columns;
}

QString WrapToColumns(const QString& paragraph, int columns) {
  QString wrapped;
  QString line;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
  qsizetype start = 0;
  while (breaks.toNextBoundary() != -1) {
    const QString piece = paragraph.mid(start, breaks.position() - start);
    start = breaks.position();
    // Spaces at the end of a line take no room: they are dropped at the break.
    if (!line.isEmpty() && ColumnsOf(line + piece.trimmed()) > columns) {
      // At 10 columns, "aaaa bbbb" fits with 9; adding "cccc" would make 14, so it starts the next
      // line.
      wrapped += line.trimmed() + QLatin1Char('\n');
      line.clear();
    }
    line += piece;
  }
  // The loop emits a line only when another piece overflows it, so the last one is added here; a
  // blank paragraph gives an empty string.
  if (!line.trimmed().isEmpty()) wrapped += line.trimmed() + QLatin1Char('\n');
  return wrapped;
}

}  // namespace forms::internal
