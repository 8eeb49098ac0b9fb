// What the grid's glyphs say of themselves: tooltips, the copy menu and the accessible table.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QToolTip>
#include <string>
#include <vector>

#include "charsetgrid/Form1.h"
#include "support/form_driver.h"
#include "support/screenshots.h"
#include "support/surface_inspection.h"
#include "support/system_code_page_scope.h"
#include "support/translation_scope.h"

namespace {

using test_support::TooltipLines;
using Lines = std::vector<std::string>;

// Positions in the face list, counted from 0. They follow the order in which the form fills the
// list, so a face put in before one of them shifts it.
constexpr int kArialRow = 1;
constexpr int kSymbolRow = 2;
constexpr int kWingdingsRow = 7;

// Finds a cell by the byte it was drawn from and reads the tooltip at its centre. A test has to
// pick a face first, because the cells are painted by that click.
class CharsetGridGlyphs : public test_support::LoadedWindow<charsetgrid::Form1> {
 protected:
  void Pick(int row) { test_support::ClickListEntry(form, "Box", row); }
  // The middle of the cell of `code`, which the grid draws at (25 i + 40, 25 j - 15).
  Lines AtCell(int code) {
    // The low hex digit is the column and the high one the row. 0xE9 is column 9, row 14, so its
    // corner is at (265, 335); the first row, 0x20, has j = 2 and starts at y = 35.
    const QPoint cell(25 * (code % 16) + 40, 25 * (code / 16) - 15);
    const QPoint centre =
        test_support::GlyphCentre(form, test_support::DrawnFrom(std::string(1, char(code))));
    // The column label A is the same byte as cell 0x41, so these bounds also tell the cell from
    // the label. They are EXPECT and not ASSERT because a function that returns a value cannot use
    // ASSERT.
    EXPECT_GE(centre.x(), cell.x());
    EXPECT_LT(centre.x(), cell.x() + 25);
    EXPECT_GT(centre.y(), cell.y());
    EXPECT_LT(centre.y(), cell.y() + 23);
    return TooltipLines(window, centre);
  }
  // The last tooltip line depends on the system code page, so it is held at 932 whatever the
  // machine uses. There 0x81 and 0xE9 are lead bytes, while 0xA9 is a character by itself.
  codepage::SystemCodePageScope japanese{932};
};

// Compares whole tooltips, so an extra line fails as well. With every switch OFF there are five:
// code, character, face, character set and the reading through the system code page.
TEST_F(CharsetGridGlyphs, TooltipsNameEachGlyphBothWays) {
  struct Place {
    int row;
    int code;
    Lines expected;
  };
  // In each place the font's reading differs from the code page's. Byte 0x61 is alpha in Symbol
  // but the letter a in 932, and 0xE9 is a letter in Arial but half a character in 932.
  const std::vector<Place> places{
      {kArialRow,
       0xE9,
       {"0xE9", "U+00E9 é LATIN SMALL LETTER E WITH ACUTE", test_support::FaceLine("Arial", 0),
        "character set 0 (Western), drawn with the font's character set",
        "printed through the system code page (932): nothing, 0xE9 is a lead byte (the first of "
        "two)"}},
      {kSymbolRow,
       0x61,
       {"0x61", "U+03B1 α GREEK SMALL LETTER ALPHA", test_support::FaceLine("Symbol", 2),
        "character set 2 (Symbol), drawn with the font's character set",
        "printed through the system code page (932): U+0061 a LATIN SMALL LETTER A"}},
      {kWingdingsRow,
       0x4A,
       {"0x4A", "U+263A ☺ WHITE SMILING FACE", test_support::FaceLine("Wingdings", 2),
        "character set 2 (Symbol), drawn with the font's character set",
        "printed through the system code page (932): U+004A J LATIN CAPITAL LETTER J"}},
      {kArialRow,
       0xA9,
       {"0xA9", "U+00A9 © COPYRIGHT SIGN", test_support::FaceLine("Arial", 0),
        "character set 0 (Western), drawn with the font's character set",
        "printed through the system code page (932): U+FF69 ｩ HALFWIDTH KATAKANA LETTER SMALL U"}},
  };
  for (const Place& place : places) {
    Pick(place.row);
    EXPECT_EQ(AtCell(place.code), place.expected) << std::hex << place.code;
  }
  // rfind with position 0 can match at the start alone, so a result of 0 means "begins with".
  EXPECT_EQ(test_support::FaceLine("Symbol", 2).rfind("Symbol, drawn with ", 0), 0u)
      << "no real Symbol font is installed here";
}

TEST_F(CharsetGridGlyphs, StyledCellsNameTheFaceAndEveryStyle) {
  Pick(kArialRow);
  test_support::Click(form, "optY(0)");
  Lines lines = AtCell(0x41);
  // A style line comes in at index 3, after the face, which makes six lines of the usual five.
  // ASSERT stops the test before the indexing below could run past a shorter list.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2].rfind(test_support::FaceLine("Arial", 0), 0), 0u);
  EXPECT_NE(lines[2].find("Bold"), std::string::npos) << lines[2];
  EXPECT_EQ(lines[3], "bold");
  test_support::Click(form, "optY(2)");
  test_support::Click(form, "optY(3)");
  // Each switch click repaints the table, so the tooltip is read again. Bold stays on from before,
  // and the styles are joined in the order of the switches.
  lines = AtCell(0x41);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[3], "bold, underline, strikethrough");
}

// Codes that stand for no character in the font's set are said to be so, not a missing glyph.
TEST_F(CharsetGridGlyphs, ControlCodesAreExplained) {
  Pick(kArialRow);
  const Lines lines = AtCell(0x81);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "U+0081, a control character, which has no picture");
}

// The whole cell answers, not only the glyph's own width: a narrow "i" is found at the edge
// of its cell too.
TEST_F(CharsetGridGlyphs, TheWholeCellIsTheTarget) {
  Pick(kArialRow);
  const QPoint glyph = test_support::GlyphCentre(form, test_support::DrawnFrom("i"));
  // 0x69 % 16 is 9, so the cell covers x 265 to 289 and this point is at 287, two pixels short of
  // its last column. The height comes from the glyph, so the point stays in the same row.
  const QPoint cellEdge(25 * (0x69 % 16) + 40 + 22, glyph.y());
  const Lines lines = TooltipLines(window, cellEdge);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "0x69");
}

TEST_F(CharsetGridGlyphs, NothingDrawnNoTooltip) {
  Pick(kArialRow);
  // The cells start at x = 40 and the last row starts at y = 360 and is 23 high, so this point is
  // left of the grid and below it. The second check asks the lookup directly, without going
  // through the window.
  EXPECT_TRUE(TooltipLines(window, QPoint(5, 400)).empty());
  EXPECT_TRUE(forms::internal::TooltipAt(form, QPoint(5, 400)).isEmpty());
}

TEST_F(CharsetGridGlyphs, TheMenuCopiesTheTableRowByRow) {
  Pick(kArialRow);
  const QPoint onGrid(100, 100);
  // ContextMenu returns the entries and also chooses the named one, so the clipboard is filled
  // after this call. Each later copy replaces it and has to be read before the next.
  const QStringList entries = test_support::ContextMenu(window, onGrid, "Copy text");
  EXPECT_EQ(entries, QStringList({"Copy text", "Copy bytes as hex", "Copy picture", "Copy as HTML",
                                  "Inspect glyph…"}))
      << "no entity table in this program";
  const QStringList rows = QString::fromStdString(test_support::ClipboardText()).split('\n');
  // One row of column labels and 14 rows of cells, 224 / 16. The labels also take the first field
  // of each row, so code 0xE9 is at row 0xE - 1 = 13, field 9 + 1 = 10.
  ASSERT_EQ(rows.size(), 15);
  EXPECT_EQ(rows[0], "\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9\tA\tB\tC\tD\tE\tF");
  EXPECT_EQ(rows[13].split('\t').value(0), "E0");
  EXPECT_EQ(rows[13].split('\t').value(10), "é");
  EXPECT_EQ(rows[3].split('\t').mid(1, 3), QStringList({"@", "A", "B"}));
  EXPECT_EQ(rows[7].split('\t').value(2), "") << "0x81 is a control character, drawn as a box";

  test_support::ContextMenu(window, onGrid, "Copy bytes as hex");
  const QStringList hexRows = QString::fromStdString(test_support::ClipboardText()).split('\n');
  // Without labels the offsets change: 0xE9 is now at row 0xE - 2 = 12, field 9.
  ASSERT_EQ(hexRows.size(), 14) << "the cells only, without the labels";
  EXPECT_EQ(hexRows[0].split('\t').mid(0, 3), QStringList({"20", "21", "22"}));
  EXPECT_EQ(hexRows[12].split('\t').value(9), "E9");
  EXPECT_EQ(hexRows[13].split('\t').size(), 16);

  test_support::ContextMenu(window, onGrid, "Copy as HTML");
  const QStringList htmlRows = QString::fromStdString(test_support::ClipboardText()).split('\n');
  // The labels are back, so the places are those of the text copy: & is 0x26, at row 1, field 7,
  // and 0x89 is at row 7, field 10.
  ASSERT_EQ(htmlRows.size(), 15);
  EXPECT_EQ(htmlRows[13].split('\t').value(10), "&eacute;");
  EXPECT_EQ(htmlRows[1].split('\t').value(7), "&amp;");
  EXPECT_EQ(htmlRows[7].split('\t').value(10), "&permil;") << "HTML's name, not the table's";

  test_support::ContextMenu(window, onGrid, "Copy picture");
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), QSize(form.PixelWidth(), form.PixelHeight()));
  EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat("image/png"));
}

TEST_F(CharsetGridGlyphs, ScreenReadersGetTheGridAsATable) {
  Pick(kArialRow);
  const auto names = test_support::AccessibleNames(window);
  // The names are built from the frame's caption, here without its leading spaces, and the
  // button's own. Without the frame's part, four buttons would all be called ON and four OFF.
  EXPECT_EQ(names.at("Box"), "Select Font");
  EXPECT_EQ(names.at("optY(0)"), "Bold ON");
  EXPECT_EQ(names.at("optN(3)"), "Strikethrough OFF");
  EXPECT_EQ(names.at("Command1"), "END");
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window);
  const auto tables = test_support::ChildrenWithRole(tree, QAccessible::Table);
  ASSERT_EQ(tables.size(), 1u);
  QAccessibleTableInterface* table = tables[0]->tableInterface();
  ASSERT_NE(table, nullptr);
  // The labels are not counted as cells but serve as headers, so row 0 is code row 0x20 and 0xE9
  // is at (12, 9).
  EXPECT_EQ(table->rowCount(), 14);
  EXPECT_EQ(table->columnCount(), 16);
  EXPECT_EQ(table->columnDescription(9), "9");
  EXPECT_EQ(table->rowDescription(12), "E0");
  QAccessibleInterface* cell = table->cellAt(12, 9);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(QAccessible::Name), "é");
  // The description opens with the tooltip's first two lines, joined by a line break.
  EXPECT_TRUE(cell->text(QAccessible::Description).startsWith("0xE9\nU+00E9"));
  QAccessibleTableCellInterface* position = cell->tableCellInterface();
  ASSERT_NE(position, nullptr);
  ASSERT_EQ(position->columnHeaderCells().size(), 1);
  EXPECT_EQ(position->columnHeaderCells()[0]->text(QAccessible::Name), "9");
  EXPECT_EQ(position->rowHeaderCells()[0]->text(QAccessible::Name), "E0");
}

TEST_F(CharsetGridGlyphs, ScreenshotOfATooltip) {
  Pick(kArialRow);
  const QPoint centre = test_support::GlyphCentre(form, test_support::DrawnFrom("\xE9"));
  // Stops the test before a picture without a tooltip is saved.
  ASSERT_FALSE(TooltipLines(window, centre).empty());
  test_support::SaveScreenshot(test_support::WindowWithTooltip(window), "charsetgrid-tooltip");
}

// "Symbol, drawn with Symbola" as the Japanese tooltip words it.
std::string InJapanese(const std::string& faceLine) {
  const size_t drawn = faceLine.find(", drawn with ");
  // A face line that names no substitute is the same in both languages. Otherwise 13, the length
  // of ", drawn with ", skips to the substitute's name, giving "Symbol (Symbola で描画)".
  if (drawn == std::string::npos) return faceLine;
  return faceLine.substr(0, drawn) + " (" + faceLine.substr(drawn + 13) + " で描画)";
}

// Under ja_JP our words are Japanese; the codes, U+ numbers and ICU's names stay as they are,
// and the copies are the same. The user's language comes back with the scope's end.
TEST_F(CharsetGridGlyphs, TooltipAndMenuSpeakJapaneseInAJapaneseLocale) {
  Pick(kArialRow);
  const QPoint onGrid(100, 100);
  // The English tooltip and copy are taken before the language changes, to be compared with what
  // comes during and after it.
  const Lines english = AtCell(0xE9);
  test_support::ContextMenu(window, onGrid, "Copy text");
  const std::string copiedInEnglish = test_support::ClipboardText();
  Lines japanese;
  QStringList entries;
  {
    const test_support::TranslationScope inJapanese("ja_JP");
    japanese = AtCell(0xE9);
    test_support::SaveScreenshot(test_support::WindowWithTooltip(window), "charsetgrid-tooltip-ja");
    // Emptied so that the comparison below cannot pass on the text left by the English copy.
    QApplication::clipboard()->clear();
    entries = test_support::ContextMenu(window, onGrid, "テキストをコピー");
  }
  ASSERT_EQ(japanese.size(), 5u);
  EXPECT_EQ(japanese[0], english[0]);
  EXPECT_EQ(japanese[1], english[1]);
  EXPECT_EQ(japanese[2], InJapanese(test_support::FaceLine("Arial", 0)));
  EXPECT_EQ(japanese[3], "文字セット 0 (欧文)、フォントの文字セットで描画");
  EXPECT_EQ(
      japanese[4],
      "システムのコードページ (932) を通して出力すると: なし (0xE9 は先行バイト、2 バイト文字の "
      "1 バイト目)");
  EXPECT_EQ(entries, QStringList({"テキストをコピー", "バイトを 16 進数でコピー", "画像をコピー",
                                  "HTML 形式でコピー", "グリフを調べる…"}));
  EXPECT_EQ(test_support::ClipboardText(), copiedInEnglish);
  // The scope has ended, so the same cell has to give the English lines again.
  EXPECT_EQ(AtCell(0xE9), english);

  Pick(kSymbolRow);
  // This scope has no block of its own and lasts to the end of the test.
  const test_support::TranslationScope inJapanese("ja_JP");
  const Lines symbol = AtCell(0x61);
  ASSERT_EQ(symbol.size(), 5u);
  EXPECT_EQ(symbol[2], InJapanese(test_support::FaceLine("Symbol", 2)));
  EXPECT_NE(symbol[2], "Symbol") << "no real Symbol font is installed here";
  EXPECT_EQ(symbol[4],
            "システムのコードページ (932) を通して出力すると: U+0061 a LATIN SMALL LETTER A");
}

}  // namespace
