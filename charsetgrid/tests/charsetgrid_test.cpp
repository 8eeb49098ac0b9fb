#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "charsetgrid/Form1.h"
#include "core/painter.h"
#include "platform/forms/runtime.h"
#include "platform/gdi/gdi.h"
#include "support/font_records.h"
#include "support/form_driver.h"
#include "support/layout_checks.h"
#include "support/screenshots.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFF;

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

// The ink of `area`, cut to its own bounds: where the text stands inside the area is left out.
QImage InkOf(const QImage& picture, const QRect& area) {
  const QImage part = picture.copy(area);
  return part.copy(test_support::InkBounds(part, kWhite));
}

// A label's text as Print writes it alone in plain Courier New 10 pt, cut to its ink.
QImage Label(const std::string& text) {
  forms::Surface surface(80, 40);
  surface.SetBackColor(gdi::RGB(255, 255, 255));
  surface.SetScaleMode(forms::ScaleMode::kPixels);
  surface.SetFontName("Courier New");
  surface.SetFontSize(10);
  surface.Cls();
  surface.SetCurrentX(10);
  surface.SetCurrentY(10);
  surface.Print(text);
  return InkOf(test_support::ClientPicture(surface), QRect(0, 0, 80, 40));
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
  test_support::ExpectWindow(form, kWindow);
  // The style frames stand a pixel into one another, and the first into the face list's
  // frame, as the window was drawn.
  test_support::ExpectControlsInsideTheirContainers(form);
  test_support::ExpectNoOverlaps(
      form, {"Frame1|Frame2(0)", "Frame2(0)|Frame2(1)", "Frame2(1)|Frame2(2)"});
  test_support::ExpectCaptionsFit(form);
  test_support::ExpectTabStops(form, {"Box", "Command1", "optY(0)", "optN(0)", "optN(1)", "optY(1)",
                                      "optN(2)", "optY(2)", "optN(3)", "optY(3)"});
  EXPECT_EQ(test_support::CaptionOf(test_support::FindWidget(form, "Frame1")), "  Select Font");
  EXPECT_EQ(test_support::FindWidget(form, "Box")->parentWidget()->objectName(), "Frame1");
  EXPECT_EQ(test_support::CaptionOf(test_support::FindWidget(form, "Command1")), "END");
  const char* styles[] = {"Bold", "Italic", "Underline", "Strikethrough"};
  for (int16_t n = 0; n < 4; ++n) {
    const QString frame = test_support::ObjectName("Frame2", n);
    EXPECT_EQ(test_support::CaptionOf(test_support::FindWidget(form, frame)), styles[n]);
    for (auto [option, caption] : {std::pair{"optY", "ON"}, std::pair{"optN", "OFF"}}) {
      QWidget* button = test_support::FindWidget(form, test_support::ObjectName(option, n));
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->parentWidget()->objectName(), frame);
      EXPECT_EQ(test_support::CaptionOf(button), caption);
    }
    EXPECT_TRUE(form.Get<forms::OptionButton>("optN", n).Value()) << "every switch starts OFF";
    EXPECT_FALSE(form.Get<forms::OptionButton>("optY", n).Value());
  }
  auto& box = form.Get<forms::ListBox>("Box");
  ASSERT_EQ(box.ListCount(), int(kFaces.size()));
  for (int i = 0; i < box.ListCount(); ++i) EXPECT_EQ(box.List(i), kFaces[size_t(i)]);
  EXPECT_EQ(box.ListIndex(), -1);
  EXPECT_FLOAT_EQ(form.GridFontSize, 14.25f);
  EXPECT_EQ(form.GetScaleMode(), forms::ScaleMode::kPixels);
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

  // Under every switch the labels still read their codes in plain Courier New 10 pt, each over
  // its column or beside its row.
  const QImage picture = Picture();
  for (int32_t i = 0; i <= 15; ++i) {
    SCOPED_TRACE("column " + std::to_string(i));
    EXPECT_EQ(InkOf(picture, QRect(40 + 25 * i, 0, 25, 34)), Label(forms::Hex(i)));
  }
  for (int32_t j = 2; j <= 15; ++j) {
    SCOPED_TRACE("row " + std::to_string(j));
    EXPECT_EQ(InkOf(picture, QRect(0, 25 * j - 15, 36, 25)), Label(forms::Hex(16 * j)));
  }
}

// A cell as the painter alone draws it on an empty white surface in the window's grid font.
QImage LoneCell(int width, int height, const char* face, bool underline, int32_t x, int32_t y,
                uint8_t code) {
  forms::Surface surface(width, height);
  surface.SetBackColor(gdi::RGB(255, 255, 255));
  surface.SetScaleMode(forms::ScaleMode::kPixels);
  surface.SetFontName(face);
  surface.SetFontSize(14.25f);
  surface.SetFontUnderline(underline);
  core::Painter(charsetgrid::kFontPolicy).DrawBytesAdvance(surface, x, y, &code, 1);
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

// Symbol's cells show its clone's glyphs, read by code: the club at 0xA7 is the glyph the clone,
// asked as a text face, draws for the character of that number.
TEST_F(CharsetGrid, SymbolCellsShowTheGlyphsOfSymbolsCodes) {
  Pick(2);  // Symbol
  for (uint8_t code : {0x41, 0x61, 0xA7, 0xAA}) {
    SCOPED_TRACE(int(code));
    const int32_t x = 40 + (code % 16) * 25, y = 35 + (code / 16 - 2) * 25;
    const QRect box(x, y, 25, 25);
    const QImage alone =
        LoneCell(form.PixelWidth(), form.PixelHeight(), "Symbol", false, x, y, code);
    EXPECT_GT(test_support::InkPixels(alone, box, kWhite), 0);
    EXPECT_TRUE(test_support::SameRegion(Picture(), alone, box));
  }
  const QImage club =
      LoneCell(form.PixelWidth(), form.PixelHeight(), "Standard Symbols PS", false, 215, 235, 0xA7);
  EXPECT_TRUE(test_support::SameRegion(Picture(), club, QRect(215, 235, 25, 25)));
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

// The arrows go round a switch as the dialog manager goes round a group: from OFF, Right wraps
// to ON and paints an italic table, and Right again comes back to OFF.
TEST_F(CharsetGrid, RightGoesRoundTheItalicSwitch) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  using test_support::FocusedName;
  using test_support::PressKey;
  for (int i = 0; i < 3; ++i) PressKey(Qt::Key_Tab);
  ASSERT_EQ(FocusedName(), "optN(1)");
  test_support::FontRecords records;
  PressKey(Qt::Key_Right);
  EXPECT_EQ(FocusedName(), "optY(1)");
  EXPECT_TRUE(form.Get<forms::OptionButton>("optY", 1).Value());
  ASSERT_EQ(Cells(records).size(), size_t(kCells));
  for (const auto& cell : Cells(records)) EXPECT_EQ(cell.lfItalic, 255);
  PressKey(Qt::Key_Right);
  EXPECT_EQ(FocusedName(), "optN(1)");
  EXPECT_TRUE(form.Get<forms::OptionButton>("optN", 1).Value());
  ASSERT_EQ(Cells(records).size(), size_t(2 * kCells));
  EXPECT_EQ(Cells(records).back().lfItalic, 0);
}

// The list has the focus at start; its dotted cue, round the first entry while none is picked,
// waits for the first key.
TEST_F(CharsetGrid, TheListsFocusCueWaitsForTheKeyboard) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* list = test_support::FindWidget<QAbstractItemView>(form, "Box");
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->hasFocus());
  const QImage untouched = test_support::Grab(list);
  test_support::PressKey(Qt::Key_Shift);
  const int entry = test_support::LayerCellHeight(form.ControlNamed("Box").ControlFont());
  EXPECT_EQ(test_support::DottedRectangleAdded(untouched, test_support::Grab(list)),
            QRect(list->viewport()->pos(), QSize(list->viewport()->width(), entry)));
  EXPECT_EQ(form.Get<forms::ListBox>("Box").ListIndex(), -1) << "nothing picked by that";
}

// The Japanese face's text cell is its em, 16 pixels at 12 pt: the 10 faces fill the box's
// inside exactly, every one whole and no scroll bar.
TEST_F(CharsetGrid, TheFaceListShowsEveryFaceWhole) {
  test_support::ExpectEveryEntryShown(form, "Box", 10);
}

}  // namespace
