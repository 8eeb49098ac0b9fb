// What the sample page's glyphs say of themselves: both halves of each Wingdings pair, a suit
// mark and the Japanese gloss; and the page as text for screen readers and the clipboard.
#include <gtest/gtest.h>

#include <QAccessible>
#include <string>
#include <vector>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "samplepage/Form1.h"
#include "support/form_driver.h"
#include "support/surface_inspection.h"
#include "support/system_code_page_scope.h"

namespace {

using gdi::internal::DrawnGlyph;
using gdi::internal::TextWay;
using Lines = std::vector<std::string>;

// Spelled again because the page's own constant sits in an unnamed namespace; the full-width
// letters must match it exactly.
const std::string kGothic = "ＭＳ Ｐゴシック";

// Finds a painted glyph by how it was drawn and reads its tooltip: Drawn picks byte-painted
// glyphs, Printed those sent through Print, and both go through At.
class SamplePageGlyphs : public test_support::LoadedWindow<samplepage::Form1> {
 protected:
  Lines Drawn(const std::string& face, uint8_t code) {
    return At([&](const DrawnGlyph& g) {
      return g.way == TextWay::kCharset && g.faceAsked == face &&
             g.bytes == std::string(1, char(code));
    });
  }
  // The code is turned into the character Print would send, since printed glyphs are matched by
  // character and not by byte. at(0) throws on an empty result, so the lone lead byte 147 must
  // still yield one character here.
  Lines Printed(const std::string& face, int32_t code) {
    const std::u32string character = codepage::Utf8ToUtf32(codepage::Chr(code));
    return At([&](const DrawnGlyph& g) {
      return g.way == TextWay::kSystemCodePage && g.faceAsked == face &&
             g.printed == character.at(0);
    });
  }
  Lines At(const std::function<bool(const DrawnGlyph&)>& match) {
    return test_support::TooltipLines(window, test_support::GlyphCentre(form, match));
  }
  // Constructed after the base class but before SetUp runs, so code page 932 is in force during
  // SetUp and the test body.
  codepage::SystemCodePageScope japanese{932};
};

// A full tooltip has five lines: byte, character, face, the way this glyph was drawn, and what the
// other way would have given.
TEST_F(SamplePageGlyphs, BothHalvesOfEachWingdingsPair) {
  struct Pair {
    std::string face;
    int code;
  };
  // Both codes survive code page 932 as single characters; 147 does not, so it is checked apart
  // below.
  for (const Pair& pair : {Pair{"Wingdings", 47}, Pair{"Wingdings", 255}}) {
    const Lines painted = Drawn(pair.face, uint8_t(pair.code));
    const Lines printed = Printed(pair.face, pair.code);
    ASSERT_EQ(painted.size(), 5u);
    ASSERT_EQ(printed.size(), 5u);
    EXPECT_EQ(painted[0], printed[0]) << "the code page gives the printed character its byte back";
    EXPECT_EQ(painted[1], printed[1]) << "so both halves show the same glyph";
    EXPECT_EQ(painted[2], test_support::FaceLine(pair.face, 2));
    EXPECT_EQ(painted[3], "character set 2 (Symbol), drawn with the font's character set");
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
    // character's name open.
    EXPECT_EQ(painted[4].rfind("printed through the system code page (932): ", 0), 0u);
    EXPECT_EQ(printed[4], "drawn with the font's character set 2 (Symbol): " + painted[1]);
  }
  // The comparisons above would also hold if both halves were wrong alike, so the glyphs
  // themselves are pinned here.
  EXPECT_EQ(Drawn("Wingdings", 47)[1], "U+1F4ED 📭 OPEN MAILBOX WITH LOWERED FLAG");
  EXPECT_EQ(Drawn("Wingdings", 255)[1], "U+229E ⊞ SQUARED PLUS");

  const Lines painted = Drawn("Wingdings 2", 147);
  ASSERT_EQ(painted.size(), 5u);
  EXPECT_EQ(painted[0], "0x93");
  EXPECT_EQ(painted[1].rfind("U+1F668 ", 0), 0u) << painted[1];
  EXPECT_EQ(painted[4],
            "printed through the system code page (932): nothing, 0x93 is a lead byte (the first "
            "of two)");
  // Three lines instead of five: with no character there is no byte or glyph to name, and no other
  // way to compare.
  EXPECT_EQ(Printed("Wingdings 2", 147),
            Lines({"nothing printed: a lead byte alone stands for no character",
                   test_support::FaceLine("Wingdings 2", 2),
                   "character set 2 (Symbol), printed through the system code page (932)"}))
      << "Chr(147) is a lone lead byte: nothing is left to print";
}

TEST_F(SamplePageGlyphs, ASuitMarkAndTheJapaneseGloss) {
  // Unlike 0x93, 0xAA is a complete character in code page 932, so the last line names a katakana
  // letter instead of a lead byte.
  EXPECT_EQ(Drawn("Symbol", 0xAA),
            Lines({"0xAA", "U+2660 ♠ BLACK SPADE SUIT", test_support::FaceLine("Symbol", 2),
                   "character set 2 (Symbol), drawn with the font's character set",
                   "printed through the system code page (932): U+FF6A ｪ HALFWIDTH KATAKANA "
                   "LETTER SMALL E"}));
  // Qualified because the fixture's own Printed, which takes a face and a code, would hide the
  // helper. The character takes two bytes in code page 932, hence 0x91E5 on the first line.
  EXPECT_EQ(
      At(test_support::Printed(U'大')),
      Lines({"0x91E5", "U+5927 大 CJK UNIFIED IDEOGRAPH-5927", test_support::FaceLine(kGothic, 128),
             "character set 128 (Japanese), printed through the system code page (932)",
             "drawn with the font's character set 128 (Japanese): U+5927 大 CJK UNIFIED "
             "IDEOGRAPH-5927"}));
}

TEST_F(SamplePageGlyphs, ThePageReadsAsText) {
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window);
  const auto documents = test_support::ChildrenWithRole(tree, QAccessible::Document);
  ASSERT_EQ(documents.size(), 1u);
  const QString text = documents[0]->text(QAccessible::Value);
  EXPECT_TRUE(text.contains("«Combien coûte ce vin?»")) << text.toStdString();
  EXPECT_TRUE(text.contains("Noçóes básicas de Bridge")) << "as the page spells it";
  EXPECT_TRUE(text.endsWith("大建造物")) << "the gloss ends the page";
  EXPECT_LT(text.indexOf("KQ63"), text.indexOf("Wingdings:")) << "in reading order";
  EXPECT_EQ(documents[0]->textInterface()->text(0, int(text.size())), text);
  EXPECT_EQ(test_support::AccessibleNames(window).at("cmdEnd"), "END");

  // Choosing the entry fills the clipboard, which must be read before the second menu call below
  // replaces its content.
  const QStringList entries =
      test_support::ContextMenu(window, QPoint(30, 30), "Copy as entity text");
  EXPECT_TRUE(entries.contains("Copy as entity text"));
  EXPECT_NE(test_support::ClipboardText().find("&laquo;Combien co&ucirc;te ce vin?&raquo;"),
            std::string::npos)
      << test_support::ClipboardText();
  test_support::ContextMenu(window, QPoint(30, 30), "Copy text");
  EXPECT_EQ(QString::fromStdString(test_support::ClipboardText()), text);
}

// On a Western system Print sends the Japanese words through code page 1252, which has none of
// their characters: the page shows "?" for each, as a Western Windows does, and what it reads
// out and copies is what it shows.
class WesternSamplePage : public test_support::LoadedWindow<samplepage::Form1> {
 protected:
  codepage::SystemCodePageScope western{1252};
};

TEST_F(WesternSamplePage, TheJapaneseWordsPrintAsQuestionMarks) {
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window);
  const auto documents = test_support::ChildrenWithRole(tree, QAccessible::Document);
  ASSERT_EQ(documents.size(), 1u);
  const QString text = documents[0]->text(QAccessible::Value);
  // One mark for each of the three characters of the word that opens the card line; the gloss at
  // the end has four.
  EXPECT_TRUE(text.startsWith("???")) << text.toStdString();
  EXPECT_TRUE(text.endsWith("????")) << "the gloss";
  EXPECT_FALSE(text.contains(QString::fromUtf8("カ")) || text.contains(QString::fromUtf8("大")));
  // PRNT paints this sentence as bytes in the font's character set, so it does not depend on what
  // Print can convert.
  EXPECT_TRUE(text.contains("«Combien coûte ce vin?»")) << "Western text is unchanged";
  test_support::ContextMenu(window, QPoint(30, 30), "Copy text");
  EXPECT_EQ(QString::fromStdString(test_support::ClipboardText()), text);
  // The way is tested as well as the character, because the sentences painted by PRNT hold real
  // question marks, as in "vin?", that were never converted.
  const Lines first =
      test_support::TooltipLines(window, test_support::GlyphCentre(form, [](const DrawnGlyph& g) {
                                   return g.way == TextWay::kSystemCodePage && g.printed == U'?';
                                 }));
  ASSERT_FALSE(first.empty());
  // U+003F is the question mark itself: the tooltip names the character shown, not the Japanese
  // one that was lost.
  EXPECT_NE(first[1].find("U+003F"), std::string::npos) << first[1];
}

}  // namespace
