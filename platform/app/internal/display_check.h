// Platform-internal: before the toolkit starts, is there a display to show a window on? Without
// one the toolkit would abort with a message that blames its own installation, so the program
// says instead what is missing and what to do.
#pragma once

#include <QString>
#include <optional>

namespace forms::internal {

struct DisplayRequest {
  QString platform;  // -platform NAME from the command line, else empty
  QString display;   // -display NAME from the command line, else empty
};

// The platform the toolkit is to use ("xcb", "wayland", or what the user named), or the one
// line that says why there is none. A platform the user named through QT_QPA_PLATFORM or
// -platform is respected; one that needs no display server (offscreen, minimal, ...) is always
// fine. Connecting is tried, with a time limit: a DISPLAY naming no server is found out within
// seconds.
struct DisplayChoice {
  QString platform;  // empty: leave the toolkit's choice alone
  QString problem;   // non-empty: no display; one line without the program's name
};
DisplayChoice ChooseDisplay(const DisplayRequest& request, const QString& command);

}  // namespace forms::internal
