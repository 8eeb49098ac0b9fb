// Every byte, every pair of bytes and every character of the Basic Multilingual Plane, in each
// code page, against Microsoft's best-fit tables as this test reads them itself from the
// repository's copies (not through the build's generator).
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"
#include "support/system_code_page_scope.h"

namespace codepage {
namespace {

struct BestFitTable {
  char32_t def = 0;
  char32_t udef = 0;
  std::map<int, char32_t> singleBytes;
  std::array<bool, 256> lead{};
  std::array<bool, 256> trail{};
  std::map<int, char32_t> pairs;  // lead * 256 + trail
  std::map<int, int> codes;       // character -> code
};

// The file's lines as fields, comments dropped; control characters (CR, the final ^Z) are blanks.
std::vector<std::vector<std::string>> FieldsOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<std::vector<std::string>> lines;
  for (std::string line; std::getline(file, line);) {
    line = line.substr(0, line.find(';'));
    for (char& c : line) c = static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    std::istringstream in(line);
    std::vector<std::string> fields;
    for (std::string field; in >> field;) fields.push_back(field);
    if (!fields.empty()) lines.push_back(fields);
  }
  return lines;
}

// Reads section by section: each keyword says what the records after it are.
BestFitTable ReadTable(int codePage) {
  BestFitTable table;
  enum class Section { kNone, kSingle, kRanges, kPairs, kCodes } section = Section::kNone;
  std::vector<int> leadsInOrder;
  size_t nextLead = 0;
  int currentLead = -1;
  int left = 0;  // records left in the current section
  for (const auto& f :
       FieldsOf(CODEPAGE_BESTFIT_DIR "/bestfit" + std::to_string(codePage) + ".txt")) {
    const auto number = [&](size_t i) { return int(std::stoul(f.at(i), nullptr, 0)); };
    if (f[0] == "CPINFO") {
      table.def = char32_t(number(2));
      table.udef = char32_t(number(3));
    } else if (f[0] == "MBTABLE" || f[0] == "DBCSRANGE" || f[0] == "DBCSTABLE" ||
               f[0] == "WCTABLE") {
      section = f[0] == "MBTABLE"     ? Section::kSingle
                : f[0] == "DBCSRANGE" ? Section::kRanges
                : f[0] == "DBCSTABLE" ? Section::kPairs
                                      : Section::kCodes;
      left = number(1);
      if (section == Section::kPairs) currentLead = leadsInOrder.at(nextLead++);
    } else if (f.size() == 2 && f[0].starts_with("0x")) {
      const int first = number(0);
      const int second = number(1);
      // The next range of lead bytes follows the tables of the range before it.
      if (section == Section::kPairs && left == 0) section = Section::kRanges;
      --left;
      switch (section) {
        case Section::kSingle:
          table.singleBytes[first] = char32_t(second);
          break;
        case Section::kRanges:
          for (int lead = first; lead <= second; ++lead) {
            leadsInOrder.push_back(lead);
            table.lead[size_t(lead)] = true;
          }
          break;
        case Section::kPairs:
          table.pairs[currentLead << 8 | first] = char32_t(second);
          table.trail[size_t(first)] = true;
          break;
        case Section::kCodes:
          table.codes[first] = second;
          break;
        case Section::kNone:
          ADD_FAILURE() << "record outside a section";
          break;
      }
    }
  }
  return table;
}

char32_t SingleOf(const BestFitTable& table, int byte) {
  if (table.lead[size_t(byte)]) return table.udef;  // a lead byte alone is not valid
  const auto found = table.singleBytes.find(byte);
  return found == table.singleBytes.end() ? table.udef : found->second;
}

// The pair as MultiByteToWideChar reads it with these tables: a lead byte takes any byte but
// NUL, whether or not that byte has a record after some lead byte.
std::u32string PairOf(const BestFitTable& table, int first, int second) {
  if (!table.lead[size_t(first)]) return {SingleOf(table, first), SingleOf(table, second)};
  if (second == 0) return {table.udef, U'\0'};
  const auto found = table.pairs.find(first << 8 | second);
  return {found == table.pairs.end() ? table.udef : found->second};
}

int CodeOf(const BestFitTable& table, int character) {
  const auto found = table.codes.find(character);
  return found == table.codes.end() ? int(table.def) : found->second;
}

std::u32string Decode(int codePage, std::vector<uint8_t> bytes) {
  return BytesToUnicode(codePage, bytes.data(), bytes.size());
}

// Counts the differences and shows the first few.
class Differences {
 public:
  template <typename Got, typename Want>
  void Check(const Got& got, const Want& want, const std::string& what) {
    if (got == want) return;
    if (++count_ <= 10)
      ADD_FAILURE() << what << ": " << testing::PrintToString(got) << ", table "
                    << testing::PrintToString(want);
  }
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

std::string Hex(int value) {
  std::ostringstream out;
  out << "0x" << std::hex << value;
  return out.str();
}

class BestFitTablesTest : public testing::TestWithParam<int> {};

TEST_P(BestFitTablesTest, TheTableIsReadWhole) {
  const BestFitTable table = ReadTable(GetParam());
  EXPECT_EQ(table.def, U'?');
  EXPECT_EQ(table.udef, GetParam() == 932 ? U'\u30FB' : U'?');
  EXPECT_GE(table.singleBytes.size(), 128u);
  EXPECT_GE(table.codes.size(), 256u);
  EXPECT_EQ(table.pairs.empty(), GetParam() == 1252);
}

TEST_P(BestFitTablesTest, EverySingleByteAndLeadByteIsTheTables) {
  const int codePage = GetParam();
  const BestFitTable table = ReadTable(codePage);
  Differences differences;
  for (int byte = 0; byte < 256; ++byte) {
    const std::string what = "code page " + std::to_string(codePage) + ", byte " + Hex(byte);
    differences.Check(IsLeadByte(codePage, uint8_t(byte)), bool(table.lead[size_t(byte)]), what);
    differences.Check(Decode(codePage, {uint8_t(byte)}), std::u32string(1, SingleOf(table, byte)),
                      what);
  }
  EXPECT_EQ(IsDoubleByteCodePage(codePage), codePage != 1252);
  EXPECT_EQ(differences.Count(), 0);
}

TEST_P(BestFitTablesTest, EveryPairOfBytesIsTheTables) {
  const int codePage = GetParam();
  const BestFitTable table = ReadTable(codePage);
  SystemCodePageScope scope(codePage);
  Differences differences;
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string what =
          "code page " + std::to_string(codePage) + ", bytes " + Hex(first) + " " + Hex(second);
      const std::u32string want = PairOf(table, first, second);
      differences.Check(Decode(codePage, {uint8_t(first), uint8_t(second)}), want, what);
      // Chr of a double-byte code is the pair's character; a code that is no pair is none.
      if (table.lead[size_t(first)]) {
        const char32_t character = want.size() == 1 ? want[0] : U'\0';
        differences.Check(Chr(first << 8 | second), Utf32ToUtf8(std::u32string(1, character)),
                          "Chr, " + what);
      }
    }
  }
  EXPECT_EQ(differences.Count(), 0);
}

TEST_P(BestFitTablesTest, EveryCharacterOfTheBasicPlaneIsTheTables) {
  const int codePage = GetParam();
  const BestFitTable table = ReadTable(codePage);
  Differences differences;
  for (int character = 0; character <= 0xFFFF; ++character) {
    if (character >= 0xD800 && character <= 0xDFFF) continue;  // no characters; see below
    const std::string what = "code page " + std::to_string(codePage) + ", U+" + Hex(character);
    const int code = CodeOf(table, character);
    differences.Check(int(CodeOfCharacter(codePage, char32_t(character))), code, what);
    std::string bytes =
        code > 0xFF ? std::string{char(code >> 8), char(code & 0xFF)} : std::string(1, char(code));
    differences.Check(UnicodeToBytes(codePage, std::u32string(1, char32_t(character))), bytes,
                      what);
  }
  EXPECT_EQ(differences.Count(), 0);
  // The tables hold no record for a surrogate, and a surrogate alone is no character.
  for (int surrogate : {0xD800, 0xDBFF, 0xDC00, 0xDFFF}) {
    EXPECT_EQ(table.codes.count(surrogate), 0u);
    EXPECT_EQ(UnicodeToBytes(codePage, std::u32string(1, char32_t(surrogate))), "?");
  }
}

INSTANTIATE_TEST_SUITE_P(CodePages, BestFitTablesTest, testing::Values(932, 1252, 950),
                         [](const testing::TestParamInfo<int>& info) {
                           return "CodePage" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace codepage
