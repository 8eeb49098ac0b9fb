// Pictures for a person to look at, written to build/screenshots/.
#pragma once

#include <QImage>
#include <QString>

namespace test_support {

// Saves `image` as build/screenshots/<name>.png; returns the path written.
QString SaveScreenshot(const QImage& image, const QString& name);

}  // namespace test_support
