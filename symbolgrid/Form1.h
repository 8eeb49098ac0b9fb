// The symbol grid: the 224 codes 0x20-0xFF of Wingdings, painted through the drawing layer with
// the symbol character set, 16 to a row.
#pragma once

#include "platform/forms/drawing_surface.h"
#include "platform/forms/form.h"
#include "platform/gdi/gdi.h"

namespace symbolgrid {

// The font record of the grid: Wingdings in its own symbol encoding, 32 pixels high.
gdi::LOGFONTA SymbolGridFont();

// Paints the grid on the surface's device context in one font, one text run per row.
void DrawSymbolGrid(forms::DrawingSurface& surface);

class Form1 : public forms::Form {
 public:
  Form1();

  void Command1_Click();
  void Command2_Click();
};

}  // namespace symbolgrid
