// What the plain grid's cells say of themselves: each code printed through the system code
// page, named both ways; the empty cells of lead bytes answer too.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "plaingrid/Form1.h"
#include "platform/codepage/codepage.h"
#include "support/form_driver.h"
#include "support/screenshots.h"
#include "support/surface_inspection.h"
#include "support/system_code_page_scope.h"

namespace {

using test_support::TooltipLines;
using Lines = std::vector<std::string>;

constexpr int kGothicRow = 0;
constexpr int kArialRow = 2;
constexpr int kWingdingsRow = 9;
const std::string kGothic = "ＭＳ Ｐゴシック";
const std::string kPrinted932 =
    "character set 0 (Western), printed through the system code page (932)";

// The lines of a lead byte's empty cell: its code, why nothing shows, and what the font's own
// character set makes of the code.
Lines LeadByteCell(const std::string& code, const std::string& faceLine, const std::string& set,
                   const std::string& otherWay) {
  return {code,
          "nothing printed: " + code +
              " is a lead byte in code page 932, the first of two bytes, so alone it stands for "
              "no character",
          faceLine, "character set " + set + ", printed through the system code page (932)",
          "drawn with the font's character set " + set + ": " + otherWay};
}

class PlainGridGlyphs : public test_support::LoadedWindow<plaingrid::Form1> {
 protected:
  void Pick(int row) { test_support::ClickListEntry(form, "box", row); }
  // The grid prints code 16 r + c at (44 + c * pitch, 25 r - 15).
  QPoint CellPoint(int code, int pitch = 22) const {
    return QPoint(44 + (code % 16) * pitch + 3, 25 * (code / 16) - 15 + 10);
  }
  Lines AtCell(int code, int pitch = 22) { return TooltipLines(window, CellPoint(code, pitch)); }
};

TEST_F(PlainGridGlyphs, UnderCodePage1252ArialShowsItsOwnLetter) {
  codepage::SystemCodePageScope western(1252);
  Pick(kArialRow);
  EXPECT_EQ(
      AtCell(0xE9),
      Lines({"0xE9", "U+00E9 é LATIN SMALL LETTER E WITH ACUTE", test_support::FaceLine("Arial", 0),
             "character set 0 (Western), printed through the system code page (1252)",
             "drawn with the font's character set 0 (Western): U+00E9 é LATIN SMALL LETTER E WITH "
             "ACUTE"}));
}

TEST_F(PlainGridGlyphs, UnderCodePage932TheCodesBecomeOtherCharacters) {
  codepage::SystemCodePageScope japanese(932);
  Pick(kArialRow);
  EXPECT_EQ(AtCell(0xE9), LeadByteCell("0xE9", test_support::FaceLine("Arial", 0), "0 (Western)",
                                       "U+00E9 é LATIN SMALL LETTER E WITH ACUTE"))
      << "0xE9 is a lead byte: nothing is printed, and the cell's labels give its code";
  const Lines katakana = AtCell(0xA9);
  ASSERT_EQ(katakana.size(), 5u);
  EXPECT_EQ(katakana[0], "0xA9");
  EXPECT_EQ(katakana[1], "U+FF69 ｩ HALFWIDTH KATAKANA LETTER SMALL U");
  EXPECT_EQ(katakana[2].rfind("Arial, drawn with ", 0), 0u) << "a fallback face has katakana";
  EXPECT_EQ(katakana[3], kPrinted932);
  EXPECT_EQ(katakana[4],
            "drawn with the font's character set 0 (Western): U+00A9 © COPYRIGHT SIGN");

  // Wingdings turns the printed character back into its byte through the code page.
  Pick(kWingdingsRow);
  EXPECT_EQ(AtCell(0xA1, 26),
            Lines({"0xA1", "U+2B58 ⭘ HEAVY CIRCLE", test_support::FaceLine("Wingdings", 2),
                   "character set 2 (Symbol), printed through the system code page (932)",
                   "drawn with the font's character set 2 (Symbol): U+2B58 ⭘ HEAVY CIRCLE"}));
}

TEST_F(PlainGridGlyphs, AnEmptyLeadByteCellAnswersAcrossItsWidth) {
  codepage::SystemCodePageScope japanese(932);
  Pick(kGothicRow);
  const QPoint pen(44 + 0 * 22, 25 * 14 - 15);  // 0xE0: a lead byte
  for (int dx : {0, 10, 18}) {
    EXPECT_EQ(TooltipLines(window, pen + QPoint(dx, 10)),
              LeadByteCell("0xE0", test_support::FaceLine(kGothic, 128), "128 (Japanese)",
                           "nothing, 0xE0 is a lead byte (the first of two)"))
        << dx;
  }
  EXPECT_EQ(AtCell(0xDF).front(), "0xDF") << "the cell before answers for itself";
  EXPECT_TRUE(TooltipLines(window, QPoint(30, 5)).empty()) << "above the labels";
}

TEST_F(PlainGridGlyphs, CopiesTextAndCodesOfTheTable) {
  codepage::SystemCodePageScope japanese(932);
  Pick(kArialRow);
  const QStringList entries = test_support::ContextMenu(window, CellPoint(0x41), "Copy text");
  EXPECT_EQ(entries, QStringList({"Copy text", "Copy bytes as hex", "Copy picture", "Copy as HTML",
                                  "Inspect glyph…"}));
  const QStringList rows = QString::fromStdString(test_support::ClipboardText()).split('\n');
  ASSERT_EQ(rows.size(), 15);
  EXPECT_EQ(rows[3].split('\t').value(2), "A");
  EXPECT_EQ(rows[7].split('\t').value(2), "") << "0x81 draws nothing";
  EXPECT_EQ(rows[9].split('\t').value(10), "ｩ");
  test_support::ContextMenu(window, CellPoint(0x41), "Copy bytes as hex");
  const QStringList hex = QString::fromStdString(test_support::ClipboardText()).split('\n');
  ASSERT_EQ(hex.size(), 14) << "the cells only: no headings, no labels";
  EXPECT_EQ(hex[0].split('\t').mid(0, 3), QStringList({"20", "21", "22"}))
      << "starts with the row of 0x20";
  EXPECT_EQ(hex[8].split('\t').value(9), "A9") << "the code page 932 code of the character";
}

TEST_F(PlainGridGlyphs, ScreenReadersGetTheGridAsATable) {
  codepage::SystemCodePageScope japanese(932);
  const auto names = test_support::AccessibleNames(window);
  EXPECT_EQ(names.at("box"), "Select Font");
  EXPECT_EQ(names.at("Frame1"), "Select Font");
  EXPECT_EQ(names.at("Command1"), "END");
  Pick(kArialRow);
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window);
  const auto tables = test_support::ChildrenWithRole(tree, QAccessible::Table);
  ASSERT_EQ(tables.size(), 1u);
  QAccessibleTableInterface* table = tables[0]->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 14);
  EXPECT_EQ(table->columnCount(), 16);
  EXPECT_EQ(table->rowDescription(8), "A0");
  EXPECT_EQ(table->cellAt(8, 9)->text(QAccessible::Name), "ｩ");
  EXPECT_TRUE(table->cellAt(6, 1)->text(QAccessible::Description).startsWith("0x81\nnothing"));

  // A screen reader may still hold a cell when the grid is painted anew: the cell stays valid
  // and answers with what its place shows now; a place the new drawing lacks reports itself gone.
  QAccessibleInterface* held = table->cellAt(2, 1);
  const QAccessible::Id heldId = QAccessible::uniqueId(held);
  EXPECT_EQ(held->text(QAccessible::Name), "A");
  Pick(kWingdingsRow);
  QCoreApplication::processEvents();
  ASSERT_EQ(QAccessible::accessibleInterface(heldId), held);
  EXPECT_TRUE(held->isValid());
  EXPECT_EQ(held->text(QAccessible::Name), table->cellAt(2, 1)->text(QAccessible::Name));
  EXPECT_NE(held->text(QAccessible::Name), "A");
  EXPECT_EQ(table->cellAt(2, 1), held) << "one object for each place";
}

TEST_F(PlainGridGlyphs, ScreenshotOfATooltip) {
  codepage::SystemCodePageScope japanese(932);
  Pick(kArialRow);
  ASSERT_FALSE(AtCell(0xB1).empty());
  test_support::SaveScreenshot(test_support::WindowWithTooltip(window), "plaingrid-tooltip");
}

}  // namespace

namespace {

// The grid is a Tab stop after the controls; with the focus it shows the dotted rectangle
// round the cell under its cursor, which screen readers see as the focused cell. (The events
// they hear need a real accessibility bridge: tests/accessibility listens through AT-SPI.)
TEST_F(PlainGridGlyphs, TabReachesTheGridAndItsCursor) {
  codepage::SystemCodePageScope japanese(932);
  Pick(kArialRow);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  const forms::internal::SurfaceReading reading = forms::internal::ReadingOf(form);
  ASSERT_TRUE(reading.isTable);
  const auto& columns = reading.table.columnEdges;
  const auto& rows = reading.table.rowEdges;
  const QRect grid(QPoint(columns.front(), rows.front()),
                   QPoint(columns.back() - 1, rows.back() - 1));
  const QImage before = window->grab(grid).toImage();
  for (int tab = 0; tab < 8 && QApplication::focusWidget() != window; ++tab)
    test_support::PressKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window) << "Tab reaches the grid";
  test_support::PressKey(Qt::Key_Right);
  QCoreApplication::processEvents();
  const QRect cue = test_support::DottedRectangleAdded(before, window->grab(grid).toImage());
  const QRect cell(QPoint(columns[1], rows[0]), QPoint(columns[2] - 1, rows[1] - 1));
  // Every other pixel of the outline: the far corner may be left as it was.
  EXPECT_TRUE(cell.contains(cue.translated(grid.topLeft()))) << "round the cell of 0x21";
  EXPECT_GE(cue.width(), cell.width() - 1);
  EXPECT_GE(cue.height(), cell.height() - 1);
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window);
  QAccessibleTableInterface* table =
      test_support::ChildrenWithRole(tree, QAccessible::Table).at(0)->tableInterface();
  EXPECT_TRUE(table->cellAt(0, 1)->state().focused);
  EXPECT_FALSE(table->cellAt(0, 0)->state().focused);
  EXPECT_TRUE(table->cellAt(0, 0)->state().focusable);
}

}  // namespace
