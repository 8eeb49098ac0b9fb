// A surface's record follows what it shows: Print adds to it, Cls and a new back colour clear it.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/entity_names.h"
#include "platform/forms/surface.h"
#include "platform/inspect/internal/surface_record.h"
#include "support/system_code_page_scope.h"

namespace {

using forms::internal::ReadingOf;

class SurfaceRecordTest : public testing::Test {
 protected:
  SurfaceRecordTest() : surface(200, 60) {
    surface.SetScaleMode(forms::ScaleMode::kPixels);
    surface.SetFontName("Arial");
    surface.SetFontSize(12);
  }
  codepage::SystemCodePageScope western{1252};
  forms::Surface surface;
};

TEST_F(SurfaceRecordTest, ClearingTheSurfaceClearsItsRecord) {
  surface.Print("Hello");
  EXPECT_EQ(forms::internal::TextOf(ReadingOf(surface)), "Hello");
  surface.Cls();
  EXPECT_TRUE(ReadingOf(surface).glyphs.empty());
  surface.PrintLine("one");
  surface.Print("two");
  EXPECT_EQ(forms::internal::TextOf(ReadingOf(surface)), "one\ntwo");
  surface.SetBackColor(0xFFFFFF);
  EXPECT_TRUE(ReadingOf(surface).glyphs.empty());
}

TEST_F(SurfaceRecordTest, TooltipsOnlyWhereSomethingIsDrawn) {
  surface.Print("\xC3\xA9");  // é
  const QStringList lines = forms::internal::TooltipAt(surface, QPoint(3, 8));
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[0], "0xE9");
  EXPECT_EQ(lines[4],
            "drawn with the font's character set 0 (Western): U+00E9 é LATIN SMALL LETTER E WITH "
            "ACUTE");
  EXPECT_TRUE(forms::internal::TooltipAt(surface, QPoint(150, 8)).isEmpty());
  EXPECT_TRUE(forms::internal::TooltipAt(surface, QPoint(-5, -5)).isEmpty());
}

// Entity names stand for bytes of code page 1252: a character printed through another system
// code page is written as itself, not as the 1252 names of its bytes there.
TEST(SurfaceEntityText, NamesOnlyTheBytesOfTheWesternCodePage) {
  forms::internal::EntityNames names;
  names[0xE9] = "eacute";
  names[0x91] = "lsquo";
  names[0xE5] = "aring";
  names[0x83] = "fnof";
  struct Case {
    int codePage;
    const char* printed;
    const char* entityText;
  };
  const Case cases[] = {
      {932, "\xE3\x82\xAB\xE5\xA4\xA7",
       "\xE3\x82\xAB\xE5\xA4\xA7\n&eacute;"},  // カ大 are 0x834A 0x91E5
      {1252, "\xC3\xA9", "&eacute;\n&eacute;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codePage);
    codepage::SystemCodePageScope scope(c.codePage);
    forms::Surface surface(200, 60);
    surface.SetScaleMode(forms::ScaleMode::kPixels);
    surface.SetFontName("Arial");
    surface.SetFontSize(12);
    surface.PrintLine(c.printed);
    gdi::TextOutA(surface.hDC(), 0, 30, "\xE9", 1);  // the byte, by the font's own set (0)
    EXPECT_EQ(forms::internal::EntityTextOf(ReadingOf(surface), names), c.entityText);
  }
}

// A symbol face's bytes are its own codes, whatever the system code page: the names spell them
// too, in both ways of drawing ("&eacute;" for Wingdings 0xE9), where a Western reading of the
// charset would take them for no 1252 bytes at all.
TEST(SurfaceEntityText, NamesTheCodesOfASymbolFace) {
  forms::internal::EntityNames names;
  names[0xE9] = "eacute";
  for (const int codePage : {932, 1252}) {
    SCOPED_TRACE(codePage);
    codepage::SystemCodePageScope scope(codePage);
    forms::Surface surface(200, 60);
    surface.SetScaleMode(forms::ScaleMode::kPixels);
    surface.SetFontName("Wingdings");
    surface.SetFontSize(12);
    surface.PrintLine("\xEF\x83\xA9");  // U+F0E9, the private-use image of code 0xE9
    gdi::TextOutA(surface.hDC(), 0, 30, "\xE9", 1);
    EXPECT_EQ(forms::internal::EntityTextOf(ReadingOf(surface), names), "&eacute;\n&eacute;");
  }
}

// A program draws with its one table, told by its address; another table, or the same one
// changed while the picture was cleared, is still taken.
TEST_F(SurfaceRecordTest, KeepsTheEntityNamesLastDrawnWith) {
  auto kept = [this] {
    const forms::internal::EntityNames* names = forms::internal::EntityNamesOf(surface);
    return names != nullptr ? (*names)[0xE9] : std::string("(none)");
  };
  EXPECT_EQ(kept(), "(none)");
  forms::internal::EntityNames first;
  first[0xE9] = "eacute";
  forms::UseEntityNames(surface, first);
  forms::UseEntityNames(surface, first);
  EXPECT_EQ(kept(), "eacute");
  forms::internal::EntityNames second;
  second[0xE9] = "e-acute";
  forms::UseEntityNames(surface, second);
  EXPECT_EQ(kept(), "e-acute");
  second[0xE9] = "changed";
  surface.Cls();
  forms::UseEntityNames(surface, second);
  EXPECT_EQ(kept(), "changed");
}

TEST_F(SurfaceRecordTest, AMegabyteOfTextKeepsWhatFits) {
  const std::string megabyte(1 << 20, 'x');
  for (int line = 0; line < 10; ++line) surface.PrintLine(megabyte);
  const size_t kept = ReadingOf(surface).glyphs.size();
  EXPECT_GT(kept, 10u);
  EXPECT_LE(kept, size_t(200 * 60 / 16));
}

}  // namespace

// Under code page 1252 Japanese text prints as "?": the tooltip, the copy and the picture agree
// on what is shown.
TEST(SurfaceUnderWesternCodePage, JapaneseTextReadsAsWhatIsDrawn) {
  codepage::SystemCodePageScope western(1252);
  forms::Surface surface(200, 60);
  surface.SetScaleMode(forms::ScaleMode::kPixels);
  surface.SetFontName("ＭＳ Ｐゴシック");
  surface.SetFontSize(12);
  surface.Print("大");
  const forms::internal::SurfaceReading reading = ReadingOf(surface);
  ASSERT_EQ(reading.glyphs.size(), 1u);
  EXPECT_EQ(forms::internal::TextOf(reading), "?");
  const QStringList lines = forms::internal::TooltipAt(surface, QPoint(3, 8));
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[0], "0x3F");
  EXPECT_TRUE(lines[1].startsWith("U+003F ?")) << lines[1].toStdString();
}
