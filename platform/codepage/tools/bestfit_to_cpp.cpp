// Build-time generator: turns Microsoft's best-fit tables (data/bestfit*.txt) into the constant
// C++ tables of internal/code_page_table.h, so that no program builds a table when it starts.
//
//   bestfit_to_cpp OUTPUT.cpp bestfit932.txt bestfit1252.txt ...
//
// Any record that does not fit the format stops the build with the file and line at fault:
// a table that is silently short would convert wrongly without a sign.
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Line {
  // Counted in the source file, because ReadLines drops lines without fields and an index into its
  // result would name the wrong line in an error.
  int number;
  std::vector<std::string> fields;
};

struct CodePage {
  int number = 0;
  int maxBytes = 0;
  uint16_t defaultByte = 0;
  uint16_t invalidCharacter = 0;
  // Bytes without a record are simply absent here; Writer::Page fills them with invalidCharacter.
  std::map<int, uint16_t> singleBytes;
  std::array<bool, 256> leadBytes{};
  std::array<bool, 256> trailBytes{};
  std::map<int, uint16_t> pairs;  // lead * 256 + trail
  // Kept apart from singleBytes and pairs because best fit goes one way: a character may have a
  // code that reads back as another character.
  std::map<int, uint16_t> codes;  // BMP character -> code
};

// "k932": the name the generated tables of a code page start with. Appended rather than
// written as "k" + ..., which GCC 12 at -O3 takes for an overlapping copy (-Wrestrict).
std::string TableName(const CodePage& page) {
  std::string name = "k";
  name += std::to_string(page.number);
  return name;
}

// A forward-only cursor over the lines of one table. The format gives a count before each group of
// records, so a wrong count surfaces as a keyword where a record is due, or the reverse, and stops
// the build.
class Reader {
 public:
  Reader(const std::string& path, std::vector<Line> lines)
      : path_(path), lines_(std::move(lines)) {}

  const Line& Next() {
    if (next_ >= lines_.size()) throw std::runtime_error(path_ + ": ends before ENDCODEPAGE");
    return lines_[next_++];
  }

  // The next line, which must be `keyword` followed by `count` numbers.
  std::vector<long> Expect(const std::string& keyword, size_t count) {
    const Line& line = Next();
    if (line.fields.size() != count + 1 || line.fields[0] != keyword)
      Fail(line, "expected " + keyword);
    std::vector<long> numbers;
    for (size_t i = 1; i <= count; ++i) numbers.push_back(Number(line, line.fields[i]));
    return numbers;
  }

  // A record of two numbers, at most `firstLimit` and `secondLimit`.
  std::pair<long, long> Record(long firstLimit, long secondLimit) {
    const Line& line = Next();
    // The digit test catches a keyword met before the promised number of records is reached.
    // Indexing [0][0] is fine because ReadLines keeps no line without fields.
    if (line.fields.size() != 2 || !std::isdigit(static_cast<unsigned char>(line.fields[0][0])))
      Fail(line, "expected a record of two numbers, found \"" + line.fields[0] + "\"");
    const long first = Number(line, line.fields[0]);
    const long second = Number(line, line.fields[1]);
    // Only upper limits are needed, as Number has already refused negative values.
    if (first > firstLimit || second > secondLimit) Fail(line, "value out of range");
    return {first, second};
  }

  [[noreturn]] void Fail(const Line& line, const std::string& what) const {
    throw std::runtime_error(path_ + ":" + std::to_string(line.number) + ": " + what);
  }

 private:
  long Number(const Line& line, const std::string& text) const {
    char* end = nullptr;
    // Base 0 accepts both decimal and 0x forms. A number too large for long comes back as
    // LONG_MAX, which the limits in Record turn away.
    const long value = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0' || value < 0) Fail(line, "not a number: " + text);
    return value;
  }

  std::string path_;
  std::vector<Line> lines_;
  size_t next_ = 0;
};

// The lines that hold fields, with comments (from ";") removed. Control characters count as
// blanks: the files have CRLF line ends and a DOS end-of-file mark.
std::vector<Line> ReadLines(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot be read");
  std::vector<Line> lines;
  std::string text;
  for (int number = 1; std::getline(file, text); ++number) {
    // Without a ";" find gives npos, and substr then keeps the whole line.
    text = text.substr(0, text.find(';'));
    for (char& c : text) {
      if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    std::istringstream fields(text);
    Line line{number, {}};
    for (std::string field; fields >> field;) line.fields.push_back(field);
    if (!line.fields.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

void ReadDoubleBytes(Reader& reader, CodePage& page) {
  const long ranges = reader.Expect("DBCSRANGE", 1)[0];
  for (long r = 0; r < ranges; ++r) {
    const auto [first, last] = reader.Record(0xFF, 0xFF);
    // Each lead byte of the range has its own DBCSTABLE, in ascending order: a range from 0x81 to
    // 0x9F must be followed by 31 of them.
    for (long lead = first; lead <= last; ++lead) {
      page.leadBytes[size_t(lead)] = true;
      const long records = reader.Expect("DBCSTABLE", 1)[0];
      for (long i = 0; i < records; ++i) {
        const auto [trail, character] = reader.Record(0xFF, 0xFFFF);
        // Lead 0x82 with trail 0xA0 gives the key 0x82A0, the same form Writer::Page looks up.
        page.pairs[int(lead << 8 | trail)] = uint16_t(character);
        // Gathered over all lead bytes, so it says that the byte can follow some lead byte, not
        // that a particular pair has a record.
        page.trailBytes[size_t(trail)] = true;
      }
    }
  }
}

CodePage ReadCodePage(const std::string& path) {
  Reader reader(path, ReadLines(path));
  CodePage page;
  page.number = int(reader.Expect("CODEPAGE", 1)[0]);
  const std::vector<long> info = reader.Expect("CPINFO", 3);
  page.maxBytes = int(info[0]);
  page.defaultByte = uint16_t(info[1]);
  page.invalidCharacter = uint16_t(info[2]);
  // The last two are checked as the long values in info, since the casts above would already have
  // cut 0x10041 down to 0x41.
  if (page.maxBytes < 1 || page.maxBytes > 2 || info[1] > 0xFF || info[2] > 0xFFFF)
    throw std::runtime_error(path + ": CPINFO out of range");

  const long singles = reader.Expect("MBTABLE", 1)[0];
  for (long i = 0; i < singles; ++i) {
    const auto [byte, character] = reader.Record(0xFF, 0xFFFF);
    page.singleBytes[int(byte)] = uint16_t(character);
  }
  if (page.maxBytes == 2) ReadDoubleBytes(reader, page);
  // A byte either stands alone or starts a pair; with both, its meaning when read would be
  // ambiguous.
  for (int byte = 0; byte < 256; ++byte) {
    if (page.leadBytes[size_t(byte)] && page.singleBytes.count(byte))
      throw std::runtime_error(path + ": a lead byte has a single-byte record");
  }

  const long codes = reader.Expect("WCTABLE", 1)[0];
  // A code page of single bytes can only write codes that fit in one byte.
  const long codeLimit = page.maxBytes == 2 ? 0xFFFF : 0xFF;
  for (long i = 0; i < codes; ++i) {
    const auto [character, code] = reader.Record(0xFFFF, codeLimit);
    page.codes[int(character)] = uint16_t(code);
  }
  // Shows that the WCTABLE count was not too small: a leftover record would stand here instead.
  reader.Expect("ENDCODEPAGE", 0);
  return page;
}

class Writer {
 public:
  explicit Writer(std::ostream& out) : out_(out) {}

  void Array(const std::string& type, const std::string& name,
             const std::vector<uint16_t>& values) {
    out_ << "constexpr " << type << ' ' << name << '[' << values.size() << "] = {";
    for (size_t i = 0; i < values.size(); ++i) {
      // The switch back to decimal matters because the stream keeps its base, and the next array's
      // size would otherwise come out in hex.
      out_ << (i % 12 == 0 ? "\n   " : "") << " 0x" << std::hex << values[i] << std::dec << ',';
    }
    out_ << "\n};\n";
  }

  void Page(const CodePage& page) {
    const std::string prefix = TableName(page);
    // Lead bytes have no single-byte record, so their entries also stay at invalidCharacter.
    std::vector<uint16_t> singles(256, page.invalidCharacter);
    for (const auto& [byte, character] : page.singleBytes) singles[size_t(byte)] = character;
    Array("char16_t", prefix + "SingleBytes", singles);

    std::vector<uint16_t> flags(256, 0);
    std::vector<uint16_t> rows(256, 0);
    std::vector<uint16_t> pairs;
    for (size_t byte = 0; byte < 256; ++byte) {
      // Bit 1 marks a lead byte and bit 2 a trail byte; a byte that can be either gets 3.
      flags[byte] = uint16_t((page.leadBytes[byte] ? 1 : 0) | (page.trailBytes[byte] ? 2 : 0));
      if (!page.leadBytes[byte]) continue;
      // Taken before this lead byte's 256 entries are added: the first lead byte gets row 0, the
      // second 256 / 256 = 1. Other bytes hold 0 too, so a row means something only when the lead
      // flag is set. There are at most 256 rows, so the number fits the uint8_t array.
      rows[byte] = uint16_t(pairs.size() / 256);
      for (int trail = 0; trail < 256; ++trail) {
        const auto found = page.pairs.find(int(byte << 8) | trail);
        pairs.push_back(found == page.pairs.end() ? page.invalidCharacter : found->second);
      }
    }
    Array("uint8_t", prefix + "ByteFlags", flags);
    Array("uint8_t", prefix + "PairRows", rows);
    // C++ has no arrays of size zero, so a code page without pairs still needs one row.
    if (pairs.empty()) pairs.assign(256, page.invalidCharacter);  // no lead bytes: never read
    Array("char16_t", prefix + "Pairs", pairs);
    WriteCodes(page, prefix);
  }

  // Unicode -> code in blocks of 256 characters; equal blocks (above all those without any
  // record) are stored once, which keeps 932 and 950 at a fraction of a flat 64 K table.
  void WriteCodes(const CodePage& page, const std::string& prefix) {
    // A character is found at CodeBlocks[CodeBlockOf[high] * 256 + low]. For U+3042, high is 0x30
    // and low 0x42; if its block were number 5, the entry would be 5 * 256 + 66 = 1346.
    std::vector<uint16_t> blockOf(256);
    std::vector<std::vector<uint16_t>> blocks;
    for (int high = 0; high < 256; ++high) {
      std::vector<uint16_t> block(256, page.defaultByte);
      for (int low = 0; low < 256; ++low) {
        const auto found = page.codes.find(high << 8 | low);
        if (found != page.codes.end()) block[size_t(low)] = found->second;
      }
      size_t index = 0;
      while (index < blocks.size() && blocks[index] != block) ++index;
      // The search ran to the end, so no equal block is stored yet and index is the place the new
      // one takes.
      if (index == blocks.size()) blocks.push_back(block);
      blockOf[size_t(high)] = uint16_t(index);
    }
    std::vector<uint16_t> all;
    for (const std::vector<uint16_t>& block : blocks)
      all.insert(all.end(), block.begin(), block.end());
    Array("uint16_t", prefix + "CodeBlockOf", blockOf);
    Array("uint16_t", prefix + "CodeBlocks", all);
  }

  // The values are positional, so their order must match the fields of CodePageTable. The names
  // refer to the arrays that Page writes, which therefore have to come earlier in the output.
  void Entry(const CodePage& page) {
    const std::string p = TableName(page);
    out_ << "    {" << page.number << ", " << page.maxBytes << ", 0x" << std::hex
         << page.invalidCharacter << ", 0x" << page.defaultByte << std::dec << ", " << p
         << "SingleBytes, " << p << "ByteFlags, " << p << "PairRows, " << p << "Pairs, " << p
         << "CodeBlockOf, " << p << "CodeBlocks},\n";
  }

 private:
  // Not owned: the stream must outlive the writer.
  std::ostream& out_;
};

void Write(std::ostream& out, const std::vector<CodePage>& pages) {
  out << "// Generated at build time by bestfit_to_cpp from Microsoft's best-fit tables; do not "
         "edit.\n"
         "#include <span>\n\n"
         "#include \"platform/codepage/internal/code_page_table.h\"\n\n"
         "namespace codepage::internal {\nnamespace {\n\n";
  Writer writer(out);
  for (const CodePage& page : pages) writer.Page(page);
  out << "\nconstexpr CodePageTable kTables[] = {\n";
  for (const CodePage& page : pages) writer.Entry(page);
  out << "};\n\n}  // namespace\n\n"
         "std::span<const CodePageTable> GeneratedCodePageTables() { return kTables; }\n\n"
         "}  // namespace codepage::internal\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp BESTFIT.txt...\n", argv[0]);
    return 2;
  }
  try {
    std::vector<CodePage> pages;
    // The order of the arguments becomes the order of the entries in kTables.
    for (int i = 2; i < argc; ++i) pages.push_back(ReadCodePage(argv[i]));
    // The whole text is built in memory first, so the output file is opened only after every table
    // has been read without error.
    std::ostringstream text;
    Write(text, pages);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text.str();
    // Flushing brings out write errors while they can still be reported; a file that could not be
    // opened fails here as well.
    if (!out.flush()) throw std::runtime_error(std::string(argv[1]) + ": cannot be written");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bestfit_to_cpp: %s\n", error.what());
    // Also removes the output of an earlier run, so a failed run leaves no stale or partial table
    // for the build to pick up.
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
