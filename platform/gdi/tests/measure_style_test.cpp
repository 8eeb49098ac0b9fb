// DrawTextA's measure, the cell metrics, lfWidth, and the styles drawn on top of the glyphs.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QRawFont>
#include <climits>
#include <cmath>
#include <string>

#include "gdi_fixture.h"

namespace {

using gdi_test::InkBox;
using gdi_test::Record;

// These tests compare the rectangle DrawTextA computes under DT_CALCRECT with Width() of the
// characters that should be counted, so most expectations hold for whatever advances the realized
// font has.
class Measure : public gdi_test::DrawingTest {
 protected:
  // A count of -2 stands for the view's own size, so 0, -1 and -7 reach DrawTextA exactly as
  // given. With -1 the bytes must be followed by a NUL, which a string_view alone does not promise
  // but a literal has. The rectangle starts empty at (5, 7), so a refused call shows as right
  // still being 5.
  gdi::RECT CalcRect(std::string_view bytes, int count = -2) {
    gdi::RECT rect{5, 7, 5, 7};
    gdi::DrawTextA(dc_, bytes.data(), count == -2 ? int(bytes.size()) : count, &rect,
                   gdi::DT_CALCRECT);
    return rect;
  }
  // Taking the difference removes the left edge of 5, so the result compares directly with
  // Width().
  int CalcWidth(std::string_view bytes) {
    const gdi::RECT rect = CalcRect(bytes);
    return rect.right - rect.left;
  }
};

TEST_F(Measure, AmpersandsMeasureAsMnemonicPrefixes) {
  Use(Record("Arial", 19));
  struct Case {
    std::string_view text, measuredAs;
  };
  // A single ampersand is dropped and a pair leaves one. In "&&&" the first two give "&" and the
  // third, with nothing after it, adds no width; a lone "&" therefore measures as the empty
  // string.
  const Case cases[] = {{"&x", "x"},  {"a&&b", "a&b"},         {"ab&", "ab"},         {"&", ""},
                        {"&&&", "&"}, {"Caf&\xE9", "Caf\xE9"}, {"R&&D &Go", "R&D Go"}};
  for (const Case& c : cases) {
    EXPECT_EQ(CalcWidth(c.text), Width(c.measuredAs)) << c.text;
  }
  EXPECT_GT(Width("&x"), CalcWidth("&x"));  // drawn wider than measured: the pen lags
}

TEST_F(Measure, CalcRectIsTheRunAndTheCellAndDrawsNothing) {
  Use(Record("Times New Roman", 22));
  // copy() gives separate pixels, so drawing into image_ by the measuring call would show up in
  // the comparison below.
  const QImage before = image_.copy();
  // Right and bottom start at 0, left of and above the origin, so the values expected below must
  // be computed from left and top and not by growing the old rectangle.
  gdi::RECT rect{5, 7, 0, 0};
  const int height = gdi::DrawTextA(dc_, "Qu\xE9 tal?", 8, &rect, gdi::DT_CALCRECT);
  EXPECT_EQ(image_, before);
  // The return value is the text height: one line of the 22-pixel cell that a positive lfHeight
  // asks for.
  EXPECT_EQ(height, 22);
  EXPECT_EQ(rect.left, 5);
  EXPECT_EQ(rect.top, 7);
  EXPECT_EQ(rect.right, 5 + Width("Qu\xE9 tal?"));
  EXPECT_EQ(rect.bottom, 7 + 22);
}

TEST_F(Measure, CountsOfZeroMinusOneAndTooManyAreHandled) {
  Use(Record("Arial", 19));
  EXPECT_EQ(CalcWidth(""), 0);
  EXPECT_EQ(CalcRect("abc", 0).right, 5);
  EXPECT_EQ(CalcRect("abc", -1).right - 5, Width("abc"));  // -1: up to the NUL
  EXPECT_EQ(CalcRect("abc", -7).right, 5);                 // refused, rectangle untouched
  // TextOutA succeeds on a zero count and leaves the image without ink, even with a null pointer.
  // Unlike DrawTextA it does not read -1 as "up to the NUL", and it refuses a null pointer with a
  // count above zero.
  EXPECT_TRUE(gdi::TextOutA(dc_, 10, 10, "abc", 0));
  EXPECT_TRUE(InkBox(image_).isEmpty());
  EXPECT_FALSE(gdi::TextOutA(dc_, 10, 10, "abc", -1));
  EXPECT_FALSE(gdi::TextOutA(dc_, 10, 10, nullptr, 3));
  EXPECT_TRUE(gdi::TextOutA(dc_, 10, 10, nullptr, 0));
  gdi::RECT rect;
  EXPECT_EQ(gdi::DrawTextA(dc_, nullptr, 3, &rect, gdi::DT_CALCRECT), 0);
  EXPECT_EQ(gdi::DrawTextA(dc_, "abc", 3, nullptr, gdi::DT_CALCRECT), 0);
  // A long run is cut at 32767 characters rather than measured without end; the advances are
  // whole pixels, so the cut run is that many times one character.
  const std::string longRun(100000, 'W');
  const int cutWidth = 32767 * CalcWidth("W");
  EXPECT_EQ(CalcWidth(longRun), cutWidth);
  // The UTF-8 measure must stop at the same character. 'W' is one byte in either encoding, so the
  // same run serves both calls.
  gdi::SIZE size;
  ASSERT_TRUE(gdi::GetTextExtentPointU8(dc_, longRun, &size));
  EXPECT_EQ(size.cx, cutWidth);
  // The origin lies five pixels inside the int limits, so adding the run's width to x would pass
  // INT_MAX. The call must still report success.
  EXPECT_TRUE(gdi::TextOutA(dc_, INT_MAX - 5, INT_MIN + 5, longRun.data(), int(longRun.size())));
}

TEST_F(Measure, DrawTextWithoutCalcRectDrawsTheLineWithItsMnemonicUnderlined) {
  Use(Record("Arial", 19));
  gdi::RECT rect{10, 10, 300, 60};
  gdi::DrawTextA(dc_, "&Go", 3, &rect, 0);
  const QImage withMark = image_.copy();
  const QImage plain = DrawBytes("Go", 10, 10);
  EXPECT_NE(withMark, plain);
  // The mark must stay inside the width of "Go" and the 19-pixel cell, so a caller who reserved
  // the measured rectangle has room for it.
  EXPECT_TRUE(QRect(10, 10, Width("Go"), 19).contains(InkBox(withMark)));
}

// With DT_NOPREFIX the measured width and the drawn picture both equal those of the raw bytes:
// "a&&b" counts as four characters, where the default reading gives three.
TEST_F(Measure, NoPrefixDrawsAndMeasuresEveryAmpersand) {
  Use(Record("Arial", 19));
  for (std::string_view text : {"&x", "a&&b", "ab&", "R&&D &Go"}) {
    gdi::RECT rect{5, 7, 5, 7};
    gdi::DrawTextA(dc_, text.data(), int(text.size()), &rect, gdi::DT_CALCRECT | gdi::DT_NOPREFIX);
    EXPECT_EQ(rect.right - rect.left, Width(text)) << text;
    // image_ still holds the picture from the previous pass, which would otherwise mix with this
    // one.
    Clear();
    gdi::RECT drawn{10, 10, 300, 60};
    gdi::DrawTextA(dc_, text.data(), int(text.size()), &drawn, gdi::DT_NOPREFIX);
    const QImage picture = image_.copy();
    EXPECT_EQ(picture, DrawBytes(text, 10, 10)) << text;
  }
}

TEST_F(Measure, LineBreaksStartNewLines) {
  Use(Record("Arial", 19));
  struct Case {
    std::string_view text;
    std::string_view widest;
    int lines;
  };
  // The width is that of the widest line after its prefixes are removed, and the height is the
  // line count times 19. A "\r\n" pair is one break, while a lone "\n" or "\r" is a break too, so
  // "a\nb\rc" is three lines and 57 pixels high.
  const Case cases[] = {{"ab\r\ncdef", "cdef", 2},
                        {"wide line\r\nx\r\ny", "wide line", 3},
                        {"a\nb\rc", "a", 3},
                        {"&Open\r\n&&", "Open", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    const gdi::RECT rect = CalcRect(c.text);
    EXPECT_EQ(rect.right - rect.left, Width(c.widest));
    EXPECT_EQ(rect.bottom - rect.top, c.lines * 19);
  }
  // Drawn, each line starts at the left edge one cell below the last; no box for the break.
  Clear();
  gdi::RECT rect{10, 10, 300, 100};
  // The call returns the height of both lines, 2 * 19 = 38. The reference picture puts the second
  // line at 10 + 19 = 29.
  EXPECT_EQ(gdi::DrawTextA(dc_, "ab\r\ncd", 6, &rect, 0), 38);
  const QImage twoLines = image_.copy();
  Clear();
  gdi::TextOutA(dc_, 10, 10, "ab", 2);
  gdi::TextOutA(dc_, 10, 29, "cd", 2);
  EXPECT_EQ(twoLines, image_);
  // A single line keeps its breaks as characters.
  const gdi::RECT single = [&] {
    // Starting from the origin makes right and bottom the width and height themselves.
    gdi::RECT r{0, 0, 0, 0};
    gdi::DrawTextA(dc_, "ab\r\ncd", 6, &r, gdi::DT_CALCRECT | gdi::DT_SINGLELINE);
    return r;
  }();
  EXPECT_EQ(single.bottom, 19);
  EXPECT_EQ(single.right, Width("ab\r\ncd"));
}

TEST_F(Measure, CellHeightAndAscentFollowTheRequest) {
  Use(Record("Arial", 32));
  EXPECT_EQ(Metrics().tmHeight, 32);
  EXPECT_EQ(Metrics().tmAscent + Metrics().tmDescent, 32);
  Use(Record("Arial", -32));
  EXPECT_GT(Metrics().tmHeight, 32);  // the em is 32, the cell holds ascent and descent
  Use(Record("Arial", 64));
  const QRect big = InkBox(DrawBytes("H"));
  Use(Record("Arial", 32));
  const QRect small = InkBox(DrawBytes("H"));
  // Twice the cell height should give twice the ink height; the two pixels of slack absorb
  // rounding at the edges of each glyph.
  EXPECT_NEAR(big.height(), 2 * small.height(), 2);
}

TEST_F(Measure, LfWidthScalesTheAverageWidth) {
  gdi::LOGFONTA narrow = Record("Arial", 32);
  narrow.lfWidth = 8;
  Use(Record("Arial", 32));
  // The natural figures are read before the narrow font is selected, because Metrics() and Width()
  // answer for the font selected at that moment.
  const int natural = Metrics().tmAveCharWidth;
  const int naturalRun = Width("abcdefgh");
  Use(narrow);
  EXPECT_EQ(Metrics().tmAveCharWidth, 8);
  EXPECT_EQ(Metrics().tmHeight, 32);
  // The run shrinks by the ratio of the averages: with a natural average of 16, asking for 8 would
  // halve it. Advances are whole pixels, so each of the eight letters may be off by up to one,
  // hence the tolerance of 8.
  EXPECT_NEAR(Width("abcdefgh"), naturalRun * 8.0 / natural, 8);
  const QRect ink = InkBox(DrawBytes("H"));
  Use(Record("Arial", 32));
  const QRect naturalInk = InkBox(DrawBytes("H"));
  EXPECT_LT(ink.width(), naturalInk.width());
  // lfWidth stretches horizontally and leaves the height of the glyphs alone.
  EXPECT_EQ(ink.height(), naturalInk.height());
}

TEST_F(Measure, SymbolGridWidthMakesWingdingsGlyphsAverageTheRequestedWidth) {
  gdi::LOGFONTA grid = Record("WingDings", 32, gdi::SYMBOL_CHARSET);
  grid.lfWidth = 16;
  Use(grid);
  std::string allCodes;
  // Codes 0x20 to 0xFF make 255 - 32 + 1 = 224 bytes, the divisor below. The average is taken over
  // the whole set, as single glyphs may be wider or narrower than 16.
  for (int code = 0x20; code <= 0xFF; ++code) allCodes.push_back(char(code));
  EXPECT_NEAR(Width(allCodes) / 224.0, 16, 2);
}

class Styles : public gdi_test::DrawingTest {
 protected:
  // The height is fixed at 32, which the cell rectangles in the tests below rely on. The style
  // flags are bytes where nonzero means on: 255 is used here and 1 in the underline position test.
  gdi::LOGFONTA Styled(std::string_view face, int weight, bool italic = false,
                       bool underline = false, bool strike = false, gdi::BYTE charset = 0) {
    gdi::LOGFONTA record = Record(face, 32, charset);
    record.lfWeight = weight;
    record.lfItalic = italic ? 255 : 0;
    record.lfUnderline = underline ? 255 : 0;
    record.lfStrikeOut = strike ? 255 : 0;
    return record;
  }
  // Pixels darker than mid-grey count as ink, so the faint antialiased rim of a glyph does not add
  // to its weight.
  int InkPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 128;
    return count;
  }
};

TEST_F(Styles, BoldIsHeavierWhetherRealOrSynthesized) {
  for (auto [face, charset] : {std::pair{"Arial", 0}, std::pair{"Wingdings", 2}}) {
    Use(Styled(face, 400, false, false, false, gdi::BYTE(charset)));
    const int regular = InkPixels(DrawBytes("JKLM"));
    const int regularWidth = Width("JKLM");
    Use(Styled(face, 700, false, false, false, gdi::BYTE(charset)));
    // Bold must add more than a tenth to the ink, so a small difference in antialiasing is not
    // enough to pass.
    EXPECT_GT(InkPixels(DrawBytes("JKLM")), regular * 11 / 10) << face;
    EXPECT_GE(Width("JKLM"), regularWidth) << face;
  }
  // Symbola has no bold face: each glyph is drawn twice and advances one pixel more.
  Use(Styled("Wingdings", 400, false, false, false, 2));
  const int oneGlyph = Width("J");
  Use(Styled("Wingdings", 700, false, false, false, 2));
  EXPECT_EQ(Width("J"), oneGlyph + 1);
}

TEST_F(Styles, ItalicSlantsWhetherRealOrSynthesized) {
  for (auto [face, charset] : {std::pair{"Arial", 0}, std::pair{"Wingdings", 2}}) {
    Use(Styled(face, 400, false, false, false, gdi::BYTE(charset)));
    // Both characters are upright strokes, so a slant changes them plainly. Here the pictures need
    // only differ; the amount of lean is measured in the next test.
    const QImage upright = DrawBytes("l|");
    Use(Styled(face, 400, true, false, false, gdi::BYTE(charset)));
    EXPECT_NE(DrawBytes("l|"), upright) << face;
  }
}

// DejaVu Sans (Verdana's stand-in) has oblique faces and no italic ones: the oblique face is
// used as it is, not slanted a second time (which would lean it by about 0.37).
TEST_F(Styles, ObliqueFacesAreItalicAndNotSlantedTwice) {
  auto lean = [&](std::string_view face, std::string_view bytes) {
    Use(Styled(face, 400, true));
    const QImage image = DrawBytes(bytes, 10, 10);
    // The horizontal shift of the ink between the top and bottom rows of a vertical stroke.
    const QRect box = InkBox(image);
    // Finds the leftmost dark pixel of a row, or the right edge of the box if the row has none.
    // The callers step one row in from the top and bottom, where the stroke's ends may be faint.
    auto firstInk = [&](int y) {
      for (int x = box.left(); x <= box.right(); ++x)
        if (qGray(image.pixel(x, y)) < 128) return x;
      return box.right();
    };
    return double(firstInk(box.top() + 1) - firstInk(box.bottom() - 1)) / (box.height() - 2);
  };
  const double dejaVu = lean("Verdana", "l");
  // An upright stroke would give 0. A top shifted 5 pixels to the right in a box 27 high gives 5 /
  // 25 = 0.2, between the two bounds.
  EXPECT_GT(dejaVu, 0.1);
  EXPECT_LT(dejaVu, 0.3);
}

TEST_F(Styles, UnderlineAndStrikeoutRunAcrossTheWholeRunInsideTheCell) {
  Use(Styled("Arial", 400));
  const QImage plain = DrawBytes("i i", 10, 10);
  const int width = Width("i i");
  // The first pass tests the underline alone, the second the strikeout alone.
  for (bool underline : {true, false}) {
    Use(Styled("Arial", 400, false, underline, !underline));
    const QImage lined = DrawBytes("i i", 10, 10);
    const QRect ink = InkBox(lined);
    EXPECT_EQ(ink.left(), 10);
    EXPECT_EQ(ink.right(), 10 + width - 1);
    EXPECT_TRUE(QRect(10, 10, width, 32).contains(ink));
    // A row that is ink from end to end, where the plain run has a gap (the space).
    int fullRow = -1;
    for (int y = 10; y < 42 && fullRow < 0; ++y) {
      bool full = true;
      // The limit of 160 is looser than the 128 used for ink, so a line that covers its row only
      // partly still counts as unbroken.
      for (int x = 10; x < 10 + width; ++x) full &= qGray(lined.pixel(x, y)) < 160;
      if (full) fullRow = y;
    }
    ASSERT_GE(fullRow, 0) << underline;
    // The cell's top is at 10, so the baseline is the ascent below that. An underline lies on or
    // under it, a strikeout above it.
    const int baseline = 10 + Metrics().tmAscent;
    if (underline)
      EXPECT_GE(fullRow, baseline);
    else
      EXPECT_LT(fullRow, baseline);
    EXPECT_NE(lined, plain);
  }
}

// Every style draws the face's missing-glyph box for a code the face lacks, though some
// styles' files leave their own box empty (Liberation's italics).
TEST_F(Styles, EveryStyleDrawsTheMissingGlyphBox) {
  for (const char* face : {"Arial", "Times New Roman", "Courier New"}) {
    for (int weight : {400, 700}) {
      for (bool italic : {false, true}) {
        SCOPED_TRACE(std::string(face) + " " + std::to_string(weight) + (italic ? " italic" : ""));
        Use(Styled(face, weight, italic));
        // In Windows-1252 0x7F is a control and the other five codes have no character, so they
        // reach the missing-glyph box.
        for (const char* code : {"\x7F", "\x81", "\x8D", "\x8F", "\x90", "\x9D"}) {
          const QImage box = DrawBytes(code);
          EXPECT_GT(InkPixels(box), 20) << int(uint8_t(code[0]));
          EXPECT_TRUE(QRect(10, 10, Width(code), 32).contains(InkBox(box)));
        }
      }
    }
  }
}

// As in GDI, the stroke's top is the face's underline position below the baseline and its
// thickness the face's, both from the post table scaled to the em.
TEST_F(Styles, UnderlineTopIsTheFacesUnderlinePositionBelowTheBaseline) {
  struct Case {
    const char* face;
    const char* file;
    gdi::LONG height;
  };
  for (const Case& c :
       {Case{"Times New Roman", "Liberation Serif", -21}, Case{"Arial", "Liberation Sans", -32},
        Case{"Arial", "Liberation Sans", 19}, Case{"Courier New", "Liberation Mono", -40}}) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height));
    gdi::LOGFONTA record = Record(c.face, c.height);
    record.lfUnderline = 1;
    Use(record);
    const gdi::TEXTMETRICA metrics = Metrics();
    QRawFont file = QRawFont::fromFont(QFont(c.file));
    ASSERT_TRUE(file.isValid());
    const QByteArray post = file.fontTable("post");
    // The underline position is at offset 8 and the thickness at offset 10, two bytes each, so 12
    // bytes are needed.
    ASSERT_GE(post.size(), 12);
    // Font tables are big-endian. The bytes are combined unsigned, then read as signed: FF 38
    // becomes 0xFF38, which is -200.
    auto s16 = [&](int at) {
      return int(int16_t((uint8_t(post[at]) << 8) | uint8_t(post[at + 1])));
    };
    // A negative height is the em itself. A positive one is the cell, so it is divided by the
    // face's ascent plus descent per em: if those came to 1.15 em, a cell of 19 would give an em
    // of about 16.5.
    const double em = c.height < 0
                          ? -c.height
                          : c.height * file.unitsPerEm() / (file.ascent() + file.descent()) *
                                file.pixelSize() / file.unitsPerEm();
    const double toPixels = em / file.unitsPerEm();
    // The table counts upward from the baseline, so the sign is turned for image rows. At 2048
    // units and an em of 32, a position of -200 is 3.125 pixels, so the stroke starts 3 rows below
    // the baseline.
    const int top = 10 + metrics.tmAscent + int(std::lround(-s16(8) * toPixels));
    // A thin stroke on a small font could round to zero; it is kept at one pixel.
    const int thickness = std::max(1, int(std::lround(s16(10) * toPixels)));
    // The rows that are ink all across "__" drawn underlined but not in the space run.
    const QImage lined = DrawBytes("   ", 10, 10);
    // Spaces have no ink of their own, so the box is the stroke alone.
    const QRect stroke = InkBox(lined);
    EXPECT_EQ(stroke.top(), top);
    EXPECT_EQ(stroke.height(), thickness);
    EXPECT_EQ(stroke.width(), Width("   "));
  }
}

TEST(HighDensity, TwiceTheDevicePixelsGiveTheSameTextAtTwiceTheDetail) {
  auto draw = [](qreal ratio) {
    // The ratio scales the pixel buffer while the logical size stays 200 by 60, so the same
    // TextOutA coordinates serve both draws.
    QImage image(int(200 * ratio), int(60 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined pixels, which could be taken for ink.
    image.fill(Qt::white);
    gdi::HDC dc = gdi::internal::CreateImageDC(&image);
    gdi::SetBkMode(dc, gdi::TRANSPARENT);
    const gdi::LOGFONTA record = Record("Arial", 19);
    gdi::HFONT font = gdi::CreateFontIndirectA(&record);
    gdi::SelectObject(dc, font);
    gdi::TextOutA(dc, 10, 10, "Hello", 5);
    // The context goes first, so the font is no longer selected in a live one when it is deleted.
    gdi::DeleteDC(dc);
    gdi::DeleteObject(font);
    return image;
  };
  const QRect single = InkBox(draw(1));
  const QRect twice = InkBox(draw(2));
  EXPECT_NEAR(twice.left(), 2 * single.left(), 2);
  EXPECT_NEAR(twice.top(), 2 * single.top(), 2);
  EXPECT_NEAR(twice.width(), 2 * single.width(), 3);
  EXPECT_NEAR(twice.height(), 2 * single.height(), 3);
}

TEST(Robustness, DamagedRecordsDrawOrAreRefusedButNeverCrash) {
  // The image is left unfilled because this test looks at return values and reads no pixels.
  QImage image(64, 64, QImage::Format_RGB32);
  gdi::HDC dc = gdi::internal::CreateImageDC(&image);
  gdi::LOGFONTA records[] = {Record("Arial", INT_MAX), Record("Arial", INT_MIN),
                             Record("Wingdings", 1 << 20, 2), Record("Arial", 1)};
  // INT_MIN has no positive counterpart in an int, so code that simply negates the width would
  // overflow.
  records[3].lfWidth = INT_MIN;
  records[0].lfWeight = -1;
  records[1].lfWeight = 5000;
  // The whole array is filled, so there is no NUL and the name must end at the array's bound.
  std::memset(records[2].lfFaceName, 0xFF, sizeof records[2].lfFaceName);
  for (const gdi::LOGFONTA& record : records) {
    gdi::HFONT font = gdi::CreateFontIndirectA(&record);
    gdi::HGDIOBJ previous = gdi::SelectObject(dc, font);
    EXPECT_TRUE(gdi::TextOutA(dc, 0, 0, "A\xE9\xFF", 3));
    EXPECT_TRUE(gdi::TextOutU8(dc, 0, 0, "A\xFF\xC3"));  // invalid UTF-8 too
    gdi::RECT rect;
    EXPECT_GT(gdi::DrawTextA(dc, "A&", 2, &rect, gdi::DT_CALCRECT), 0);
    // The earlier font is selected again before this one is deleted, so the context is not left
    // holding a deleted font on the next pass.
    gdi::SelectObject(dc, previous);
    gdi::DeleteObject(font);
  }
  gdi::internal::RetargetDC(dc, nullptr);  // a surface without an image yet
  EXPECT_FALSE(gdi::TextOutA(dc, 0, 0, "A", 1));
  gdi::DeleteDC(dc);
}

}  // namespace

// DejaVu Sans, Verdana's stand-in, lists its condensed faces under the same family; a plain or a
// bold italic request must still get the normal width, the faces Qt's own controls get.
TEST_F(Measure, StylesKeepTheFamilysNormalWidth) {
  struct Case {
    gdi::LONG weight;
    bool italic;
    const char* style;
  };
  for (const Case& c : {Case{400, false, "Book"}, Case{700, false, "Bold"},
                        Case{400, true, "Oblique"}, Case{700, true, "Bold Oblique"}}) {
    SCOPED_TRACE(c.style);
    // The negative height sets the em to 20 pixels, the same measure setPixelSize(20) uses below,
    // so the advances compare without conversion.
    gdi::LOGFONTA record = Record("Verdana", -20);
    record.lfWeight = c.weight;
    record.lfItalic = c.italic ? 255 : 0;
    Use(record);
    QRawFont normal = QRawFont::fromFont(QFontDatabase::font("DejaVu Sans", c.style, 12));
    ASSERT_TRUE(normal.isValid());
    // This replaces the 12 points asked for above, which serve only to obtain the face.
    normal.setPixelSize(20);
    const QList<quint32> glyph = normal.glyphIndexesForString("M");
    // The advance is rounded before it is multiplied, as text advances by whole pixels: 17.3
    // becomes 17 and four make 68, where rounding the sum would give 69. A condensed face would
    // come out narrower.
    const int advance = int(std::lround(normal.advancesForGlyphIndexes(glyph).front().x()));
    EXPECT_EQ(Width("MMMM"), 4 * advance);
  }
}
