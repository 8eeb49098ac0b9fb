// Every string of ours marked for translation has its translation in every language we ship.
// lupdate reads the sources again as the build knows them, into a copy of the .ts files: a
// string added or changed since the .ts files were last brought up to date comes out
// unfinished, and is named here with the fix.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <string>
#include <vector>

namespace {

struct Message {
  QString context;
  QString source;
  QString translation;
  bool finished = false;
};

std::vector<Message> ReadTs(const QString& path) {
  std::vector<Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return messages;
  }
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("context")) {
      context.clear();
    } else if (name == QLatin1String("name") && context.isEmpty()) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      message = Message{context, {}, {}, false};
    } else if (name == QLatin1String("source")) {
      message.source = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      message.translation = xml.readElementText();
      message.finished = type.isEmpty() && !message.translation.isEmpty();
      if (type != QLatin1String("obsolete") && type != QLatin1String("vanished"))
        messages.push_back(message);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

QStringList TsFiles() {
  return QDir(QStringLiteral(CODEPAGE_TS_DIR)).entryList({QStringLiteral("*.ts")}, QDir::Files);
}

std::string Shown(const Message& message) {
  return "  [" + message.context.toStdString() + "] \"" + message.source.toStdString() + "\"\n";
}

// The .ts files brought up to date with the sources, in the build folder.
QStringList UpdatedCopies() {
  const QDir check(QStringLiteral(CODEPAGE_TRANSLATION_CHECK_DIR));
  QStringList copies;
  for (const QString& name : TsFiles()) {
    const QString copy = check.filePath(name);
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(QDir(QStringLiteral(CODEPAGE_TS_DIR)).filePath(name), copy))
        << copy.toStdString();
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    copies << copy;
  }
  QProcess lupdate;
  lupdate.setProcessChannelMode(QProcess::MergedChannels);
  lupdate.start(
      QStringLiteral(CODEPAGE_LUPDATE),
      QStringList{QStringLiteral("-project"), check.filePath(QStringLiteral("project.json"))} +
          QString::fromLatin1(CODEPAGE_LUPDATE_OPTIONS).split(QLatin1Char(' ')));
  EXPECT_TRUE(lupdate.waitForFinished(60000));
  EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
  return copies;
}

TEST(Translations, EveryMarkedStringIsTranslated) {
  ASSERT_FALSE(TsFiles().isEmpty());
  for (const QString& copy : UpdatedCopies()) {
    const std::vector<Message> messages = ReadTs(copy);
    EXPECT_FALSE(messages.empty()) << copy.toStdString();
    std::string untranslated;
    for (const Message& message : messages) {
      if (!message.finished) untranslated += Shown(message);
    }
    EXPECT_TRUE(untranslated.empty())
        << "strings without a translation in translations/"
        << QFileInfo(copy).fileName().toStdString() << ":\n"
        << untranslated
        << "Run `cmake --build build --target update_translations`, then write each translation "
           "in the .ts file (and drop its type=\"unfinished\").";
  }
}

QSet<QString> Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
  QSet<QString> found;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
    found.insert(match.captured());
  return found;
}

// A translation that drops a %1 loses the value; one that adds a %2 prints it raw.
TEST(Translations, KeepEveryPlaceholderAndTheLineEnd) {
  for (const QString& name : TsFiles()) {
    for (const Message& message : ReadTs(QDir(QStringLiteral(CODEPAGE_TS_DIR)).filePath(name))) {
      if (!message.finished) continue;
      EXPECT_EQ(Placeholders(message.translation), Placeholders(message.source))
          << name.toStdString() << Shown(message);
      EXPECT_EQ(message.translation.endsWith(QLatin1Char('\n')),
                message.source.endsWith(QLatin1Char('\n')))
          << name.toStdString() << Shown(message);
    }
  }
}

}  // namespace
