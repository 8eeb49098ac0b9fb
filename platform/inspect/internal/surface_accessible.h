// Platform-internal: what screen readers get of the surfaces: a picture box's drawn text, and
// the window's drawing as a child of the window: a table where the glyphs stand in labelled
// columns (row and column labels as headers, each cell's tooltip as its description), else
// its text in reading order.
#pragma once

namespace forms::internal {

// Installs the accessibility factory for the surfaces' widgets; done once, by the first form.
void InstallSurfaceAccessibility();

}  // namespace forms::internal
