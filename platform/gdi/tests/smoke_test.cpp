/*
 * Draws one line each in a Western, a symbol and a Japanese face at y 0, 40 and 80, saves the
 * picture for a person to judge, and asks only that some ink was left.
 */
#include <QImage>

#include "gdi_fixture.h"
#include "support/screenshots.h"

namespace {
using namespace gdi_test;
class Smoke : public DrawingTest {};
TEST_F(Smoke, Draws) {
  Use(Record("Arial", 32));
  gdi::TextOutA(dc_, 0, 0, "Hello \xE9\xBF", 8);
  Use(Record("WingDings", 32, gdi::SYMBOL_CHARSET));
  gdi::TextOutA(dc_, 0, 40, "\x4A\x4B\x4C\xFF", 4);
  Use(Record("\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e", 32,
             gdi::SHIFTJIS_CHARSET));
  gdi::TextOutA(dc_, 0, 80, "\x82\xA0\x82\xA2 abc", 8);
  test_support::SaveScreenshot(image_, "gdi-smoke");
  EXPECT_FALSE(InkBox(image_).isEmpty());
}
}  // namespace
