// Platform-internal: the backing image of a surface, for the widgets that show it and for tests.
#pragma once

#include <QImage>

#include "platform/forms/surface.h"

namespace forms::internal {

// The picture as painted, one image pixel per surface pixel (at device pixel ratio 1).
const QImage& SurfaceImage(const Surface& surface);

}  // namespace forms::internal
