// Which face realizes a request: the charset first, then the face name without regard to case,
// stand-ins for the faces that are not installed, and sane results for damaged records.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QImage>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include "gdi_fixture.h"
#include "platform/codepage/codepage.h"
#include "platform/fonts/font_setup.h"
#include "platform/fonts/internal/symbol_tables.h"
#include "support/system_code_page_scope.h"

namespace {

using gdi_test::Record;

gdi::diagnostics::RealizedFont Describe(const gdi::LOGFONTA& record) {
  gdi::HFONT font = gdi::CreateFontIndirectA(&record);
  gdi::diagnostics::RealizedFont realized;
  EXPECT_TRUE(gdi::diagnostics::DescribeFont(font, &realized));
  gdi::DeleteObject(font);
  return realized;
}

// "ＭＳ Ｐゴシック" and "MingLiU" as the system code page (932) spells them.
const std::string kJapaneseFace = "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";
// "ＭＳ ゴシック".
const std::string kJapaneseFixedFace = "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E";

struct MapperCase {
  std::string face;
  gdi::BYTE charset;
  std::string family;
  gdi::BYTE realizedCharset;
  std::string symbolFace;
};

void PrintTo(const MapperCase& c, std::ostream* out) {
  const std::string face = c.face == kJapaneseFace        ? std::string("MS PGothic (932)")
                           : c.face == kJapaneseFixedFace ? std::string("MS Gothic (932)")
                                                          : c.face;
  *out << face << " in " << int(c.charset);
}

// "ArialCharset0", "MsPGothicCharset128", "EmptyCharset128": the face's letters and digits.
std::string CaseName(const MapperCase& c) {
  std::string name = c.face == kJapaneseFace        ? std::string("MsPGothic")
                     : c.face == kJapaneseFixedFace ? std::string("MsGothic")
                                                    : std::string();
  if (name.empty()) {
    for (char letter : c.face) {
      if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
    }
  }
  return (name.empty() ? std::string("Empty") : name) + "Charset" + std::to_string(c.charset);
}

// Face names are bytes in the system code page; these tests spell them for 932.
class Mapper : public testing::TestWithParam<MapperCase> {
 protected:
  const codepage::SystemCodePageScope japanese_{932};
};

TEST_P(Mapper, RealizesTheExpectedFace) {
  const MapperCase& c = GetParam();
  const gdi::diagnostics::RealizedFont realized = Describe(Record(c.face, 20, c.charset));
  EXPECT_EQ(realized.family, c.family);
  EXPECT_EQ(realized.charset, c.realizedCharset);
  EXPECT_EQ(realized.symbolFace, c.symbolFace);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, Mapper,
    testing::Values(
        // Stand-ins for the Western faces.
        MapperCase{"Microsoft Sans Serif", 0, "Liberation Sans", 0, ""},
        MapperCase{"Arial", 0, "Liberation Sans", 0, ""},
        MapperCase{"Courier New", 0, "Liberation Mono", 0, ""},
        MapperCase{"Times New Roman", 0, "Liberation Serif", 0, ""},
        MapperCase{"Verdana", 0, "DejaVu Sans", 0, ""},
        // Letter case does not matter.
        MapperCase{"aRIAL", 0, "Liberation Sans", 0, ""},
        MapperCase{"WINGDINGS", 2, "Symbola", 2, "Wingdings"},
        // The symbol faces draw through their tables.
        MapperCase{"Wingdings", 2, "Symbola", 2, "Wingdings"},
        MapperCase{"Wingdings 2", 2, "Symbola", 2, "Wingdings 2"},
        MapperCase{"Wingdings 3", 2, "Symbola", 2, "Wingdings 3"},
        MapperCase{"Webdings", 2, "Symbola", 2, "Webdings"},
        // Symbol from its metric clone, which is keyed by Symbol's own codes.
        MapperCase{"Symbol", 2, "Standard Symbols PS", 2, "Symbol"},
        // The charset outweighs the face.
        MapperCase{"Symbol", 0, "Liberation Sans", 0, ""},
        MapperCase{"wingdings", 0, "Liberation Sans", 0, ""},
        MapperCase{"Arial", 2, "Standard Symbols PS", 2, "Symbol"},
        MapperCase{"Arial", 128, "IPAPGothic", 128, ""},
        MapperCase{"Arial", 136, "AR PL UMing TW", 136, ""},
        // Faces that serve two sets.
        MapperCase{kJapaneseFace, 128, "IPAPGothic", 128, ""},
        MapperCase{kJapaneseFace, 0, "IPAPGothic", 0, ""},
        MapperCase{"MingLiU", 136, "AR PL UMing TW", 136, ""},
        MapperCase{"MingLiU", 0, "AR PL UMing TW", 0, ""},
        // The fixed-pitch sister of the Japanese face, and both under their English names.
        MapperCase{kJapaneseFixedFace, 128, "IPAGothic", 128, ""},
        MapperCase{"MS Gothic", 128, "IPAGothic", 128, ""},
        MapperCase{"ms pgothic", 0, "IPAPGothic", 0, ""},
        // Unknown faces take their charset's default face; installed ones are used as they are.
        MapperCase{"No Such Face", 0, "Liberation Sans", 0, ""},
        MapperCase{"No Such Face", 2, "Standard Symbols PS", 2, "Symbol"},
        MapperCase{"", 128, "IPAPGothic", 128, ""},
        MapperCase{"DejaVu Serif", 0, "DejaVu Serif", 0, ""},
        MapperCase{"dejavu serif", 0, "DejaVu Serif", 0, ""},
        MapperCase{"IPAPGothic", 128, "IPAPGothic", 128, ""},
        // DEFAULT_CHARSET is the face's own set, for installed faces the mapper does not know
        // too; a set we cannot draw reads as Western.
        MapperCase{"Wingdings", 1, "Symbola", 2, "Wingdings"},
        MapperCase{kJapaneseFace, 1, "IPAPGothic", 128, ""},
        MapperCase{"DejaVu Serif", 1, "DejaVu Serif", 0, ""},
        MapperCase{"Liberation Sans", 1, "Liberation Sans", 0, ""},
        MapperCase{"IPAPGothic", 1, "IPAPGothic", 128, ""},
        MapperCase{"No Such Face", 1, "IPAPGothic", 128, ""},
        MapperCase{"Arial", 238, "Liberation Sans", 0, ""}),
    [](const testing::TestParamInfo<MapperCase>& info) { return CaseName(info.param); });

TEST(MapperRecord, FaceEndsAtItsNulWhateverFollows) {
  gdi::LOGFONTA record = Record("", 32, gdi::SYMBOL_CHARSET);
  std::memset(record.lfFaceName, ' ', sizeof record.lfFaceName);
  std::memcpy(record.lfFaceName, "WingDings", 10);  // with its NUL, then 22 spaces
  const gdi::diagnostics::RealizedFont realized = Describe(record);
  EXPECT_EQ(realized.symbolFace, "Wingdings");
  EXPECT_EQ(realized.cellHeight, 32);
}

TEST(MapperRecord, AFinalHalfOfADoubleByteCharacterIsDropped) {
  const codepage::SystemCodePageScope japanese(932);
  EXPECT_EQ(Describe(Record("WingDings\x82", 32, gdi::SYMBOL_CHARSET)).symbolFace, "Wingdings");
  // A whole pair stays part of the name: "Wingdings" and a full-width space is another face.
  EXPECT_EQ(Describe(Record("Wingdings\x81\x40", 32, gdi::SYMBOL_CHARSET)).symbolFace, "Symbol");
}

TEST(MapperRecord, DamagedFaceNamesFallToTheCharsetDefault) {
  gdi::LOGFONTA noNul = Record("", 20);
  std::memset(noNul.lfFaceName, 'A', sizeof noNul.lfFaceName);
  gdi::LOGFONTA highBytes = Record("\xFF\xFE\x80\x81\xA0", 20);
  gdi::LOGFONTA halfCharacter = Record("Arial\x82", 20);  // a lead byte and then the NUL
  for (const gdi::LOGFONTA& record : {noNul, highBytes, halfCharacter}) {
    EXPECT_EQ(Describe(record).family, "Liberation Sans");
  }
}

TEST(MapperRecord, CellHeightFollowsTheSignOfLfHeight) {
  // Positive: the cell is exactly lfHeight. Negative: lfHeight is the em, the cell is larger.
  for (int height : {1, 7, 14, 19, 32, 100}) {
    EXPECT_EQ(Describe(Record("Arial", height)).cellHeight, height) << height;
    EXPECT_EQ(Describe(Record("Wingdings", height, 2)).cellHeight, height) << height;
  }
  for (int height : {12, 16, 24, 48}) {
    const gdi::diagnostics::RealizedFont realized = Describe(Record("Arial", -height));
    EXPECT_GT(realized.cellHeight, height);
    EXPECT_LT(realized.cellHeight, height * 3 / 2);
  }
}

TEST(MapperRecord, AbsurdHeightsAndWeightsGiveSaneFonts) {
  const int hugeHeights[] = {4096, 5000, 1 << 30, INT32_MAX, -5000, INT32_MIN};
  for (int height : hugeHeights) {
    const gdi::diagnostics::RealizedFont realized = Describe(Record("Arial", height));
    EXPECT_GT(realized.cellHeight, 0) << height;
    EXPECT_LE(realized.cellHeight, 4096 * 2) << height;
  }
  EXPECT_GT(Describe(Record("Arial", 0)).cellHeight, 0);
  for (int weight : {-1, 0, 5000, INT32_MIN, INT32_MAX}) {
    gdi::LOGFONTA record = Record("Arial", 20);
    record.lfWeight = weight;
    EXPECT_EQ(Describe(record).family, "Liberation Sans") << weight;
  }
}

TEST(MapperRecord, TheDeviceContextReportsTheRealizedFaceAndCharset) {
  QImage image(8, 8, QImage::Format_RGB32);
  gdi::HDC dc = gdi::internal::CreateImageDC(&image);
  gdi::LOGFONTA record = Record("WingDings", 32, gdi::SYMBOL_CHARSET);
  gdi::HFONT font = gdi::CreateFontIndirectA(&record);
  gdi::SelectObject(dc, font);
  char face[32];
  EXPECT_EQ(gdi::GetTextFaceA(dc, sizeof face, face), 10);
  EXPECT_STREQ(face, "Wingdings");
  EXPECT_EQ(gdi::GetTextFaceA(dc, 5, face), 5);  // cut to the buffer, NUL included
  EXPECT_STREQ(face, "Wing");
  EXPECT_EQ(gdi::GetTextCharset(dc), gdi::SYMBOL_CHARSET);
  gdi::DeleteDC(dc);
  gdi::DeleteObject(font);
}

TEST(MapperCache, EqualRecordsShareOneRealization) {
  const gdi::LOGFONTA record = Record("Arial", 19);
  gdi::HFONT first = gdi::CreateFontIndirectA(&record);
  gdi::HFONT second = gdi::CreateFontIndirectA(&record);
  gdi::LOGFONTA bold = record;
  bold.lfWeight = 700;
  gdi::HFONT third = gdi::CreateFontIndirectA(&bold);
  // Bytes after the face's NUL are not part of the request.
  gdi::LOGFONTA trailing = record;
  std::memcpy(trailing.lfFaceName + 6, "junk", 4);
  gdi::HFONT fourth = gdi::CreateFontIndirectA(&trailing);

  EXPECT_NE(first, second);
  EXPECT_NE(gdi::diagnostics::RealizationIdentity(first), nullptr);
  EXPECT_EQ(gdi::diagnostics::RealizationIdentity(first),
            gdi::diagnostics::RealizationIdentity(second));
  EXPECT_NE(gdi::diagnostics::RealizationIdentity(first),
            gdi::diagnostics::RealizationIdentity(third));
  EXPECT_EQ(gdi::diagnostics::RealizationIdentity(first),
            gdi::diagnostics::RealizationIdentity(fourth));
  for (gdi::HFONT font : {first, second, third, fourth}) gdi::DeleteObject(font);
}

// The data is compiled in: a program reads nothing beside itself, wherever it is copied.
TEST(Substitutions, TheDataIsCompiledIntoTheProgram) {
  EXPECT_TRUE(fonts::InstallFontSubstitutions());  // done at start; a second call is harmless
  EXPECT_EQ(fonts::internal::SymbolToUnicode(fonts::internal::SymbolFace::kWingdings, 0x4A),
            U'\u263A');
  const std::filesystem::path beside =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / ".." / "share";
  EXPECT_FALSE(std::filesystem::exists(beside / "codepage-demos"));
}

// The toolkit's controls see the faces through fontconfig's substitution file; the drawing
// layer must arrive at the same stand-ins.
TEST(Substitutions, FontconfigAndTheMapperAgree) {
  const codepage::SystemCodePageScope japanese(932);
  const char* faces[] = {
      "Microsoft Sans Serif", "Arial",  "Courier New", "Times New Roman", "Verdana",
      "ＭＳ Ｐゴシック",      "MingLiU"};
  const char* cpFaces[] = {
      "Microsoft Sans Serif", "Arial",  "Courier New", "Times New Roman", "Verdana",
      kJapaneseFace.c_str(),  "MingLiU"};
  const gdi::BYTE charsets[] = {0, 0, 0, 0, 0, 128, 136};
  for (size_t i = 0; i < std::size(faces); ++i) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(faces[i]));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    ASSERT_NE(match, nullptr);
    FcChar8* family = nullptr;
    FcPatternGetString(match, FC_FAMILY, 0, &family);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(family)),
              Describe(Record(cpFaces[i], 20, charsets[i])).family)
        << faces[i];
    FcPatternDestroy(match);
    FcPatternDestroy(pattern);
  }
}

}  // namespace
