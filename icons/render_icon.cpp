// Renders one of our SVG icons to a square PNG at a given size, on a transparent ground.
// Usage: render_icon INPUT.svg SIZE OUTPUT.png
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int Fail(const char* message, const char* detail) {
  std::fprintf(stderr, "render_icon: %s: %s\n", message, detail);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon INPUT.svg SIZE OUTPUT.png\n");
    return 2;
  }
  bool sizeRead = false;
  const int size = QString::fromLocal8Bit(argv[2]).toInt(&sizeRead);
  if (!sizeRead || size < 1 || size > 1024) return Fail("not a size from 1 to 1024", argv[2]);

  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) return Fail("not a readable SVG", argv[1]);

  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) return Fail("cannot write", argv[3]);
  return 0;
}
