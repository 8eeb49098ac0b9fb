// The pixels of a memory device context, read through the system (kept apart from the tests so
// that they see gdi.h's names, not <windows.h>'s macros of the same names).
#pragma once

#include "platform/gdi/gdi.h"

namespace gdi_test {

struct InkBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool empty = true;
};

// Every pixel of the `width` x `height` area that is not white.
InkBox InkOf(gdi::HDC dc, int width, int height);

}  // namespace gdi_test
