/*
 * Checks the table BuildEntityTable fills, in which the index is a byte code and the entry its
 * entity name. Most tests take a fresh table from Built and look names up by code or search for
 * them. The last one passes in a table that already has contents, to show that a build does not
 * depend on them.
 */
#include "core/entity_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace core {
namespace {

EntityTable Built() {
  EntityTable table;
  BuildEntityTable(table);
  return table;
}

struct Cell {
  // An int, so that a failure prints 233 for 0xE9 and not a raw character.
  int code;
  const char* name;
};

TEST(EntityTableTest, HoldsTheNamesThatMatter) {
  const Cell cells[] = {
      // The ends of the rows and the table.
      {0x80, "euro"},
      {0x8F, "8F"},
      {0x90, "90"},
      {0x9F, "Yuml"},
      {0xA0, "A0"},
      {0xBF, "iquest"},
      {0xC0, "Agrave"},
      {0xE9, "eacute"},
      {0xF0, "eth"},
      {0xFF, "yuml"},
      // The codes named by their own digits.
      {0x81, "81"},
      {0x8D, "8D"},
      {0x9D, "9D"},
      // The table's own names in place of HTML's.
      {0x84, "dbquo"},
      {0x89, "permille"},
      {0x96, "minus"},
      {0xD7, "mult"},
      // Names that differ only in letter case.
      {0x8A, "Scaron"},
      {0x9A, "scaron"},
      {0x8C, "OElig"},
      {0x9C, "oelig"},
      {0xC4, "Auml"},
      {0xE4, "auml"},
      {0xDE, "THORN"},
      {0xFE, "thorn"},
  };
  const EntityTable table = Built();
  for (const Cell& cell : cells) EXPECT_EQ(table[size_t(cell.code)], cell.name) << cell.code;
}

TEST(EntityTableTest, LowerHalfEmptyUpperHalfDistinctAlphanumericNames) {
  const EntityTable table = Built();
  for (size_t code = 0; code < 128; ++code) EXPECT_EQ(table[code], "") << code;
  std::set<std::string> names;
  for (size_t code = 128; code < 256; ++code) {
    const std::string& name = table[code];
    // Checked on its own because all_of is true for an empty name.
    EXPECT_FALSE(name.empty()) << code;
    EXPECT_TRUE(
        std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) != 0; }))
        << code << " " << name;
    // The set tells letter case apart: "Scaron" and "scaron" count as two names.
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 128u);  // so a name finds one code only
}

TEST(EntityTableTest, HtmlNamesThatTheTableReplacesAreAbsent) {
  const EntityTable table = Built();
  for (const char* name : {"bdquo", "permil", "ndash", "times", "nbsp", "quot", "amp"}) {
    EXPECT_EQ(std::find(table.begin(), table.end(), name), table.end()) << name;
  }
}

TEST(EntityTableTest, RebuildingRestoresTheSameTable) {
  EntityTable table;
  // Codes below 128 start out stale too, so a build that wrote just the upper half would fail
  // here.
  table.fill("stale");
  BuildEntityTable(table);
  EXPECT_EQ(table, Built());
  BuildEntityTable(table);
  EXPECT_EQ(table, Built());
}

}  // namespace
}  // namespace core
