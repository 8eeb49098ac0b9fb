// Asking one glyph of the grid from the keyboard: the cell cursor, and the "Inspect glyph"
// window that Enter opens for the cell under it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "charsetgrid/Form1.h"
#include "core/entity_table.h"
#include "platform/inspect/inspection.h"
#include "platform/inspect/internal/inspector_window.h"
#include "support/form_driver.h"
#include "support/screenshots.h"
#include "support/surface_inspection.h"
#include "support/system_code_page_scope.h"
#include "support/translation_scope.h"

namespace {

// Arial's position in the face list, counted from 0.
constexpr int kArialRow = 1;

// Drives the grid by mouse and keys and reads the inspector through its named child widgets. The
// inspector does not belong to the form: it is fetched anew through InspectorWindow(), which gives
// null while there is none.
class CharsetGridInspector : public test_support::LoadedWindow<charsetgrid::Form1> {
 protected:
  void SetUp() override {
    LoadedWindow::SetUp();
    // As the program's main does: the inspector reads entity text with the program's table.
    inspect::ReadEntityTextWith(core::BuildEntityTable);
    // Picking a face paints the cells. Before that CellOf would have no glyph to find.
    test_support::ClickListEntry(form, "Box", kArialRow);
    // The tests check the focus widget, which Qt sets only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  void TearDown() override {
    // Closing hides the inspector but does not destroy it, so without this it would stay open into
    // the next test.
    if (QWidget* inspector = forms::internal::InspectorWindow()) inspector->close();
  }
  QPoint CellOf(int code) {
    return test_support::GlyphCentre(form, test_support::DrawnFrom(std::string(1, char(code))));
  }
  // Gives an empty string when the window or the label is absent, so a check fails with a message
  // instead of crashing on a null pointer.
  static QString Shown(const char* name) {
    QWidget* inspector = forms::internal::InspectorWindow();
    auto* label = inspector != nullptr ? inspector->findChild<QLabel*>(name) : nullptr;
    return label != nullptr ? label->text() : QString();
  }
  // May be null, so the tests assert on it before they type into it.
  static QLineEdit* BytesBox() {
    QWidget* inspector = forms::internal::InspectorWindow();
    return inspector != nullptr ? inspector->findChild<QLineEdit*>("bytes") : nullptr;
  }
  codepage::SystemCodePageScope japanese{932};
};

TEST_F(CharsetGridInspector, ClickRightAndEnterInspectTheNextCode) {
  // The click puts the cursor on 0xE8 and Right moves it to 0xE9. Inspecting the neighbour shows
  // that Enter follows the cursor and not the place clicked.
  QTest::mouseClick(window, Qt::LeftButton, {}, CellOf(0xE8));
  ASSERT_EQ(QApplication::focusWidget(), window) << "the grid takes the focus";
  QTest::keyClick(window, Qt::Key_Right);
  QTest::keyClick(window, Qt::Key_Return);
  QWidget* inspector = forms::internal::InspectorWindow();
  ASSERT_NE(inspector, nullptr);
  EXPECT_TRUE(inspector->isVisible());
  EXPECT_EQ(inspector->windowTitle(), "Inspect glyph");
  const QString facts = Shown("glyphFacts");
  EXPECT_TRUE(facts.contains("code: 0xE9")) << facts.toStdString();
  EXPECT_TRUE(facts.contains("U+00E9 é LATIN SMALL LETTER E WITH ACUTE"));
  EXPECT_TRUE(facts.contains("category: Lowercase Letter"));
  EXPECT_TRUE(facts.contains("block: Latin 1 Supplement"));
  EXPECT_TRUE(facts.contains("entity text: &eacute;")) << "the program's own entity text";
  EXPECT_TRUE(facts.contains("HTML: &eacute;  &#233;"));
  // U+00E9 is 11 101001 in bits: the upper two go into 0xC0 + 3 = C3 and the lower six into 0x80 +
  // 0x29 = A9.
  EXPECT_TRUE(facts.contains("UTF-8: C3 A9, UTF-16: 00E9"));
  // The same byte read in three code pages, one line for each. It is complete in 1252 but only the
  // first half of a character in 932 and 950.
  EXPECT_EQ(Shown("readings"),
            "932: nothing, 0xE9 is a lead byte (the first of two)\n"
            "1252: U+00E9 é LATIN SMALL LETTER E WITH ACUTE\n"
            "950: nothing, 0xE9 is a lead byte (the first of two)");
  ASSERT_NE(BytesBox(), nullptr);
  EXPECT_EQ(BytesBox()->text(), "E9");
  // The focus check below holds only once the inspector is the active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(inspector));
  EXPECT_EQ(QApplication::focusWidget(), BytesBox()) << "the Bytes box has the focus";

  // The enlarged glyph is the same glyph, eight times the size: its ink is far taller.
  const auto* picture = inspector->findChild<QLabel*>("glyphPicture");
  ASSERT_NE(picture, nullptr);
  const QImage enlarged = picture->pixmap().toImage();
  const QRect ink = test_support::InkBounds(enlarged, qRgb(255, 255, 255));
  // A cell in the grid is 23 pixels high, so ink taller than 40 cannot come from a glyph at its
  // normal size.
  EXPECT_GT(ink.height(), 40);
  test_support::SaveScreenshot(inspector->grab().toImage(), "charsetgrid-inspector");
}

TEST_F(CharsetGridInspector, TypedBytesReadInEachCodePage) {
  QTest::mouseDClick(window, Qt::LeftButton, {}, CellOf(0x41));
  ASSERT_NE(BytesBox(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(forms::internal::InspectorWindow()));
  // The box opens with the byte of the inspected cell, 41. Selecting it lets the typed text
  // replace it instead of being added to it.
  BytesBox()->selectAll();
  QTest::keyClicks(BytesBox(), "82 A0");
  QTest::keyClick(BytesBox(), Qt::Key_Return);
  const QStringList readings = Shown("readings").split('\n');
  ASSERT_EQ(readings.size(), 3);
  // The pair 82 A0 is one character in 932 but two in 1252, which are listed with a comma between
  // them.
  EXPECT_EQ(readings[0], "932: U+3042 あ HIRAGANA LETTER A");
  EXPECT_EQ(readings[1], "1252: U+201A ‚ SINGLE LOW-9 QUOTATION MARK, U+00A0 NO-BREAK SPACE");
  EXPECT_TRUE(readings[2].startsWith("950: ")) << readings[2].toStdString();

  BytesBox()->setText("zz 1");
  QTest::keyClick(BytesBox(), Qt::Key_Return);
  EXPECT_TRUE(Shown("readings").startsWith("Type up to 32 bytes")) << "not hex: said so";

  QTest::keyClick(BytesBox(), Qt::Key_Escape);
  // The window object outlives the closing, so it can still be asked whether it is visible.
  EXPECT_FALSE(forms::internal::InspectorWindow()->isVisible()) << "Escape closes it";
}

TEST_F(CharsetGridInspector, OneInspectorUpdatedInPlaceWithCopyButtons) {
  QTest::mouseDClick(window, Qt::LeftButton, {}, CellOf(0x41));
  QWidget* first = forms::internal::InspectorWindow();
  QTest::mouseDClick(window, Qt::LeftButton, {}, CellOf(0xE9));
  // The same pointer shows that the second double-click refilled the open window. The buttons
  // found through it below therefore copy 0xE9 and not 0x41.
  EXPECT_EQ(forms::internal::InspectorWindow(), first);
  EXPECT_TRUE(Shown("glyphFacts").contains("code: 0xE9"));
  // Presses the button and reads the clipboard at once, since the next press overwrites it.
  const auto copied = [&](const char* button) {
    first->findChild<QPushButton*>(button)->click();
    return QApplication::clipboard()->text().toStdString();
  };
  EXPECT_EQ(copied("copyCharacter"), "é");
  EXPECT_EQ(copied("copyBytes"), "E9");
  EXPECT_EQ(copied("copyEntityText"), "&eacute;");
  EXPECT_EQ(copied("copyHtmlName"), "&eacute;");
  EXPECT_EQ(copied("copyHtmlNumber"), "&#233;");
}

// The cursor walks the table: Home and End within a row, Page Down to the last row, and the
// arrows wrap from the end of one row to the start of the next.
TEST_F(CharsetGridInspector, TheCursorMovesAsInATable) {
  // 0x2F is the last cell of its row, so Right has to wrap to 0x30, the first of the next.
  QTest::mouseClick(window, Qt::LeftButton, {}, CellOf(0x2F));
  QTest::keyClick(window, Qt::Key_Right);
  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_TRUE(Shown("glyphFacts").contains("code: 0x30"));
  // Enter gave the activation to the inspector. It is closed and the grid made active and focused
  // again, so that the next keys move the cursor from 0x30, where it stood.
  forms::internal::InspectorWindow()->close();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  window->setFocus();
  QTest::keyClick(window, Qt::Key_End);
  // End goes from 0x30 to 0x3F, and Page Down keeps that column down to the last row, which gives
  // 0xFF.
  QTest::keyClick(window, Qt::Key_PageDown);
  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_TRUE(Shown("glyphFacts").contains("code: 0xFF")) << Shown("glyphFacts").toStdString();
}

// Under ja_JP the window's own words are Japanese; codes, U+ numbers and ICU's names are not.
// The window is made afresh in each language, as a program starts in one.
TEST_F(CharsetGridInspector, SpeaksJapaneseInAJapaneseLocale) {
  // A window kept from an earlier test would still have English words. Deleting is harmless when
  // there is none, as delete accepts null.
  delete forms::internal::InspectorWindow();
  {
    const test_support::TranslationScope inJapanese("ja_JP");
    QTest::mouseDClick(window, Qt::LeftButton, {}, CellOf(0xE9));
    QWidget* inspector = forms::internal::InspectorWindow();
    ASSERT_NE(inspector, nullptr);
    EXPECT_EQ(inspector->windowTitle(), "グリフを調べる");
    const QString facts = Shown("glyphFacts");
    EXPECT_TRUE(facts.contains("コード: 0xE9")) << facts.toStdString();
    EXPECT_TRUE(facts.contains("U+00E9 é LATIN SMALL LETTER E WITH ACUTE")) << facts.toStdString();
    EXPECT_EQ(Shown("readings").split('\n').value(0),
              "932: なし (0xE9 は先行バイト、2 バイト文字の 1 バイト目)");
    EXPECT_EQ(inspector->findChild<QPushButton*>("close")->text(), "閉じる");
  }
  // Removes the Japanese window, so that a later test does not get it.
  delete forms::internal::InspectorWindow();
}

}  // namespace
