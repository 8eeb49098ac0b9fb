/*
 * Repaints the grid for each face in the list and returns one picture per face, to be checked over
 * its whole area.
 */
#include <memory>

#include "plaingrid/Form1.h"
#include "platform/forms/internal/surface_image.h"
#include "robustness_support.h"

namespace robustness {

std::vector<Painted> StartAndPaintPlaingrid(const AfterEach& afterEach) {
  auto form = std::make_unique<plaingrid::Form1>();
  form->Load();
  auto& box = form->Get<forms::ListBox>("box");
  std::vector<Painted> painted;
  for (int face = 0; face < box.ListCount(); ++face) {
    box.SetListIndex(face);
    ProcessEvents();
    // Runs before the image is read, so the picture also shows what the callback left behind.
    if (afterEach) afterEach();
    const QImage& image = forms::internal::SurfaceImage(*form);
    painted.push_back({box.List(face), image.copy(), image.rect()});
  }
  return painted;
}

}  // namespace robustness
