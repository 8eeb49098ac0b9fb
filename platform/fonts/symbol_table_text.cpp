#include <QByteArray>
#include <QFile>
#include <string>

#include "platform/fonts/internal/symbol_tables.h"

namespace fonts::internal {

// The tables are compiled into the program (a resource is memory, so reading cannot block).
std::string SymbolTableText() {
  QFile file(QStringLiteral(":/codepage-demos/dingbats.tsv"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = file.readAll();
  return std::string(text.constData(), size_t(text.size()));
}

}  // namespace fonts::internal
