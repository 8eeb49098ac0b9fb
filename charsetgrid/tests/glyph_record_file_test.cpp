// The grid's glyph record for Arial, one line per cell: what the Windows build's differential
// test holds the Wine run against (it runs this with CODEPAGE_GLYPH_RECORD_FILE set).
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "charsetgrid/Form1.h"
#include "support/form_driver.h"
#include "support/glyph_record_file.h"

namespace {

class CharsetGridRecord : public test_support::LoadedWindow<charsetgrid::Form1> {};

TEST_F(CharsetGridRecord, HoldsEachCellOnceForTheDifferentialTest) {
  test_support::ClickListEntry(form, "Box", 1);  // Arial
  const auto lines = test_support::CellLines(gdi::internal::GlyphRecord(form.hDC()));
  std::set<std::string> bytes;
  for (const std::string& line : lines) bytes.insert(line.substr(0, 2));
  EXPECT_EQ(lines.size(), 224u);
  EXPECT_EQ(bytes.size(), 224u);
  if (const char* path = std::getenv("CODEPAGE_GLYPH_RECORD_FILE")) {
    EXPECT_TRUE(test_support::WriteCellLines(lines, path)) << path;
  }
}

}  // namespace
