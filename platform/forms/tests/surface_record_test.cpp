// A surface's record follows what it shows: Print adds to it, Cls and a new back colour clear it.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/internal/surface_record.h"
#include "platform/forms/surface.h"
#include "support/system_code_page_scope.h"

namespace {

using forms::internal::ReadingOf;

class SurfaceRecordTest : public testing::Test {
 protected:
  SurfaceRecordTest() : surface(200, 60) {
    surface.SetScaleMode(forms::ScaleMode::Pixels);
    surface.SetFontName("Arial");
    surface.SetFontSize(12);
  }
  // Declared before the surface, so code page 1252 is in force before the surface is built and
  // until after it is destroyed. Swapping the two members would change that.
  codepage::SystemCodePageScope western{1252};
  forms::Surface surface;
};

TEST_F(SurfaceRecordTest, ClearingTheSurfaceClearsItsRecord) {
  surface.Print("Hello");
  EXPECT_EQ(forms::internal::TextOf(ReadingOf(surface)), "Hello");
  surface.Cls();
  EXPECT_TRUE(ReadingOf(surface).glyphs.empty());
  surface.PrintLine("one");
  surface.Print("two");
  // The newline comes from PrintLine ending "one"; Print adds none after "two".
  EXPECT_EQ(forms::internal::TextOf(ReadingOf(surface)), "one\ntwo");
  surface.SetBackColor(0xFFFFFF);
  EXPECT_TRUE(ReadingOf(surface).glyphs.empty());
}

TEST_F(SurfaceRecordTest, TooltipsOnlyWhereSomethingIsDrawn) {
  surface.Print("\xC3\xA9");  // é
  // The pen starts at the top left, so x 3, y 8 falls within the only character. The point at x
  // 150 below has the same height but lies far past the text.
  const QStringList lines = forms::internal::TooltipAt(surface, QPoint(3, 8));
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[0], "0xE9");
  EXPECT_EQ(lines[4], "with character set 0: U+00E9 é LATIN SMALL LETTER E WITH ACUTE");
  EXPECT_TRUE(forms::internal::TooltipAt(surface, QPoint(150, 8)).isEmpty());
  EXPECT_TRUE(forms::internal::TooltipAt(surface, QPoint(-5, -5)).isEmpty());
}

TEST_F(SurfaceRecordTest, AMegabyteOfTextKeepsWhatFits) {
  const std::string megabyte(1 << 20, 'x');
  for (int line = 0; line < 10; ++line) surface.PrintLine(megabyte);
  const size_t kept = ReadingOf(surface).glyphs.size();
  EXPECT_GT(kept, 10u);
  // The bound is 200 * 60 / 16 = 750 glyphs, against more than ten million characters printed. The
  // record must therefore be limited by the surface's size and not by the length of the text.
  EXPECT_LE(kept, size_t(200 * 60 / 16));
}

}  // namespace
