// The pen helpers of the page: where each leaves the pen, the font and the colour, and that what
// they paint is the platform's own drawing of the expected bytes at the expected place.
#include <array>
#include <ostream>
#include <string>

#include "fixture.h"
#include "platform/codepage/codepage.h"
#include "platform/forms/runtime.h"
#include "platform/gdi/internal/image_dc.h"
#include "support/system_code_page_scope.h"

namespace samplepage_test {
namespace {

constexpr gdi::COLORREF kStartColor = 0x336699;

struct PrntCase {
  const char* text;
  std::string bytes;
  float startX, startY;
  int32_t roundedX, roundedY;  // halves go to the even neighbour
};

TEST_F(SamplePageTest, PrntPaintsTheDecodedBytesAtTheRoundedPenAndMovesOnlyX) {
  const std::array<PrntCase, 4> cases{{
      {"&laquo;Combien co&ucirc;te ce vin?&raquo;", bytes::kCombien, 10.5f, 20.5f, 10, 20},
      {"&ldquo;Hur m&aring;r du?&rdquo; &mdash;&mdash;&mdash; &ldquo;Bra!&rdquo;", bytes::kHurMar,
       11.5f, 33.5f, 12, 34},
      {"No&ccedil;&oacute;es b&aacute;sicas de Bridge", bytes::kNocoes, 7.4f, 40.6f, 7, 41},
      {"  ", "  ", 15.0f, 2.5f, 15, 2},
  }};
  for (const PrntCase& c : cases) {
    SCOPED_TRACE(c.text);
    form_.Cls();
    form_.SetFontName("Microsoft Sans Serif");
    SetPen(c.startX, c.startY);
    form_.PRNT(c.text);

    Reference reference = NewReference();
    const Style sans{"Microsoft Sans Serif"};
    const int32_t width = reference.Bytes(sans, c.roundedX, c.roundedY, c.bytes);
    EXPECT_GT(width, 0);
    EXPECT_EQ(form_.CurrentX(), float(c.roundedX + width));
    EXPECT_EQ(form_.CurrentY(), c.startY);
    EXPECT_EQ(DifferingPixels(Page(), reference.Image(), Everything()), 0);
  }
}

TEST_F(SamplePageTest, CrLfStartsTheNextLineOfTheCurrentFontAtX15) {
  Reference reference = NewReference();
  for (const char* face : {"ＭＳ Ｐゴシック", "Courier New", "Times New Roman", "Arial"}) {
    SCOPED_TRACE(face);
    form_.SetFontName(face);
    SetPen(123.4f, 50.0f);
    form_.CrLf();
    EXPECT_EQ(form_.CurrentX(), 15.0f);
    EXPECT_EQ(form_.CurrentY(), float(50 + reference.LineHeight(face)));
  }
}

TEST_F(SamplePageTest, FMovesThePenRightAndLeavesY) {
  SetPen(10.25f, 7.5f);
  form_.F(5);
  EXPECT_EQ(form_.CurrentX(), 15.25f);
  form_.F(-3);
  EXPECT_EQ(form_.CurrentX(), 12.25f);
  EXPECT_EQ(form_.CurrentY(), 7.5f);
}

struct MarkCase {
  uint8_t code;
  gdi::COLORREF color;
};

TEST_F(SamplePageTest, DspSuitMarkDrawsTheRaisedLargerMarkInItsColourAndRestoresTheFont) {
  const std::array<MarkCase, 5> cases{{
      {0xAA, 0x400000},     // spade, dark blue
      {0xA9, 0x0000FF},     // heart, red
      {0xA8, 0xFF00FF},     // diamond, magenta
      {0xA7, 0x00A000},     // club, green
      {0x41, kStartColor},  // not a suit: the current colour
  }};
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(int(c.code));
    form_.Cls();
    form_.SetFontName("Courier New");
    form_.SetForeColor(kStartColor);
    SetPen(40.5f, 60.5f);
    form_.DspSuitMark(c.code);

    EXPECT_EQ(form_.FontName(), "Courier New");
    EXPECT_EQ(form_.Font().Charset(), gdi::ANSI_CHARSET);
    EXPECT_EQ(form_.FontSize(), kDesignSize);
    EXPECT_EQ(form_.ForeColor(), kStartColor);

    // 40.5 rounds to 40 and 60.5 - 6 to 54: the mark stands 6 pixels above the line.
    Reference reference = NewReference();
    const Style mark{"Symbol", kMarkSize, c.color};
    const int32_t width = reference.Bytes(mark, 40, 54, std::string(1, char(c.code)));
    EXPECT_EQ(form_.CurrentX(), float(40 + width + 5));
    EXPECT_EQ(form_.CurrentY(), 60.5f);
    EXPECT_EQ(DifferingPixels(Page(), reference.Image(), Everything()), 0);
    const QRect markCell(40, 54, width, reference.LineHeight("Symbol", kMarkSize));
    EXPECT_GT(PixelsOfColor(Page(), markCell, c.color), 0);
  }
}

TEST_F(SamplePageTest, DspAnyFontDrawsTheByteInTheCallersSizeAndColourAndRestoresTheFace) {
  constexpr gdi::COLORREF kColor = 0x2040C0;
  form_.SetFontName("Times New Roman");
  // Large enough that the hinted outline has pixels of the full colour.
  form_.SetFontSize(24);
  form_.SetForeColor(kColor);
  SetPen(20.5f, 30.0f);
  form_.DspAnyFont("Wingdings", 0x4A);

  EXPECT_EQ(form_.FontName(), "Times New Roman");
  EXPECT_EQ(form_.Font().Charset(), gdi::ANSI_CHARSET);
  EXPECT_EQ(form_.FontSize(), 24.0f);
  EXPECT_EQ(form_.ForeColor(), kColor);

  Reference reference = NewReference();
  const Style wingdings{"Wingdings", 24.0f, kColor};
  const int32_t width = reference.Bytes(wingdings, 20, 30, "\x4A");
  EXPECT_EQ(form_.CurrentX(), float(20 + width));
  EXPECT_EQ(form_.CurrentY(), 30.0f);
  EXPECT_EQ(DifferingPixels(Page(), reference.Image(), Everything()), 0);
  EXPECT_GT(PixelsOfColor(Page(), QRect(20, 30, width, 40), kColor), 0);
}

TEST_F(SamplePageTest, DspCardsColoursOnlyTheMarks) {
  form_.SetForeColor(kStartColor);
  SetPen(15, 30);
  form_.DspCards();

  Reference reference = NewReference();
  const float end = reference.CardLine(15, 30, kStartColor);
  EXPECT_EQ(DifferingPixels(Page(), reference.Image(), Everything()), 0);
  EXPECT_EQ(form_.CurrentX(), end);
  EXPECT_EQ(form_.CurrentY(), 30.0f);
  EXPECT_EQ(form_.FontName(), "Courier New");
  EXPECT_EQ(form_.FontSize(), kDesignSize);
  EXPECT_EQ(form_.ForeColor(), kStartColor);

  const QRect line(0, 0, Page().width(), 30 + reference.LineHeight(kGothic));
  for (gdi::COLORREF color : {0x400000u, 0x0000FFu, 0xFF00FFu, 0x00A000u, kStartColor}) {
    EXPECT_GT(PixelsOfColor(Page(), line, color), 0) << std::hex << color;
  }
}

TEST_F(SamplePageTest, DspWingdingsSetsEachPrintedCharacter12PixelsRightOfItsByte) {
  form_.SetForeColor(kStartColor);
  SetPen(15, 30);
  form_.DspWingdings();

  Reference reference = NewReference();
  const float end = reference.WingdingsLine(15, 30, kStartColor);
  EXPECT_EQ(DifferingPixels(Page(), reference.Image(), Everything()), 0);
  EXPECT_EQ(form_.CurrentX(), end);
  EXPECT_EQ(form_.CurrentY(), 30.0f);
  EXPECT_EQ(form_.FontName(), "Times New Roman");
  EXPECT_EQ(form_.ForeColor(), kBlack);
}

// The right half of a pair shows the same glyph as the painted byte only when the code survives
// the trip through the system code page: under 932 code 147 is a lone lead byte and is lost.
struct CodePageCase {
  int codePage;
  std::array<bool, 3> sameGlyph;
};

void PrintTo(const CodePageCase& c, std::ostream* out) { *out << "code page " << c.codePage; }

class WingdingsPairs : public SamplePageTest, public testing::WithParamInterface<CodePageCase> {};

TEST_P(WingdingsPairs, RightHalfIsThePaintedGlyphWhereTheCodeSurvives) {
  const codepage::SystemCodePageScope codePage(GetParam().codePage);
  form_.SetForeColor(kStartColor);
  SetPen(15, 30);
  form_.DspWingdings();

  Reference reference = NewReference();
  std::array<Pair, 3> pairs;
  reference.WingdingsLine(15, 30, kStartColor, &pairs);
  const std::array<const char*, 3> faces{"Wingdings", "Wingdings", "Wingdings 2"};
  for (size_t i = 0; i < pairs.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const QRect painted(pairs[i].left, 30, pairs[i].width, reference.LineHeight(faces[i]));
    const QRect printed = painted.translated(pairs[i].printedLeft - pairs[i].left, 0);
    ASSERT_GT(test_support::InkPixels(Page(), painted, test_support::Rgb(form_.BackColor())), 0);
    EXPECT_EQ(Page().copy(painted) == Page().copy(printed), GetParam().sameGlyph[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(SystemCodePages, WingdingsPairs,
                         testing::Values(CodePageCase{932, {true, true, false}},
                                         CodePageCase{1252, {true, true, true}}),
                         [](const auto& info) {
                           return "Cp" + std::to_string(info.param.codePage);
                         });

}  // namespace
}  // namespace samplepage_test

namespace samplepage_test {
namespace {

QRect BoxOfColor(const QImage& image, gdi::COLORREF color) {
  const QRgb wanted = gdi::internal::ToQRgb(color);
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) box |= QRect(x, y, 1, 1);
  return box;
}

// The window's font is the Japanese face at 15.75 pt, a 21-pixel em, whose line is its em.
TEST_F(SamplePageTest, TheFirstLineOfThePageIsOneLineOfTheDesignFont) {
  form_.CrLf();
  EXPECT_EQ(form_.CurrentY(), 21.0f);
  EXPECT_EQ(NewReference().LineHeight("ＭＳ Ｐゴシック"), 21);
}

// Symbol's marks at 18.9 pt (a 25-pixel em) are as wide as its clone makes them (0.753 em: 19
// pixels) and stand on their own baseline, raised 6 pixels with the mark's cell: they no
// longer hang below the hands' baseline.
TEST_F(SamplePageTest, SuitMarksAreTheFacesWidthAndStandOnTheirBaseline) {
  form_.CrLf();
  const int lineTop = int(form_.CurrentY());
  form_.SetFontName("Symbol");
  form_.SetFontSize(kMarkSize);
  gdi::TEXTMETRICA mark;
  ASSERT_TRUE(gdi::GetTextMetricsA(form_.hDC(), &mark));
  form_.SetFontName("Courier New");
  form_.SetFontSize(kDesignSize);
  gdi::TEXTMETRICA hands;
  ASSERT_TRUE(gdi::GetTextMetricsA(form_.hDC(), &hands));
  const int markBaseline = lineTop - 6 + mark.tmAscent;
  const int handsBaseline = lineTop + hands.tmAscent;

  form_.SetFontName("ＭＳ Ｐゴシック");
  form_.DspCards();
  int previousRight = 0;
  for (gdi::COLORREF color : {0x400000u, 0x0000FFu, 0xFF00FFu, 0x00A000u}) {
    SCOPED_TRACE(std::to_string(color));
    const QRect ink = BoxOfColor(Page(), color);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.left(), previousRight);
    previousRight = ink.right();
    EXPECT_NEAR(ink.bottom() + 1, markBaseline, 1);
    EXPECT_LE(ink.bottom() + 1, handsBaseline);
    EXPECT_LE(ink.width(), 19);
    EXPECT_GE(ink.width(), 9);
  }
  Reference reference = NewReference();
  EXPECT_EQ(reference.Bytes({"Symbol", kMarkSize}, 0, 0, "\xA7"), 19);
}

}  // namespace
}  // namespace samplepage_test
