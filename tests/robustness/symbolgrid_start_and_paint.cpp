/*
 * Loads the program, clicks once to paint and returns a single picture, to be checked over its
 * whole area.
 */
#include <memory>

#include "platform/forms/internal/surface_image.h"
#include "robustness_support.h"
#include "symbolgrid/Form1.h"

namespace robustness {

std::vector<Painted> StartAndPaintSymbolgrid(const AfterEach& afterEach) {
  auto form = std::make_unique<symbolgrid::Form1>();
  form->Load();
  ClickAndSettle(*form, QStringLiteral("Command1"));  // "Start" paints the grid
  if (afterEach) afterEach();
  const QImage& image = forms::internal::SurfaceImage(*form);
  // copy() gives the picture its own pixels, since the form is destroyed on return.
  return {{"the grid", image.copy(), image.rect()}};
}

}  // namespace robustness
