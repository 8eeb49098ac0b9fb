// What the character-code core reads of a window or picture box: its font and device context.
//
// Layer platform/forms: the forms runtime (windows, controls, surfaces, events). Uses
// platform/gdi and platform/codepage, and Qt Widgets inside only; knows nothing of inspection.
// Public: controls.h, drawing_surface.h, entity_names.h, form.h, runtime.h, std_font.h,
// surface.h; none holds a Qt type. Internal (this part, the parts above it and the tests):
// platform/forms/internal/.
#pragma once

#include "platform/forms/std_font.h"
#include "platform/gdi/gdi.h"

namespace forms {

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;
  // The device context, holding the surface's own font and text colour (see Surface).
  virtual gdi::HDC hDC() = 0;
  virtual const StdFont& Font() const = 0;
};

}  // namespace forms
