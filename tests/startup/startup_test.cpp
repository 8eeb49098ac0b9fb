// The built programs started as a user starts them, as child processes: the command line, and
// a machine that is not ready (no display, a display naming no server). None of these cases
// may reach the toolkit's own abort.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <string>

namespace {

constexpr int kUsageError = 2;
constexpr int kNoDisplay = 1;

const char* const kPrograms[] = {"bytelab", "samplepage", "charsetgrid", "plaingrid", "symbolgrid"};

struct Outcome {
  bool finished = false;
  int exitCode = -1;
  QString out;
  QString err;
};

// The environment of a machine without any display; `extra` is added to it.
QProcessEnvironment WithoutDisplay(const QStringList& extra = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ANSI_CODEPAGE"})
    environment.remove(QString::fromLatin1(name));
  for (const QString& setting : extra)
    environment.insert(setting.section(QLatin1Char('='), 0, 0),
                       setting.section(QLatin1Char('='), 1));
  return environment;
}

// Starts PROGRAM with ARGUMENTS and waits at most `limitMs` for it to end (it is killed then).
Outcome Start(const char* program, const QStringList& arguments,
              const QProcessEnvironment& environment, int limitMs = 10000) {
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setWorkingDirectory(QDir::tempPath());
  child.start(QStringLiteral(CODEPAGE_BIN_DIR "/") + QString::fromLatin1(program), arguments);
  Outcome run;
  if (!child.waitForStarted(10000)) return run;
  run.finished = child.waitForFinished(limitMs);
  if (!run.finished) {
    child.kill();
    child.waitForFinished(5000);
  }
  run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
  run.out = QString::fromLocal8Bit(child.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(child.readAllStandardError());
  return run;
}

std::string Shown(const Outcome& run) {
  return "exit " + std::to_string(run.exitCode) + (run.finished ? "" : " (still running)") +
         "\nstdout: " + run.out.toStdString() + "\nstderr: " + run.err.toStdString();
}

bool IsOneLine(const QString& text) {
  return text.endsWith(QLatin1Char('\n')) && text.count(QLatin1Char('\n')) == 1;
}

class EveryProgram : public testing::TestWithParam<const char*> {};

// Help and version need no display: they are answered before the toolkit starts.
TEST_P(EveryProgram, AnswersHelpAndVersionWithoutADisplay) {
  const char* program = GetParam();
  for (const char* option : {"--help", "-h"}) {
    const Outcome help = Start(program, {QString::fromLatin1(option)}, WithoutDisplay());
    EXPECT_EQ(help.exitCode, 0) << option << "\n" << Shown(help);
    EXPECT_TRUE(help.out.startsWith(
        QStringLiteral("Usage: %1 [options]\n").arg(QString::fromLatin1(program))))
        << Shown(help);
    for (const char* mentioned : {"--codepage N", "--version", "ANSI_CODEPAGE", "-platform"})
      EXPECT_TRUE(help.out.contains(QString::fromLatin1(mentioned))) << mentioned << "\n"
                                                                     << Shown(help);
    EXPECT_TRUE(help.err.isEmpty()) << Shown(help);
  }
  const Outcome version = Start(program, {QStringLiteral("--version")}, WithoutDisplay());
  EXPECT_EQ(version.exitCode, 0) << Shown(version);
  // GNU's form: the program, its package and version, then copyright and licence.
  const QStringList lines = version.out.split(QLatin1Char('\n'));
  EXPECT_EQ(lines.value(0).toStdString(),
            std::string(program) + " (codepage-demos) " CODEPAGE_VERSION)
      << Shown(version);
  EXPECT_TRUE(lines.value(1).startsWith(QStringLiteral("Copyright (C) "))) << Shown(version);
  EXPECT_TRUE(lines.value(2).startsWith(QStringLiteral("License MIT"))) << Shown(version);
}

// Columns a terminal gives a character: East Asian wide forms take two.
int TerminalColumns(const QString& line) {
  int columns = 0;
  for (QChar c : line) {
    const char16_t u = c.unicode();
    columns += (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
                       (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
                       (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6)
                   ? 2
                   : 1;
  }
  return columns;
}

// --help fits a terminal of 80 columns, in English and in Japanese.
TEST_P(EveryProgram, HelpFitsEightyColumns) {
  for (const char* language : {"C.UTF-8", "ja_JP.UTF-8"}) {
    const Outcome help =
        Start(GetParam(), {QStringLiteral("--help")},
              WithoutDisplay({QStringLiteral("LC_ALL=") + QString::fromLatin1(language)}));
    ASSERT_EQ(help.exitCode, 0) << Shown(help);
    for (const QString& line : help.out.split(QLatin1Char('\n')))
      EXPECT_LE(TerminalColumns(line), 80) << language << ": " << line.toStdString();
  }
}

// A user waits at most a second for the message. Sanitized builds start several times slower
// (their runtime maps shadow memory and checks every load), so they get more room on a busy
// machine; what is checked there is the line, not the speed.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kEndsWithinMs = 4000;
#else
constexpr int kEndsWithinMs = 1000;
#endif

// Without a display a program says so in one line, with what to do, and ends at once.
TEST_P(EveryProgram, WithoutADisplaySaysWhatToDo) {
  const Outcome run = Start(GetParam(), {}, WithoutDisplay(), kEndsWithinMs);
  ASSERT_TRUE(run.finished) << "still running after " << kEndsWithinMs << " ms";
  EXPECT_EQ(run.exitCode, kNoDisplay) << Shown(run);
  EXPECT_TRUE(IsOneLine(run.err)) << Shown(run);
  EXPECT_TRUE(run.err.contains(QStringLiteral("DISPLAY"))) << Shown(run);
  EXPECT_TRUE(
      run.err.contains(QStringLiteral("xvfb-run -a %1").arg(QString::fromLatin1(GetParam()))))
      << Shown(run);
}

INSTANTIATE_TEST_SUITE_P(, EveryProgram, testing::ValuesIn(kPrograms),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           name[0] = char(name[0] - 'a' + 'A');
                           return name;
                         });

// A display number with no server behind it: no socket, nothing listening.
QString UnusedDisplay() {
  for (int number = 197; number < 250; ++number) {
    if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
      return QStringLiteral(":%1").arg(number);
  }
  return QStringLiteral(":249");
}

struct NoServerCase {
  const char* name;
  QStringList environment;  // added to a machine without any display
  QStringList arguments;
  const char* named;  // what the line must name
};

class NoServer : public testing::TestWithParam<NoServerCase> {};

TEST_P(NoServer, EndsWithinASecondWithOneLine) {
  const NoServerCase& c = GetParam();
  const Outcome run = Start("bytelab", c.arguments, WithoutDisplay(c.environment), kEndsWithinMs);
  ASSERT_TRUE(run.finished) << "still running after " << kEndsWithinMs << " ms";
  EXPECT_EQ(run.exitCode, kNoDisplay) << Shown(run);
  EXPECT_TRUE(IsOneLine(run.err)) << Shown(run);
  EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.named))) << c.named << "\n" << Shown(run);
  EXPECT_TRUE(run.err.contains(QStringLiteral("xvfb-run -a"))) << Shown(run);
}

INSTANTIATE_TEST_SUITE_P(
    , NoServer,
    testing::Values(
        NoServerCase{"DisplayNamingNoServer",
                     {QStringLiteral("DISPLAY=") + UnusedDisplay()},
                     {},
                     "no X server answers at DISPLAY=:"},
        NoServerCase{"X11AskedForWithoutDisplay",
                     {QStringLiteral("QT_QPA_PLATFORM=xcb")},
                     {},
                     "QT_QPA_PLATFORM=xcb"},
        NoServerCase{"X11AskedForOnTheCommandLine",
                     {},
                     {QStringLiteral("-platform"), QStringLiteral("xcb")},
                     "-platform xcb"},
        NoServerCase{
            "WaylandNamingNoCompositor",
            {QStringLiteral("WAYLAND_DISPLAY=codepage-demos-no-compositor"),
             QStringLiteral("XDG_RUNTIME_DIR=") + QDir::tempPath()},
            {},
            "no Wayland compositor answers at WAYLAND_DISPLAY=codepage-demos-no-compositor"}),
    [](const testing::TestParamInfo<NoServerCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  QStringList arguments;
  bool usage;  // a pointer to --help follows; otherwise the refusal is one line
};

class Refused : public testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, ExitsTwoWithWordsOnStderr) {
  const Outcome run = Start("bytelab", GetParam().arguments, WithoutDisplay());
  EXPECT_EQ(run.exitCode, kUsageError) << Shown(run);
  EXPECT_TRUE(run.out.isEmpty()) << Shown(run);
  if (GetParam().usage) {
    // What is wrong in one line, then where to read more: not the whole usage.
    const QStringList lines = run.err.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), 3) << Shown(run);
    EXPECT_TRUE(lines.value(0).startsWith(QStringLiteral("bytelab: "))) << Shown(run);
    EXPECT_EQ(lines.value(1), QStringLiteral("Try 'bytelab --help' for more information."))
        << Shown(run);
  } else {
    EXPECT_TRUE(IsOneLine(run.err)) << Shown(run);
    EXPECT_TRUE(run.err.contains(QStringLiteral("--codepage"))) << Shown(run);
  }
}

INSTANTIATE_TEST_SUITE_P(
    , Refused,
    testing::Values(
        RefusedCase{"UnknownLongOption", {QStringLiteral("--bogus")}, true},
        RefusedCase{"UnknownShortOption", {QStringLiteral("-x")}, true},
        RefusedCase{"StrayArgument", {QStringLiteral("file.txt")}, true},
        // The look is the same on every desktop, so no style is offered.
        RefusedCase{"Style", {QStringLiteral("-style"), QStringLiteral("fusion")}, true},
        RefusedCase{"UnknownOptionWithANewLine", {QStringLiteral("--a\nb")}, true},
        RefusedCase{"CodePageWithoutValue", {QStringLiteral("--codepage")}, true},
        RefusedCase{
            "CodePageNotANumber", {QStringLiteral("--codepage"), QStringLiteral("12x")}, false},
        RefusedCase{"CodePageOfNoSystem", {QStringLiteral("--codepage=42")}, false},
        RefusedCase{
            "CodePageTooLong", {QStringLiteral("--codepage"), QStringLiteral("1252000000")}, false},
        RefusedCase{"CodePageWithANewLine",
                    {QStringLiteral("--codepage"), QStringLiteral("12\n52")},
                    false}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Waits until the running child has written `text` to stderr, or it ends, or `limitMs` pass.
bool StderrShows(QProcess& child, const QString& text, QString* seen, int limitMs = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < limitMs && child.state() == QProcess::Running) {
    child.waitForReadyRead(200);
    *seen += QString::fromLocal8Bit(child.readAllStandardError());
    if (seen->contains(text)) return true;
  }
  *seen += QString::fromLocal8Bit(child.readAllStandardError());
  return seen->contains(text);
}

// A program that runs on the offscreen platform, until it is stopped.
struct Running {
  explicit Running(const QStringList& arguments, const QStringList& environment) {
    child.setProcessEnvironment(WithoutDisplay(environment));
    child.setWorkingDirectory(QDir::tempPath());
    child.start(QStringLiteral(CODEPAGE_BIN_DIR "/samplepage"), arguments);
    child.waitForStarted(10000);
  }
  ~Running() {
    child.kill();
    child.waitForFinished(5000);
  }
  QProcess child;
};

// The toolkit's own options keep working, and -platform wins over the environment as in Qt.
TEST(ToolkitOptions, PlatformAndNameAreTheToolkits) {
  Running running({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                   QStringLiteral("-name"), QStringLiteral("demo")},
                  {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("ANSI_CODEPAGE=bogus")});
  QString seen;
  // The program reaches its window: the code page setting is read when the page is painted.
  EXPECT_TRUE(StderrShows(running.child, QStringLiteral("ANSI_CODEPAGE=\"bogus\""), &seen))
      << seen.toStdString();
  EXPECT_EQ(running.child.state(), QProcess::Running) << seen.toStdString();
}

// --codepage wins over ANSI_CODEPAGE: the variable's bad value is then not even read.
TEST(CodePageOption, WinsOverTheEnvironment) {
  Running running(
      {QStringLiteral("--codepage"), QStringLiteral("1252")},
      {QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("ANSI_CODEPAGE=bogus")});
  QString seen;
  EXPECT_FALSE(StderrShows(running.child, QStringLiteral("ANSI_CODEPAGE"), &seen, 3000))
      << seen.toStdString();
  EXPECT_EQ(running.child.state(), QProcess::Running) << seen.toStdString();
}

// A platform that is not installed is named in one line, with the ones that are, and the
// program ends with 1 before the toolkit could abort.
struct UnknownPlatformCase {
  const char* name;
  QStringList environment;
  QStringList arguments;
  const char* named;
};

void PrintTo(const UnknownPlatformCase& c, std::ostream* out) { *out << c.name; }

class UnknownPlatform : public testing::TestWithParam<UnknownPlatformCase> {};

TEST_P(UnknownPlatform, SaysWhichAreInstalledInOneLine) {
  const UnknownPlatformCase& c = GetParam();
  const Outcome run = Start("samplepage", c.arguments, WithoutDisplay(c.environment));
  EXPECT_EQ(run.exitCode, kNoDisplay) << Shown(run);
  EXPECT_TRUE(IsOneLine(run.err)) << Shown(run);
  EXPECT_TRUE(run.err.startsWith(QStringLiteral("samplepage: ") + QString::fromLatin1(c.named)))
      << Shown(run);
  for (const char* installed : {"offscreen", "xcb"})
    EXPECT_TRUE(run.err.contains(QString::fromLatin1(installed))) << installed << "\n"
                                                                  << Shown(run);
}

INSTANTIATE_TEST_SUITE_P(
    , UnknownPlatform,
    testing::Values(UnknownPlatformCase{"FromTheEnvironment",
                                        {QStringLiteral("QT_QPA_PLATFORM=bogus")},
                                        {},
                                        "QT_QPA_PLATFORM=bogus"},
                    UnknownPlatformCase{"FromTheCommandLine",
                                        {},
                                        {QStringLiteral("-platform"), QStringLiteral("bogus")},
                                        "-platform bogus"},
                    UnknownPlatformCase{"AListOfUnknownOnes",
                                        {QStringLiteral("QT_QPA_PLATFORM=bogus;nonesuch:size=1")},
                                        {},
                                        "QT_QPA_PLATFORM=bogus;nonesuch"}),
    [](const testing::TestParamInfo<UnknownPlatformCase>& info) {
      return std::string(info.param.name);
    });

// Help and version that cannot be written (standard output closed, or a full disk) are an
// error on stderr and exit 1, as in GNU programs; a script would otherwise read nothing as the
// answer.
TEST(UnwritableOutput, HelpAndVersionSayTheyCouldNotWrite) {
  for (const char* option : {"--help", "--version"}) {
    for (const char* redirection : {">&-", ">/dev/full"}) {
      SCOPED_TRACE(std::string(option) + " " + redirection);
      QProcess shell;
      shell.setProcessEnvironment(WithoutDisplay());
      shell.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("exec \"$0\" %1 %2")
                       .arg(QString::fromLatin1(option), QString::fromLatin1(redirection)),
                   QStringLiteral(CODEPAGE_BIN_DIR "/bytelab")});
      ASSERT_TRUE(shell.waitForFinished(10000));
      const QString err = QString::fromLocal8Bit(shell.readAllStandardError());
      EXPECT_EQ(shell.exitCode(), 1) << err.toStdString();
      EXPECT_TRUE(IsOneLine(err)) << err.toStdString();
      EXPECT_TRUE(err.startsWith(QStringLiteral("bytelab: cannot write to standard output: ")))
          << err.toStdString();
    }
  }
}

// An X server of our own that admits only holders of its cookie. It picks a free display
// number itself (-displayfd), and is asked to end, so that it removes its lock and socket.
class GuardedXServer {
 public:
  GuardedXServer() {
    const QString authority = folder_.filePath(QStringLiteral("authority"));
    // The server takes every cookie of the file, whatever display the entry names.
    if (QProcess::execute(QStringLiteral("xauth"),
                          {QStringLiteral("-q"), QStringLiteral("-f"), authority,
                           QStringLiteral("add"), QStringLiteral(":0"), QStringLiteral("."),
                           QStringLiteral("0123456789abcdef0123456789abcdef")}) != 0)
      return;
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-auth"),
                   authority, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QElapsedTimer timer;
    timer.start();
    QByteArray said;
    while (timer.elapsed() < 10000 && !said.contains('\n') &&
           server_.state() != QProcess::NotRunning) {
      server_.waitForReadyRead(100);
      said += server_.readAllStandardOutput();
    }
    const QByteArray number = said.trimmed();
    if (!number.isEmpty()) display_ = QStringLiteral(":") + QString::fromLatin1(number);
  }
  ~GuardedXServer() {
    server_.terminate();
    if (!server_.waitForFinished(5000)) {
      server_.kill();
      server_.waitForFinished(5000);
    }
  }
  const QString& Display() const { return display_; }  // ":N", or empty if none started

 private:
  QTemporaryDir folder_;
  QProcess server_;
  QString display_;
};

// A server that answers and refuses is not a missing server: the line says so, and names the
// display as the user gave it.
TEST(RefusingXServer, SaysTheConnectionWasNotAuthorized) {
  GuardedXServer server;
  ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
  const QString refused =
      QStringLiteral("the X server at %1 refused the connection: not authorized");
  const QStringList noCookie{QStringLiteral("XAUTHORITY=/dev/null")};

  const Outcome fromEnvironment =
      Start("bytelab", {},
            WithoutDisplay(noCookie + QStringList{QStringLiteral("DISPLAY=") + server.Display()}));
  EXPECT_EQ(fromEnvironment.exitCode, kNoDisplay) << Shown(fromEnvironment);
  EXPECT_TRUE(IsOneLine(fromEnvironment.err)) << Shown(fromEnvironment);
  EXPECT_TRUE(fromEnvironment.err.contains(refused.arg(server.Display())))
      << Shown(fromEnvironment);
  EXPECT_TRUE(fromEnvironment.err.contains(QStringLiteral("XAUTHORITY"))) << Shown(fromEnvironment);

  const Outcome fromCommandLine =
      Start("bytelab", {QStringLiteral("-display"), server.Display()}, WithoutDisplay(noCookie));
  EXPECT_EQ(fromCommandLine.exitCode, kNoDisplay) << Shown(fromCommandLine);
  EXPECT_TRUE(IsOneLine(fromCommandLine.err)) << Shown(fromCommandLine);
  EXPECT_TRUE(
      fromCommandLine.err.contains(refused.arg(QStringLiteral("-display ") + server.Display())))
      << Shown(fromCommandLine);
}

// -display names the server for this start; the line names it as it was given.
TEST(DisplayOption, NamingNoServerIsSaidAsSuch) {
  const QString display = UnusedDisplay();
  const Outcome run =
      Start("bytelab", {QStringLiteral("-display"), display}, WithoutDisplay(), kEndsWithinMs);
  EXPECT_EQ(run.exitCode, kNoDisplay) << Shown(run);
  EXPECT_TRUE(IsOneLine(run.err)) << Shown(run);
  EXPECT_TRUE(run.err.contains(QStringLiteral("no X server answers at -display ") + display))
      << Shown(run);
}

}  // namespace
