// Surfaces: the pen and Print, Cls, the backing image, and the font the device context holds.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <cstring>
#include <limits>
#include <string>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "platform/forms/internal/surface_image.h"
#include "platform/forms/surface.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/platform_view.h"
#include "support/form_driver.h"
#include "support/system_code_page_scope.h"

namespace {

using test_support::ClientPicture;
using test_support::InkBounds;
using test_support::Rgb;

constexpr gdi::COLORREF kWhite = 0xFFFFFF;

// A white surface in pixels, Arial 12 pt (16 pixels).
class SurfaceTest : public testing::Test {
 protected:
  SurfaceTest() : surface(200, 60) {
    surface.SetBackColor(kWhite);
    surface.SetScaleMode(forms::ScaleMode::kPixels);
    surface.SetFontName("Arial");
    surface.SetFontSize(12);
  }

  // Measures with the font selected in the surface's own device context, so the result follows the
  // font set at the time of the call. A width taken before a font change does not hold after it.
  int32_t MeasuredWidth(const std::string& text) {
    gdi::SIZE size;
    EXPECT_TRUE(gdi::GetTextExtentPointU8(surface.hDC(), text, &size));
    return size.cx;
  }

  int32_t CellHeight() {
    gdi::TEXTMETRICA metrics;
    EXPECT_TRUE(gdi::GetTextMetricsA(surface.hDC(), &metrics));
    return metrics.tmHeight;
  }

  gdi::LOGFONTA SelectedFont() {
    gdi::LOGFONTA record;
    // Goes through the device context and not the font object, so the tests see what text is
    // really drawn with. The record is a copy: after a font change it has to be fetched again.
    const gdi::HGDIOBJ font = gdi::GetCurrentObject(surface.hDC(), gdi::OBJ_FONT);
    EXPECT_EQ(gdi::GetObjectA(font, sizeof record, &record), int(sizeof record));
    return record;
  }

  QImage Picture() const { return ClientPicture(surface); }

  forms::Surface surface;
};

TEST_F(SurfaceTest, PrintMovesThePenByTheMeasuredWidth) {
  surface.SetCurrentX(7);
  surface.SetCurrentY(9);
  surface.Print("Hello");
  EXPECT_FLOAT_EQ(surface.CurrentX(), float(7 + MeasuredWidth("Hello")));
  EXPECT_FLOAT_EQ(surface.CurrentY(), 9);
  // Empty text has no width, so the pen must stay where "Hello" left it.
  surface.Print("");
  EXPECT_FLOAT_EQ(surface.CurrentX(), float(7 + MeasuredWidth("Hello")));
}

TEST_F(SurfaceTest, PrintWritesAtThePenInTheForeColour) {
  surface.SetForeColor(gdi::RGB(255, 0, 0));
  surface.SetCurrentX(20);
  surface.SetCurrentY(10);
  surface.Print("H");
  const QRect ink = InkBounds(Picture(), Rgb(kWhite));
  ASSERT_FALSE(ink.isNull());
  // The pen marks the top left corner of the character cell, not the baseline: all ink must lie to
  // the right of x 20 and below y 10, within one cell.
  EXPECT_TRUE(QRect(20, 10, MeasuredWidth("H"), CellHeight()).contains(ink));
  EXPECT_GT(test_support::InkPixels(Picture(), ink, Rgb(kWhite)), 0);
  // Edge pixels may be blends of red and white, so a single pixel of the pure colour is enough.
  bool red = false;
  for (int y = ink.top(); y <= ink.bottom(); ++y) {
    for (int x = ink.left(); x <= ink.right(); ++x)
      red = red || Picture().pixel(x, y) == qRgb(255, 0, 0);
  }
  EXPECT_TRUE(red);
}

// The pen is single precision; the text goes to the pen rounded, a half to the even pixel.
TEST_F(SurfaceTest, PrintRoundsThePen) {
  // Each call draws on a surface of its own, so two pictures can differ only through the pen
  // position.
  const auto printedAt = [](float x, float y) {
    forms::Surface alone(80, 30);
    alone.SetBackColor(kWhite);
    alone.SetScaleMode(forms::ScaleMode::kPixels);
    alone.SetFontName("Arial");
    alone.SetFontSize(12);
    alone.SetCurrentX(x);
    alone.SetCurrentY(y);
    alone.Print("l");
    return ClientPicture(alone);
  };
  // Shows first that a move of one pixel changes the picture; without that the equalities below
  // would prove nothing.
  EXPECT_NE(printedAt(10, 2), printedAt(11, 2));
  EXPECT_EQ(printedAt(10.5f, 2.5f), printedAt(10, 2));
  EXPECT_EQ(printedAt(11.5f, 3.5f), printedAt(12, 4));
  EXPECT_EQ(printedAt(11.4f, 2.6f), printedAt(11, 3));
}

TEST_F(SurfaceTest, PrintLineStartsANewLineOneCellLower) {
  surface.SetCurrentX(30);
  surface.SetCurrentY(4);
  surface.PrintLine("Hello");
  EXPECT_FLOAT_EQ(surface.CurrentX(), 0);
  EXPECT_FLOAT_EQ(surface.CurrentY(), float(4 + CellHeight()));
  // With no text the line still counts as a full cell, so the pen ends two cells below its start
  // at 4.
  surface.PrintLine();
  EXPECT_FLOAT_EQ(surface.CurrentY(), float(4 + 2 * CellHeight()));

  // The cell is the font's own: a larger font goes further down.
  const int32_t small = CellHeight();
  surface.SetFontSize(24);
  EXPECT_GT(CellHeight(), small);
  const float before = surface.CurrentY();
  surface.PrintLine();
  EXPECT_FLOAT_EQ(surface.CurrentY(), before + float(CellHeight()));
}

TEST_F(SurfaceTest, ThePenIsInTheSurfaceScale) {
  surface.SetScaleMode(forms::ScaleMode::kTwips);
  surface.SetCurrentX(150);  // 10 pixels
  surface.Print("Hi");
  // A pixel is 15 twips here, so the text's width in pixels is multiplied by 15 before it is added
  // to the 150 twips.
  EXPECT_FLOAT_EQ(surface.CurrentX(), float(150 + 15 * MeasuredWidth("Hi")));
  surface.SetScaleMode(forms::ScaleMode::kPixels);
  // Changing the scale leaves the pen in its place and only restates it: 150 twips read as 10
  // pixels, and the width loses its factor of 15.
  EXPECT_FLOAT_EQ(surface.CurrentX(), float(10 + MeasuredWidth("Hi")));
}

TEST_F(SurfaceTest, ClsFillsWithTheBackColourAndPutsThePenHome) {
  surface.SetCurrentX(5);
  surface.Print("Hello");
  surface.SetBackColor(gdi::RGB(10, 200, 30));
  surface.SetCurrentX(40);
  surface.SetCurrentY(12);
  surface.Print("x");
  surface.Cls();
  EXPECT_FLOAT_EQ(surface.CurrentX(), 0);
  EXPECT_FLOAT_EQ(surface.CurrentY(), 0);
  const QImage picture = Picture();
  // InkPixels is given the new back colour to compare with, so zero means that no white and no
  // trace of either text is left.
  EXPECT_EQ(test_support::InkPixels(picture, picture.rect(), qRgb(10, 200, 30)), 0);
}

TEST_F(SurfaceTest, SystemBackColoursAreResolved) {
  surface.SetBackColor(forms::SystemColor(gdi::COLOR_3DLIGHT));
  surface.Cls();
  EXPECT_EQ(Picture().pixel(0, 0), qRgb(0xE3, 0xE3, 0xE3));
  // The property gives back the system colour as it was set; only the drawing uses the resolved
  // value.
  EXPECT_EQ(surface.BackColor(), forms::SystemColor(gdi::COLOR_3DLIGHT));
}

TEST_F(SurfaceTest, ThePictureSurvivesResizing) {
  surface.SetCurrentX(10);
  surface.SetCurrentY(10);
  surface.Print("Keep");
  const QImage before = Picture();
  const QRect ink = InkBounds(before, Rgb(kWhite));
  ASSERT_FALSE(ink.isNull());

  surface.ResizePixels(300, 90);
  EXPECT_EQ(surface.PixelWidth(), 300);
  EXPECT_EQ(Picture().size(), QSize(300, 90));
  // Compares only the old 200 by 60 area, since the picture itself is now larger. The strip to the
  // right of it is checked next.
  EXPECT_TRUE(test_support::SameRegion(Picture(), before, before.rect()));
  EXPECT_EQ(test_support::InkPixels(Picture(), QRect(200, 0, 100, 90), Rgb(kWhite)), 0)
      << "the new part is in the back colour";

  // Drawing goes on in the larger picture.
  surface.SetCurrentX(250);
  // The point 250, 60 lies outside the old surface both ways, so ink here shows that the backing
  // picture really grew.
  surface.SetCurrentY(60);
  surface.Print("x");
  EXPECT_GT(test_support::InkPixels(Picture(), QRect(240, 50, 60, 40), Rgb(kWhite)), 0);

  // Shrinking hides, it does not cut: grown again, the whole picture is back.
  const QImage large = Picture();
  surface.ResizePixels(60, 40);
  EXPECT_EQ(surface.PixelWidth(), 60);
  surface.ResizePixels(300, 90);
  EXPECT_TRUE(test_support::SameRegion(Picture(), large, large.rect()));
  surface.ResizePixels(0, 0);
  EXPECT_EQ(surface.PixelWidth(), 0);
  surface.Print("nothing to see");  // drawing on nothing is not a fault
}

// No screen shows more than its own size of a window, so a surface stretched past every screen
// keeps no more than that behind it; what it showed within the screen is kept as it was.
TEST_F(SurfaceTest, AHugeSurfaceKeepsNoMoreThanAScreenShows) {
  QSize screens(0, 0);
  for (const QScreen* screen : QGuiApplication::screens())
    screens = screens.expandedTo(screen->size());
  ASSERT_FALSE(screens.isEmpty());
  surface.SetCurrentX(10);
  surface.SetCurrentY(10);
  surface.Print("Keep");
  const QImage before = Picture();

  // Far larger than the screens: the surface must report the size asked for while its image stays
  // within the bound.
  surface.ResizePixels(30000, 30000);
  EXPECT_EQ(surface.PixelWidth(), 30000);
  // Device-independent size, because the image may hold several device pixels for each logical
  // one, while the screen sizes are logical.
  const QSize kept = forms::internal::SurfaceImage(surface).deviceIndependentSize().toSize();
  EXPECT_LE(kept.width(), screens.width());
  EXPECT_LE(kept.height(), screens.height());
  surface.SetCurrentX(29990);
  surface.SetCurrentY(29990);
  surface.Print("far out");  // drawing where nothing is kept is not a fault

  surface.ResizePixels(200, 60);
  EXPECT_TRUE(test_support::SameRegion(Picture(), before, before.rect()));
}

TEST_F(SurfaceTest, TheDeviceContextHoldsTheSurfaceFont) {
  surface.SetFontSize(14.25f);
  surface.SetFontBold(true);
  surface.SetFontItalic(true);
  surface.Font().SetStrikethrough(true);
  gdi::LOGFONTA record = SelectedFont();
  // At 96 pixels to the inch, 14.25 points are 14.25 * 96 / 72 = 19 pixels. The minus sign is
  // GDI's mark for a character height as opposed to a cell height. In the same way 8.25 points
  // give -11 further down.
  EXPECT_EQ(record.lfHeight, -19);
  EXPECT_EQ(record.lfWeight, 700);
  // The flags are compared with 255, not 1, so code that fills in this record must keep that exact
  // value.
  EXPECT_EQ(record.lfItalic, 255);
  EXPECT_EQ(record.lfUnderline, 0);
  EXPECT_EQ(record.lfStrikeOut, 255);
  EXPECT_EQ(record.lfCharSet, 0);
  EXPECT_STREQ(record.lfFaceName, "Arial");

  surface.SetFontName("Wingdings");
  record = SelectedFont();
  EXPECT_EQ(record.lfCharSet, gdi::SYMBOL_CHARSET) << "the face brings its charset";
  EXPECT_STREQ(record.lfFaceName, "Wingdings");
  EXPECT_EQ(record.lfWeight, 700) << "the rest of the font stays";

  surface.SetFontSize(8.25f);
  EXPECT_EQ(SelectedFont().lfHeight, -11);
  surface.SetFontBold(false);
  surface.SetFontUnderline(true);
  record = SelectedFont();
  EXPECT_EQ(record.lfWeight, 400);
  EXPECT_EQ(record.lfUnderline, 255);
}

TEST_F(SurfaceTest, TheFaceNameIsWrittenInTheSystemCodePage) {
  codepage::SystemCodePageScope japanese(932);
  surface.SetFontName("ＭＳ Ｐゴシック");
  gdi::LOGFONTA record = SelectedFont();
  EXPECT_EQ(record.lfCharSet, gdi::SHIFTJIS_CHARSET);
  EXPECT_EQ(std::string(record.lfFaceName), codepage::UnicodeToBytes(932, U"ＭＳ Ｐゴシック"));

  // Sixteen double-byte characters need 32 bytes: the name stops after 15 of them.
  surface.SetFontName("ゴシックゴシックゴシックゴシック");
  record = SelectedFont();
  // The name field has 32 bytes and the last must hold the terminating zero, which leaves 31.
  // Fifteen characters take 30, and the byte left over stays unused, as half a character must not
  // be written.
  EXPECT_EQ(std::strlen(record.lfFaceName), size_t(30));
  EXPECT_EQ(std::string(record.lfFaceName),
            codepage::UnicodeToBytes(932, U"ゴシックゴシックゴシックゴシッ"));

  // An ASCII letter first: 31 bytes fit exactly.
  surface.SetFontName("Aゴシックゴシックゴシックゴシック");
  EXPECT_EQ(std::strlen(SelectedFont().lfFaceName), size_t(31));
}

// Print sends its text through the system code page whatever the face, so what cannot be
// written in the code page is lost as it is on Windows: the picture, the pen and the record
// are those of the text the code page gives back.
TEST_F(SurfaceTest, PrintPassesThroughTheSystemCodePageForEveryFace) {
  // Each row gives the text passed to Print and what should be left of it after the code page. The
  // same "カード" appears under 1252 and 932 with the same face, so the code page alone decides
  // whether it survives.
  const struct {
    int codePage;
    const char* face;
    std::string text;
    std::u32string drawn;
  } cases[] = {
      {1252, "ＭＳ Ｐゴシック", "カード", U"???"},
      {1252, "Arial", "大建造物", U"????"},
      {1252, "Arial", "é∞", U"é8"},  // best fit
      {932, "Arial", "é", U"e"},     // best fit: no é in 932
      {932, "ＭＳ Ｐゴシック", "カード", U"カード"},
      {932, "Arial", "ｱA", U"ｱA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.codePage) + " " + c.text);
    codepage::SystemCodePageScope system(c.codePage);
    forms::Surface expected(200, 60);
    // The fixture's surface is used again for every row, so both surfaces get the same settings,
    // and Cls brings the pen home and empties the record of the previous row.
    for (forms::Surface* s : {&surface, &expected}) {
      s->SetBackColor(kWhite);
      s->SetScaleMode(forms::ScaleMode::kPixels);
      s->SetFontName(c.face);
      s->SetFontSize(12);
      s->Cls();
    }
    surface.Print(c.text);
    // This text passes through the code page too, which works because the characters in the drawn
    // column can all be written in it and come back unchanged.
    expected.Print(codepage::Utf32ToUtf8(c.drawn));
    EXPECT_EQ(Picture(), ClientPicture(expected));
    EXPECT_EQ(surface.CurrentX(), expected.CurrentX());
    std::u32string recorded;
    for (const auto& glyph : gdi::internal::GlyphRecord(surface.hDC())) {
      // The loss happens before the text is recorded, so the record shows no difference between
      // what was printed and what was drawn.
      EXPECT_EQ(glyph.printed, glyph.drawn);
      recorded += glyph.drawn;
    }
    EXPECT_EQ(recorded, c.drawn);
  }
}

TEST_F(SurfaceTest, TheDeviceContextHasTheForeColourAndDrawsTransparently) {
  const gdi::HDC dc = surface.hDC();
  EXPECT_EQ(gdi::GetBkMode(dc), gdi::TRANSPARENT);
  EXPECT_EQ(gdi::GetTextColor(dc), gdi::COLORREF(0));
  // A COLORREF has blue in its high byte, so this is pure blue, not red.
  surface.SetForeColor(0xFF0000);
  EXPECT_EQ(gdi::GetTextColor(surface.hDC()), gdi::COLORREF(0xFF0000));
  surface.SetForeColor(forms::SystemColor(gdi::COLOR_3DLIGHT));
  EXPECT_EQ(gdi::GetTextColor(surface.hDC()), gdi::COLORREF(0xE3E3E3));
}

TEST_F(SurfaceTest, FontChangesLeaveOneFontBehind) {
  // Asks for the device context before counting, so that whatever it creates on first use is
  // already in the count.
  surface.hDC();
  const size_t live = gdi::diagnostics::LiveObjectCount();
  for (int i = 0; i < 50; ++i) {
    surface.SetFontSize(float(8 + i));
    surface.SetFontName(i % 2 == 0 ? "Wingdings" : "Times New Roman");
    surface.Print("x");
    // Asking again brings the context up to date with the last font, so the count is not taken
    // with a change still waiting.
    surface.hDC();
  }
  EXPECT_EQ(gdi::diagnostics::LiveObjectCount(), live);
  {
    forms::Surface other(10, 10);
    other.Print("x");
  }
  EXPECT_EQ(gdi::diagnostics::LiveObjectCount(), live) << "a surface frees its font and DC";
}

TEST_F(SurfaceTest, WildFontSizesAreNotAFault) {
  for (float size : {0.0f, -12.0f, 1e30f, std::numeric_limits<float>::quiet_NaN()}) {
    surface.SetFontSize(size);
    surface.Print("x");
    // Zero or a negative height is accepted, but never a positive one, which GDI would take as a
    // cell height. Not a number is in the list because every ordered comparison with it is false,
    // so a simple range check can let it through.
    EXPECT_LE(SelectedFont().lfHeight, 0);
  }
}

}  // namespace
