#include "platform/app/internal/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/app/internal/terminal_columns.h"
#include "platform/codepage/codepage.h"

#if !defined(CODEPAGE_VERSION) || !defined(CODEPAGE_COPYRIGHT_YEAR)
#error "CODEPAGE_VERSION and CODEPAGE_COPYRIGHT_YEAR are the release's, set by the build"
#endif

namespace forms::internal {

namespace {

constexpr int kUsageError = 2;
constexpr int kHelpColumns = 80;

// The toolkit's own options (QGuiApplication's, QApplication's and the X11 platform's). They
// are listed so that they are not taken for unknown ones; the toolkit reads them itself.
// -style is not among them: the programs keep one look on every desktop, so a style asked for
// would be silently overridden; it is refused as unknown instead.
const char* const kToolkitOptionsWithValue[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "name",          "title",
    "visual",          "stylesheet",         "qmljsdebugger", "dialogs",
    "fontengine"};
const char* const kToolkitFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

// False when the text did not all reach the stream (closed, or on a full disk).
bool Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
  return std::fflush(stream) == 0 && written == size_t(bytes.size());
}

// Help or version that could not be written is an error, said on standard error, as GNU
// programs do: a script reading it would otherwise take nothing for the answer.
int Answer(const ProgramIdentity& program, const QString& text) {
  constexpr int kNotWritten = 1;
  if (Print(stdout, text)) return 0;
  const QString why = QString::fromLocal8Bit(std::strerror(errno));
  Print(stderr,
        QCoreApplication::translate("CommandLine", "%1: cannot write to standard output: %2\n")
            .arg(program.command, why));
  return kNotWritten;
}

QString Usage(const ProgramIdentity& program) {
  QString text =
      QCoreApplication::translate("CommandLine", "Usage: %1 [options]\n").arg(program.command);
  if (!program.name.isEmpty()) text += program.name + QLatin1Char('\n');
  if (!program.summary.isEmpty())
    text += WrapToColumns(
        QCoreApplication::translate("CommandLine", "%1.", "the program's summary, a sentence")
            .arg(program.summary),
        kHelpColumns);
  text += QCoreApplication::translate(
      "CommandLine",
      "\n"
      "Options:\n"
      "  -h, --help         Show this help and exit.\n"
      "  -v, --version      Show the version and exit.\n"
      "  --codepage N       Behave as a system whose ANSI code page is N: 932\n"
      "                     (Japanese, the default), 1252 (Western) or 950\n"
      "                     (Traditional Chinese). Wins over ANSI_CODEPAGE.\n"
      "\n"
      "Environment:\n"
      "  ANSI_CODEPAGE      The system code page when --codepage is not given.\n"
      "\n"
      "The toolkit's own options (-platform NAME, -display NAME, ...) work too.\n");
  return text;
}

// What --version says, in the form GNU programs give it: the first line names the program,
// its package and version (help2man reads it so), then copyright and licence.
QString VersionText(const ProgramIdentity& program) {
  return QStringLiteral("%1 (codepage-demos) " CODEPAGE_VERSION "\n").arg(program.command) +
         QCoreApplication::translate(
             "CommandLine",
             "Copyright (C) %1 the codepage-demos developers\n"
             "License MIT: <https://opensource.org/licenses/MIT>\n"
             "This is free software: you are free to change and redistribute it.\n"
             "There is NO WARRANTY, to the extent permitted by law.\n")
             .arg(QStringLiteral(CODEPAGE_COPYRIGHT_YEAR));
}

void AddToolkitOptions(QCommandLineParser& parser) {
  for (const char* name : kToolkitOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kToolkitFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// A value as one printable line, whatever was typed.
QString Printable(const QString& value, qsizetype limit = 40) {
  QString shown = value.left(limit);
  for (QChar& c : shown) {
    if (!c.isPrint()) c = QLatin1Char('?');
  }
  return value.size() > limit ? shown + QStringLiteral("...") : shown;
}

// Decimal digits only; anything else is refused.
std::optional<int> ParseCodePage(const QString& value) {
  if (value.isEmpty() || value.size() > 5) return std::nullopt;
  for (QChar c : value) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  }
  return value.toInt();
}

// ANSI_CODEPAGE is read here, before the code page layer's first use would read it, so that a
// value it cannot use is reported in the user's language: that layer has no words of its own
// to translate. The program goes on with the default, as the layer would.
void UseEnvironmentCodePage(const ProgramIdentity& program) {
  const QString value = qEnvironmentVariable("ANSI_CODEPAGE");
  if (value.isEmpty()) return;
  const std::optional<int> number = ParseCodePage(value);
  if (number && codepage::UseSystemCodePage(*number)) return;
  Print(stderr, QCoreApplication::translate("CommandLine",
                                            "%1: ANSI_CODEPAGE=\"%2\" is not a code page this "
                                            "platform supports (%3); using %4\n")
                    .arg(program.command, Printable(value),
                         QString::fromStdString(codepage::UsableSystemCodePages()),
                         QString::number(codepage::kDefaultSystemCodePage)));
  codepage::UseSystemCodePage(codepage::kDefaultSystemCodePage);
}

}  // namespace

std::optional<int> ReadCommandLine(const QStringList& arguments, const ProgramIdentity& program,
                                   CommandLine* read) {
  QCommandLineParser parser;
  // The toolkit's options are single-dash words ("-platform"), so every option is read whole.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption codePage(QStringLiteral("codepage"), QString(), QStringLiteral("N"));
  parser.addOptions({help, version, codePage});
  AddToolkitOptions(parser);

  if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
    const QString problem =
        parser.errorText().isEmpty()
            ? QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                  .arg(parser.positionalArguments().value(0))
            : parser.errorText();
    // As GNU programs do: what is wrong, and where to read more, not the whole usage.
    Print(stderr,
          program.command + QStringLiteral(": ") + Printable(problem, 100) + QLatin1Char('\n') +
              QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.\n")
                  .arg(program.command));
    return kUsageError;
  }
  if (parser.isSet(help)) return Answer(program, Usage(program));
  if (parser.isSet(version)) return Answer(program, VersionText(program));
  if (parser.isSet(codePage)) {
    const QString value = parser.value(codePage);
    const std::optional<int> number = ParseCodePage(value);
    if (!number || !codepage::UseSystemCodePage(*number)) {
      Print(stderr, QCoreApplication::translate("CommandLine",
                                                "%1: --codepage %2 is not a code page this "
                                                "platform supports (%3)\n")
                        .arg(program.command, Printable(value),
                             QString::fromStdString(codepage::UsableSystemCodePages())));
      return kUsageError;
    }
  }
  if (!parser.isSet(codePage)) UseEnvironmentCodePage(program);
  read->platform = parser.value(QStringLiteral("platform"));
  read->display = parser.value(QStringLiteral("display"));
  return std::nullopt;
}

}  // namespace forms::internal
