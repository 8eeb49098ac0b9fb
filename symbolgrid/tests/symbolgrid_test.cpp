#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <cstring>
#include <map>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/inspect/internal/surface_record.h"
#include "support/font_records.h"
#include "support/form_driver.h"
#include "support/layout_checks.h"
#include "support/screenshots.h"
#include "symbolgrid/Form1.h"

namespace {

using forms::kNoIndex;
using test_support::ExpectedControl;

constexpr gdi::COLORREF kLight = forms::SystemColor(gdi::COLOR_3DLIGHT);
constexpr QRgb kLightRgb = 0xE3E3E3;

constexpr int kRows = 14;
constexpr int kPitch = 32;

int RowTop(int r) { return kPitch * r + 2; }

class SymbolGrid : public test_support::LoadedWindow<symbolgrid::Form1> {
 protected:
  void Start() { test_support::Click(form, "Command1"); }
  QImage Picture() const { return test_support::ClientPicture(form); }
};

// The window's own facts, then the two buttons by their relations: inside the window, apart,
// their captions whole, Start before End in the Tab order and above it.
TEST_F(SymbolGrid, LooksLikeItsTable) {
  // The window writes no text of its own, so its font is not part of the layout.
  const test_support::ExpectedWindow expected{"symbolgrid", 5565, 7470, kLight, nullptr, 0, 0};
  test_support::ExpectWindow(form, expected);
  test_support::ExpectControlsInsideTheirContainers(form);
  test_support::ExpectNoOverlaps(form);
  test_support::ExpectCaptionsFit(form);
  test_support::ExpectTabStops(form, {"Command1", "Command2"});
  test_support::ExpectControlsShowTheirFontsAndColours(form);
  QWidget* start = test_support::FindWidget(form, "Command1");
  QWidget* end = test_support::FindWidget(form, "Command2");
  EXPECT_EQ(test_support::CaptionOf(start), "Start");
  EXPECT_EQ(test_support::CaptionOf(end), "End");
  EXPECT_LT(start->geometry().bottom(), end->geometry().top()) << "Start above End";
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_TRUE(test_support::FindWidget(form, "Command1")->hasFocus());
}

TEST_F(SymbolGrid, RowsStartBelowAnEmptyBand) {
  Start();
  const QImage picture = Picture();
  const QRect ink = test_support::InkBounds(picture, kLightRgb);
  ASSERT_FALSE(ink.isNull());
  EXPECT_GE(ink.top(), RowTop(1)) << "the top 34 pixels stay empty";
  EXPECT_LT(ink.bottom(), RowTop(kRows) + kPitch);
  for (int r = 1; r <= kRows; ++r) {
    EXPECT_GT(
        test_support::InkPixels(picture, QRect(0, RowTop(r), picture.width(), kPitch), kLightRgb),
        0)
        << "row " << r;
  }
}

// What a user sees in the grid: Wingdings in the symbol set, cells 32 pixels high, the glyphs
// narrowed to an average width of 16, plain.
gdi::LOGFONTA NarrowWingdings() {
  gdi::LOGFONTA record;
  record.lfHeight = 32;
  record.lfWidth = 16;
  record.lfCharSet = gdi::SYMBOL_CHARSET;
  std::strcpy(record.lfFaceName, "Wingdings");
  return record;
}

// What the grid shows, read from what the window recorded and painted rather than from the
// loop that drew it: every code 0x20-0xFF once, in the symbol set; the 16 codes of a high
// nibble in the band of their row, side by side from the left edge in code order; and in the
// picture, each row what narrowed Wingdings draws of the codes recorded there.
TEST_F(SymbolGrid, RowsShowEachCodeOnceInItsBand) {
  Start();
  const std::vector<gdi::internal::DrawnGlyph> glyphs = forms::internal::ReadingOf(form).glyphs;
  std::map<int, const gdi::internal::DrawnGlyph*> byCode;
  for (const auto& glyph : glyphs) {
    ASSERT_EQ(glyph.bytes.size(), 1u);
    EXPECT_TRUE(byCode.emplace(uint8_t(glyph.bytes[0]), &glyph).second) << "a code drawn twice";
    EXPECT_EQ(glyph.charset, gdi::SYMBOL_CHARSET);
  }
  ASSERT_EQ(byCode.size(), 224u);
  EXPECT_EQ(byCode.begin()->first, 0x20);
  EXPECT_EQ(byCode.rbegin()->first, 0xFF);

  const gdi::LOGFONTA wingdings = NarrowWingdings();
  forms::Surface expected(form.PixelWidth(), form.PixelHeight());
  expected.SetBackColor(kLight);
  const gdi::HFONT font = gdi::CreateFontIndirectA(&wingdings);
  const gdi::HGDIOBJ previous = gdi::SelectObject(expected.hDC(), font);
  std::map<int, std::string> rowCodes;  // by the top of the row, left to right
  for (const auto& [code, glyph] : byCode) {
    SCOPED_TRACE(code);
    const int row = code / 16 - 1;  // 0x20-0x2F in the first row below the empty band
    EXPECT_EQ(glyph->box.top, RowTop(row));
    EXPECT_EQ(glyph->box.bottom - glyph->box.top, kPitch);
    EXPECT_EQ(glyph->box.left, code % 16 == 0 ? 0 : byCode.at(code - 1)->box.right);
    rowCodes[glyph->box.top] += char(code);
  }
  EXPECT_EQ(rowCodes.size(), size_t(kRows));
  for (const auto& [top, codes] : rowCodes) {
    gdi::TextOutA(expected.hDC(), 0, top, codes.data(), int(codes.size()));
  }
  gdi::SelectObject(expected.hDC(), previous);
  gdi::DeleteObject(font);
  EXPECT_EQ(Picture(), test_support::ClientPicture(expected))
      << "\"WingDings\" must draw as the Wingdings face, at the size and width of the grid";
}

TEST_F(SymbolGrid, PaintsWithOneFixedWingdingsFont) {
  Start();  // the window's own drawing objects exist from its first paint on
  const size_t live = gdi::diagnostics::LiveObjectCount();
  test_support::FontRecords records;
  Start();
  EXPECT_EQ(gdi::diagnostics::LiveObjectCount(), live);
  const auto symbol = records.Where(
      [](const gdi::LOGFONTA& record) { return record.lfCharSet == gdi::SYMBOL_CHARSET; });
  ASSERT_EQ(symbol.size(), 1u) << "one font for the whole paint";
  const gdi::HFONT font = gdi::CreateFontIndirectA(&symbol.front());
  gdi::diagnostics::RealizedFont realized;
  ASSERT_TRUE(gdi::diagnostics::DescribeFont(font, &realized));
  EXPECT_EQ(realized.symbolFace, "Wingdings");
  EXPECT_EQ(realized.charset, gdi::SYMBOL_CHARSET);
  EXPECT_EQ(realized.cellHeight, 32);
  gdi::DeleteObject(font);
}

// Nothing clears the window, so a second paint lands on the first: the same glyphs in the same
// places. The glyphs' smoothed edges are blended a second time and come out a shade darker.
TEST_F(SymbolGrid, SecondStartPaintsTheSameGlyphsOverTheFirst) {
  Start();
  const QImage once = Picture();
  Start();
  const QImage twice = Picture();
  int inkMoved = 0, lighter = 0;
  for (int y = 0; y < once.height(); ++y) {
    for (int x = 0; x < once.width(); ++x) {
      const QRgb a = once.pixel(x, y), b = twice.pixel(x, y);
      inkMoved += ((a & 0xFFFFFF) == kLightRgb) != ((b & 0xFFFFFF) == kLightRgb);
      lighter += qRed(b) > qRed(a) || qGreen(b) > qGreen(a) || qBlue(b) > qBlue(a);
    }
  }
  EXPECT_EQ(inkMoved, 0);
  EXPECT_EQ(lighter, 0);
}

// "Start" comes first in the tab order, so it has the focus and Enter starts; Tab then goes to
// "End", where Enter ends.
TEST_F(SymbolGrid, EnterOnTheFocusedButtonClicksIt) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  ASSERT_EQ(test_support::FocusedName(), "Command1");
  test_support::PressKey(Qt::Key_Return);
  EXPECT_GT(test_support::InkPixels(Picture(), Picture().rect(), kLightRgb), 0);
  EXPECT_FALSE(form.Ended());
  test_support::PressKey(Qt::Key_Tab);
  ASSERT_EQ(test_support::FocusedName(), "Command2");
  test_support::PressKey(Qt::Key_Return);
  EXPECT_TRUE(form.Ended());
}

}  // namespace
