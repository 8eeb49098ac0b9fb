// With no fonts installed at all (fontconfig pointed at an empty font folder) each program says
// once which stand-in faces are missing, still starts, paints and does not crash; every glyph is
// then a missing-glyph box, so the places where text goes still show ink, and every question a
// user or a screen reader asks of a glyph (tooltip, copy, table cell) is still answered. The
// test runs itself again in a child process, since fontconfig's configuration is chosen once
// per process.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "ask_every_glyph.h"
#include "robustness_support.h"
#include "support/ink.h"
#include "support/screenshots.h"

namespace {

constexpr char kChildMarker[] = "CODEPAGE_NO_FONTS_CHILD";

bool InChild() { return std::getenv(kChildMarker) != nullptr; }

struct Program {
  const char* name;
  std::vector<robustness::Painted> (*startAndPaint)(const robustness::AfterEach&);
};

const Program kPrograms[] = {
    {"bytelab", robustness::StartAndPaintBytelab},
    {"samplepage", robustness::StartAndPaintSamplepage},
    {"charsetgrid", robustness::StartAndPaintCharsetgrid},
    {"plaingrid", robustness::StartAndPaintPlaingrid},
    {"symbolgrid", robustness::StartAndPaintSymbolgrid},
};
void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

// The full name of the running test, for the child to run it alone.
std::string CurrentTestName() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name();
}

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
              {QString::fromStdString("--gtest_filter=" + CurrentTestName())});
  ASSERT_TRUE(child.waitForFinished(300000));
  const QString output = QString::fromLocal8Bit(child.readAll());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
  // Said once, at start: which faces have no stand-in, and the packages that give them.
  EXPECT_EQ(output.count(QStringLiteral("no stand-in face is installed for")), 1)
      << output.toStdString();
  for (const char* named :
       {"Microsoft Sans Serif, Arial", "Courier New", "MingLiU", "Wingdings", "fonts-liberation2",
        "fonts-ipafont-gothic", "fonts-arphic-uming", "fonts-symbola", "fonts-dejavu-core"}) {
    EXPECT_TRUE(output.contains(QString::fromUtf8(named))) << named << "\n" << output.toStdString();
  }
  // Sizes come from the stand-in faces' measures; none may reach the toolkit as zero.
  EXPECT_FALSE(output.contains(QStringLiteral("Point size <= 0"))) << output.toStdString();
}

void StartAndPaintWithoutFonts(const Program& program) {
  // Otherwise the test would prove nothing. The toolkit always lists the three generic names,
  // which stand for whatever fontconfig finds: here nothing.
  const QStringList generic{QStringLiteral("Monospace"), QStringLiteral("Sans Serif"),
                            QStringLiteral("Serif")};
  for (const QString& family : QFontDatabase::families()) {
    ASSERT_TRUE(generic.contains(family)) << family.toStdString() << " is installed";
  }
  size_t asked = 0;
  const std::vector<robustness::Painted> pictures =
      program.startAndPaint([&asked] { asked += robustness::AskEveryGlyph(); });
  EXPECT_GT(asked, 0u) << program.name << ": no glyph was recorded to ask about";
  ASSERT_FALSE(pictures.empty());
  for (const robustness::Painted& painted : pictures) {
    EXPECT_TRUE(test_support::HasInk(painted.image, painted.region))
        << program.name << ": nothing painted in " << painted.what;
  }
  test_support::SaveScreenshot(pictures.back().image,
                               QStringLiteral("no-fonts-") + QString::fromLatin1(program.name));
}

class NoFonts : public testing::TestWithParam<Program> {};

TEST_P(NoFonts, ProgramStartsAndPaintsWithoutAnyFont) {
  if (InChild()) {
    StartAndPaintWithoutFonts(GetParam());
  } else {
    RunInChildWithoutFonts();
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, NoFonts, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<Program>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
