// Platform-internal: what a surface holds behind its public face (its backing image, its device
// context with the record of what was drawn, the program's entity names), for the widgets that
// show it, for inspection and for tests.
#pragma once

#include <QImage>
#include <array>
#include <string>

#include "platform/forms/surface.h"

namespace forms::internal {

// The picture as painted, one image pixel per surface pixel (at device pixel ratio 1).
const QImage& SurfaceImage(const Surface& surface);
// The device context the surface draws with, whose glyph record says what it shows.
gdi::HDC SurfaceDC(const Surface& surface);
// The program's entity names, if it has drawn with them here; else null.
using EntityNames = std::array<std::string, 256>;
const EntityNames* EntityNamesOf(const Surface& surface);

}  // namespace forms::internal
