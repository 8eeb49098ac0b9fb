// A loaded sample page, cleared, for driving its methods one at a time.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include "platform/forms/internal/surface_image.h"
#include "reference.h"
#include "samplepage/Form1.h"
#include "support/form_driver.h"

namespace samplepage_test {

class SamplePageTest : public testing::Test {
 protected:
  // Loaded as the program loads it (the page painted), then cleared: the pen at (0, 0) in the
  // design font, which is where the page script leaves the font.
  void SetUp() override {
    form_.Load();
    form_.Cls();
  }

  Reference NewReference() {
    return Reference(form_.PixelWidth(), form_.PixelHeight(), form_.BackColor());
  }
  const QImage& Page() const { return forms::internal::SurfaceImage(form_); }
  QRect Everything() const { return Page().rect(); }
  void SetPen(float x, float y) {
    form_.SetCurrentX(x);
    form_.SetCurrentY(y);
  }

  samplepage::Form1 form_;
};

}  // namespace samplepage_test
