// first_drawing: starts a program on the X display of $DISPLAY and prints the milliseconds from
// its exec to the first drawing on a window of it that is mapped, as the X server reports it
// (the DAMAGE extension). The program is then ended. Exit status 1 if nothing was drawn in time.
//
// Usage: first_drawing TIMEOUT_MS PROGRAM [ARGUMENTS...]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

using Clock = std::chrono::steady_clock;

// Windows that vanish before we watch them, and windows that cannot be watched (input only),
// give errors that mean nothing here.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

pid_t Start(char** argv) {
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[0], argv);
    std::perror(argv[0]);
    _exit(127);
  }
  return child;
}

void End(pid_t child) {
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

// Waits for the next event, at most until `deadline`; false when the time is up.
bool NextEvent(Display* display, Clock::time_point deadline, XEvent* event) {
  while (XPending(display) == 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
    poll(&descriptor, 1, int(left));
  }
  XNextEvent(display, event);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: first_drawing TIMEOUT_MS PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const int timeoutMs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "first_drawing: cannot open the display\n");
    return 2;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "first_drawing: the X server has no DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(IgnoreError);
  const Window root = DefaultRootWindow(display);
  // Top-level windows are children of the root (there is no window manager to reparent them).
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t child = Start(argv + 2);
  const Clock::time_point deadline = start + std::chrono::milliseconds(timeoutMs);
  std::set<Window> mapped;
  XEvent event;
  while (NextEvent(display, deadline, &event)) {
    if (event.type == CreateNotify) {
      // Watched from its creation, so no drawing after its mapping can come before the watch.
      XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
    } else if (event.type == MapNotify) {
      mapped.insert(event.xmap.window);
    } else if (event.type == damageEvent + XDamageNotify) {
      const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
      if (mapped.count(damage->drawable) == 0) continue;
      const double elapsed = MillisecondsSince(start);
      End(child);
      std::printf("%.2f\n", elapsed);
      XCloseDisplay(display);
      return 0;
    }
  }
  End(child);
  std::fprintf(stderr, "first_drawing: %s drew nothing within %d ms\n", argv[2], timeoutMs);
  XCloseDisplay(display);
  return 1;
}
