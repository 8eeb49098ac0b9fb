// Platform-internal: device contexts over a surface's backing image, and the pixel a colour
// becomes in it. For platform/ and the tests, which look at the same images.
#pragma once

#include <QRgb>

#include "platform/gdi/gdi.h"

class QImage;

namespace gdi::internal {

// A device context that draws into `image` (which must outlive it; see RetargetDC). Text colour
// black, background colour white, mode OPAQUE, and the stock system font selected, as a new
// Windows DC has.
HDC CreateImageDC(QImage* image);
// The surface replaced its image (a resize): later drawing goes to `image`.
void RetargetDC(HDC dc, QImage* image);

// The pixel of a colour (0x00BBGGRR, the order GDI keeps it in), opaque.
inline QRgb ToQRgb(COLORREF color) {
  return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

}  // namespace gdi::internal
