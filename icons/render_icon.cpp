// Renders one of our SVG icons to a square PNG at a given size, on a transparent ground.
// Usage: render_icon INPUT.svg SIZE OUTPUT.png
//        render_icon INPUT.svg SIZE OUTPUT.argb
// An output named .argb gets the pixels themselves, as a program would have them after reading
// the PNG (32-bit ARGB, not premultiplied, in the build machine's byte order, row after row):
// a window icon compiled in so is shown without decoding anything at start.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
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
  const QString output = QString::fromLocal8Bit(argv[3]);
  if (!output.endsWith(QStringLiteral(".argb"))) {
    if (!image.save(output, "PNG")) return Fail("cannot write", argv[3]);
    return 0;
  }
  // Through PNG and back, so the pixels are those a reader of the PNG gets, to the bit.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return Fail("cannot encode", argv[3]);
  const QImage read = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
  QFile file(output);
  if (!file.open(QIODevice::WriteOnly)) return Fail("cannot write", argv[3]);
  for (int y = 0; y < read.height(); ++y) {
    const auto* row = reinterpret_cast<const char*>(read.constScanLine(y));
    file.write(row, qint64(read.width()) * 4);
  }
  if (!file.flush()) return Fail("cannot write", argv[3]);
  return 0;
}
