#include <memory>

#include "platform/forms/surface_image.h"
#include "robustness_support.h"
#include "samplepage/Form1.h"

namespace robustness {

std::vector<Painted> StartAndPaint() {
  static std::unique_ptr<Form1> form;
  form = std::make_unique<Form1>();
  form->Load();  // the page is painted at load
  ProcessEvents();
  const QImage image = forms::internal::SurfaceImage(*form).copy();
  // The page's top, middle and bottom bands each hold text.
  const int third = image.height() / 3;
  return {{"the top of the page", image, QRect(0, 0, image.width(), third)},
          {"the middle of the page", image, QRect(0, third, image.width(), third)},
          {"the bottom of the page", image, QRect(0, 2 * third, image.width(), third)}};
}

}  // namespace robustness
