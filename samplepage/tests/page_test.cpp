// The sample page as the program shows it: the window, the page painted at load, its colours
// whatever the starting colour, and the END button.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <cstdio>
#include <string>

#include "fixture.h"
#include "platform/forms/controls.h"
#include "support/ink.h"
#include "support/layout_checks.h"
#include "support/screenshots.h"

namespace samplepage_test {
namespace {

TEST(SamplePageWindow, HasItsTitleSizeFrameColourAndFont) {
  samplepage::Form1 form;
  form.Load();
  QWidget* window = test_support::WindowOf(form);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "samplepage");
  EXPECT_EQ(window->size(), QSize(587, 421));
  EXPECT_EQ(form.PixelWidth(), 587);
  EXPECT_EQ(form.PixelHeight(), 421);
  EXPECT_EQ(form.Width(), 8805 + 2 * forms::kFrameSideTwips);
  // A sizable frame, with both boxes.
  EXPECT_NE(window->minimumSize(), window->maximumSize());
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(forms::ResolveColor(form.BackColor()), gdi::GetSysColor(gdi::COLOR_3DLIGHT));
  EXPECT_EQ(form.GetScaleMode(), forms::ScaleMode::kPixels);

  const forms::StdFont& font = form.Font();
  EXPECT_EQ(font.Name(), kGothic);
  EXPECT_EQ(font.Size(), kDesignSize);
  EXPECT_EQ(font.Weight(), 400);
  EXPECT_EQ(font.Charset(), gdi::SHIFTJIS_CHARSET);
  EXPECT_FALSE(font.Italic() || font.Underline() || font.Strikethrough());
  EXPECT_EQ(form.fntSize, kDesignSize);

  // The icon compiled in: every size there, drawn (not an empty square).
  const QIcon icon = window->windowIcon();
  EXPECT_EQ(icon.availableSizes(),
            QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
  const QImage large = icon.pixmap(QSize(64, 64)).toImage();
  EXPECT_NE(large.pixel(32, 32), large.pixel(0, 0));
}

TEST(SamplePageWindow, HasTheEndButton) {
  samplepage::Form1 form;
  form.Load();
  const test_support::ExpectedControl cmdEnd{"cmdEnd",
                                             forms::kNoIndex,
                                             "",
                                             "END",
                                             7320,
                                             5415,
                                             1020,
                                             495,
                                             "Arial",
                                             12.0f,
                                             gdi::ANSI_CHARSET,
                                             0,
                                             -1,
                                             forms::SystemColor(gdi::COLOR_3DLIGHT)};
  test_support::ExpectControl(form, cmdEnd);
  QWidget* button = test_support::FindWidget(form, "cmdEnd");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
}

TEST(SamplePageLoad, ShowsTheWholePageInTheStartingColour) {
  samplepage::Form1 form;
  const gdi::COLORREF startColor = form.ForeColor();
  form.Load();

  QWidget* window = test_support::WindowOf(form);
  ASSERT_NE(window, nullptr);
  Reference reference(form.PixelWidth(), form.PixelHeight(), form.BackColor());
  const Reference::Lines lines = reference.Page(startColor);
  const QImage& page = forms::internal::SurfaceImage(form);
  EXPECT_EQ(DifferingPixels(page, reference.Image(), page.rect()), 0);
  // The gloss ends the page with a new line in the design font.
  EXPECT_EQ(form.CurrentX(), 0.0f);
  EXPECT_EQ(form.CurrentY(), float(lines.top[7]));
  EXPECT_EQ(form.FontName(), kGothic);
  EXPECT_EQ(form.FontSize(), kDesignSize);
}

TEST(SamplePageLoad, KeepsThePageThroughResizing) {
  samplepage::Form1 form;
  const gdi::COLORREF startColor = form.ForeColor();
  form.Load();
  QWidget* window = test_support::WindowOf(form);
  ASSERT_NE(window, nullptr);
  Reference reference(587, 421, form.BackColor());
  reference.Page(startColor);
  const QRect loaded(0, 0, 587, 421);
  const QImage& page = forms::internal::SurfaceImage(form);

  window->resize(loaded.size() + QSize(100, 80));
  QApplication::processEvents();
  EXPECT_EQ(DifferingPixels(page, reference.Image(), loaded), 0);

  // A smaller window hides part of the page; grown again, the whole page is back.
  window->resize(QSize(300, 200));
  QApplication::processEvents();
  window->resize(loaded.size());
  QApplication::processEvents();
  EXPECT_EQ(DifferingPixels(page, reference.Image(), loaded), 0);
}

// The script sets its own colours from the Portuguese line on, so the starting colour shows
// only on the card line and the first Wingdings pair.
class ExecColours : public SamplePageTest, public testing::WithParamInterface<gdi::COLORREF> {};

TEST_P(ExecColours, PortugueseIsBlueAndEverySentenceElseBlack) {
  const gdi::COLORREF startColor = GetParam();
  form_.SetForeColor(startColor);
  form_.Exec();

  Reference reference = NewReference();
  const Reference::Lines lines = reference.Page(startColor);
  EXPECT_EQ(DifferingPixels(Page(), reference.Image(), Everything()), 0);

  auto band = [&](size_t line) {
    return QRect(0, lines.top[line], Page().width(), lines.top[line + 1] - lines.top[line]);
  };
  const std::array<size_t, 4> blackLines{2, 3, 4, 6};
  for (size_t line : blackLines) {
    SCOPED_TRACE(line + 1);
    EXPECT_GT(PixelsOfColor(Page(), band(line), kBlack), 0);
    EXPECT_EQ(PixelsOfColor(Page(), band(line), kBlue), 0);
    if (startColor != kBlack) {
      EXPECT_EQ(PixelsOfColor(Page(), band(line), startColor), 0);
    }
  }
  EXPECT_GT(PixelsOfColor(Page(), band(5), kBlue), 0);
  // (Black is no test here: a descender of the line above reaches one pixel into the band.)
  if (startColor != kBlack && startColor != kBlue) {
    EXPECT_EQ(PixelsOfColor(Page(), band(5), startColor), 0);
  }
  EXPECT_EQ(form_.ForeColor(), kBlack);
}

INSTANTIATE_TEST_SUITE_P(StartingColours, ExecColours,
                         testing::Values(0x000000u, 0x336699u, 0xFF0000u, 0x00A000u),
                         [](const testing::TestParamInfo<gdi::COLORREF>& info) {
                           char name[16];
                           std::snprintf(name, sizeof name, "Colour%06X", unsigned(info.param));
                           return std::string(name);
                         });

// END is the only control, so it has the focus and is the default button: Enter ends. Its focus
// cue shows once a key has been pressed in the window, not before.
TEST(SamplePageEnd, EnterOnTheFocusedEndEndsAndItsFocusCueWaitsForTheKeyboard) {
  samplepage::Form1 form;
  form.Load();
  QWidget* window = test_support::WindowOf(form);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QWidget* end = test_support::FindWidget(form, "cmdEnd");
  ASSERT_EQ(QApplication::focusWidget(), end);
  const QImage untouched = test_support::Grab(end);
  test_support::PressKey(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), end) << "nowhere else to go";
  const QRect cue = test_support::DottedRectangleAdded(untouched, test_support::Grab(end));
  EXPECT_FALSE(cue.isNull());
  EXPECT_TRUE(end->rect().contains(cue));
  EXPECT_FALSE(form.Ended());
  test_support::PressKey(Qt::Key_Return);
  EXPECT_TRUE(form.Ended());
}

// Focused at start, END is the default button and has the default button's dark outer frame.
TEST(SamplePageEnd, TheFocusedEndHasTheDefaultButtonsFrame) {
  samplepage::Form1 form;
  form.Load();
  QWidget* window = test_support::WindowOf(form);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QWidget* end = test_support::FindWidget(form, "cmdEnd");
  ASSERT_EQ(QApplication::focusWidget(), end);
  const QImage button = test_support::Grab(end);
  EXPECT_TRUE(
      test_support::RingIs(button, test_support::Rgb(gdi::GetSysColor(gdi::COLOR_WINDOWFRAME))));
}

TEST(SamplePageEnd, ClosingTheWindowEndsTheProgram) {
  samplepage::Form1 form;
  form.Load();
  QWidget* window = test_support::WindowOf(form);
  ASSERT_NE(window, nullptr);
  window->close();
  QApplication::processEvents();
  EXPECT_TRUE(form.Ended());
}

}  // namespace
}  // namespace samplepage_test
