/*
 * Creates the directory named at compile time before writing, because QImage::save does not make
 * missing directories itself.
 */
#include "support/screenshots.h"

#include <QDir>

namespace test_support {

QString SaveScreenshot(const QImage& image, const QString& name) {
  QDir().mkpath(QStringLiteral(CODEPAGE_SCREENSHOT_DIR));
  const QString path = QStringLiteral(CODEPAGE_SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
  image.save(path);
  return path;
}

}  // namespace test_support
