// Platform-internal: the runtime's units and values as Qt takes them: colours (system colours
// resolved), twips and points as pixels, UTF-8 strings.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <string_view>

#include "platform/gdi/gdi.h"

namespace forms::internal {

QColor ToQColor(gdi::COLORREF color);  // system colours resolved
int PixelsFromTwips(int32_t twips);
// Point sizes become pixel sizes at 96 dpi, whatever the screen says; 0 for a size that is no
// number or below zero.
int PixelsFromPoints(float points);
QString ToQString(std::string_view utf8);

}  // namespace forms::internal
