// Platform-internal: what the runtime reads of a surface for tooltips, copying and screen
// readers: its record of drawn glyphs, read as lines and tables.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/forms/internal/surface_image.h"
#include "platform/forms/surface.h"
#include "platform/inspect/internal/surface_reading.h"

namespace forms::internal {

SurfaceReading ReadingOf(const Surface& surface);
uint64_t RecordVersionOf(const Surface& surface);
// The tooltip's lines for the glyph at `point` (surface pixels); empty where nothing is drawn.
QStringList TooltipAt(const Surface& surface, QPoint point);
QString DescriptionOf(const SurfaceReading& reading, size_t glyph);
// What the surface shows, as the size the program sees.
QImage PictureOf(const Surface& surface);

}  // namespace forms::internal
