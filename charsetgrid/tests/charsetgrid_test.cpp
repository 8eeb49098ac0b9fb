#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "charsetgrid/Form1.h"
#include "core/painter.h"
#include "platform/forms/runtime.h"
#include "platform/gdi/gdi.h"
#include "support/font_records.h"
#include "support/form_driver.h"
#include "support/screenshots.h"

namespace {

using forms::kNoIndex;
using test_support::ExpectedControl;

constexpr gdi::COLORREF kLight = forms::SystemColor(gdi::COLOR_3DLIGHT);
constexpr QRgb kWhite = 0xFFFFFF;
constexpr const char* kGothic = "ＭＳ Ｐゴシック";

// clang-format off
constexpr ExpectedControl kLayout[] = {
  // name      index     container    caption          left  top   width height font      size   cs   tab value back
  {"Frame1",   kNoIndex, "",          "  Select Font", 6915, 420,  2520, 2970, "Arial", 9.75f, 0,   0,  -1, kLight},
  {"Box",      kNoIndex, "Frame1",    "",              150,  360,  2280, 2460, kGothic, 12.0f, 128, 1,  -1, forms::kDefaultColor},
  {"Command1", kNoIndex, "",          "END",           7575, 5550, 1170, 480,  "Arial", 12.0f, 0,   2,  -1, kLight},
  {"Frame2",   0,        "",          "Bold",          6930, 3330, 2505, 555,  "Arial", 9.0f,  0,   3,  -1, kLight},
  {"optY",     0,        "Frame2(0)", "ON",            495,  240,  630,  240,  "Arial", 9.75f, 0,   4,  0,  kLight},
  {"optN",     0,        "Frame2(0)", "OFF",           1320, 240,  855,  255,  "Arial", 9.75f, 0,   5,  1,  kLight},
  {"Frame2",   1,        "",          "Italic",        6915, 3870, 2505, 555,  "Arial", 9.0f,  0,   6,  -1, kLight},
  {"optN",     1,        "Frame2(1)", "OFF",           1365, 225,  825,  240,  "Arial", 9.75f, 0,   7,  1,  kLight},
  {"optY",     1,        "Frame2(1)", "ON",            525,  180,  630,  285,  "Arial", 9.75f, 0,   8,  0,  kLight},
  {"Frame2",   2,        "",          "Underline",     6915, 4410, 2505, 555,  "Arial", 9.0f,  0,   9,  -1, kLight},
  {"optN",     2,        "Frame2(2)", "OFF",           1320, 240,  855,  255,  "Arial", 9.75f, 0,   10, 1,  kLight},
  {"optY",     2,        "Frame2(2)", "ON",            540,  240,  630,  240,  "Arial", 9.75f, 0,   11, 0,  kLight},
  {"Frame2",   3,        "",          "Strikethrough", 6915, 4965, 2505, 555,  "Arial", 9.0f,  0,   12, -1, kLight},
  {"optN",     3,        "Frame2(3)", "OFF",           1320, 240,  855,  255,  "Arial", 9.75f, 0,   13, 1,  kLight},
  {"optY",     3,        "Frame2(3)", "ON",            495,  240,  630,  240,  "Arial", 9.75f, 0,   14, 0,  kLight},
};
// clang-format on

constexpr test_support::ExpectedWindow kWindow{"charsetgrid", 9630,   6105, gdi::RGB(255, 255, 255),
                                               "Arial",       14.25f, 0};

constexpr std::array<const char*, 10> kFaces{
    "Microsoft Sans Serif", "Arial",      "Symbol",   "Courier New",
    "Times New Roman",      "Verdana",    "Webdings", "Wingdings",
    "Wingdings 2",          "Wingdings 3"};

constexpr int kCells = 224;
constexpr int32_t kCellHeight = 23;  // 14.25 pt * 1.6, rounded

// The records that the cells ask for: the painter asks by cell height (a positive lfHeight),
// the window's own fonts by em height.
std::vector<gdi::LOGFONTA> Cells(const test_support::FontRecords& records) {
  return records.Where([](const gdi::LOGFONTA& record) { return record.lfHeight > 0; });
}

class CharsetGrid : public test_support::LoadedWindow<charsetgrid::Form1> {
 protected:
  void Pick(int entry) { test_support::ClickListEntry(form, "Box", entry); }
  void Switch(const char* name, int16_t index) {
    test_support::Click(form, test_support::ObjectName(name, index));
  }
  QImage Picture() const { return test_support::ClientPicture(form); }
};

TEST_F(CharsetGrid, LooksLikeItsTable) {
  test_support::ExpectLayout(form, kWindow, kLayout);
  auto& box = form.Get<forms::ListBox>("Box");
  ASSERT_EQ(box.ListCount(), int(kFaces.size()));
  for (int i = 0; i < box.ListCount(); ++i) EXPECT_EQ(box.List(i), kFaces[size_t(i)]);
  EXPECT_EQ(box.ListIndex(), -1);
  EXPECT_FLOAT_EQ(form.GridFontSize, 14.25f);
  EXPECT_EQ(form.GetScaleMode(), forms::ScaleMode::Pixels);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_TRUE(test_support::FindWidget(form, "Box")->hasFocus())
      << "the frame takes no focus, so the list has it";
}

TEST_F(CharsetGrid, SwitchBeforeAnyPickPaintsTheFirstFace) {
  test_support::FontRecords records;
  Switch("optY", 0);
  EXPECT_EQ(form.Get<forms::ListBox>("Box").ListIndex(), -1);
  ASSERT_EQ(Cells(records).size(), size_t(kCells));
  for (const auto& cell : Cells(records)) {
    EXPECT_STREQ(cell.lfFaceName, "Microsoft Sans Serif");
    EXPECT_EQ(cell.lfWeight, 700);
    EXPECT_EQ(cell.lfCharSet, gdi::ANSI_CHARSET);
  }
  EXPECT_GT(test_support::InkPixels(Picture(), QRect(40, 35, 400, 350), kWhite), 0);
}

TEST_F(CharsetGrid, SymbolFacesGetTheSymbolCharset) {
  const std::array<uint8_t, 10> charsets{0, 0, 2, 0, 0, 0, 2, 2, 2, 2};
  test_support::FontRecords records;
  for (int entry = 0; entry < int(kFaces.size()); ++entry) {
    SCOPED_TRACE(kFaces[size_t(entry)]);
    records.Clear();
    Pick(entry);
    ASSERT_EQ(Cells(records).size(), size_t(kCells));
    for (const auto& cell : Cells(records)) {
      EXPECT_STREQ(cell.lfFaceName, kFaces[size_t(entry)]);
      EXPECT_EQ(cell.lfCharSet, charsets[size_t(entry)]);
      EXPECT_EQ(cell.lfHeight, kCellHeight);
    }
  }
}

TEST_F(CharsetGrid, OnlyTheCellsCarryTheSwitches) {
  test_support::FontRecords records;
  Pick(1);  // Arial
  for (int16_t i = 0; i < 4; ++i) Switch("optY", i);
  ASSERT_EQ(Cells(records).size(), size_t(5 * kCells));
  const auto cells = Cells(records);
  const auto& last = cells.back();
  EXPECT_EQ(last.lfWeight, 700);
  EXPECT_EQ(last.lfItalic, 255);
  EXPECT_EQ(last.lfUnderline, 255);
  EXPECT_EQ(last.lfStrikeOut, 255);
  for (const auto& cell : Cells(records)) EXPECT_EQ(cell.lfHeight, kCellHeight);

  // The labels as plain Courier New 10 pt text would come out.
  forms::Surface plain(form.PixelWidth(), form.PixelHeight());
  plain.SetBackColor(gdi::RGB(255, 255, 255));
  plain.SetScaleMode(forms::ScaleMode::Pixels);
  plain.SetFontName("Courier New");
  plain.SetFontSize(10);
  for (int32_t i = 0; i <= 15; ++i) {
    plain.SetCurrentX(float(25 * i + 40));
    plain.SetCurrentY(10);
    plain.Print(forms::Hex(i));
  }
  for (int32_t j = 2; j <= 15; ++j) {
    plain.SetCurrentX(10);
    plain.SetCurrentY(float(25 * j - 12));
    plain.Print(forms::Hex(16 * j));
  }
  const QImage labels = test_support::ClientPicture(plain);
  const QRect header(0, 0, form.PixelWidth(), 34);
  const QRect rowLabels(0, 34, 36, form.PixelHeight() - 34);
  EXPECT_GT(test_support::InkPixels(labels, header, kWhite), 0);
  EXPECT_TRUE(test_support::SameRegion(Picture(), labels, header));
  EXPECT_TRUE(test_support::SameRegion(Picture(), labels, rowLabels));
}

// A cell as the painter alone draws it on an empty white surface in the window's grid font.
QImage LoneCell(int width, int height, const char* face, bool underline, int32_t x, int32_t y,
                uint8_t code) {
  forms::Surface surface(width, height);
  surface.SetBackColor(gdi::RGB(255, 255, 255));
  surface.SetScaleMode(forms::ScaleMode::Pixels);
  surface.SetFontName(face);
  surface.SetFontSize(14.25f);
  surface.SetFontUnderline(underline);
  core::Painter(core::kCharsetgridPainter).DrawBytesAdvance(surface, x, y, &code, 1);
  return test_support::ClientPicture(surface);
}

TEST_F(CharsetGrid, FirstAndLastCellsSitAtTheirPlaces) {
  Pick(1);            // Arial
  Switch("optY", 2);  // underlined, so that the space of the first cell leaves a mark
  struct Case {
    uint8_t code;
    int32_t x, y;
  };
  for (const Case& cell : {Case{0x20, 40, 35}, Case{0xFF, 415, 360}}) {
    SCOPED_TRACE(int(cell.code));
    const QRect box(cell.x, cell.y, 25, 25);
    const QImage alone =
        LoneCell(form.PixelWidth(), form.PixelHeight(), "Arial", true, cell.x, cell.y, cell.code);
    EXPECT_GT(test_support::InkPixels(alone, box, kWhite), 0);
    EXPECT_TRUE(test_support::SameRegion(Picture(), alone, box));
  }
}

TEST_F(CharsetGrid, SameActionGivesTheSamePicture) {
  Pick(4);  // Times New Roman
  const QImage first = Picture();
  Pick(7);  // Wingdings
  EXPECT_NE(Picture(), first);
  Pick(4);
  EXPECT_EQ(Picture(), first) << "nothing of the Wingdings table may remain";
}

TEST_F(CharsetGrid, RepaintLeavesNoDrawingObjectBehind) {
  Pick(0);
  const size_t live = gdi::diagnostics::LiveObjectCount();
  test_support::FontRecords records;
  Switch("optY", 1);
  Pick(7);
  EXPECT_EQ(Cells(records).size(), size_t(2 * kCells));
  EXPECT_EQ(gdi::diagnostics::LiveObjectCount(), live);
}

// The real runtime raises an option button's Click on every click, so clicking the switch that
// is already on repaints the table, as every touch of a switch does.
TEST_F(CharsetGrid, ClickingTheSelectedSwitchRepaints) {
  test_support::FontRecords records;
  ASSERT_TRUE(form.Get<forms::OptionButton>("optN", 0).Value());
  Switch("optN", 0);
  EXPECT_EQ(Cells(records).size(), size_t(kCells));
  EXPECT_GT(test_support::InkPixels(Picture(), QRect(40, 35, 400, 350), kWhite), 0);
  Switch("optN", 0);
  EXPECT_EQ(Cells(records).size(), size_t(2 * kCells));
  EXPECT_TRUE(form.Get<forms::OptionButton>("optN", 0).Value());
}

// Tab reaches each switch once, at the choice it holds; the arrows change it, which repaints.
TEST_F(CharsetGrid, TabEntersEachSwitchAtItsChoice) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  using test_support::FocusedName;
  using test_support::PressKey;
  QStringList visited;
  for (int i = 0; i < 6; ++i) {
    PressKey(Qt::Key_Tab);
    visited << FocusedName();
  }
  EXPECT_EQ(visited, (QStringList{"Command1", "optN(0)", "optN(1)", "optN(2)", "optN(3)", "Box"}));

  for (int i = 0; i < 2; ++i) PressKey(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(FocusedName(), "optN(2)");
  test_support::FontRecords records;
  PressKey(Qt::Key_Left);
  EXPECT_EQ(FocusedName(), "optY(2)");
  EXPECT_TRUE(form.Get<forms::OptionButton>("optY", 2).Value());
  ASSERT_EQ(Cells(records).size(), size_t(kCells));
  EXPECT_EQ(Cells(records).front().lfUnderline, 255);
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), "optN(3)") << "the next Tab leaves the switch";
}

TEST_F(CharsetGrid, TheFaceListShowsWholeEntriesOfItsFontsCell) {
  auto* list = test_support::FindWidget<QAbstractItemView>(form, "Box");
  ASSERT_NE(list, nullptr);
  test_support::ExpectWholeEntries(form.ControlNamed("Box"), *list);
}

TEST_F(CharsetGrid, EndEndsTheProgram) {
  Pick(2);
  test_support::Click(form, "Command1");
  EXPECT_TRUE(form.Ended());
}

TEST_F(CharsetGrid, Screenshot) {
  Pick(2);  // Symbol
  Switch("optY", 0);
  test_support::SaveScreenshot(window->grab().toImage(), "charsetgrid");
  EXPECT_GT(test_support::InkPixels(Picture(), QRect(40, 35, 400, 350), kWhite), 0);
}

}  // namespace
