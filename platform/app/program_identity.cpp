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

// What the compiled-in desktop entry says of the program, read once: a start asks before the
// command line is read and again once the application is made. The folder is listed without a
// name filter, which Qt would make into a regular expression to match.
struct EntryFacts {
  QString id, name, summary;
  bool found = false;
};

EntryFacts ReadEntry() {
  EntryFacts facts;
  const QDir folder(QString::fromLatin1(kEntryFolder));
  for (const QString& fileName : folder.entryList(QDir::Files, QDir::Name)) {
    if (!fileName.endsWith(QStringLiteral(".desktop"))) continue;
    QFile file(folder.filePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) return facts;
    const QString entry = QString::fromUtf8(file.readAll());
    facts.found = true;
    facts.id = QFileInfo(fileName).completeBaseName();
    const QString language = TranslationLanguage();
    facts.name = EntryValue(entry, QStringLiteral("Name"), language);
    facts.summary = EntryValue(entry, QStringLiteral("Comment"), language);
    return facts;
  }
  return facts;
}

}  // namespace

ProgramIdentity IdentityOf(const char* argv0) {
  static const EntryFacts entry = ReadEntry();
  ProgramIdentity identity;
  identity.command = QFileInfo(QString::fromLocal8Bit(argv0 ? argv0 : "")).fileName();
  identity.id = entry.found ? entry.id : identity.command;
  identity.name = entry.name;
  identity.summary = entry.summary;
  return identity;
}

}  // namespace forms::internal
