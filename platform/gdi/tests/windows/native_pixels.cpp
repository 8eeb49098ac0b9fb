/*
 * Finds the smallest box round the pixels that are not white by asking the system for each in
 * turn: the first one found sets the box and later ones widen it.
 */
#include "native_pixels.h"

#include <algorithm>

#include "platform/gdi/internal/memory_dc.h"

#include <windows.h>

namespace gdi_test {

InkBox InkOf(gdi::HDC dc, int width, int height) {
  ::HDC native = static_cast<::HDC>(gdi::internal::NativeHandle(dc));
  InkBox box;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The mask drops the top byte, so the CLR_INVALID of a pixel that cannot be read counts as
      // white.
      if ((::GetPixel(native, x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
      if (box.empty) box = {x, y, x + 1, y + 1, false};
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x + 1);
      box.bottom = std::max(box.bottom, y + 1);
    }
  }
  return box;
}

}  // namespace gdi_test
