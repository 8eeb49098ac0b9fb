/*
 * Maps colours, lengths and text to Qt's types; screen scaling plays no part, so a length gives
 * the same pixel count on each machine.
 */
#include "platform/forms/internal/conversions.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/controls.h"
#include "platform/forms/runtime.h"
#include "platform/forms/surface.h"
#include "platform/gdi/internal/platform_view.h"

namespace forms::internal {

QColor ToQColor(gdi::COLORREF color) { return QColor(gdi::internal::ToQRgb(ResolveColor(color))); }

int PixelsFromTwips(int32_t twips) { return CLng(double(twips) / kTwipsPerPixel); }

int PixelsFromPoints(float points) {
  // The real runtime refuses sizes above 2160 points; larger requests are drawn at that size.
  constexpr double kLargestPointSize = 2160;
  const double pixels = std::round(double(points) * 96 / 72);
  // NaN must leave before the cast to int, which is undefined for it. 8 points give round(10.67) =
  // 11 pixels.
  if (!std::isfinite(pixels) || pixels < 0) return 0;
  return int(std::min(pixels, kLargestPointSize * 96 / 72));
}

QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

}  // namespace forms::internal
