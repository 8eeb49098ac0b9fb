#include "platform/app/internal/program_identity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace forms::internal {

namespace {

constexpr char kEntryFolder[] = ":/codepage-demos/application";

// The untranslated value of KEY= in a desktop entry's text.
QString EntryValue(const QString& entry, const QString& key) {
  const QString prefix = key + QLatin1Char('=');
  for (const QString& line : entry.split(QLatin1Char('\n'))) {
    if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed();
  }
  return {};
}

}  // namespace

ProgramIdentity IdentityOf(const char* argv0) {
  ProgramIdentity identity;
  identity.command = QFileInfo(QString::fromLocal8Bit(argv0 ? argv0 : "")).fileName();
  identity.id = identity.command;
  const QDir folder(QString::fromLatin1(kEntryFolder));
  const QStringList entries = folder.entryList({QStringLiteral("*.desktop")}, QDir::Files);
  if (entries.isEmpty()) return identity;
  QFile file(folder.filePath(entries.first()));
  if (!file.open(QIODevice::ReadOnly)) return identity;
  const QString entry = QString::fromUtf8(file.readAll());
  identity.id = QFileInfo(entries.first()).completeBaseName();
  identity.name = EntryValue(entry, QStringLiteral("Name"));
  identity.summary = EntryValue(entry, QStringLiteral("Comment"));
  return identity;
}

}  // namespace forms::internal
