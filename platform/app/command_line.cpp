#include "platform/app/internal/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "platform/app/internal/terminal_columns.h"
#include "platform/codepage/codepage.h"

#ifndef CODEPAGE_VERSION
#error "CODEPAGE_VERSION is the project's version, set by the build"
#endif

namespace forms::internal {

namespace {

constexpr int kUsageError = 2;
constexpr int kHelpColumns = 80;

// The toolkit's own options (QGuiApplication's, QApplication's and the X11 platform's). They
// are listed so that they are not taken for unknown ones; the toolkit reads them itself.
const char* const kToolkitOptionsWithValue[] = {"platform",
                                                "platformpluginpath",
                                                "platformtheme",
                                                "plugin",
                                                "qwindowgeometry",
                                                "qwindowicon",
                                                "qwindowtitle",
                                                "session",
                                                "display",
                                                "geometry",
                                                "name",
                                                "title",
                                                "visual",
                                                "style",
                                                "stylesheet",
                                                "qmljsdebugger",
                                                "dialogs",
                                                "fontengine"};
const char* const kToolkitFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
  std::fflush(stream);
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
      "  --codepage N       Behave as a system whose ANSI code page is N: 932 (Japanese, the\n"
      "                     default), 1252 (Western) or 950 (Traditional Chinese).\n"
      "                     Wins over ANSI_CODEPAGE.\n"
      "\n"
      "Environment:\n"
      "  ANSI_CODEPAGE      The system code page when --codepage is not given.\n"
      "\n"
      "The toolkit's own options (-platform NAME, -style NAME, -display NAME, ...) work too.\n");
  return text;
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
QString Printable(const QString& value) {
  QString shown = value.left(40);
  for (QChar& c : shown) {
    if (!c.isPrint()) c = QLatin1Char('?');
  }
  return value.size() > 40 ? shown + QStringLiteral("...") : shown;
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
    Print(stderr, program.command + QStringLiteral(": ") + problem + QStringLiteral("\n\n") +
                      Usage(program));
    return kUsageError;
  }
  if (parser.isSet(help)) {
    Print(stdout, Usage(program));
    return 0;
  }
  if (parser.isSet(version)) {
    Print(stdout, program.command + QStringLiteral(" " CODEPAGE_VERSION "\n"));
    return 0;
  }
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
