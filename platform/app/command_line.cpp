#include "platform/app/internal/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdio>

#include "platform/codepage/codepage.h"

#if !defined(CODEPAGE_VERSION) || !defined(CODEPAGE_COPYRIGHT_YEAR)
#error "CODEPAGE_VERSION and CODEPAGE_COPYRIGHT_YEAR are the release's, set by the build"
#endif

namespace forms::internal {

namespace {

constexpr int kUsageError = 2;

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

void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
  std::fflush(stream);
}

// Columns a character takes on a terminal: East Asian wide and full-width forms take two.
int Columns(QChar c) {
  const char16_t u = c.unicode();
  const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
                    (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
                    (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
                    (u >= 0xFFE0 && u <= 0xFFE6);
  return wide ? 2 : 1;
}

// `text` as lines of at most kHelpColumns columns, broken at spaces, or before a wide
// character, which needs no space to be broken at.
QString Wrapped(const QString& text) {
  constexpr int kHelpColumns = 79;
  QString out;
  QString line;
  int columns = 0;
  qsizetype breakAt = -1;  // where the next line would start
  bool breakDropsSpace = false;
  for (QChar c : text) {
    if (c == QLatin1Char(' ') || (Columns(c) == 2 && !line.isEmpty())) {
      breakAt = line.size();
      breakDropsSpace = c == QLatin1Char(' ');
    }
    line += c;
    columns += Columns(c);
    if (columns <= kHelpColumns || breakAt <= 0) continue;
    out += line.left(breakAt) + QLatin1Char('\n');
    line = line.mid(breakAt + (breakDropsSpace ? 1 : 0));
    columns = 0;
    for (QChar kept : line) columns += Columns(kept);
    breakAt = -1;
  }
  return out + line;
}

QString Usage(const ProgramIdentity& program) {
  QString text = QStringLiteral("Usage: %1 [options]\n").arg(program.command);
  if (!program.name.isEmpty()) text += Wrapped(program.name) + QLatin1Char('\n');
  if (!program.summary.isEmpty())
    text += Wrapped(program.summary + QLatin1Char('.')) + QLatin1Char('\n');
  text += QStringLiteral(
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

// What --version says, in the form GNU programs give it.
QString VersionText(const ProgramIdentity& program) {
  return QStringLiteral("%1 (codepage-demos) " CODEPAGE_VERSION "\n").arg(program.command) +
         QStringLiteral("Copyright (C) " CODEPAGE_COPYRIGHT_YEAR
                        " the codepage-demos developers\n"
                        "License MIT: <https://opensource.org/licenses/MIT>\n"
                        "This is free software: you are free to change and redistribute it.\n"
                        "There is NO WARRANTY, to the extent permitted by law.\n");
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
            ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().value(0))
            : parser.errorText();
    // As GNU programs do: what is wrong, and where to read more, not the whole usage.
    Print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                      .arg(program.command, Printable(problem, 100)));
    return kUsageError;
  }
  if (parser.isSet(help)) {
    Print(stdout, Usage(program));
    return 0;
  }
  if (parser.isSet(version)) {
    Print(stdout, VersionText(program));
    return 0;
  }
  if (parser.isSet(codePage)) {
    const QString value = parser.value(codePage);
    const std::optional<int> number = ParseCodePage(value);
    if (!number || !codepage::UseSystemCodePage(*number)) {
      Print(stderr, QStringLiteral("%1: --codepage %2 is not a code page this platform supports "
                                   "(%3)\n")
                        .arg(program.command, Printable(value),
                             QString::fromStdString(codepage::UsableSystemCodePages())));
      return kUsageError;
    }
  }
  read->platform = parser.value(QStringLiteral("platform"));
  read->display = parser.value(QStringLiteral("display"));
  return std::nullopt;
}

}  // namespace forms::internal
