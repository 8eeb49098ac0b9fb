#include <memory>

#include "platform/forms/internal/surface_image.h"
#include "robustness_support.h"
#include "samplepage/Form1.h"

namespace robustness {

std::vector<Painted> StartAndPaintSamplepage(const AfterEach& afterEach) {
  auto form = std::make_unique<samplepage::Form1>();
  form->Load();  // the page is painted at load
  ProcessEvents();
  if (afterEach) afterEach();
  const QImage image = forms::internal::SurfaceImage(*form).copy();
  // The page fills its window from the top: cards and Wingdings first, then the sentences.
  const int quarter = image.height() / 4;
  return {{"the first quarter of the page", image, QRect(0, 0, image.width(), quarter)},
          {"the second quarter of the page", image, QRect(0, quarter, image.width(), quarter)}};
}

}  // namespace robustness
