// Takes a picture of another program's window on the X display and says what it holds.
// Usage: window_shot WINDOW_ID OUTPUT.png
// Prints "WIDTH HEIGHT COLOURS" (COLOURS: distinct pixel values, counted up to 1000).
//
// A window that has just been mapped may still be painting, so the picture is taken once two
// grabs in a row agree.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QString>
#include <QThread>
#include <cstdio>

namespace {

constexpr int kMaxGrabs = 50;
constexpr int kGrabIntervalMs = 100;
constexpr int kColourCountCap = 1000;

QImage Grab(QScreen& screen, WId window) {
  return screen.grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage SettledPicture(QScreen& screen, WId window) {
  QImage previous = Grab(screen, window);
  for (int grab = 1; grab < kMaxGrabs; ++grab) {
    QThread::msleep(kGrabIntervalMs);
    QImage current = Grab(screen, window);
    if (!current.isNull() && current == previous) return current;
    previous = current;
  }
  return previous;
}

int DistinctColours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width() && colours.size() < kColourCountCap; ++x) {
      colours.insert(row[x]);
    }
  }
  return static_cast<int>(colours.size());
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication application(argc, argv);
  const QStringList arguments = application.arguments();
  if (arguments.size() != 3) {
    std::fprintf(stderr, "usage: window_shot WINDOW_ID OUTPUT.png\n");
    return 2;
  }
  bool idRead = false;
  const WId window = arguments[1].toULongLong(&idRead, 0);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!idRead || window == 0 || screen == nullptr) {
    std::fprintf(stderr, "window_shot: no window %s on this display\n", argv[1]);
    return 1;
  }
  const QImage picture = SettledPicture(*screen, window);
  if (picture.isNull() || !picture.save(arguments[2], "PNG")) {
    std::fprintf(stderr, "window_shot: cannot take or save the picture of %s\n", argv[1]);
    return 1;
  }
  std::printf("%d %d %d\n", picture.width(), picture.height(), DistinctColours(picture));
  return 0;
}
