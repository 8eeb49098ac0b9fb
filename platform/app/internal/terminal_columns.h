// Platform-internal: text laid out for a terminal, where a wide character (Japanese kana and
// kanji, full-width forms) takes two columns and the rest one.
#pragma once

#include <QString>

namespace forms::internal {

// The columns `line` takes on a terminal.
int ColumnsOf(const QString& line);

// `paragraph` broken into lines of at most `columns` columns, each ending in '\n', at the places
// Unicode's line-breaking rules allow (between words, and between most Japanese characters but
// never before a closing mark such as "。"). A word longer than a line stands alone on its line.
QString WrapToColumns(const QString& paragraph, int columns);

}  // namespace forms::internal
