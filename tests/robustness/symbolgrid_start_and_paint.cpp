#include <memory>

#include "platform/forms/surface_image.h"
#include "robustness_support.h"
#include "symbolgrid/Form1.h"

namespace robustness {

std::vector<Painted> StartAndPaint() {
  auto form = std::make_unique<Form1>();
  form->Load();
  Click(QStringLiteral("Command1"));  // "Start" paints the grid
  const QImage& image = forms::internal::SurfaceImage(*form);
  return {{"the grid", image.copy(), image.rect()}};
}

}  // namespace robustness
