// The programs started in a Japanese locale answer in Japanese, and in C or English exactly as
// written, whichever of LC_ALL, LC_MESSAGES, LANG and LANGUAGE says so (as the toolkit reads
// them, with C ignoring LANGUAGE as gettext does).
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>

namespace {

// exitCode stays -1 when the program did not start, ran out of time or crashed.
struct Outcome {
  int exitCode = -1;
  QString out;
  QString err;
};

// A machine without a display, in the locale that `settings` ("LANG=ja_JP.UTF-8", ...) make.
QProcessEnvironment Locale(const QStringList& settings) {
  // Locale and display variables are cleared first, so that one inherited from the tester's
  // session cannot outrank the settings: an inherited LC_ALL would beat a LANG given here.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ANSI_CODEPAGE", "LANG",
                           "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
    environment.remove(QString::fromLatin1(name));
  // Splits at the first equals sign only, so a value may itself contain one: A=b=c sets A to b=c.
  for (const QString& setting : settings)
    environment.insert(setting.section(QLatin1Char('='), 0, 0),
                       setting.section(QLatin1Char('='), 1));
  return environment;
}

// Runs the program to its end and collects both output streams. It may take 10 seconds to start
// and 20 more to finish; past either limit it is killed and the outcome is returned with empty
// output.
Outcome Start(const char* program, const QStringList& arguments, const QStringList& settings) {
  QProcess child;
  child.setProcessEnvironment(Locale(settings));
  child.setWorkingDirectory(QDir::tempPath());
  child.start(QStringLiteral(CODEPAGE_BIN_DIR "/") + QString::fromLatin1(program), arguments);
  Outcome run;
  if (!child.waitForStarted(10000) || !child.waitForFinished(20000)) {
    child.kill();
    child.waitForFinished(5000);
    return run;
  }
  // The exit code means nothing after a crash.
  run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
  run.out = QString::fromUtf8(child.readAllStandardOutput());
  run.err = QString::fromUtf8(child.readAllStandardError());
  return run;
}

// Covers kana, the common ideographs, CJK punctuation and the fullwidth forms. Columns counts by
// the same ranges, so widening them changes the line widths measured as well.
bool IsJapanese(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

bool HasJapanese(const QString& text) {
  for (char32_t c : text.toUcs4()) {
    if (IsJapanese(c)) return true;
  }
  return false;
}

// Empty text counts as ASCII.
bool IsAscii(const QString& text) {
  for (QChar c : text) {
    if (c.unicode() > 0x7F) return false;
  }
  return true;
}

// Columns a terminal gives the line: two for each wide character.
int Columns(const QString& line) {
  int columns = 0;
  // toUcs4 makes one code point of a surrogate pair, so it is counted once. Two kana and three
  // letters take 2 * 2 + 3 = 7 columns.
  for (char32_t c : line.toUcs4()) columns += IsJapanese(c) ? 2 : 1;
  return columns;
}

std::string Shown(const Outcome& run) {
  return "exit " + std::to_string(run.exitCode) + "\nstdout: " + run.out.toStdString() +
         "\nstderr: " + run.err.toStdString();
}

// In turn: LANG alone, LC_MESSAGES over LANG, LC_ALL over LANG, and LANGUAGE over an English LANG.
const QStringList kJapanese[] = {
    {QStringLiteral("LANG=ja_JP.UTF-8")},
    {QStringLiteral("LANG=C.UTF-8"), QStringLiteral("LC_MESSAGES=ja_JP.UTF-8")},
    {QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LC_ALL=ja_JP.UTF-8")},
    {QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=ja")},
};
// The empty list leaves no locale variable at all, since Locale clears them. The last two carry a
// Japanese setting that LC_ALL=C must override.
const QStringList kEnglish[] = {
    {},
    {QStringLiteral("LC_ALL=C")},
    {QStringLiteral("LANG=C.UTF-8")},
    {QStringLiteral("LANG=en_US.UTF-8")},
    {QStringLiteral("LANG=ja_JP.UTF-8"), QStringLiteral("LC_ALL=C")},
    {QStringLiteral("LC_ALL=C"), QStringLiteral("LANGUAGE=ja")},
};

TEST(Language, HelpIsJapaneseInAJapaneseLocale) {
  const Outcome english =
      Start("bytelab", {QStringLiteral("--help")}, {QStringLiteral("LC_ALL=C")});
  for (const QStringList& settings : kJapanese) {
    const std::string where = settings.join(QLatin1Char(' ')).toStdString();
    const Outcome help = Start("bytelab", {QStringLiteral("--help")}, settings);
    EXPECT_EQ(help.exitCode, 0) << where << "\n" << Shown(help);
    EXPECT_TRUE(HasJapanese(help.out)) << where << "\n" << Shown(help);
    EXPECT_EQ(help.out.count(QLatin1Char('\n')) > 5, true) << where;
    // The options themselves are typed, not read: they stay as they are.
    for (const char* option : {"--help", "--version", "--codepage N", "ANSI_CODEPAGE", "-platform"})
      EXPECT_TRUE(help.out.contains(QString::fromLatin1(option))) << where << ": " << option;
    for (const QString& line : help.out.split(QLatin1Char('\n')))
      EXPECT_LE(Columns(line), 80) << where << ": " << line.toStdString();
    EXPECT_NE(help.out, english.out);
  }
}

TEST(Language, EverythingIsAsWrittenInCOrEnglish) {
  const Outcome reference =
      Start("bytelab", {QStringLiteral("--help")}, {QStringLiteral("LC_ALL=C")});
  // Must hold before the comparisons below: if the program failed to start, its empty outputs
  // would equal one another.
  ASSERT_TRUE(reference.out.startsWith(QStringLiteral("Usage: bytelab [options]\n")))
      << Shown(reference);
  for (const QStringList& settings : kEnglish) {
    const std::string where = settings.join(QLatin1Char(' ')).toStdString();
    const Outcome help = Start("bytelab", {QStringLiteral("--help")}, settings);
    EXPECT_EQ(help.out, reference.out) << where;
    EXPECT_TRUE(IsAscii(help.out)) << where << "\n" << Shown(help);
    // Only the characters of the error output are checked here; the next test compares exit codes.
    const Outcome refused = Start("bytelab", {QStringLiteral("--no-such-option")}, settings);
    EXPECT_TRUE(IsAscii(refused.err)) << where << "\n" << Shown(refused);
    const Outcome noDisplay = Start("charsetgrid", {}, settings);
    EXPECT_TRUE(IsAscii(noDisplay.err)) << where << "\n" << Shown(noDisplay);
  }
}

// The error lines too: ours, and the command-line parser's own from the toolkit's translations.
TEST(Language, ErrorLinesAreJapaneseInAJapaneseLocale) {
  struct Case {
    const char* label;
    const char* program;
    QStringList arguments;
    QString setting;
  };
  const Case cases[] = {
      {"unknown option, worded by the toolkit",
       "bytelab",
       {QStringLiteral("--no-such-option")},
       {}},
      {"refused code page", "plaingrid", {QStringLiteral("--codepage"), QStringLiteral("77")}, {}},
      {"refused ANSI_CODEPAGE, then no display",
       "plaingrid",
       {},
       QStringLiteral("ANSI_CODEPAGE=77")},
      {"no display", "charsetgrid", {}, {}},
  };
  for (const Case& test : cases) {
    QStringList japanese{QStringLiteral("LANG=ja_JP.UTF-8")};
    QStringList c{QStringLiteral("LC_ALL=C")};
    // An empty setting must not reach Locale, which would try to insert a variable with no name.
    if (!test.setting.isEmpty()) {
      japanese << test.setting;
      c << test.setting;
    }
    const Outcome inJapanese = Start(test.program, test.arguments, japanese);
    const Outcome inC = Start(test.program, test.arguments, c);
    EXPECT_NE(inJapanese.exitCode, 0) << test.label;
    // The language may change the wording but not the exit code.
    EXPECT_EQ(inJapanese.exitCode, inC.exitCode) << test.label;
    EXPECT_TRUE(IsAscii(inC.err)) << test.label << "\n" << Shown(inC);
    // Empty parts are dropped, since the one after a final newline holds no Japanese and would
    // fail.
    const QStringList lines = inJapanese.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Without a line the loop below would check nothing.
    ASSERT_FALSE(lines.isEmpty()) << test.label;
    for (const QString& line : lines) {
      EXPECT_TRUE(HasJapanese(line)) << test.label << "\n" << Shown(inJapanese);
      // Each line names the program, but the pointer to --help that follows a refusal.
      if (line.contains(QStringLiteral("--help"))) continue;
      EXPECT_TRUE(line.startsWith(QString::fromLatin1(test.program) + QStringLiteral(": ")))
          << test.label << "\n"
          << Shown(inJapanese);
    }
  }
}

}  // namespace
