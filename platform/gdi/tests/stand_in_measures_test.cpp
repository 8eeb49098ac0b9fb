// Stand-ins that measure like the faces they stand for: Symbol drawn from its metric clone by
// code, and the Japanese faces reporting the real faces' line (their cell is their em).
#include <gtest/gtest.h>

#include <QImage>
#include <QRawFont>
#include <cmath>
#include <string>

#include "gdi_fixture.h"
#include "platform/codepage/codepage.h"
#include "support/system_code_page_scope.h"

namespace {

using gdi_test::InkBox;
using gdi_test::Record;

// "ＭＳ Ｐゴシック" and "ＭＳ ゴシック" as code page 932 spells them.
const std::string kPGothic = "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";
const std::string kGothic = "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E";

class StandIns : public gdi_test::DrawingTest {
 protected:
  const codepage::SystemCodePageScope japanese_{932};
};

TEST_F(StandIns, SymbolSuitMarksHaveTheRealFacesWidthsAndSitOnTheBaseline) {
  // At a 100-pixel em: Adobe Symbol's suits are 753 units of 1000 wide, and its cell is the
  // clone's em, ascent 0.75 and descent 0.25.
  Use(Record("Symbol", -100, gdi::SYMBOL_CHARSET));
  EXPECT_EQ(Metrics().tmHeight, 100);
  EXPECT_EQ(Metrics().tmAscent, 75);
  const int baseline = 10 + Metrics().tmAscent;
  for (const char* mark : {"\xA7", "\xA8", "\xA9", "\xAA"}) {
    SCOPED_TRACE(int(uint8_t(mark[0])));
    EXPECT_EQ(Width(mark), 75);  // 75.3
    const QRect ink = InkBox(DrawBytes(mark, 10, 10));
    EXPECT_FALSE(ink.isEmpty());
    // On the baseline: the club reaches 0.026 em below it, the spade 0.036.
    EXPECT_GE(ink.bottom() + 1, baseline);
    EXPECT_LE(ink.bottom() + 1, baseline + 4);
    EXPECT_LT(ink.top(), baseline - 50);
    EXPECT_LE(ink.right(), 10 + 75);
  }
  // The same at the sample page's size: 18.9 pt is a 25-pixel em, a club 19 pixels wide.
  Use(Record("Symbol", -25, gdi::SYMBOL_CHARSET));
  EXPECT_EQ(Width("\xA7"), 19);
  const QRect club = InkBox(DrawBytes("\xA7", 10, 10));
  EXPECT_NEAR(club.bottom() + 1, 10 + Metrics().tmAscent, 1);
}

TEST_F(StandIns, SymbolCodesAreReadByCodeNotAsCharacters) {
  // Byte 0xA7 is the club in Symbol's encoding, not U+00A7 (the section sign).
  Use(Record("Symbol", 40, gdi::SYMBOL_CHARSET));
  const QImage club = DrawBytes("\xA7");
  Use(Record("Symbola", 40));
  EXPECT_NE(club, DrawText("\u00A7"));
  // The clone used as a text face draws the same glyph for the character of the same number:
  // its map is keyed by the codes.
  Use(Record("Standard Symbols PS", 40));
  EXPECT_EQ(club, DrawText("\u00A7"));
}

TEST_F(StandIns, SymbolCodesTheRealFaceLeavesEmptyStayEmpty) {
  // The clone has a glyph (an apple) at 0x80, where Symbol's own code table has nothing: such a
  // code draws the missing-glyph box, as 0x7F, which neither has, does.
  Use(Record("Symbol", 40, gdi::SYMBOL_CHARSET));
  Use(Record("Standard Symbols PS", 40));
  const QImage cloneAt80 = DrawText("\u0080");
  Use(Record("Symbol", 40, gdi::SYMBOL_CHARSET));
  EXPECT_FALSE(InkBox(cloneAt80).isEmpty());
  EXPECT_NE(DrawBytes("\x80"), cloneAt80);
  EXPECT_EQ(DrawBytes("\x80"), DrawBytes("\x7F"));
}

TEST_F(StandIns, JapaneseFacesReportTheRealFacesLine) {
  struct Case {
    std::string face;
    gdi::LONG height;
    int cell, ascent;
  };
  // ascent 220/256 and descent 36/256 of the em; the cell is the em either way of asking.
  const Case cases[] = {{kPGothic, -16, 16, 14},
                        {kPGothic, -21, 21, 18},
                        {kPGothic, 21, 21, 18},
                        {kGothic, -16, 16, 14},
                        {"MS PGothic", -32, 32, 28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.height));
    for (gdi::BYTE charset : {gdi::SHIFTJIS_CHARSET, gdi::ANSI_CHARSET}) {
      Use(Record(c.face, c.height, charset));
      EXPECT_EQ(Metrics().tmHeight, c.cell);
      EXPECT_EQ(Metrics().tmAscent, c.ascent);
      EXPECT_EQ(Metrics().tmDescent, c.cell - c.ascent);
      gdi::RECT rect{0, 0, 0, 0};
      EXPECT_EQ(gdi::DrawTextA(dc_, "A", 1, &rect, gdi::DT_CALCRECT), c.cell);
      EXPECT_EQ(rect.bottom, c.cell);
    }
  }
}

TEST_F(StandIns, JapaneseGlyphsAreDrawnAtTheRequestedEmAndNotClipped) {
  // The stand-in asked for directly at the same em draws the same glyph, moved only by the
  // difference of the two ascents.
  Use(Record(kPGothic, -21, gdi::SHIFTJIS_CHARSET));
  const int ascent = Metrics().tmAscent;
  const QRect kana = InkBox(DrawBytes("\x83\x4A", 10, 40));  // カ
  Use(Record("IPAPGothic", -21, gdi::SHIFTJIS_CHARSET));
  const QRect direct = InkBox(DrawBytes("\x83\x4A", 10, 40));
  EXPECT_EQ(kana.size(), direct.size());
  EXPECT_EQ(kana.top() - direct.top(), ascent - Metrics().tmAscent);
  // Accented capitals reach above the cell, which is only the em: they are drawn whole.
  Use(Record(kPGothic, -21, gdi::ANSI_CHARSET));
  const QRect accented = InkBox(DrawBytes("\xC1", 10, 40));  // Á
  Use(Record("IPAPGothic", -21, gdi::ANSI_CHARSET));
  EXPECT_EQ(accented.size(), InkBox(DrawBytes("\xC1", 10, 40)).size());
  EXPECT_LT(accented.top(), 40 + 1);
}

}  // namespace
