// The window as it opens: every control where the design puts it, with its caption and font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "bytelab/tests/window_fixture.h"
#include "support/form_driver.h"

namespace bytelab_tests {
namespace {

using forms::kDefaultColor;
using forms::kNoIndex;
using test_support::ExpectedControl;

constexpr gdi::COLORREF kLight = forms::SystemColor(gdi::COLOR_3DLIGHT);
constexpr int kTwipsPerPixel = forms::kTwipsPerPixel;

// The frame list comes first in the tab order, so the font list has the focus at start.
// clang-format off
const ExpectedControl kLayout[] = {
  // name    index     container    caption                    left  top   width height font                   pt      cs tab value back
  {"Frame",  1,        "",          "Input Byte Sequence",     285,  45,   7155, 1365, "Arial",                9.75f,  0, 2,  -1, kLight},
  {"TBox",   1,        "Frame(1)",  "",                        300,  240,  6735, 1005, "Arial",                11.25f, 0, 3,  -1, kDefaultColor},
  {"cmdDo",  1,        "",          "Show this Byte Sequence", 2265, 1515, 3150, 525,  "Arial",                12,     0, 4,  -1, kLight},
  {"pic",    1,        "",          "",                        600,  2190, 6795, 585,  "Microsoft Sans Serif", 14.25f, 0, 5,  -1, kDefaultColor},
  {"Frame",  2,        "",          " Input Sentence",         360,  3180, 7080, 1425, "Arial",                9.75f,  0, 6,  -1, kLight},
  {"TBox",   2,        "Frame(2)",  "",                        225,  285,  6750, 1095, "Courier New",          12,     0, 7,  -1, kDefaultColor},
  {"cmdDo",  2,        "",          "Show this HTML Text",     2460, 4710, 2640, 540,  "Arial",                12,     0, 8,  -1, kLight},
  {"pic",    2,        "",          "",                        600,  5370, 6765, 600,  "Microsoft Sans Serif", 14.25f, 0, 9,  -1, kDefaultColor},
  {"Frame1", kNoIndex, "",          "  Select Font",           7605, 180,  2520, 3015, "Arial",                9,      0, 0,  -1, kLight},
  {"box",    kNoIndex, "Frame1",    "",                        135,  255,  2250, 2610, "Arial",                11.25f, 0, 1,  -1, kDefaultColor},
  {"Frame2", 0,        "",          "Bold",                    7590, 3315, 2505, 555,  "Arial",                9,      0, 10, -1, kLight},
  {"optY",   0,        "Frame2(0)", "ON",                      495,  240,  630,  240,  "Arial",                9.75f,  0, 11, 0,  kLight},
  {"optN",   0,        "Frame2(0)", "OFF",                     1320, 240,  855,  255,  "Arial",                9.75f,  0, 12, 1,  kLight},
  {"Frame2", 1,        "",          "Italic",                  7560, 3915, 2505, 555,  "Arial",                9,      0, 13, -1, kLight},
  {"optY",   1,        "Frame2(1)", "ON",                      525,  180,  630,  285,  "Arial",                9.75f,  0, 14, 0,  kLight},
  {"optN",   1,        "Frame2(1)", "OFF",                     1365, 225,  825,  240,  "Arial",                9.75f,  0, 15, 1,  kLight},
  {"Frame2", 2,        "",          "Underline",               7560, 4530, 2505, 555,  "Arial",                9,      0, 16, -1, kLight},
  {"optY",   2,        "Frame2(2)", "ON",                      540,  240,  630,  240,  "Arial",                9.75f,  0, 17, 0,  kLight},
  {"optN",   2,        "Frame2(2)", "OFF",                     1320, 240,  855,  255,  "Arial",                9.75f,  0, 18, 1,  kLight},
  {"Frame2", 3,        "",          "Strikethrough",           7575, 5130, 2505, 555,  "Arial",                9,      0, 19, -1, kLight},
  {"optY",   3,        "Frame2(3)", "ON",                      495,  240,  630,  240,  "Arial",                9.75f,  0, 20, 0,  kLight},
  {"optN",   3,        "Frame2(3)", "OFF",                     1320, 240,  855,  255,  "Arial",                9.75f,  0, 21, 1,  kLight},
  {"cmdEnd", kNoIndex, "",          "END",                     8220, 5730, 1020, 495,  "Arial",                12,     0, 22, -1, kLight},
};
// clang-format on

TEST_F(BytelabWindow, ControlsSitWhereTheTableSaysWithTheirCaptionsAndFonts) {
  for (const ExpectedControl& row : kLayout) test_support::ExpectControl(*form_, row);
  test_support::ExpectTabOrder(*form_, kLayout);
}

TEST_F(BytelabWindow, WindowHasItsTitleClientSizeBorderAndColours) {
  EXPECT_EQ(window_->windowTitle(), "bytelab");
  EXPECT_EQ(form_->Caption(), "bytelab");
  EXPECT_EQ(form_->PixelWidth(), 10200 / kTwipsPerPixel);
  EXPECT_EQ(form_->PixelHeight(), 6315 / kTwipsPerPixel);
  EXPECT_EQ(form_->Width(), 10200 + 2 * forms::kFrameSideTwips);
  EXPECT_EQ(window_->size(), QSize(680, 421));
  EXPECT_EQ(form_->GetScaleMode(), forms::ScaleMode::Pixels);
  EXPECT_EQ(form_->Font().Name(), "ＭＳ Ｐゴシック");
  EXPECT_FLOAT_EQ(form_->Font().Size(), 14.25f);
  EXPECT_EQ(form_->Font().Weight(), 700);
  EXPECT_EQ(form_->Font().Charset(), gdi::SHIFTJIS_CHARSET);
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_NE(window_->minimumSize(), window_->maximumSize()) << "the border is sizable";

  EXPECT_EQ(forms::ResolveColor(form_->BackColor()), gdi::GetSysColor(gdi::COLOR_3DLIGHT));
  EXPECT_EQ(test_support::InkPixels(test_support::ClientPicture(*form_), QRect(0, 0, 680, 421),
                                    test_support::Rgb(kLight)),
            0)
      << "nothing is written on the window itself";
  for (int16_t half : {1, 2}) {
    const forms::Surface& pic = Pic(half);
    EXPECT_EQ(forms::ResolveColor(pic.BackColor()), gdi::GetSysColor(gdi::COLOR_BTNFACE));
    EXPECT_EQ(pic.FontName(), "Microsoft Sans Serif");
    EXPECT_LT(pic.PixelWidth(), Widget("pic(" + std::to_string(half) + ")")->width())
        << "the drawing area lies inside the border";
  }
}

TEST_F(BytelabWindow, StartsWithTheSamplesTheFaceListAndTheSwitchesOff) {
  EXPECT_EQ(TBox(1).Text(),
            " 20 A1 48 6F 6C 61 21 20 20 BF 51 75 E9 20 74 61 6C 3F 20 20 49 63 68 20 77 65 69"
            " DF 20 6E 69 63 68 74 2E 20 20 20");
  EXPECT_EQ(TBox(2).Text(), " &iexcl;Hola!  &iquest;Qu&eacute; tal?  &auml;, &ouml;, &uuml;");

  auto& box = form_->Get<forms::ListBox>("box");
  const char* faces[] = {"Microsoft Sans Serif", "Arial",      "Symbol",   "Courier New",
                         "Times New Roman",      "Verdana",    "Webdings", "Wingdings",
                         "Wingdings 2",          "Wingdings 3"};
  ASSERT_EQ(box.ListCount(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(box.List(i), faces[i]);
  EXPECT_EQ(box.ListIndex(), -1);
  EXPECT_EQ(box.Text(), "");

  for (int16_t n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(form_->Get<forms::OptionButton>("optY", n).Value());
    EXPECT_TRUE(form_->Get<forms::OptionButton>("optN", n).Value());
  }
  EXPECT_FALSE(HasInk(1));
  EXPECT_FALSE(HasInk(2));
}

TEST_F(BytelabWindow, FontListHasTheFocusWhenTheWindowOpens) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  EXPECT_EQ(QApplication::focusWidget(), Widget("box"));
  EXPECT_TRUE(form_->ControlNamed("box").HasFocus());
}

}  // namespace
}  // namespace bytelab_tests
