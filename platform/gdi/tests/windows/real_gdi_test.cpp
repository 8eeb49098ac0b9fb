// The drawing layer over the real GDI: our wrappers refuse what Linux refuses, the system
// draws, and the glyph record says what it drew.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "native_pixels.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/glyph_record.h"
#include "platform/gdi/internal/memory_dc.h"

namespace {

// The size of each test's context, and the area searched for ink.
constexpr int kWidth = 300;
constexpr int kHeight = 60;

gdi::LOGFONTA Record(std::string_view face, gdi::LONG height,
                     gdi::BYTE charset = gdi::ANSI_CHARSET) {
  gdi::LOGFONTA record;
  record.lfHeight = height;
  record.lfWeight = 400;
  record.lfCharSet = charset;
  gdi::SetFaceName(record, face);
  return record;
}

// Gives each test a context of its own with a transparent background, so that the ink found on it
// comes from the glyphs alone.
class RealGdi : public testing::Test {
 protected:
  RealGdi() : dc_(gdi::internal::CreateMemoryDC(kWidth, kHeight)) {
    gdi::SetBkMode(dc_, gdi::TRANSPARENT);
  }
  ~RealGdi() override {
    if (font_ != nullptr) {
      gdi::SelectObject(dc_, stock_);
      gdi::DeleteObject(font_);
    }
    gdi::DeleteDC(dc_);
  }
  // Selects a new font made from `record`; the fixture deletes it.
  void Use(const gdi::LOGFONTA& record) {
    // There is room for one font, so a test calls this once: a second call would overwrite both
    // `font_` and `stock_`.
    font_ = gdi::CreateFontIndirectA(&record);
    ASSERT_NE(font_, nullptr);
    // Asked for before the selection below, which replaces it.
    stock_ = gdi::GetCurrentObject(dc_, gdi::OBJ_FONT);
    ASSERT_NE(gdi::SelectObject(dc_, font_), nullptr);
  }
  // Measures with the font selected at that moment, so it must follow Use.
  int Width(std::string_view bytes) {
    gdi::SIZE size;
    EXPECT_TRUE(gdi::GetTextExtentPoint32A(dc_, bytes.data(), int(bytes.size()), &size));
    return size.cx;
  }

  gdi::HDC dc_;
  gdi::HFONT font_ = nullptr;
  gdi::HGDIOBJ stock_ = nullptr;
};

// Follows two fonts through creation, selection and deletion, checking at each step what is
// refused and how many objects are live.
TEST_F(RealGdi, UnknownDeletedAndSelectedHandlesAreRefused) {
  const size_t before = gdi::diagnostics::LiveObjectCount();
  const gdi::LOGFONTA record = Record("Arial", 16);
  gdi::HFONT font = gdi::CreateFontIndirectA(&record);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(gdi::diagnostics::LiveObjectCount(), before + 1);
  gdi::HGDIOBJ stock = gdi::SelectObject(dc_, font);
  ASSERT_NE(stock, nullptr);
  EXPECT_FALSE(gdi::DeleteObject(font));              // still selected
  EXPECT_EQ(gdi::SelectObject(dc_, stock), nullptr);  // not one of ours: refused
  // A live handle of the wrong kind is refused too: the font passed as a device context can be
  // neither deleted nor drawn on.
  EXPECT_FALSE(gdi::DeleteDC(reinterpret_cast<gdi::HDC>(font)));
  EXPECT_FALSE(gdi::TextOutA(reinterpret_cast<gdi::HDC>(font), 0, 0, "A", 1));
  // Only another of our fonts takes its place, as the programs restore theirs.
  const gdi::LOGFONTA other = Record("Arial", 20);
  gdi::HFONT second = gdi::CreateFontIndirectA(&other);
  // The selection returns the font it displaces, and only then can that one be deleted.
  EXPECT_EQ(gdi::SelectObject(dc_, second), font);
  EXPECT_TRUE(gdi::DeleteObject(font));
  EXPECT_FALSE(gdi::DeleteObject(font));  // already deleted
  gdi::LOGFONTA read;
  EXPECT_EQ(gdi::GetObjectA(second, sizeof read, &read), int(sizeof read));
  EXPECT_EQ(read.lfHeight, 20);
  EXPECT_EQ(std::string(read.lfFaceName), "Arial");
  font_ = second;  // the fixture deletes it once the stock font is back
  stock_ = nullptr;
  // One font made and deleted, one still live: a single object more than at the start.
  EXPECT_EQ(gdi::diagnostics::LiveObjectCount(), before + 1);
}

TEST_F(RealGdi, TextOutADrawsThroughTheSystemInsideTheMeasuredCell) {
  Use(Record("Arial", 24));
  // Two literals, because in "\xBFC" the C would be read as a further digit of the hexadecimal
  // escape.
  const std::string bytes =
      "\xBF"
      "C";
  ASSERT_TRUE(gdi::TextOutA(dc_, 10, 5, bytes.data(), int(bytes.size())));
  gdi::TEXTMETRICA metrics;
  ASSERT_TRUE(gdi::GetTextMetricsA(dc_, &metrics));
  const gdi_test::InkBox ink = gdi_test::InkOf(dc_, kWidth, kHeight);
  ASSERT_FALSE(ink.empty);
  EXPECT_GE(ink.left, 10);
  // One pixel is allowed beyond the advance width for ink that overhangs it.
  EXPECT_LE(ink.right, 10 + Width(bytes) + 1);
  EXPECT_GE(ink.top, 5);
  EXPECT_LE(ink.bottom, 5 + metrics.tmHeight);
  gdi::RECT measured{0, 0, 0, 0};
  // DrawTextA reads "&&" as one "&", while the extent function behind Width takes each byte as it
  // is; hence "&&C" here and "&C" there. The rectangle starts at 0, 0, so its right and bottom are
  // the width and height themselves.
  gdi::DrawTextA(dc_, "&&C", 3, &measured, gdi::DT_CALCRECT | gdi::DT_SINGLELINE);
  EXPECT_EQ(measured.right, Width("&C"));
  EXPECT_EQ(measured.bottom, metrics.tmHeight);
}

TEST_F(RealGdi, TheRecordSaysWhatEachByteDrew) {
  Use(Record("Arial", 20));
  const std::string bytes = "A\xE9\x80";
  gdi::TextOutA(dc_, 4, 2, bytes.data(), int(bytes.size()));
  const std::vector<gdi::internal::DrawnGlyph> glyphs = gdi::internal::GlyphRecord(dc_);
  ASSERT_EQ(glyphs.size(), 3u);
  // The three bytes as code page 1252 reads them: 0xE9 is U+00E9 and 0x80 the euro sign, U+20AC.
  const char32_t expected[] = {U'A', U'\u00E9', U'\u20AC'};
  int left = 4;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    EXPECT_EQ(glyphs[i].drawn, expected[i]);
    EXPECT_EQ(glyphs[i].bytes, bytes.substr(i, 1));
    // The boxes must join without gap or overlap: the first starts at the x of the call, each
    // later one at the right edge of the one before, and the last ends at the measured width.
    EXPECT_EQ(glyphs[i].box.left, left);
    EXPECT_EQ(glyphs[i].faceAsked, "Arial");
    EXPECT_EQ(glyphs[i].charset, gdi::ANSI_CHARSET);
    left = glyphs[i].box.right;
  }
  EXPECT_EQ(left, 4 + Width(bytes));
  // Drawn again in the same place, the glyphs replace those they cover.
  gdi::TextOutA(dc_, 4, 2, "BB", 2);
  const std::vector<gdi::internal::DrawnGlyph> after = gdi::internal::GlyphRecord(dc_);
  // Two letters may not cover all three old glyphs, so the size of the record is not checked, only
  // that the A is gone and both Bs are there.
  int letters = 0;
  for (const gdi::internal::DrawnGlyph& glyph : after) {
    EXPECT_NE(glyph.drawn, U'A');
    letters += glyph.drawn == U'B' ? 1 : 0;
  }
  EXPECT_EQ(letters, 2);
}

TEST_F(RealGdi, AJapaneseFontReadsALeadByteAndItsTrailAsOneCharacter) {
  Use(Record("ＭＳ Ｐゴシック", 20, gdi::SHIFTJIS_CHARSET));
  // Split for the same reason as above: the A would otherwise join the escape of the trail byte.
  const std::string bytes =
      "\x82\xA0"
      "A";
  gdi::TextOutA(dc_, 0, 0, bytes.data(), int(bytes.size()));
  const std::vector<gdi::internal::DrawnGlyph> glyphs = gdi::internal::GlyphRecord(dc_);
  // Three bytes make two glyphs: 82 A0 is U+3042, and the A stands alone. The first record keeps
  // both of its bytes.
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].drawn, U'\u3042');
  EXPECT_EQ(glyphs[0].bytes, "\x82\xA0");
  EXPECT_EQ(glyphs[1].drawn, U'A');
  EXPECT_EQ(gdi::GetTextCharset(dc_), gdi::SHIFTJIS_CHARSET);
}

// Where the system has the symbol face, byte b is its glyph of U+F000 + b; where it lacks it
// (Wine has none of them), the face's code table draws the character from a Unicode face, so
// Wingdings 0x4A is still the smiling face.
TEST_F(RealGdi, ASymbolFaceDrawsItsOwnGlyphsOrItsTable) {
  Use(Record("Wingdings", 32, gdi::SYMBOL_CHARSET));
  gdi::diagnostics::RealizedFont realized;
  ASSERT_TRUE(gdi::diagnostics::DescribeFont(font_, &realized));
  gdi::TextOutA(dc_, 0, 0, "\x4A", 1);
  const std::vector<gdi::internal::DrawnGlyph> glyphs = gdi::internal::GlyphRecord(dc_);
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_TRUE(glyphs[0].symbolFace);
  EXPECT_EQ(glyphs[0].bytes, "\x4A");
  // An empty name here means that no code table is in use, so the glyph drawn is 0xF000 + 0x4A =
  // 0xF04A; otherwise the table's Unicode character is expected, found in the face chosen for it.
  if (realized.symbolFace.empty()) {
    EXPECT_EQ(glyphs[0].drawn, U'\uF04A');
  } else {
    EXPECT_EQ(realized.symbolFace, "Wingdings");
    EXPECT_EQ(glyphs[0].drawn, U'\u263A');
    EXPECT_TRUE(glyphs[0].inFace) << glyphs[0].family;
  }
  EXPECT_EQ(gdi::GetTextCharset(dc_), gdi::SYMBOL_CHARSET);
  EXPECT_FALSE(gdi_test::InkOf(dc_, kWidth, kHeight).empty);
  // Holds for both ways of drawing: the recorded box is as wide as the code measures.
  EXPECT_EQ(glyphs[0].box.right - glyphs[0].box.left, Width("\x4A"));
}

TEST_F(RealGdi, PrintedTextIsRecordedAsCharacters) {
  Use(Record("Arial", 20));
  ASSERT_TRUE(gdi::TextOutU8(dc_, 0, 0, "é!"));
  const std::vector<gdi::internal::DrawnGlyph> glyphs = gdi::internal::GlyphRecord(dc_);
  // Three bytes of UTF-8 but two characters, and the record counts characters.
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].way, gdi::internal::TextWay::kSystemCodePage);
  EXPECT_EQ(glyphs[0].printed, U'\u00E9');
  gdi::SIZE size;
  ASSERT_TRUE(gdi::GetTextExtentPointU8(dc_, "é!", &size));
  // The text starts at x 0, so the right edge of the last box is the whole width.
  EXPECT_EQ(glyphs[1].box.right, size.cx);
}

}  // namespace
