// Platform-internal: who the running program is, from the desktop entry compiled into it
// (":/codepage-demos/application/<id>.desktop"): its reverse-DNS id, its name and what it shows.
#pragma once

#include <QString>

namespace forms::internal {

struct ProgramIdentity {
  QString command;  // the executable's name as started, e.g. "bytelab"
  QString id;       // "io.github.codepagedemos.bytelab"; the command when no entry is compiled in
  QString name;     // the entry's Name in the language of our words, e.g. "Byte Sequence Viewer"
  QString summary;  // the entry's Comment, likewise
};

ProgramIdentity IdentityOf(const char* argv0);

}  // namespace forms::internal
