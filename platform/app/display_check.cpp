#include "platform/app/internal/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace forms::internal {

namespace {

// Long enough for a loaded machine's X server, short enough that a user is not left waiting.
constexpr auto kConnectLimit = std::chrono::seconds(3);

// xcb parses DISPLAY, finds the socket and authenticates as the toolkit will. A display on a
// host that does not answer would block for minutes, so the attempt runs on a thread of its own
// and is given up after the limit (the thread then ends with the process).
bool XServerAnswers(const QByteArray& display) {
  struct Attempt {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool connected = false;
  };
  auto attempt = std::make_shared<Attempt>();
  std::thread([attempt, display] {
    xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);  // also frees a connection in error
    const std::lock_guard lock(attempt->mutex);
    attempt->finished = true;
    attempt->connected = connected;
    attempt->done.notify_all();
  }).detach();
  std::unique_lock lock(attempt->mutex);
  attempt->done.wait_for(lock, kConnectLimit, [&] { return attempt->finished; });
  return attempt->finished && attempt->connected;
}

// A compositor's socket: WAYLAND_DISPLAY as a path, or a name in XDG_RUNTIME_DIR ("wayland-0"
// when unset, as libwayland reads it). A Unix socket answers or refuses at once.
bool WaylandAnswers(QByteArray name) {
  if (name.isEmpty()) name = "wayland-0";
  QByteArray path = name;
  if (!name.startsWith('/')) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return false;
    path = runtime + '/' + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (size_t(path.size()) >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  const int result = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  const bool answers = result == 0 || errno == EAGAIN || errno == EINPROGRESS;
  close(fd);
  return answers;
}

bool HasWaylandPlugin() {
  QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
  for (const QString& path :
       qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
    folders << path + QStringLiteral("/platforms");
  for (const QString& path : qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")
                                 .split(QLatin1Char(':'), Qt::SkipEmptyParts))
    folders << path;
  for (const QString& folder : folders) {
    if (!QDir(folder).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty())
      return true;
  }
  return false;
}

struct Servers {
  QByteArray x;        // the X display's name, empty when none is given
  QByteArray wayland;  // WAYLAND_DISPLAY
};

// Why the X server cannot be used, or empty when it can.
QString XProblem(const Servers& servers) {
  if (servers.x.isEmpty()) return QCoreApplication::translate("DisplayCheck", "DISPLAY is not set");
  if (!XServerAnswers(servers.x))
    return QCoreApplication::translate("DisplayCheck", "no X server answers at DISPLAY=%1")
        .arg(QString::fromLocal8Bit(servers.x));
  return {};
}

// Why the Wayland compositor cannot be used, or empty when it can.
QString WaylandProblem(const Servers& servers) {
  const QString shown =
      QString::fromLocal8Bit(servers.wayland.isEmpty() ? "wayland-0" : servers.wayland);
  if (!WaylandAnswers(servers.wayland))
    return QCoreApplication::translate("DisplayCheck",
                                       "no Wayland compositor answers at WAYLAND_DISPLAY=%1")
        .arg(shown);
  if (!HasWaylandPlugin())
    return QCoreApplication::translate(
        "DisplayCheck",
        "Qt's Wayland platform plugin is not installed (Debian package qt6-wayland)");
  return {};
}

QString Advice(const QString& command) {
  return QCoreApplication::translate(
             "DisplayCheck",
             ". Start it from a desktop session, set DISPLAY to a running X server, or "
             "run it as 'xvfb-run -a %1'")
      .arg(command);
}

bool NeedsNoServer(const QString& name) {
  return name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland"));
}

DisplayChoice NamedPlatform(const QString& source, const QString& named, const Servers& servers,
                            const QString& command) {
  QStringList problems;
  for (const QString& entry : named.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
    if (NeedsNoServer(name)) return {};  // offscreen, minimal, vnc ...: the toolkit's own
    const QString problem =
        name == QLatin1String("xcb") ? XProblem(servers) : WaylandProblem(servers);
    if (problem.isEmpty()) return {};
    problems << problem;
  }
  if (problems.isEmpty()) return {};
  return {
      {},
      QCoreApplication::translate("DisplayCheck", "%1 asks for a display server, but %2")
              .arg(source, problems.join(QCoreApplication::translate("DisplayCheck", " and "))) +
          Advice(command)};
}

}  // namespace

DisplayChoice ChooseDisplay(const DisplayRequest& request, const QString& command) {
  Servers servers;
  servers.x = request.display.isEmpty() ? qgetenv("DISPLAY") : request.display.toLocal8Bit();
  servers.wayland = qgetenv("WAYLAND_DISPLAY");
  if (!request.platform.isEmpty())
    return NamedPlatform(QStringLiteral("-platform ") + request.platform, request.platform, servers,
                         command);
  const QString fromEnvironment = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (!fromEnvironment.isEmpty())
    return NamedPlatform(QStringLiteral("QT_QPA_PLATFORM=") + fromEnvironment, fromEnvironment,
                         servers, command);

  // Nothing named: the X server first (a Wayland desktop runs one for X programs too), then a
  // Wayland compositor. The choice is handed to the toolkit, so it does not guess again.
  const QString xProblem = XProblem(servers);
  if (xProblem.isEmpty()) return {QStringLiteral("xcb"), {}};
  if (servers.wayland.isEmpty()) {
    const QString why =
        servers.x.isEmpty()
            ? QCoreApplication::translate("DisplayCheck",
                                          "neither DISPLAY nor WAYLAND_DISPLAY is set")
            : QCoreApplication::translate("DisplayCheck", "%1 (WAYLAND_DISPLAY is not set)")
                  .arg(xProblem);
    return {{},
            QCoreApplication::translate("DisplayCheck", "no display to show the window on: %1")
                    .arg(why) +
                Advice(command)};
  }
  const QString waylandProblem = WaylandProblem(servers);
  if (waylandProblem.isEmpty()) return {QStringLiteral("wayland"), {}};
  return {
      {},
      QCoreApplication::translate("DisplayCheck", "no display to show the window on: %1, and %2")
              .arg(xProblem, waylandProblem) +
          Advice(command)};
}

}  // namespace forms::internal
