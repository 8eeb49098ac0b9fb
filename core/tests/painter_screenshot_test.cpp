// A picture for a person to look at: each face of bytelab's list in the Western and the symbol
// character set, written to build/screenshots/painter-faces.png.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/painter.h"
#include "platform/forms/internal/surface_image.h"
#include "platform/forms/surface.h"
#include "support/ink.h"
#include "support/screenshots.h"

namespace {

// The order fixes the layout: the face at index i takes rows 2i and 2i + 1, so ten faces make 20
// rows, 520 pixels high.
constexpr std::array<std::string_view, 10> kBytelabFaces = {
    "Microsoft Sans Serif", "Arial",      "Symbol",   "Courier New",
    "Times New Roman",      "Verdana",    "Webdings", "Wingdings",
    "Wingdings 2",          "Wingdings 3"};

// Forms that put every face in one character set, so each face can be shown in both.
const core::FontPolicy kAllWestern{true, {}};
const core::FontPolicy kAllSymbol{true, kBytelabFaces};

// Drawing and cropping both use this row height, so ink from a taller glyph would count towards
// the next row's checks.
constexpr int kLineHeight = 26;
constexpr int kLabelWidth = 250;
constexpr int kWidth = 1320;

// Gives 91 bytes: 26 capitals, a space and the 64 codes from 0xC0 up. The counter is an int
// because a uint8_t would wrap after 0xFF and the loop would never end.
std::vector<uint8_t> SampleBytes() {
  std::vector<uint8_t> bytes;
  for (int code = 0x41; code <= 0x5A; ++code) bytes.push_back(uint8_t(code));
  bytes.push_back(' ');
  for (int code = 0xC0; code <= 0xFF; ++code) bytes.push_back(uint8_t(code));
  return bytes;
}

// Leaves out the label column, whose own ink would let a row with a blank sample pass.
bool LineHasInk(const QImage& picture, int line, QRgb background) {
  const QRect text(kLabelWidth, line * kLineHeight, picture.width() - kLabelWidth, kLineHeight);
  return test_support::HasInk(picture, text, background);
}

// The crop leaves out the labels, which differ in "charset 0" and "charset 2" and would make any
// two rows unequal.
QImage LineImage(const QImage& picture, int line) {
  return picture.copy(kLabelWidth, line * kLineHeight, picture.width() - kLabelWidth, kLineHeight);
}

TEST(PainterScreenshot, EachFaceInBothCharsets) {
  forms::Surface surface(kWidth, int(kBytelabFaces.size()) * 2 * kLineHeight);
  surface.SetFontSize(10);
  // Read before anything is drawn, while the corner pixel still shows bare ground.
  const QRgb background = forms::internal::SurfaceImage(surface).pixel(0, 0);
  const std::vector<uint8_t> sample = SampleBytes();
  const core::Painter labels(kAllWestern);

  int line = 0;
  for (std::string_view face : kBytelabFaces) {
    // Western comes first, so even rows are Western and odd rows symbol, as the checks below
    // expect.
    for (const core::FontPolicy* form : {&kAllWestern, &kAllSymbol}) {
      const int32_t y = line * kLineHeight + 2;
      const std::string label =
          std::string(face) + (form == &kAllWestern ? ", charset 0" : ", charset 2");
      // Set again for each row, since the previous sample left its own face selected.
      surface.SetFontName("Microsoft Sans Serif");
      int32_t x = 4;
      labels.DrawBytesAdvance(surface, x, y, reinterpret_cast<const uint8_t*>(label.data()),
                              int32_t(label.size()));
      surface.SetFontName(std::string(face));
      x = kLabelWidth;
      core::Painter(*form).DrawBytesAdvance(surface, x, y, sample.data(), int32_t(sample.size()));
      ++line;
    }
  }

  const QImage picture =
      forms::internal::SurfaceImage(surface).convertToFormat(QImage::Format_RGB32);
  test_support::SaveScreenshot(picture, "painter-faces");
  // Symbol, at index 2, is checked in rows 4 and 5, whose tops are at y = 104 and 130.
  for (int face = 0; face < int(kBytelabFaces.size()); ++face) {
    SCOPED_TRACE(std::string(kBytelabFaces[size_t(face)]));
    EXPECT_TRUE(LineHasInk(picture, 2 * face, background));
    EXPECT_TRUE(LineHasInk(picture, 2 * face + 1, background));
    EXPECT_NE(LineImage(picture, 2 * face), LineImage(picture, 2 * face + 1))
        << "the two character sets give the same glyphs";
  }
}

}  // namespace
