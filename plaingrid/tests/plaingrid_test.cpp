#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <array>
#include <string>

#include "plaingrid/Form1.h"
#include "platform/codepage/codepage.h"
#include "platform/forms/runtime.h"
#include "support/form_driver.h"
#include "support/layout_checks.h"
#include "support/screenshots.h"
#include "support/system_code_page_scope.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr const char* kGothic = "ＭＳ Ｐゴシック";

constexpr test_support::ExpectedWindow kWindow{"plaingrid", 8790,   6105, gdi::RGB(255, 255, 255),
                                               kGothic,     14.25f, 128};

constexpr std::array<const char*, 12> kFaces{kGothic,       "Microsoft Sans Serif",
                                             "Arial",       "Symbol",
                                             "Courier New", "Times New Roman",
                                             "MingLiU",     "Verdana",
                                             "Webdings",    "Wingdings",
                                             "Wingdings 2", "Wingdings 3"};

enum Entry { kGothicEntry = 0, kArial = 2, kWebdings = 8, kWingdings = 9, kWingdings2 = 10 };

constexpr int32_t kLoadWidth = 8790 + 2 * forms::kFrameSideTwips;

// What Print alone makes of `text` at (x, y) on an empty white surface.
QImage Printed(const forms::Form& form, const std::string& face, float size, float x, float y,
               const std::string& text) {
  forms::Surface surface(form.PixelWidth(), form.PixelHeight());
  surface.SetBackColor(gdi::RGB(255, 255, 255));
  surface.SetScaleMode(forms::ScaleMode::kPixels);
  surface.SetFontName(face);
  surface.SetFontSize(size);
  surface.SetCurrentX(x);
  surface.SetCurrentY(y);
  surface.Print(text);
  return test_support::ClientPicture(surface);
}

class PlainGrid : public test_support::LoadedWindow<plaingrid::Form1> {
 protected:
  void Pick(int entry) { test_support::ClickListEntry(form, "box", entry); }
  QImage Picture() const { return test_support::ClientPicture(form); }
  int WidgetLeft(const char* name) const { return test_support::FindWidget(form, name)->x(); }

  // The cell for `code` shows what Print makes of `text` in `face` at 14.25 pt in its place.
  void ExpectCell(int pitch, int code, const std::string& face, const std::string& text) {
    SCOPED_TRACE("code " + std::to_string(code) + " in " + face);
    const int x = 44 + (code % 16) * pitch;
    const int y = 25 * (code / 16) - 15;
    const QImage alone = Printed(form, face, 14.25f, float(x), float(y), text);
    const QRect cell(x, y, pitch, 25);
    EXPECT_GT(test_support::InkPixels(alone, cell, kWhite), 0);
    // The Japanese face's cell is its em, so the accents of the row below reach up into the
    // last rows of this one, as they do on Windows: those rows are left out.
    EXPECT_TRUE(test_support::SameRegion(Picture(), alone, cell.adjusted(0, 0, 0, -3)));
  }
};

// The window's own facts, then the controls by their relations: each inside its container, none
// over another, every caption whole, the Tab order as the window's design gives it.
TEST_F(PlainGrid, LooksLikeItsTable) {
  test_support::ExpectWindow(form, kWindow);
  test_support::ExpectControlsInsideTheirContainers(form);
  test_support::ExpectNoOverlaps(form);
  test_support::ExpectCaptionsFit(form);
  test_support::ExpectTabStops(form, {"box", "Command1"});
  test_support::ExpectControlsShowTheirFontsAndColours(form);
  EXPECT_EQ(test_support::FindWidget(form, "box")->parentWidget()->objectName(), "Frame1");
  EXPECT_EQ(test_support::CaptionOf(test_support::FindWidget(form, "Frame1")), "  Select Font");
  EXPECT_EQ(test_support::CaptionOf(test_support::FindWidget(form, "Command1")), "END");
  EXPECT_EQ(form.Get<forms::ListBox>("box").ControlFont().Name(), kGothic)
      << "the list names faces";
  // The frame and the button stand right of the grid, the button below the frame.
  QWidget* frame = test_support::FindWidget(form, "Frame1");
  QWidget* button = test_support::FindWidget(form, "Command1");
  EXPECT_LT(frame->geometry().bottom(), button->geometry().top());
  auto& box = form.Get<forms::ListBox>("box");
  ASSERT_EQ(box.ListCount(), int(kFaces.size()));
  for (int i = 0; i < box.ListCount(); ++i) EXPECT_EQ(box.List(i), kFaces[size_t(i)]);
  EXPECT_EQ(box.ListIndex(), -1);
  EXPECT_EQ(form.SavedWidth, kLoadWidth);
  EXPECT_EQ(form.SavedFrameLeft, 411);
  EXPECT_EQ(form.SavedButtonLeft, 451);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_TRUE(test_support::FindWidget(form, "box")->hasFocus());
}

TEST_F(PlainGrid, OnlyWingdingsWidensTheTableAndTheWindow) {
  struct Step {
    int entry;
    int32_t width;  // twips
    int frameLeft, buttonLeft, pitch;
  };
  // A face other than Wingdings first changes nothing; after Wingdings the load-time layout
  // comes back exactly.
  const Step steps[] = {{kWingdings2, kLoadWidth, 411, 451, 22},
                        {kWingdings, 9720, 464, 511, 26},
                        {kArial, kLoadWidth, 411, 451, 22},
                        {kWingdings, 9720, 464, 511, 26},
                        {kWebdings, kLoadWidth, 411, 451, 22}};
  for (const Step& step : steps) {
    const std::string face = kFaces[size_t(step.entry)];
    SCOPED_TRACE(face);
    Pick(step.entry);
    EXPECT_EQ(form.Width(), step.width);
    EXPECT_EQ(window->width(), (step.width - 2 * forms::kFrameSideTwips) / forms::kTwipsPerPixel);
    EXPECT_EQ(form.Get<forms::Frame>("Frame1").Left(), step.frameLeft);
    EXPECT_EQ(form.Get<forms::CommandButton>("Command1").Left(), step.buttonLeft);
    EXPECT_EQ(WidgetLeft("Frame1"), step.frameLeft);
    EXPECT_EQ(WidgetLeft("Command1"), step.buttonLeft);
    ExpectCell(step.pitch, 0x40, face, forms::Chr(0x40));
    ExpectCell(step.pitch, 0x41, face, forms::Chr(0x41));
    ExpectCell(step.pitch, 0xFF, face, forms::Chr(0xFF));
  }
}

TEST_F(PlainGrid, LabelsStayCourierNewWhateverTheFace) {
  Pick(kWingdings);
  const QImage picture = Picture();
  for (int c = 0; c <= 15; ++c) {
    const float x = float(44 + 26 * c);
    const QRect label(int(x), 10, 26, 24);
    EXPECT_TRUE(test_support::SameRegion(
        picture, Printed(form, "Courier New", 10, x, 10, forms::Hex(c)), label))
        << c;
  }
  for (int r = 2; r <= 15; ++r) {
    const float y = float(25 * r - 12);
    const QRect label(0, int(y) - 3, 40, 25);
    EXPECT_TRUE(test_support::SameRegion(
        picture, Printed(form, "Courier New", 10, 10, y, forms::Hex(16 * r)), label))
        << r;
  }
}

TEST_F(PlainGrid, FirstEntryPrintsInTheWindowsOwnFace) {
  Pick(kGothicEntry);
  ExpectCell(22, 0x21, kGothic, "!");
  ExpectCell(22, 0x7E, kGothic, "~");
  EXPECT_EQ(form.FontName(), kGothic);
  EXPECT_FLOAT_EQ(form.FontSize(), 14.25f);
}

TEST_F(PlainGrid, SameActionGivesTheSamePicture) {
  Pick(kArial);
  const QImage arial = Picture();
  Pick(kWingdings);
  EXPECT_NE(Picture(), arial);
  Pick(kArial);
  EXPECT_EQ(Picture(), arial) << "the cells read the same 14.25 pt size on every pick";

  // Arrow keys move through the list and reprint for each entry passed.
  Pick(kArial - 1);
  QWidget* box = test_support::FindWidget(form, "box");
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(form.Get<forms::ListBox>("box").ListIndex(), kArial);
  EXPECT_EQ(Picture(), arial);
}

struct CodePageCase {
  const char* label;
  int codePage;
  int entry;
  const char* shown;  // what the cell for 0xC1 shows
};

class PlainGridCodePage : public PlainGrid, public testing::WithParamInterface<CodePageCase> {};

// Under 932 the code 0xC1 is the half-width katakana TI; a Western system shows A acute.
TEST_P(PlainGridCodePage, CodesGoThroughTheSystemCodePage) {
  const CodePageCase& param = GetParam();
  const codepage::SystemCodePageScope codePage(param.codePage);
  Pick(param.entry);
  ExpectCell(22, 0xC1, kFaces[size_t(param.entry)], param.shown);
}

INSTANTIATE_TEST_SUITE_P(
    , PlainGridCodePage,
    testing::Values(CodePageCase{"Cp932Arial", 932, kArial, "\uFF81"},
                    CodePageCase{"Cp932Gothic", 932, kGothicEntry, "\uFF81"},
                    CodePageCase{"Cp1252Arial", 1252, kArial, "\u00C1"},
                    CodePageCase{"Cp1252Gothic", 1252, kGothicEntry, "\u00C1"}),
    [](const testing::TestParamInfo<CodePageCase>& info) { return std::string(info.param.label); });

// The Japanese face's text cell is its em, 16 pixels at 12 pt: the 12 faces fill the box's
// inside exactly, every one whole and no scroll bar.
TEST_F(PlainGrid, TheFaceListShowsEveryFaceWhole) {
  test_support::ExpectEveryEntryShown(form, "box", 12);
}

TEST_F(PlainGrid, TabToEndAndEnterEnds) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  test_support::PressKey(Qt::Key_Down);
  EXPECT_EQ(form.Get<forms::ListBox>("box").ListIndex(), 0);
  test_support::PressKey(Qt::Key_Tab);
  ASSERT_EQ(test_support::FocusedName(), "Command1");
  test_support::PressKey(Qt::Key_Return);
  EXPECT_TRUE(form.Ended());
}

}  // namespace
