// Platform-internal: a runtime font as the others see it: the record a surface selects for it,
// the text cell that record is realized with, and the Qt font the controls show it in.
#pragma once

#include <QFont>

#include "platform/forms/controls.h"
#include "platform/forms/std_font.h"
#include "platform/gdi/gdi.h"

namespace forms::internal {

QFont ToQFont(const StdFont& font);
void ApplyFontDesign(StdFont& font, const FontDesign& design);
// The record a surface selects for its font: lfHeight = -round(size * 96 / 72), its weight,
// style flags, charset and face.
gdi::LOGFONTA FontRecordOf(const StdFont& font);
// The text cell of that record as the drawing layer realizes it, in pixels: the height Print's
// new line moves by, and the ascent above the baseline.
struct TextCell {
  int height = 0;
  int ascent = 0;
};
TextCell TextCellOf(const StdFont& font);

}  // namespace forms::internal
