// Platform-internal: what screen readers get of the surfaces: a picture box's drawn text, and
// the window's drawing as a child of the window: a table where the glyphs stand in labelled
// columns (row and column labels as headers, each cell's tooltip as its description), else
// its text in reading order.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/inspect/internal/surface_reading.h"

namespace forms::internal {

// Tells screen readers that `widget` shows a new drawing: its text changed from `before` to
// `now`, and where it is a table, its cells.
void AnnounceNewDrawing(QWidget& widget, const QString& before, const QString& now);

// Tells screen readers that the cell cursor of the grid on `window` stands at `place` now.
void AnnounceFocusedCell(QWidget& window, CellPlace place);

// Installs the accessibility factory for the surfaces' widgets; done once, by the first form.
void InstallSurfaceAccessibility();

}  // namespace forms::internal
