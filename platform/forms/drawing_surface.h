// What the character-code core reads of a window or picture box: its font and device context.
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
