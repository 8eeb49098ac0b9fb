// The face table and the symbol tables, as every platform reads them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/fonts/internal/face_table.h"
#include "platform/fonts/internal/symbol_tables.h"

namespace {

// Walks the real table, so a new row is checked as soon as it is added.
TEST(FaceTable, EveryFaceServesItsOwnSetAndSymbolFacesHaveTables) {
  for (const fonts::internal::FaceEntry& face : fonts::internal::Faces()) {
    SCOPED_TRACE(std::string(face.name));
    EXPECT_NE(face.charsets[0], fonts::internal::kNoSet);
    EXPECT_TRUE(face.Serves(face.charsets[0]));
    // Checked both ways: a row with a symbol table has the symbol set as its own, and no other row
    // does.
    EXPECT_EQ(face.symbol.has_value(), face.charsets[0] == fonts::internal::kSymbolSet);
    // StandInsOf reads codeStandIn for symbol faces and standIn for text faces, so a name in the
    // wrong column would be passed over.
    EXPECT_TRUE(face.codeStandIn.empty() || face.symbol);
    EXPECT_TRUE(face.standIn.empty() || !face.symbol);
    // Compared by address: FindFace stops at the first match, so a repeated name would fail at its
    // second row.
    EXPECT_EQ(fonts::internal::FindFace(face.name), &face);  // each name once
  }
}

TEST(FaceTable, NamesMatchWithoutRegardToLetterCaseFullWidthLettersIncluded) {
  struct Case {
    std::string_view a, b;
    bool same;
  };
  const Case cases[] = {{"Arial", "aRIAL", true},
                        {"Wingdings 2", "WINGDINGS 2", true},
                        {"ＭＳ Ｐゴシック", "ｍｓ ｐゴシック", true},
                        {"Arial", "Arial ", false},
                        {"Wingdings", "Wingdings 2", false},
                        {"", "", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(fonts::internal::SameFaceName(c.a, c.b), c.same) << c.a << " / " << c.b;
    // The installed families are keyed by FaceNameKey, so the keys must agree with SameFaceName in
    // every case.
    EXPECT_EQ(fonts::internal::FaceNameKey(c.a) == fonts::internal::FaceNameKey(c.b), c.same)
        << c.a << " / " << c.b;
  }
  const fonts::internal::FaceEntry* gothic = fonts::internal::FindFace("ｍｓ ｐゴシック");
  ASSERT_NE(gothic, nullptr);
  // The entry carries the table's spelling, not the one asked for.
  EXPECT_EQ(gothic->name, "ＭＳ Ｐゴシック");
  EXPECT_EQ(fonts::internal::FindFace("No Such Face"), nullptr);
  // Starts as a different face, so the check for kWebdings proves that the call wrote it.
  fonts::internal::SymbolFace symbol = fonts::internal::SymbolFace::kSymbol;
  EXPECT_TRUE(fonts::internal::SymbolFaceByName("webDINGS", &symbol));
  EXPECT_EQ(symbol, fonts::internal::SymbolFace::kWebdings);
  EXPECT_FALSE(fonts::internal::SymbolFaceByName("Arial", &symbol));
}

TEST(FaceTable, TheJapaneseFacesLineIsTheirEm) {
  for (std::string_view name : {"ＭＳ Ｐゴシック", "ＭＳ ゴシック", "MS PGothic", "MS Gothic"}) {
    const fonts::internal::FaceEntry* face = fonts::internal::FindFace(name);
    ASSERT_NE(face, nullptr) << name;
    EXPECT_TRUE(face->real.Known());
    // For these rows 220 + 36 = 256, which leaves nothing over for leading.
    EXPECT_EQ(face->real.ascent + face->real.descent, face->real.unitsPerEm) << name;
  }
}

TEST(SymbolTables, AreCompiledIntoTheProgram) {
  // This code and the next come from two different tables, so tables put in each other's slots
  // would show.
  EXPECT_EQ(fonts::internal::SymbolToUnicode(fonts::internal::SymbolFace::kWingdings, 0x4A),
            U'\u263A');
  EXPECT_EQ(fonts::internal::SymbolToUnicode(fonts::internal::SymbolFace::kSymbol, 0x61),
            U'\u03B1');
  // No Unicode character is Wingdings' last code; a look-alike stands in.
  EXPECT_EQ(fonts::internal::SymbolToUnicode(fonts::internal::SymbolFace::kWingdings, 0xFF),
            U'\u229E');
  int mapped = 0;
  // The counter is an int because a uint8_t would wrap from 0xFF to 0 and the loop would never
  // end.
  for (int code = 0x20; code <= 0xFF; ++code)
    mapped +=
        fonts::internal::SymbolToUnicode(fonts::internal::SymbolFace::kWebdings, uint8_t(code)) != 0
            ? 1
            : 0;
  // The range holds 224 codes, so at most 23 of them may be without a character.
  EXPECT_GT(mapped, 200);
}

}  // namespace
