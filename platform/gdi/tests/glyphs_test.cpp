// What TextOutA and TextOutU8 draw, by relation: the same glyph as, inside the cell of, moved by
// the measured width. No picture is hard-coded.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "gdi_fixture.h"
#include "platform/codepage/codepage.h"
#include "support/system_code_page_scope.h"

namespace {

using gdi_test::InkBox;
using gdi_test::Record;

class Glyphs : public gdi_test::DrawingTest {};

TEST_F(Glyphs, WesternByteDrawsItsCharacterInTheSameFace) {
  Use(Record("Arial", 32));
  const QImage byte = DrawBytes("\xE9");
  EXPECT_FALSE(InkBox(byte).isEmpty());
  EXPECT_EQ(byte, DrawText("é"));
  EXPECT_NE(byte, DrawText("e"));
  EXPECT_EQ(DrawBytes("\x80\xBF"), DrawText("€¿"));
}

TEST_F(Glyphs, WingdingsCodeDrawsItsTableCharacterFromSymbola) {
  Use(Record("Wingdings", 32, gdi::SYMBOL_CHARSET));
  const QImage smiley = DrawBytes("\x4A");
  // Symbola used as a text face at the same cell height draws U+263A in the same place.
  Use(Record("Symbola", 32));
  EXPECT_EQ(smiley, DrawText("\u263A"));
  EXPECT_NE(smiley, DrawText("J"));
  EXPECT_FALSE(InkBox(smiley).isEmpty());
}

TEST_F(Glyphs, WingdingsLastCodeDrawsTheSquaredPlus) {
  Use(Record("Wingdings", 32, gdi::SYMBOL_CHARSET));
  const QImage last = DrawBytes("\xFF");
  Use(Record("Symbola", 32));
  EXPECT_EQ(last, DrawText("\u229E"));
}

TEST_F(Glyphs, SymbolIsGreekInItsOwnSetAndLatinInTheWesternSet) {
  // Symbol's clone keys its glyphs by Symbol's codes: its glyph for "a" is the alpha.
  Use(Record("Symbol", 32, gdi::SYMBOL_CHARSET));
  const QImage symbolA = DrawBytes("a");
  Use(Record("Standard Symbols PS", 32));
  EXPECT_EQ(symbolA, DrawBytes("a"));
  Use(Record("Symbola", 32));
  EXPECT_NE(symbolA, DrawText("a"));

  Use(Record("Symbol", 32, gdi::ANSI_CHARSET));
  const QImage westernA = DrawBytes("a");
  Use(Record("Microsoft Sans Serif", 32, gdi::ANSI_CHARSET));
  EXPECT_EQ(westernA, DrawBytes("a"));
  EXPECT_NE(westernA, symbolA);
}

TEST_F(Glyphs, CodesWithoutACharacterDrawTheMissingGlyphBox) {
  // Symbol leaves 0x7F-0x9F (but 0x80, its clone's) and 0xFF without a character; they all draw
  // the same box, which is ink. The clone's own box is empty: the box is Symbola's.
  Use(Record("Symbol", 32, gdi::SYMBOL_CHARSET));
  const QImage unassigned = DrawBytes("\x7F");
  const QImage alsoUnassigned = DrawBytes("\x90");
  EXPECT_FALSE(InkBox(unassigned).isEmpty());
  EXPECT_EQ(unassigned, alsoUnassigned);
  EXPECT_NE(unassigned, DrawBytes("a"));
  // The clone's cell is its em, so Symbola at that em draws the same box.
  Use(Record("Symbola", -32, gdi::ANSI_CHARSET));
  EXPECT_EQ(InkBox(unassigned).size(), InkBox(DrawText("\U0010FFFD")).size());
}

TEST_F(Glyphs, OrdinaryTextInksInsideItsCellBoxAtTheOrigin) {
  const gdi::LOGFONTA records[] = {Record("Arial", 19), Record("Times New Roman", 14),
                                   Record("Courier New", 22), Record("Verdana", -16),
                                   Record("Arial", 12)};
  for (const gdi::LOGFONTA& record : records) {
    Use(record);
    const gdi::TEXTMETRICA metrics = Metrics();
    const QRect cell(13, 21, Width("Hxe"), metrics.tmHeight);
    const QRect ink = InkBox(DrawBytes("Hxe", 13, 21));
    EXPECT_TRUE(cell.contains(ink))
        << record.lfFaceName << " " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
        << ink.height() << " cell " << cell.width() << "x" << cell.height();
    // "H" sits on the baseline, ascent pixels below the top of the cell.
    const QRect h = InkBox(DrawBytes("H", 13, 21));
    EXPECT_NEAR(h.bottom() + 1, 21 + metrics.tmAscent, 1) << record.lfFaceName;
    EXPECT_NEAR(h.left(), 13, 3) << record.lfFaceName;
  }
}

// Every code of a face: glyphs may overhang their cell a little, as on Windows (accents above
// the ascent, antialiased edges past the advance), but the run is where it was asked to be.
TEST_F(Glyphs, EveryCodeInksNearItsCellBox) {
  std::string allCodes;
  for (int code = 0x20; code <= 0xFF; ++code) allCodes.push_back(char(code));
  // Symbol's cell is its clone's em (ascent 0.75, descent 0.25), which its tallest signs (the
  // parts of the integral and the radical) pass by about a quarter of an em above.
  struct Case {
    gdi::LOGFONTA record;
    int above = 2, below = 2;
  };
  const Case cases[] = {{Record("Arial", 19)},       {Record("Times New Roman", 14)},
                        {Record("Courier New", 22)}, {Record("Wingdings", 32, 2)},
                        {Record("Webdings", 19, 2)}, {Record("Symbol", 19, 2), 6, 3}};
  for (const auto& [record, above, below] : cases) {
    Use(record);
    const int height = Metrics().tmHeight;
    for (size_t start = 0; start < allCodes.size(); start += 8) {
      const std::string run = allCodes.substr(start, 8);
      const QRect ink = InkBox(DrawBytes(run, 13, 40));
      const QRect cell(13, 40, Width(run), height);
      EXPECT_TRUE(cell.adjusted(-2, -above, 2, below).contains(ink))
          << record.lfFaceName << " codes from " << start + 0x20 << ": ink " << ink.x() << ","
          << ink.y() << " " << ink.width() << "x" << ink.height() << " cell " << cell.width() << "x"
          << cell.height();
    }
  }
}

TEST_F(Glyphs, DrawingFurtherRightMovesThePictureByTheMeasuredWidth) {
  Use(Record("Arial", 19));
  const QImage first = DrawBytes("Qu\xE9", 10, 10);
  const int width = Width("Qu\xE9");
  Clear();
  gdi::TextOutA(dc_, 10, 10, "Qu\xE9", 3);
  gdi::TextOutA(dc_, 10 + width, 10, "Qu\xE9", 3);
  const QImage both = image_.copy();
  EXPECT_EQ(both.copy(10, 0, width, 120), first.copy(10, 0, width, 120));
  EXPECT_EQ(both.copy(10 + width, 0, width, 120), first.copy(10, 0, width, 120));
  EXPECT_EQ(Width("Qu\xE9Qu\xE9"), 2 * width);  // whole-pixel advances add up exactly
}

TEST_F(Glyphs, OpaqueFillsTheCellBoxAndTransparentDoesNot) {
  Use(Record("Arial", 19));
  gdi::SetBkColor(dc_, gdi::GetSysColor(gdi::COLOR_BTNFACE));
  const QImage transparent = DrawBytes("Ab", 10, 10);
  gdi::SetBkMode(dc_, gdi::OPAQUE);
  const QImage opaque = DrawBytes("Ab", 10, 10);
  const QRect cell(10, 10, Width("Ab"), Metrics().tmHeight);
  EXPECT_EQ(InkBox(opaque), cell);
  EXPECT_EQ(opaque.pixel(cell.topLeft()) & 0xFFFFFF, 0xF0F0F0u);
  EXPECT_EQ(opaque.pixel(cell.bottomRight()) & 0xFFFFFF, 0xF0F0F0u);
  EXPECT_EQ(transparent.pixel(cell.topLeft()) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(Glyphs, TextColourIsUsed) {
  Use(Record("Arial", 40));
  gdi::SetTextColor(dc_, gdi::RGB(255, 0, 0));
  const QImage red = DrawBytes("I");
  bool sawRed = false;
  for (int y = 0; y < red.height(); ++y)
    for (int x = 0; x < red.width(); ++x) sawRed |= (red.pixel(x, y) & 0xFFFFFF) == 0xFF0000u;
  EXPECT_TRUE(sawRed);
}

TEST_F(Glyphs, JapaneseCharactersComeFromTheJapaneseFace) {
  const codepage::SystemCodePageScope japanese(932);
  // Charset 128 bytes: two characters in pairs; the Latin face lacks kana, fallback has them.
  Use(Record("\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E", 24, 128));
  const QImage pair = DrawBytes("\x82\xA0");
  EXPECT_EQ(pair, DrawText("あ"));
  Use(Record("Arial", 24));
  const QImage fallback = DrawText("あ");
  EXPECT_FALSE(InkBox(fallback).isEmpty());
  EXPECT_NE(fallback, DrawText("\U0010FFFD"));  // a real glyph, not the box
}

TEST_F(Glyphs, SymbolFacesHaveNoTextFallback) {
  Use(Record("Wingdings", 32, gdi::SYMBOL_CHARSET));
  // Print in a symbol face goes through the code page: "A" is code 0x41, whatever it is.
  EXPECT_EQ(DrawText("A"), DrawBytes("A"));
  EXPECT_EQ(DrawText("\uF041"), DrawBytes("A"));
}

TEST_F(Glyphs, UnderTheJapanesePageChr255ReturnsToItsByteAndALeadByteIsLost) {
  const codepage::SystemCodePageScope japanese(932);
  Use(Record("Wingdings", 32, gdi::SYMBOL_CHARSET));
  EXPECT_EQ(DrawText(codepage::Chr(255)), DrawBytes("\xFF"));
  EXPECT_TRUE(InkBox(DrawText(codepage::Chr(147))).isEmpty());
  gdi::SIZE size;
  gdi::GetTextExtentPointU8(dc_, codepage::Chr(147), &size);
  EXPECT_EQ(size.cx, 0);
}

TEST_F(Glyphs, UnderTheWesternPageEveryCodeComesBack) {
  const codepage::SystemCodePageScope western(1252);
  Use(Record("Wingdings", 32, gdi::SYMBOL_CHARSET));
  for (int code : {0x41, 0x93, 0xE9, 0xFF}) {
    const char byte = char(code);
    EXPECT_EQ(DrawText(codepage::Chr(code)), DrawBytes(std::string_view(&byte, 1))) << code;
  }
}

}  // namespace
