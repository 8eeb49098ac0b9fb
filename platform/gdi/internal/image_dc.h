// Platform-internal: device contexts over a surface's backing image. Only platform/ includes
// this header; it is the one place where the drawing layer meets Qt's types.
#pragma once

#include "platform/gdi/gdi.h"

class QImage;

namespace gdi::internal {

// A device context that draws into `image` (which must outlive it; see RetargetDC). Text colour
// black, background colour white, mode OPAQUE, and the stock system font selected, as a new
// Windows DC has.
HDC CreateImageDC(QImage* image);
// The surface replaced its image (a resize): later drawing goes to `image`.
void RetargetDC(HDC dc, QImage* image);

}  // namespace gdi::internal
