#include "platform/app/internal/display_check.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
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

struct XAnswer {
  bool connected = false;
  QString refusal;  // what a server that answered gave as its reason for refusing, if one did
};

// xcb writes a server's reason for refusing a connection to standard error and reports it as
// it reports a missing server. So standard error is caught while the attempt runs: what
// arrives there is the refusal, and the program's own line says it instead.
class CaughtStandardError {
 public:
  CaughtStandardError() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    saved_ = dup(STDERR_FILENO);
    if (saved_ < 0 || dup2(ends[1], STDERR_FILENO) < 0) {
      close(ends[0]);
      close(ends[1]);
      return;
    }
    close(ends[1]);
    read_ = ends[0];
  }
  ~CaughtStandardError() { Release(); }
  CaughtStandardError(const CaughtStandardError&) = delete;
  CaughtStandardError& operator=(const CaughtStandardError&) = delete;

  // Gives standard error back and returns what was written to it meanwhile.
  QByteArray Release() {
    if (read_ < 0) return {};
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    QByteArray caught;
    char buffer[512];
    for (ssize_t n; (n = read(read_, buffer, sizeof buffer)) > 0;) caught.append(buffer, n);
    close(read_);
    read_ = -1;
    return caught;
  }

 private:
  int saved_ = -1;
  int read_ = -1;
};

// xcb parses the display name, finds the socket and authenticates as the toolkit will. A display
// on a host that does not answer would block for minutes, so the attempt runs on a thread of its
// own and is given up after the limit (the thread then ends with the process).
XAnswer AskXServer(const QByteArray& display) {
  struct Attempt {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool connected = false;
  };
  auto attempt = std::make_shared<Attempt>();
  CaughtStandardError caught;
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
  XAnswer answer;
  answer.connected = attempt->finished && attempt->connected;
  answer.refusal = QString::fromLocal8Bit(caught.Release()).simplified();
  return answer;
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

// Where the toolkit looks for its platform plugins.
QStringList PlatformFolders() {
  QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
  for (const QString& path :
       qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
    folders << path + QStringLiteral("/platforms");
  for (const QString& path : qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")
                                 .split(QLatin1Char(':'), Qt::SkipEmptyParts))
    folders << path;
  return folders;
}

bool HasWaylandPlugin() {
  for (const QString& folder : PlatformFolders()) {
    if (!QDir(folder).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty())
      return true;
  }
  return false;
}

// The platform names the installed plugins answer to, as their own metadata gives them (read
// from the files without loading them).
QStringList InstalledPlatforms() {
  QStringList names;
  for (const QString& folder : PlatformFolders()) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
      const QJsonObject meta =
          QPluginLoader(dir.filePath(file)).metaData().value(QLatin1String("MetaData")).toObject();
      for (const QJsonValue& key : meta.value(QLatin1String("Keys")).toArray())
        names << key.toString();
    }
  }
  names.removeAll(QString());
  names.sort();
  names.removeDuplicates();
  return names;
}

bool IsInstalled(const QString& name, const QStringList& installed) {
  return installed.contains(name, Qt::CaseInsensitive);
}

struct Servers {
  QByteArray x;        // the X display's name, empty when none is given
  QString xNamedBy;    // how the user named it: "DISPLAY=:1" or "-display :1"
  QString xShownAs;    // ":1", or "-display :1" where the command line named it
  QByteArray wayland;  // WAYLAND_DISPLAY
};

struct Problem {
  QString text;          // empty when there is none
  bool refused = false;  // a server answered and refused the connection
  bool None() const { return text.isEmpty(); }
};

// Why the X server cannot be used, or nothing when it can.
Problem XProblem(const Servers& servers) {
  if (servers.x.isEmpty())
    return {QCoreApplication::translate("DisplayCheck", "DISPLAY is not set")};
  const XAnswer answer = AskXServer(servers.x);
  if (answer.connected) return {};
  const QString& display = servers.xShownAs;
  if (answer.refusal.contains(QLatin1String("uthoriz"), Qt::CaseInsensitive))
    return {QCoreApplication::translate("DisplayCheck",
                                        "the X server at %1 refused the connection: not authorized")
                .arg(display),
            true};
  if (!answer.refusal.isEmpty())
    return {
        QCoreApplication::translate("DisplayCheck", "the X server at %1 refused the connection: %2")
            .arg(display, answer.refusal.left(200)),
        true};
  return {QCoreApplication::translate("DisplayCheck", "no X server answers at %1")
              .arg(servers.xNamedBy)};
}

// Why the Wayland compositor cannot be used, or nothing when it can.
Problem WaylandProblem(const Servers& servers) {
  const QString shown =
      QString::fromLocal8Bit(servers.wayland.isEmpty() ? "wayland-0" : servers.wayland);
  if (!WaylandAnswers(servers.wayland))
    return {QCoreApplication::translate("DisplayCheck",
                                        "no Wayland compositor answers at WAYLAND_DISPLAY=%1")
                .arg(shown)};
  if (!HasWaylandPlugin())
    return {QCoreApplication::translate(
        "DisplayCheck",
        "Qt's Wayland platform plugin is not installed (Debian package qt6-wayland)")};
  return {};
}

QString Advice(const QString& command, bool refused) {
  if (refused)
    return QCoreApplication::translate(
               "DisplayCheck",
               ". Set XAUTHORITY to the X server's authority file (see 'xauth list'), or run it "
               "as 'xvfb-run -a %1'")
        .arg(command);
  return QCoreApplication::translate(
             "DisplayCheck",
             ". Start it from a desktop session, set DISPLAY to a running X server, or "
             "run it as 'xvfb-run -a %1'")
      .arg(command);
}

bool NeedsNoServer(const QString& name) {
  return name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland"));
}

// The toolkit tries each platform of a list "a;b" in turn, and aborts when none loads.
DisplayChoice NamedPlatform(const QString& source, const QString& named, const Servers& servers,
                            const QString& command) {
  const QStringList installed = InstalledPlatforms();
  QStringList problems;
  bool refused = false;
  for (const QString& entry : named.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
    if (!IsInstalled(name, installed)) continue;
    if (NeedsNoServer(name)) return {};  // offscreen, minimal, vnc ...: the toolkit's own
    const Problem problem =
        name == QLatin1String("xcb") ? XProblem(servers) : WaylandProblem(servers);
    if (problem.None()) return {};
    problems << problem.text;
    refused = refused || problem.refused;
  }
  if (problems.isEmpty())
    return {{},
            QCoreApplication::translate("DisplayCheck",
                                        "%1 names no installed platform; the installed "
                                        "platforms are: %2")
                .arg(source, installed.join(QStringLiteral(", ")))};
  return {
      {},
      QCoreApplication::translate("DisplayCheck", "%1 asks for a display server, but %2")
              .arg(source, problems.join(QCoreApplication::translate("DisplayCheck", " and "))) +
          Advice(command, refused)};
}

}  // namespace

DisplayChoice ChooseDisplay(const DisplayRequest& request, const QString& command) {
  Servers servers;
  servers.x = request.display.isEmpty() ? qgetenv("DISPLAY") : request.display.toLocal8Bit();
  servers.xNamedBy =
      (request.display.isEmpty() ? QStringLiteral("DISPLAY=") : QStringLiteral("-display ")) +
      QString::fromLocal8Bit(servers.x);
  servers.xShownAs =
      request.display.isEmpty() ? QString::fromLocal8Bit(servers.x) : servers.xNamedBy;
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
  const Problem x = XProblem(servers);
  if (x.None()) return {QStringLiteral("xcb"), {}};
  const QString& xProblem = x.text;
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
                Advice(command, x.refused)};
  }
  const Problem wayland = WaylandProblem(servers);
  if (wayland.None()) return {QStringLiteral("wayland"), {}};
  return {
      {},
      QCoreApplication::translate("DisplayCheck", "no display to show the window on: %1, and %2")
              .arg(xProblem, wayland.text) +
          Advice(command, x.refused)};
}

}  // namespace forms::internal
