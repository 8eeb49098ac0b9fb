// The font record the painter asks the drawing layer for, and what it leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/painter.h"
#include "font_policies.h"
#include "platform/codepage/codepage.h"
#include "platform/forms/surface.h"
#include "platform/gdi/gdi.h"
#include "support/font_records.h"
#include "support/system_code_page_scope.h"

namespace {

using core::Painter;

// Holds one surface and one recorder for a test. A test changes the surface's font settings, then
// lets one of the two helpers make a painter call and reads the font record that the call caused.
class PainterFontTest : public testing::Test {
 protected:
  // The record of one painter call on `surface`. The surface realizes its own font when its
  // settings change, so only what the painter call itself creates is looked at.
  std::vector<gdi::LOGFONTA> RecordsOfOneCall(const core::FontPolicy& form) {
    // Asking for the device context first lets the surface realize its changed font before Clear.
    // In the other order the surface's own record would be counted with the painter's.
    surface_.hDC();
    recorder_.Clear();
    const uint8_t bytes[] = {'A', 0xE9};
    Painter(form).DrawBytes(surface_, 0, 0, bytes, 2, core::Paint::kDraw);
    return recorder_.Records();
  }

  // For policies that build a font: one call must ask for exactly one. ASSERT cannot be used in a
  // function that returns a value, so a missing record is reported and a default one returned,
  // which keeps back() off an empty vector.
  gdi::LOGFONTA RecordOfOneCall(const core::FontPolicy& form) {
    const std::vector<gdi::LOGFONTA> records = RecordsOfOneCall(form);
    EXPECT_EQ(records.size(), 1u);
    return records.empty() ? gdi::LOGFONTA{} : records.back();
  }

  forms::Surface surface_{200, 40};
  test_support::FontRecords recorder_;
};

// The policy and face decide the expected charset; formName serves just to label a failure.
struct CharsetCase {
  const core::FontPolicy* form;
  const char* formName;
  const char* face;
  uint8_t charset;
};

// The policy matters as much as the face: "Symbol" gives 0 under the first policy, whose list
// lacks it, and 2 under the second. A different letter case or a trailing space is enough to miss
// the list and fall back to 0.
TEST_F(PainterFontTest, ChoosesTheCharsetByExactFaceNameForEachForm) {
  const CharsetCase cases[] = {
      {&core_test::kWingdingsInSymbolCharset, "bytelab", "Wingdings", 2},
      {&core_test::kWingdingsInSymbolCharset, "bytelab", "Wingdings 2", 2},
      {&core_test::kWingdingsInSymbolCharset, "bytelab", "Wingdings 3", 2},
      {&core_test::kWingdingsInSymbolCharset, "bytelab", "Webdings", 2},
      {&core_test::kWingdingsInSymbolCharset, "bytelab", "Symbol", 0},
      {&core_test::kWingdingsInSymbolCharset, "bytelab", "Arial", 0},
      {&core_test::kWingdingsInSymbolCharset, "bytelab", "wingdings", 0},
      {&core_test::kWingdingsInSymbolCharset, "bytelab", "Wingdings ", 0},
      {&core_test::kSymbolFacesInSymbolCharset, "charsetgrid", "Symbol", 2},
      {&core_test::kSymbolFacesInSymbolCharset, "charsetgrid", "Wingdings", 2},
      {&core_test::kSymbolFacesInSymbolCharset, "charsetgrid", "Wingdings 3", 2},
      {&core_test::kSymbolFacesInSymbolCharset, "charsetgrid", "Webdings", 2},
      {&core_test::kSymbolFacesInSymbolCharset, "charsetgrid", "symbol", 0},
      {&core_test::kSymbolFacesInSymbolCharset, "charsetgrid", "wingdings", 0},
      {&core_test::kSymbolFacesInSymbolCharset, "charsetgrid", "Times New Roman", 0},
  };
  for (const CharsetCase& c : cases) {
    SCOPED_TRACE(std::string(c.formName) + " / " + c.face);
    surface_.SetFontName(c.face);
    EXPECT_EQ(RecordOfOneCall(*c.form).lfCharSet, c.charset);
  }
}

// The height is positive, which in a LOGFONT asks for a cell height and not a character height.
// For example 8.25 * 1.6 = 13.2 gives 13, and 13.5 * 1.6 = 21.6 gives 22. No size here lands on a
// half, so the table does not settle how ties round.
TEST_F(PainterFontTest, CellHeightIsThePointSizeTimesOnePointSixRounded) {
  const struct {
    float points;
    int32_t height;
  } cases[] = {{9, 14}, {10, 16}, {12, 19}, {7.5f, 12}, {8.25f, 13}, {13.5f, 22}, {14.25f, 23}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    surface_.SetFontSize(c.points);
    EXPECT_EQ(RecordOfOneCall(core_test::kWingdingsInSymbolCharset).lfHeight, c.height);
  }
}

TEST_F(PainterFontTest, PassesWeightAndStyleFlagsAndFixedFields) {
  surface_.SetFontName("Arial");
  surface_.Font().SetWeight(700);
  surface_.SetFontItalic(true);
  const gdi::LOGFONTA italicBold = RecordOfOneCall(core_test::kSymbolFacesInSymbolCharset);
  EXPECT_EQ(italicBold.lfWeight, 700);
  EXPECT_EQ(italicBold.lfItalic, 255);
  EXPECT_EQ(italicBold.lfUnderline, 0);
  EXPECT_EQ(italicBold.lfStrikeOut, 0);
  EXPECT_EQ(italicBold.lfWidth, 0);
  EXPECT_EQ(italicBold.lfEscapement, 0);
  EXPECT_EQ(italicBold.lfOrientation, 0);
  EXPECT_EQ(italicBold.lfOutPrecision, 0);
  EXPECT_EQ(italicBold.lfClipPrecision, 64);
  EXPECT_EQ(italicBold.lfQuality, 0);
  EXPECT_EQ(italicBold.lfPitchAndFamily, 0);
  EXPECT_STREQ(italicBold.lfFaceName, "Arial");

  // The same surface now has all four settings turned round, so each flag is seen both set (255)
  // and clear (0), and a value kept from the first call would show.
  surface_.Font().SetWeight(400);
  surface_.SetFontItalic(false);
  surface_.SetFontUnderline(true);
  surface_.Font().SetStrikethrough(true);
  const gdi::LOGFONTA lined = RecordOfOneCall(core_test::kSymbolFacesInSymbolCharset);
  EXPECT_EQ(lined.lfWeight, 400);
  EXPECT_EQ(lined.lfItalic, 0);
  EXPECT_EQ(lined.lfUnderline, 255);
  EXPECT_EQ(lined.lfStrikeOut, 255);
}

TEST_F(PainterFontTest, FaceNameIsCutToThirtyOneBytesWithoutSplittingACharacter) {
  // The limit counts bytes in the system code page, not in UTF-8. Under 932 the sixteen full-width
  // letters are 48 bytes of UTF-8 but 32 in the record's encoding, so fifteen letters, 30 bytes,
  // remain. Thirty x's and one such letter also make 32, and the whole letter goes.
  const codepage::SystemCodePageScope japanese(932);
  const std::string fullWidthA = "\xEF\xBC\xA1";  // U+FF21, two bytes in code page 932
  std::string sixteenFullWidth;
  for (int i = 0; i < 16; ++i) sixteenFullWidth += fullWidthA;
  std::string fifteenInCodePage;
  for (int i = 0; i < 15; ++i) fifteenInCodePage += "\x82\x60";

  const struct {
    std::string face;
    std::string expected;
  } cases[] = {
      {"", ""},
      {std::string(31, 'x'), std::string(31, 'x')},
      {std::string(32, 'x'), std::string(31, 'x')},
      {std::string(200, 'x'), std::string(31, 'x')},
      {sixteenFullWidth, fifteenInCodePage},  // 32 bytes: the 16th would be cut in half
      {std::string(30, 'x') + fullWidthA, std::string(30, 'x')},
      {"\xEF\xBC\xAD\xEF\xBC\xB3", "\x82\x6C\x82\x72"},  // ＭＳ in the system code page
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    surface_.SetFontName(c.face);
    const gdi::LOGFONTA record = RecordOfOneCall(core_test::kWingdingsInSymbolCharset);
    // The bounded search must pass before the next line reads the name as a C string; without a
    // terminator that read would run past the field.
    ASSERT_LT(strnlen(record.lfFaceName, gdi::LF_FACESIZE), size_t(gdi::LF_FACESIZE));
    EXPECT_EQ(std::string(record.lfFaceName), c.expected);
  }
}

// In UTF-8 the é takes two bytes, C3 A9; in code page 1252 it is the single byte E9 expected here.
TEST_F(PainterFontTest, FaceNameTravelsInTheSystemCodePage) {
  const codepage::SystemCodePageScope western(1252);
  surface_.SetFontName("Caf\xC3\xA9");  // "Café"
  EXPECT_EQ(std::string(RecordOfOneCall(core_test::kWingdingsInSymbolCharset).lfFaceName),
            "Caf\xE9");
}

// Wingdings is in the other two policies' lists, so either of them would build a charset 2 font
// for this face.
TEST_F(PainterFontTest, SurfaceFontFormCreatesNoFont) {
  surface_.SetFontName("Wingdings");
  EXPECT_TRUE(RecordsOfOneCall(core_test::kSurfaceFont).empty());
}

struct CleanupCase {
  const core::FontPolicy* form;
  const char* name;
  // Whether the painter's calls leave the background colour at the system's button face.
  bool setsButtonFace;
};

TEST_F(PainterFontTest, LeavesTheSurfaceFontAndNoObjectsBehind) {
  const CleanupCase cases[] = {{&core_test::kWingdingsInSymbolCharset, "bytelab", true},
                               {&core_test::kSymbolFacesInSymbolCharset, "charsetgrid", true},
                               {&core_test::kSurfaceFont, "samplepage", false}};
  const gdi::COLORREF someColour = gdi::RGB(1, 2, 3);
  // A table without names will do, since the test looks at what is left behind and not at what is
  // drawn.
  core::EntityTable noNames;
  for (const CleanupCase& c : cases) {
    for (const char* face : {"Symbol", "Wingdings", "Arial"}) {
      SCOPED_TRACE(std::string(c.name) + " / " + face);
      surface_.SetFontName(face);
      // Taken after the face is set and before the two snapshots, so that the surface's own font
      // is already selected and counted in them.
      const gdi::HDC dc = surface_.hDC();
      gdi::SetBkColor(dc, someColour);
      const gdi::HGDIOBJ fontBefore = gdi::GetCurrentObject(dc, gdi::OBJ_FONT);
      const size_t objectsBefore = gdi::diagnostics::LiveObjectCount();

      const Painter painter(*c.form, &noNames);
      const uint8_t bytes[] = {'A', '&', 0xFF};
      int32_t x = 0;
      // Drawing, measuring, advancing and entity text all run before the checks, so an object left
      // by one of them shows in the count.
      painter.DrawBytes(surface_, 0, 0, bytes, 3, core::Paint::kDraw);
      painter.DrawBytes(surface_, 0, 0, bytes, 3, core::Paint::kMeasureOnly);
      painter.DrawBytesAdvance(surface_, x, 0, bytes, 3);
      painter.DrawEntityText(surface_, "Qu&eacute; tal?", x, 0);

      EXPECT_EQ(surface_.hDC(), dc);
      EXPECT_EQ(gdi::GetCurrentObject(dc, gdi::OBJ_FONT), fontBefore);
      EXPECT_EQ(gdi::diagnostics::LiveObjectCount(), objectsBefore);
      // The background colour is the one state that may change: the two policies that build a font
      // leave the button face colour, while the surface-font policy leaves the colour set above.
      EXPECT_EQ(gdi::GetBkColor(dc),
                c.setsButtonFace ? gdi::GetSysColor(gdi::COLOR_BTNFACE) : someColour);
    }
  }
}

TEST_F(PainterFontTest, SizesNoFontCouldHaveStillGiveAWholeNumber) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const struct {
    float points;
    int32_t height;
  } cases[] = {{0.0f, 0},
               {-12.0f, -19},
               {1e30f, std::numeric_limits<int32_t>::max()},
               {-1e30f, std::numeric_limits<int32_t>::min()},
               {kInfinity, 0},
               {-kInfinity, 0},
               {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    surface_.SetFontSize(c.points);
    // Realizes the surface's font at the new size before the count is taken, so that the count
    // below concerns the painter's call alone.
    surface_.hDC();
    const size_t objectsBefore = gdi::diagnostics::LiveObjectCount();
    EXPECT_EQ(RecordOfOneCall(core_test::kWingdingsInSymbolCharset).lfHeight, c.height);
    EXPECT_EQ(gdi::diagnostics::LiveObjectCount(), objectsBefore);
  }
}

}  // namespace
