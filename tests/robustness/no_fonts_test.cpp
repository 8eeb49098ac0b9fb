// With no fonts installed at all (fontconfig pointed at an empty font folder) the program says
// which stand-in faces are missing, still starts, paints and does not crash; every glyph is then
// a missing-glyph box, so the places where text goes still show ink. The test runs itself again in a child process, since
// fontconfig's configuration is chosen once per process.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>

#include "robustness_support.h"
#include "support/screenshots.h"

namespace {

constexpr char kChildMarker[] = "CODEPAGE_NO_FONTS_CHILD";

bool InChild() { return std::getenv(kChildMarker) != nullptr; }

// A fontconfig configuration that knows one font folder, an empty one.
QString WriteEmptyFontConfig(const QTemporaryDir& folder) {
  QDir(folder.path()).mkpath(QStringLiteral("fonts"));
  const QString path = folder.filePath(QStringLiteral("fonts.conf"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(
      QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                     "<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
          .arg(folder.filePath(QStringLiteral("fonts")), folder.filePath(QStringLiteral("cache")))
          .toUtf8());
  return path;
}

void RunInChildWithoutFonts() {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString config = WriteEmptyFontConfig(folder);
  ASSERT_FALSE(config.isEmpty());

  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kChildMarker), QStringLiteral("1"));
  environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=NoFonts.ProgramStartsAndPaintsWithoutAnyFont")});
  ASSERT_TRUE(child.waitForFinished(300000));
  const QString output = QString::fromLocal8Bit(child.readAll());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
  // Said once, at start: which faces have no stand-in, and the packages that give them.
  EXPECT_EQ(output.count(QStringLiteral("no stand-in face is installed for")), 1)
      << output.toStdString();
  for (const char* named : {"Microsoft Sans Serif, Arial", "Courier New", "MingLiU", "Wingdings",
                            "fonts-liberation2", "fonts-ipafont-gothic", "fonts-arphic-uming",
                            "fonts-symbola", "fonts-dejavu-core"}) {
    EXPECT_TRUE(output.contains(QString::fromUtf8(named))) << named << "\n" << output.toStdString();
  }
}

void StartAndPaintWithoutFonts() {
  // Otherwise the test would prove nothing. The toolkit always lists the three generic names,
  // which stand for whatever fontconfig finds: here nothing.
  const QStringList generic{QStringLiteral("Monospace"), QStringLiteral("Sans Serif"),
                            QStringLiteral("Serif")};
  for (const QString& family : QFontDatabase::families()) {
    ASSERT_TRUE(generic.contains(family)) << family.toStdString() << " is installed";
  }
  const std::vector<robustness::Painted> pictures = robustness::StartAndPaint();
  ASSERT_FALSE(pictures.empty());
  for (const robustness::Painted& painted : pictures) {
    EXPECT_TRUE(robustness::HasInk(painted.image, painted.region))
        << CODEPAGE_PROGRAM ": nothing painted in " << painted.what;
  }
  test_support::SaveScreenshot(pictures.back().image, QStringLiteral("no-fonts-" CODEPAGE_PROGRAM));
}

TEST(NoFonts, ProgramStartsAndPaintsWithoutAnyFont) {
  if (InChild()) {
    StartAndPaintWithoutFonts();
  } else {
    RunInChildWithoutFonts();
  }
}

}  // namespace
