// What bytelab's pictures say of the bytes they show, after each show button.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QMenu>

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bytelab/tests/window_fixture.h"
#include "support/surface_inspection.h"
#include "support/system_code_page_scope.h"
#include "support/translation_scope.h"

namespace bytelab_test {
namespace {

using Lines = std::vector<std::string>;

// The face kControls gives both picture boxes, expected wherever no face has been picked.
const std::string kSansSerif = "Microsoft Sans Serif";
// The characters of kHexCodes read in the Western set. These constants repeat the samples that
// Form_Load puts in the boxes and must change with them.
const std::string kHexText = " ¡Hola!  ¿Qué tal?  Ich weiß nicht.   ";
const std::string kHexCodes =
    "20 A1 48 6F 6C 61 21 20 20 BF 51 75 E9 20 74 61 6C 3F 20 20 49 63 68 20 77 65 69 DF 20 6E "
    "69 63 68 74 2E 20 20 20";
const std::string kEntityText = " &iexcl;Hola!  &iquest;Qu&eacute; tal?  &auml;, &ouml;, &uuml;";

// What a picture shows is what fits it: the start of what was drawn.
bool StartsWith(const std::string& copied, const std::string& drawn) {
  // An empty copy is a prefix of anything, so at least ten bytes are required. They are UTF-8
  // bytes: " ¡Hola!  " has nine characters but just reaches ten, as ¡ takes two. With the start
  // position 0, rfind can match only at the front.
  return copied.size() >= 10 && drawn.rfind(copied, 0) == 0;
}

class BytelabGlyphs : public BytelabWindow {
 protected:
  QWidget* PicWidget(int16_t half) { return Widget("pic(" + std::to_string(half) + ")"); }
  // Finds the glyph by the bytes it was drawn from, not by its UTF-8 text, and returns the tooltip
  // over its centre line by line. The half must have been shown first.
  Lines At(int16_t half, const std::string& bytes) {
    return test_support::TooltipLines(
        PicWidget(half), test_support::GlyphCentre(Pic(half), test_support::DrawnFrom(bytes)));
  }
  // As a member it lasts for the whole test. Under code page 932 the printed reading differs from
  // the drawn one: 0xA1 is drawn as ¡ but printed as U+FF61.
  codepage::SystemCodePageScope japanese{932};
};

TEST_F(BytelabGlyphs, EachShowButtonsBytesNameThemselves) {
  Show(1);
  // In code page 932 the byte 0xA1 is a character by itself, so the last line names one without
  // reading the next byte.
  EXPECT_EQ(
      At(1, "\xA1"),
      Lines({"0xA1", "U+00A1 ¡ INVERTED EXCLAMATION MARK", test_support::FaceLine(kSansSerif, 0),
             "character set 0 (Western), drawn with the font's character set",
             "printed through the system code page (932): U+FF61 ｡ HALFWIDTH IDEOGRAPHIC "
             "FULL STOP"}));
  Show(2);
  // The code page reads the bytes of the call as it would print them: 0xE9 takes the space
  // after it.
  EXPECT_EQ(At(2, "\xE9"),
            Lines({"0xE9", "U+00E9 é LATIN SMALL LETTER E WITH ACUTE",
                   test_support::FaceLine(kSansSerif, 0),
                   "character set 0 (Western), drawn with the font's character set",
                   "printed through the system code page (932): 0xE9 0x20 read together: no "
                   "character: code page 932 assigns nothing to 0xE920"}));
  // Symbol is asked for with the Western set, so a Western face draws it.
  PickFace("Symbol");
  // Picking a face does not redraw, so each pick is followed by a show of the half that is then
  // examined.
  Show(1);
  // The face is the third line; at() fails the test if the tooltip is shorter.
  EXPECT_EQ(At(1, "\x48").at(2), test_support::FaceLine("Symbol", 0));
  PickFace("Wingdings");
  Show(2);
  const Lines wingdings = At(2, "\xE9");
  // Stops the test before the unchecked indexing below. Wingdings is in kSymbolFaces and so
  // reports set 2, where Symbol above reported 0.
  ASSERT_EQ(wingdings.size(), 5u);
  EXPECT_EQ(wingdings[2], test_support::FaceLine("Wingdings", 2));
  EXPECT_EQ(wingdings[3], "character set 2 (Symbol), drawn with the font's character set");
}

TEST_F(BytelabGlyphs, TheMenuCopiesTextBytesAndEntityText) {
  Show(1);
  Show(2);
  const QPoint inside(20, 15);
  // Naming an entry also chooses it, so the list of entries and the clipboard can both be checked
  // after one call. Each later copy replaces the clipboard and is checked before the next.
  const QStringList entries = test_support::ContextMenu(PicWidget(1), inside, "Copy text");
  EXPECT_EQ(entries, QStringList({"Copy text", "Copy bytes as hex", "Copy as entity text",
                                  "Copy picture", "Copy as HTML", "Inspect glyph…"}));
  EXPECT_TRUE(StartsWith(test_support::ClipboardText(), kHexText)) << test_support::ClipboardText();
  test_support::ContextMenu(PicWidget(1), inside, "Copy bytes as hex");
  EXPECT_TRUE(StartsWith(test_support::ClipboardText(), kHexCodes))
      << test_support::ClipboardText();
  // The entity form gives back the source the user typed, "&iexcl;" and not ¡.
  test_support::ContextMenu(PicWidget(2), inside, "Copy as entity text");
  EXPECT_TRUE(StartsWith(test_support::ClipboardText(), kEntityText))
      << test_support::ClipboardText();
  test_support::ContextMenu(PicWidget(2), inside, "Copy picture");
  EXPECT_EQ(QApplication::clipboard()->image().size(),
            QSize(Pic(2).PixelWidth(), Pic(2).PixelHeight()));
}

// Before any Show the pictures are empty: their copy entries are greyed and nothing, neither
// the menu nor Ctrl+C, replaces what the clipboard holds.
TEST_F(BytelabGlyphs, AnEmptyPictureLeavesTheClipboardAlone) {
  // A marker: any copy made from an empty picture would overwrite it.
  QApplication::clipboard()->setText("kept");
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  QTest::mouseClick(PicWidget(2), Qt::LeftButton);
  QTest::keyClick(PicWidget(2), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(test_support::ClipboardText(), "kept");
  const QPoint at = test_support::InWidget(PicWidget(2), QPoint(20, 15));
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, PicWidget(2)->mapToGlobal(at));
  QApplication::sendEvent(PicWidget(2), &event);
  // The menu stays open after sendEvent returns, which lets its actions be examined one by one.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    // Triggering the greyed entries as well makes the last check cover what they do, not only how
    // they look.
    action->trigger();
  }
  menu->close();
  EXPECT_EQ(test_support::ClipboardText(), "kept");
}

// The toolkit's own words come in the same language: the text box's right-click menu.
TEST_F(BytelabGlyphs, BothMenusSpeakJapaneseInAJapaneseLocale) {
  Show(2);
  // Must stand before either menu is made, since a menu takes its wording when it is created, and
  // lasts to the end of the test.
  const test_support::TranslationScope inJapanese("ja_JP");
  EXPECT_EQ(test_support::ContextMenu(PicWidget(2), QPoint(20, 15)),
            QStringList({"テキストをコピー", "バイトを 16 進数でコピー", "実体参照形式でコピー",
                         "画像をコピー", "HTML 形式でコピー", "グリフを調べる…"}));
  auto* box = qobject_cast<QPlainTextEdit*>(Widget("TBox(1)"));
  ASSERT_NE(box, nullptr);
  // The caller owns the menu that createStandardContextMenu returns.
  const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
  int entries = 0;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    ++entries;
    const QString text = action->text();
    // Hiragana starts at U+3040 and the common kanji lie above it, while Latin letters and key
    // names such as Ctrl+Z lie below. One character from there on shows that the entry was
    // translated.
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar c) {
      return c.unicode() >= 0x3040;
    })) << text.toStdString();
  }
  // Without a minimum, a menu with no entries would pass the loop unseen.
  EXPECT_GE(entries, 5) << "undo, redo, cut, copy, paste, delete, select all";
}

TEST_F(BytelabGlyphs, CtrlCInAFocusedPictureCopiesItsText) {
  Show(1);
  // Emptied so that text left by an earlier copy cannot satisfy the check.
  QApplication::clipboard()->clear();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
  QTest::mouseClick(PicWidget(1), Qt::LeftButton);
  // The click has to bring the focus by itself, as it does for a user about to press Ctrl+C.
  ASSERT_TRUE(PicWidget(1)->hasFocus());
  QTest::keyClick(PicWidget(1), Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(StartsWith(test_support::ClipboardText(), kHexText));
}

TEST_F(BytelabGlyphs, ScreenReadersGetNamesAndThePicturesText) {
  const auto names = test_support::AccessibleNames(window_);
  EXPECT_EQ(names.at("TBox(1)"), "Input Byte Sequence");
  // Text boxes and the list have no caption and are named after their frame, without the blank
  // that opens " Input Sentence" in kControls. An option button joins both captions, as in "Bold
  // ON".
  EXPECT_EQ(names.at("TBox(2)"), "Input Sentence");
  EXPECT_EQ(names.at("box"), "Select Font");
  EXPECT_EQ(names.at("optY(0)"), "Bold ON");
  EXPECT_EQ(names.at("optN(2)"), "Underline OFF");
  EXPECT_EQ(names.at("cmdDo(1)"), "Show this Byte Sequence");
  EXPECT_EQ(names.at("cmdEnd"), "END");
  EXPECT_EQ(names.at("pic(1)"), "Byte sequence picture");
  EXPECT_EQ(names.at("pic(2)"), "Sentence picture");
  Show(1);
  QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(PicWidget(1));
  ASSERT_NE(picture->textInterface(), nullptr);
  const QString text =
      picture->textInterface()->text(0, picture->textInterface()->characterCount());
  EXPECT_TRUE(StartsWith(text.toStdString(), kHexText)) << text.toStdString();
  EXPECT_EQ(picture->text(QAccessible::Value), text);

  // Each character is where its glyph is, and the point of a glyph gives its character back.
  QAccessibleTextInterface* reader = picture->textInterface();
  // Offsets count characters, not bytes: 0 is the leading space and 1 the ¡.
  const QRect inverted = reader->characterRect(1);  // the ¡
  // Character rectangles are in screen coordinates, so the picture's own rectangle is mapped to
  // the screen before comparing.
  const QRect onScreen(PicWidget(1)->mapToGlobal(QPoint(0, 0)), PicWidget(1)->size());
  EXPECT_TRUE(onScreen.contains(inverted)) << "inside the picture box";
  EXPECT_GT(inverted.width(), 0);
  // QRect::right() is the last column inside: a glyph at 10 that is 7 wide ends at 16, and the
  // next starts at 17.
  EXPECT_EQ(reader->characterRect(2).left(), inverted.right() + 1) << "the next glyph follows";
  EXPECT_EQ(reader->offsetAtPoint(inverted.center()), 1);
  int start = -1, end = -1;
  // The call also writes the bounds of the run with the same attributes; the end is one past its
  // last character, hence equal to the count.
  EXPECT_TRUE(reader->attributes(1, &start, &end)
                  .contains("font-family:" +
                            QString::fromStdString(test_support::FamilyFor(kSansSerif, 0))));
  EXPECT_EQ(start, 0) << "one run of one font";
  EXPECT_EQ(end, reader->characterCount());
  Click("optY(0)");
  Show(1);
  // The interface fetched before the second show must report the new drawing, not the one it was
  // first asked about.
  EXPECT_TRUE(reader->attributes(1, &start, &end).contains("font-weight:700"));
}

}  // namespace
}  // namespace bytelab_test
