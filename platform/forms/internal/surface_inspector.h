// Platform-internal: what a user can ask of a surface's widget: a tooltip naming the glyph
// under the mouse, a menu that copies what is drawn, and Ctrl+C in a focused picture box.
#pragma once

#include <QWidget>

#include "platform/forms/surface.h"

namespace forms::internal {

// `widget` shows `surface` with the surface's top left at `origin` in the widget (a picture
// box's border lies around it). Also makes the pair known to screen readers.
void InspectSurface(QWidget& widget, Surface& surface, bool isPictureBox);

// The surface a widget shows, if it is one of those; else null.
Surface* SurfaceShownBy(const QObject* widget);

}  // namespace forms::internal
