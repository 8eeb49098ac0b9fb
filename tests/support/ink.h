// Where a picture shows something: the pixels that differ from its background colour. Alpha is
// left out, so a picture and a colour compare alike whichever of them is opaque.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

namespace test_support {

inline bool IsInk(QRgb pixel, QRgb background) {
  return (pixel & 0xFFFFFF) != (background & 0xFFFFFF);
}

// The pixels of `area` that differ from `background`.
inline int InkPixels(const QImage& image, const QRect& area, QRgb background) {
  int count = 0;
  const QRect clipped = area & image.rect();
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    for (int x = clipped.left(); x <= clipped.right(); ++x)
      count += IsInk(image.pixel(x, y), background);
  }
  return count;
}

inline bool HasInk(const QImage& image, const QRect& area, QRgb background) {
  return InkPixels(image, area, background) > 0;
}

// Whether `area` holds more than one colour: something was painted on whatever its background.
inline bool HasInk(const QImage& image, const QRect& area) {
  const QRect inside = area & image.rect();
  return !inside.isEmpty() && HasInk(image, inside, image.pixel(inside.topLeft()));
}

// The smallest rectangle holding every pixel that differs from `background` (null if none).
inline QRect InkBounds(const QImage& image, QRgb background) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (IsInk(image.pixel(x, y), background)) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// Whether every pixel of the picture's outermost ring is `colour`, as a frame drawn round it is.
inline bool RingIs(const QImage& image, QRgb colour) {
  if (image.width() < 2 || image.height() < 2) return false;
  const QRect r = image.rect();
  for (int x = r.left(); x <= r.right(); ++x) {
    if (IsInk(image.pixel(x, r.top()), colour) || IsInk(image.pixel(x, r.bottom()), colour))
      return false;
  }
  for (int y = r.top(); y <= r.bottom(); ++y) {
    if (IsInk(image.pixel(r.left(), y), colour) || IsInk(image.pixel(r.right(), y), colour))
      return false;
  }
  return true;
}

}  // namespace test_support
