// Platform-internal, Windows only: the device contexts of surfaces. Each draws into a bitmap of
// its own, which the window copies to the screen whenever it is uncovered, so a picture
// survives covering as on Linux.
#pragma once

#include "platform/gdi/gdi.h"

namespace gdi::internal {

// A memory device context over a white bitmap of width x height pixels, with the stock font
// selected, black text, white background and OPAQUE, as a new Windows DC has.
HDC CreateMemoryDC(int width, int height);
// A new size; what was drawn stays where it fits.
void ResizeMemoryDC(HDC dc, int width, int height);
// The system's own handle, for copying the picture to a window (an HDC of <windows.h>).
void* NativeHandle(HDC dc);

}  // namespace gdi::internal
