/*
 * Repaints the grid for each face in the list and returns three entries per face, each with its
 * own region to check.
 */
#include <memory>

#include "charsetgrid/Form1.h"
#include "platform/forms/internal/surface_image.h"
#include "robustness_support.h"

namespace robustness {

std::vector<Painted> StartAndPaintCharsetgrid(const AfterEach& afterEach) {
  auto form = std::make_unique<charsetgrid::Form1>();
  form->Load();
  auto& box = form->Get<forms::ListBox>("Box");
  std::vector<Painted> painted;
  for (int face = 0; face < box.ListCount(); ++face) {
    box.SetListIndex(face);
    ProcessEvents();
    if (afterEach) afterEach();
    const QImage& image = forms::internal::SurfaceImage(*form);
    const std::string name = box.List(face);
    painted.push_back({name + ": column labels", image.copy(), QRect(40, 10, 10, 14)});
    painted.push_back({name + ": cell 0x20..0x2F", image.copy(), QRect(40, 35, 400, 25)});
    // Cells are 25 pixels wide and high, 16 to a row from (40, 35). 0xFF is column 15 of row 13,
    // so x = 40 + 15 * 25 = 415 and y = 35 + 13 * 25 = 360.
    painted.push_back({name + ": cell 0xFF", image.copy(), QRect(415, 360, 25, 25)});
  }
  return painted;
}

}  // namespace robustness
