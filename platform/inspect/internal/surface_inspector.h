// Platform-internal: what a user can ask of a surface's widget: a tooltip naming the glyph
// under the mouse, a menu that copies what is drawn, and Ctrl+C in a focused picture box.
#pragma once

#include <QWidget>

#include "platform/forms/internal/surface_observer.h"
#include "platform/forms/surface.h"
#include "platform/inspect/internal/surface_reading.h"

namespace forms::internal {

// A picture box's widget also copies it with Ctrl+C.

// `widget` shows `surface`. Also makes the pair known to screen readers.
void InspectSurface(QWidget& widget, Surface& surface, SurfaceWidget kind);

// The surface a widget shows, if it is one of those; else null.
Surface* SurfaceShownBy(const QObject* widget);

// The cell cursor of a grid drawn on a window: where it stands (none before the grid is first
// clicked or focused), and whether the window has the focus there.
CellPlace CellCursorOf(const Surface& surface);
bool CellCursorFocused(const Surface& surface);

}  // namespace forms::internal
