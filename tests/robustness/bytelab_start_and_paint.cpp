/*
 * Shows both halves of bytelab in two faces and returns four pictures, the two halves in the
 * starting face first.
 */
#include <memory>

#include "bytelab/Form1.h"
#include "platform/forms/internal/surface_image.h"
#include "robustness_support.h"

namespace robustness {

std::vector<Painted> StartAndPaintBytelab(const AfterEach& afterEach) {
  auto form = std::make_unique<bytelab::Form1>();
  form->Load();
  std::vector<Painted> painted;
  auto& box = form->Get<forms::ListBox>("box");
  for (int face : {-1, 7}) {  // the face the picture boxes start with, then "Wingdings"
    if (face >= 0) box.SetListIndex(face);
    for (int half : {1, 2}) {
      ClickAndSettle(*form, QStringLiteral("cmdDo(%1)").arg(half));
      const QImage& image =
          forms::internal::SurfaceImage(form->Get<forms::PictureBox>("pic", int16_t(half)));
      // The image is a reference to the picture box's own, which the next show in that half paints
      // over, so each entry keeps a copy.
      painted.push_back({"pic(" + std::to_string(half) + ") in face " + std::to_string(face),
                         image.copy(), QRect(0, 5, 200, 20)});
      if (afterEach) afterEach();
    }
  }
  return painted;
}

}  // namespace robustness
