// Platform-internal: each program's command line. The program's own options are --help,
// --version and --codepage N; the toolkit's own options (-platform, -style, ...) are accepted
// and left for the toolkit, which reads them from argv itself.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/app/internal/program_identity.h"

namespace forms::internal {

struct CommandLine {
  QString platform;  // -platform NAME, or empty
  QString display;   // -display NAME (the X server), or empty
};

// Reads `arguments` (argv as given, program name first). Help and version go to stdout and
// give exit code 0; a refused command line prints one line or the usage on stderr and gives 2;
// a command line to run with gives no exit code. A --codepage value takes effect here.
std::optional<int> ReadCommandLine(const QStringList& arguments, const ProgramIdentity& program,
                                   CommandLine* read);

}  // namespace forms::internal
