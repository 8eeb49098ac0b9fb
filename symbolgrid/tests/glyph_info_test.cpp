// What the symbol grid's glyphs say of themselves, and its rows as a table.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/codepage/codepage.h"
#include "platform/inspect/internal/inspector_window.h"
#include "support/form_driver.h"
#include "support/surface_inspection.h"
#include "support/system_code_page_scope.h"
#include "symbolgrid/Form1.h"

namespace {

using Lines = std::vector<std::string>;

// Each test gets a new window, so no drawing carries over from one test to the next.
class SymbolGridGlyphs : public test_support::LoadedWindow<symbolgrid::Form1> {
 protected:
  // Sets the system code page to 932, which the tooltip names in its last line. As a member it is
  // constructed after the LoadedWindow base and destroyed before it.
  codepage::SystemCodePageScope japanese{932};
};

TEST_F(SymbolGridGlyphs, TheLastCodeNamesItsStandInCharacter) {
  EXPECT_TRUE(forms::internal::ReadingOf(form).glyphs.empty()) << "nothing drawn before Start";
  test_support::Click(form, "Command1");
  const QPoint centre = test_support::GlyphCentre(form, test_support::DrawnFrom("\xFF"));
  // Row 14 starts at 14 * 32 + 2 = 450 and ends before 482, so the centre of code 0xFF must lie
  // between them.
  EXPECT_GT(centre.y(), 14 * 32 + 2) << "in the last row";
  EXPECT_LT(centre.y(), 15 * 32 + 2);
  const Lines lines = test_support::TooltipLines(window, centre);
  // Stops the test here on a wrong count, since the lines below are read by index.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "0xFF");
  EXPECT_EQ(lines[1], "U+229E ⊞ SQUARED PLUS");
  EXPECT_EQ(lines[2], test_support::FaceLine("WingDings", 2)) << "the face as the program names it";
  EXPECT_EQ(lines[3], "character set 2 (Symbol), drawn with the font's character set");
  const uint8_t ff = 0xFF;
  char hex[16];
  // The expected character comes from the same conversion of byte 0xFF under code page 932, not
  // from a literal.
  std::snprintf(hex, sizeof hex, "U+%04X", unsigned(codepage::BytesToUnicode(932, &ff, 1).at(0)));
  // rfind with position 0 returns 0 only if the line begins with this prefix, so more text may
  // follow it.
  EXPECT_EQ(lines[4].rfind(std::string("printed through the system code page (932): ") + hex, 0),
            0u)
      << lines[4];
}

// The inspector says where the glyph is a stand-in: Wingdings 0xFF has no Unicode character.
TEST_F(SymbolGridGlyphs, TheInspectorNotesTheStandIn) {
  test_support::Click(form, "Command1");
  const QPoint centre = test_support::GlyphCentre(form, test_support::DrawnFrom("\xFF"));
  QTest::mouseDClick(window, Qt::LeftButton, {}, centre);
  QWidget* inspector = forms::internal::InspectorWindow();
  ASSERT_NE(inspector, nullptr);
  const QString facts = inspector->findChild<QLabel*>("glyphFacts")->text();
  EXPECT_TRUE(
      facts.contains("a stand-in: WingDings 0xFF has no Unicode character, so U+229E ⊞ "
                     "SQUARED PLUS is drawn for it"))
      << facts.toStdString();
  EXPECT_TRUE(facts.contains("entity text: none in this program")) << "symbolgrid has no table";
  // The inspector is reached through a free function and not the fixture, so the test closes it
  // itself.
  inspector->close();
}

// A record that only grew would hold 448 glyphs after the second click, not 224.
TEST_F(SymbolGridGlyphs, ASecondStartReplacesTheFirstInTheRecord) {
  test_support::Click(form, "Command1");
  const size_t first = forms::internal::ReadingOf(form).glyphs.size();
  EXPECT_EQ(first, 224u);
  test_support::Click(form, "Command1");
  EXPECT_EQ(forms::internal::ReadingOf(form).glyphs.size(), first);
}

// The rows are drawn without labels; their codes label them, so no header is empty.
TEST_F(SymbolGridGlyphs, RowsAreATableLabelledByTheirCodes) {
  // The table has 14 rows of 16. A column is named by the low hex digit and a row by its first
  // code, so row 13 is 0x20 + 13 * 16 = 0xF0 and its column 15 holds 0xFF.
  test_support::Click(form, "Command1");
  EXPECT_EQ(test_support::AccessibleNames(window).at("Command1"), "Start");
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window);
  const auto tables = test_support::ChildrenWithRole(tree, QAccessible::Table);
  ASSERT_EQ(tables.size(), 1u);
  QAccessibleTableInterface* table = tables[0]->tableInterface();
  EXPECT_EQ(table->rowCount(), 14);
  EXPECT_EQ(table->columnCount(), 16);
  EXPECT_EQ(table->columnDescription(0), "0");
  EXPECT_EQ(table->columnDescription(15), "F");
  EXPECT_EQ(table->rowDescription(0), "20");
  EXPECT_EQ(table->rowDescription(13), "F0");
  const auto* position = table->cellAt(13, 15)->tableCellInterface();
  ASSERT_NE(position, nullptr);
  ASSERT_EQ(position->rowHeaderCells().size(), 1);
  EXPECT_EQ(position->rowHeaderCells()[0]->text(QAccessible::Name), "F0");
  EXPECT_EQ(table->cellAt(13, 15)->text(QAccessible::Name), "⊞");
  // The point lies in the first row, which covers y from 34 to 65.
  test_support::ContextMenu(window, QPoint(10, 40), "Copy text");
  const QStringList rows = QString::fromStdString(test_support::ClipboardText()).split('\n');
  // Exactly 14 pieces also means no newline after the last row, as that would add an empty piece.
  ASSERT_EQ(rows.size(), 14);
  EXPECT_EQ(rows[13].split('\t').size(), 16);
  EXPECT_EQ(rows[13].split('\t').last(), "⊞");
}

}  // namespace
