#include "platform/app/internal/program_identity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/app/internal/translations.h"

namespace forms::internal {

namespace {

constexpr char kEntryFolder[] = ":/codepage-demos/application";

// The value of KEY= in a desktop entry's text, in `language` (KEY[ja]=) where the entry has it.
QString EntryValue(const QString& entry, const QString& key, const QString& language) {
  const QString plain = key + QLatin1Char('=');
  const QString translated = key + QLatin1Char('[') + language + QStringLiteral("]=");
  QString value;
  for (const QString& line : entry.split(QLatin1Char('\n'))) {
    if (!language.isEmpty() && line.startsWith(translated))
      return line.mid(translated.size()).trimmed();
    if (value.isEmpty() && line.startsWith(plain)) value = line.mid(plain.size()).trimmed();
  }
  return value;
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
  const QString language = TranslationLanguage();
  identity.name = EntryValue(entry, QStringLiteral("Name"), language);
  identity.summary = EntryValue(entry, QStringLiteral("Comment"), language);
  return identity;
}

}  // namespace forms::internal
