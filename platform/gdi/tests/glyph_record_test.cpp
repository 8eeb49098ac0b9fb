// The record of what a device context's surface shows: one entry per glyph, in the glyph's
// cell, with its bytes or character; later drawing replaces what it covers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gdi_fixture.h"
#include "platform/gdi/internal/glyph_record.h"
#include "support/system_code_page_scope.h"

namespace {

using gdi::internal::DrawnGlyph;
using gdi::internal::GlyphRecord;
using gdi::internal::TextWay;

class GlyphRecordTest : public gdi_test::DrawingTest {
 protected:
  std::vector<DrawnGlyph> Record() const { return GlyphRecord(dc_); }
  codepage::SystemCodePageScope japanese{932};
};

TEST_F(GlyphRecordTest, EachGlyphHasItsCellAndBytes) {
  Use(gdi_test::Record("Arial", 20));
  DrawBytes("H\xE9l", 10, 30);
  const std::vector<DrawnGlyph> glyphs = Record();
  ASSERT_EQ(glyphs.size(), 3u);
  int pen = 10;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    EXPECT_EQ(glyphs[i].box.left, pen) << "side by side at the advances";
    EXPECT_EQ(glyphs[i].box.top, 30);
    EXPECT_EQ(glyphs[i].box.bottom, 30 + Metrics().tmHeight);
    pen += Width(std::string(1, "H\xE9l"[i]));
    EXPECT_EQ(glyphs[i].box.right, pen);
    EXPECT_EQ(glyphs[i].way, TextWay::kCharset);
    EXPECT_EQ(glyphs[i].faceAsked, "Arial");
    EXPECT_EQ(glyphs[i].charset, 0);
  }
  EXPECT_EQ(glyphs[1].bytes, "\xE9");
  EXPECT_EQ(glyphs[1].drawn, U'\u00E9');
  EXPECT_TRUE(glyphs[1].inFace);
}

// The box of a code the face lacks may come from another file (the upright face for an italic
// one, a fallback face where the face's own box is empty): it is still no glyph of the face,
// and the face named is the one that lacks it, the one that draws the face's letters.
TEST_F(GlyphRecordTest, ACodeTheFaceLacksIsRecordedAsMissingInEveryStyle) {
  struct Case {
    const char* face;
    bool italic;
  };
  for (const Case c : {Case{"Arial", false}, Case{"Arial", true}, Case{"Times New Roman", false},
                       Case{"Times New Roman", true}}) {
    SCOPED_TRACE(std::string(c.face) + (c.italic ? " italic" : ""));
    gdi::internal::ClearGlyphRecord(dc_);
    gdi::LOGFONTA record = gdi_test::Record(c.face, 20);
    record.lfItalic = c.italic;
    Use(record);
    DrawBytes("A\x81\x8D");
    const std::vector<DrawnGlyph> glyphs = Record();
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_TRUE(glyphs[0].inFace);
    for (size_t i = 1; i < glyphs.size(); ++i) {
      EXPECT_FALSE(glyphs[i].inFace) << i;
      EXPECT_EQ(glyphs[i].family, glyphs[0].family) << i;
    }
  }
}

TEST_F(GlyphRecordTest, PairsOfADoubleByteSetAreOneGlyph) {
  Use(gdi_test::Record("\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e", 20,
                       gdi::SHIFTJIS_CHARSET));
  DrawBytes(
      "\x82\xA0\xB1"
      "A");
  const std::vector<DrawnGlyph> glyphs = Record();
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[0].bytes, "\x82\xA0");
  EXPECT_EQ(glyphs[0].drawn, U'あ');
  EXPECT_EQ(glyphs[1].drawn, U'ｱ');
  EXPECT_EQ(glyphs[2].drawn, U'A');
}

TEST_F(GlyphRecordTest, SymbolFacesRecordTheirTablesCharacter) {
  Use(gdi_test::Record("Wingdings", 24, gdi::SYMBOL_CHARSET));
  DrawBytes("J\xFF");
  const std::vector<DrawnGlyph> glyphs = Record();
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].drawn, U'\u263A');
  EXPECT_EQ(glyphs[1].drawn, U'\u229E');
  EXPECT_TRUE(glyphs[0].symbolFace);
  EXPECT_EQ(glyphs[0].charset, 2);
}

TEST_F(GlyphRecordTest, PrintedTextRecordsItsCharacters) {
  Use(gdi_test::Record("Arial", -16));
  const std::string nothing(1, '\0');
  DrawText("a" + nothing);
  gdi::SIZE a;
  gdi::GetTextExtentPointU8(dc_, "a", &a);
  gdi::TextOutU8(dc_, 10 + a.cx + 6, 10, "b");  // the next drawing, 6 pixels on
  const std::vector<DrawnGlyph> glyphs = Record();
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[0].way, TextWay::kSystemCodePage);
  EXPECT_EQ(glyphs[0].printed, U'a');
  EXPECT_TRUE(glyphs[1].drewNothing) << "NUL draws nothing but is recorded";
  EXPECT_EQ(glyphs[1].box.left, glyphs[0].box.right);
  EXPECT_EQ(glyphs[1].box.right, glyphs[2].box.left) << "its place reaches to the next glyph";
  gdi::TextOutU8(dc_, 10 + a.cx, 10, "c");
  EXPECT_EQ(Record().size(), 3u) << "a glyph drawn at its pen covers the empty place";
  EXPECT_EQ(glyphs[0].codePage, 932);

  // A symbol face prints through the code page: a Japanese character is two symbol codes.
  Use(gdi_test::Record("Wingdings", -16, gdi::SYMBOL_CHARSET));
  DrawText("あ" + nothing, 10, 60);
  std::vector<DrawnGlyph> printed;
  for (const DrawnGlyph& glyph : Record()) {
    if (glyph.box.top == 60) printed.push_back(glyph);
  }
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_EQ(printed[0].bytes, "\x82");
  EXPECT_EQ(printed[1].bytes, "\xA0");
  EXPECT_EQ(printed[0].printed, U'あ');
  EXPECT_TRUE(printed[2].drewNothing);
  EXPECT_LE(printed[2].box.right - printed[2].box.left, 16) << "at most one em";
}

// The private-use images of the symbol codes print as their low byte in a symbol face, as the
// drawing reads them; through the code page they would come back as "?".
TEST_F(GlyphRecordTest, PrintedPrivateUseSymbolCodesAreTheirLowByte) {
  Use(gdi_test::Record("Wingdings", -16, gdi::SYMBOL_CHARSET));
  DrawText("\uF04A\uF0FF");
  const std::vector<DrawnGlyph> glyphs = Record();
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].bytes, "\x4A");
  EXPECT_EQ(glyphs[1].bytes, "\xFF");
  EXPECT_EQ(glyphs[0].printed, U'\uF04A');
  EXPECT_EQ(glyphs[0].drawn, U'\u263A') << "Wingdings 0x4A, as the bytes draw it";
  EXPECT_EQ(glyphs[1].drawn, U'\u229E');
}

TEST_F(GlyphRecordTest, LaterDrawingReplacesWhatItCovers) {
  Use(gdi_test::Record("Arial", 20));
  gdi::TextOutA(dc_, 10, 10, "AB", 2);
  gdi::TextOutA(dc_, 10, 10, "C", 1);
  std::vector<DrawnGlyph> glyphs = Record();
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].bytes, "B");
  EXPECT_EQ(glyphs[1].bytes, "C");
  gdi::TextOutA(dc_, 10, 60, "D", 1);
  EXPECT_EQ(Record().size(), 3u) << "another line covers nothing";
  gdi::internal::ClearGlyphRecord(dc_);
  EXPECT_TRUE(Record().empty());
}

TEST_F(GlyphRecordTest, TheRecordHoldsOnlyWhatFitsTheSurface) {
  Use(gdi_test::Record("Arial", 20));
  const std::string megabyte(1 << 20, 'W');
  for (int y = -40; y < 200; y += 5)
    gdi::TextOutA(dc_, -30, y, megabyte.data(), int(megabyte.size()));
  const std::vector<DrawnGlyph> glyphs = Record();
  EXPECT_LE(glyphs.size(), size_t(400 * 120 / 16));
  for (const DrawnGlyph& glyph : glyphs) {
    EXPECT_LT(glyph.box.left, 400);
    EXPECT_LT(glyph.box.top, 120);
    EXPECT_GT(glyph.box.right, 0);
  }
  EXPECT_TRUE(GlyphRecord(nullptr).empty()) << "no device context, no record";
}

TEST_F(GlyphRecordTest, ManyFontsOverOnePlaceAreLetGo) {
  // More realizations than the record keeps names for: those no glyph uses are let go.
  for (int height = 10; height < 42; ++height) {
    for (int width = 1; width <= 34; ++width) {
      gdi::LOGFONTA record = gdi_test::Record("Arial", height);
      record.lfWidth = width;
      const gdi::HFONT font = gdi::CreateFontIndirectA(&record);
      const gdi::HGDIOBJ previous = gdi::SelectObject(dc_, font);
      gdi::TextOutA(dc_, 10, 10, "i", 1);
      gdi::SelectObject(dc_, previous);
      gdi::DeleteObject(font);
    }
  }
  const std::vector<DrawnGlyph> glyphs = Record();
  ASSERT_FALSE(glyphs.empty());
  EXPECT_LT(glyphs.size(), 40u) << "each glyph covers most of the one before";
  for (const DrawnGlyph& glyph : glyphs) {
    EXPECT_EQ(glyph.faceAsked, "Arial");
    EXPECT_EQ(glyph.bytes, "i");
  }
  EXPECT_EQ(glyphs.back().box.bottom, 10 + 41);
}

}  // namespace
