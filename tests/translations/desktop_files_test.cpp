// What the desktop and the software centres show of each program is in Japanese too: the
// desktop entry's name, comment and keywords, and the AppStream name, summary and description.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <string>

namespace {

// The one range runs from the kana to the end of the common ideographs; Japanese punctuation lies
// below it and does not count by itself.
bool HasJapanese(const QString& text) {
  for (QChar c : text) {
    if (c.unicode() >= 0x3040 && c.unicode() <= 0x9FFF) return true;
  }
  return false;
}

QStringList Programs() {
  return QString::fromLatin1(CODEPAGE_PROGRAMS).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString PackagingFile(const QString& program, const char* suffix) {
  // The two-argument arg fills %1 with the prefix and its dot and %2 with the program, so for
  // bytelab %1%2.desktop becomes the prefix followed by .bytelab.desktop.
  return QStringLiteral(CODEPAGE_PACKAGING_DIR "/") +
         QString::fromLatin1(suffix).arg(QStringLiteral(CODEPAGE_APP_ID_PREFIX "."), program);
}

TEST(DesktopFiles, EveryEntryNamesAndDescribesItselfInJapanese) {
  // An empty program list stops here, where the loop would otherwise pass without opening a file.
  ASSERT_EQ(Programs().size(), 5);
  for (const QString& program : Programs()) {
    QFile file(PackagingFile(program, "%1%2.desktop"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::map<QString, QString> keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
      keys[line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1);
    for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
      const QString japanese = QString::fromLatin1(key) + QStringLiteral("[ja]");
      if (keys.count(QString::fromLatin1(key)) == 0) continue;
      // A missing [ja] key makes operator[] add an empty string, which holds no Japanese and so
      // fails.
      EXPECT_TRUE(HasJapanese(keys[japanese])) << program.toStdString() << ": " << key;
    }
  }
}

TEST(DesktopFiles, EveryMetainfoCarriesJapanese) {
  for (const QString& program : Programs()) {
    QFile file(PackagingFile(program, "metainfo/%1%2.metainfo.xml.in"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    std::map<std::string, int> english, japanese;
    bool inDescription = false;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isEndElement() && xml.name() == QLatin1String("description")) inDescription = false;
      if (!xml.isStartElement()) continue;
      const std::string name = xml.name().toString().toStdString();
      if (name == "description") inDescription = true;
      const bool counted = name == "name" || name == "summary" || (name == "p" && inDescription);
      // A counted element without xml:lang is the original text; one with it goes on to the
      // language check below.
      if (!counted || xml.attributes().hasAttribute(QLatin1String("xml:lang")) == false) {
        if (counted) ++english[name];
        continue;
      }
      const QString language = xml.attributes().value(QLatin1String("xml:lang")).toString();
      // Reads up to the end tag; a child element inside would raise an XML error, which the check
      // after the loop reports.
      const QString text = xml.readElementText();
      if (language == QLatin1String("ja") && HasJapanese(text)) ++japanese[name];
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(english.size(), 3u) << program.toStdString();
    // Compares the counts by element: one name, one summary and three paragraphs need the same
    // numbers in Japanese, so two translated paragraphs would fail.
    EXPECT_EQ(japanese, english) << program.toStdString()
                                 << ": each name, summary and paragraph has its Japanese";
  }
}

}  // namespace
