// Writes the names of every character the programs can draw as a C++ table, from the build
// machine's ICU, for a build whose target has no ICU (Windows). The characters are those of
// the code pages' byte tables (each best-fit file's MBTABLE and DBCSTABLE records) and of the
// symbol tables (the third column of dingbats.tsv), and the look-alike drawn for Wingdings'
// last code. Names that ICU makes from the code ("CJK UNIFIED IDEOGRAPH-4E00") are kept as
// ranges of one prefix, not one by one.
//
// Usage: character_names_to_cpp OUTPUT.cpp bestfit*.txt... dingbats.tsv
#include <unicode/uchar.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char32_t kWingdingsFFStandIn = 0x229E;

bool ReadHex(const std::string& text, unsigned long* value) {
  if (text.empty()) return false;
  try {
    size_t used = 0;
    *value = std::stoul(text, &used, 16);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

// The characters of the byte tables: the second number of each record in MBTABLE and
// DBCSTABLE sections (WCTABLE maps the other way and is skipped).
bool ReadBestFit(const std::string& path, std::set<char32_t>& characters) {
  std::ifstream file(path);
  if (!file) return false;
  std::string line;
  bool inByteTable = false;
  while (std::getline(file, line)) {
    std::istringstream fields(line.substr(0, line.find(';')));
    std::string first, second;
    if (!(fields >> first)) continue;
    if (first.rfind("0x", 0) != 0) {
      inByteTable = first == "MBTABLE" || first == "DBCSTABLE";
      continue;
    }
    unsigned long value = 0;
    if (inByteTable && (fields >> second) && second.rfind("0x", 0) == 0 &&
        ReadHex(second.substr(2), &value))
      characters.insert(char32_t(value));
  }
  return true;
}

bool ReadSymbolTable(const std::string& path, std::set<char32_t>& characters) {
  std::ifstream file(path);
  if (!file) return false;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string face, code, character;
    unsigned long value = 0;
    if (std::getline(fields, face, '\t') && std::getline(fields, code, '\t') &&
        std::getline(fields, character, '\t') && ReadHex(character, &value))
      characters.insert(char32_t(value));
  }
  return true;
}

// As the Linux build names a character: its Unicode name, else ICU's extended name
// ("<control-0080>").
std::string NameOf(char32_t character) {
  std::array<char, 256> name{};
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = u_charName(UChar32(character), U_UNICODE_CHAR_NAME, name.data(),
                              int32_t(name.size()), &status);
  if (U_FAILURE(status) || length <= 0) {
    status = U_ZERO_ERROR;
    length = u_charName(UChar32(character), U_EXTENDED_CHAR_NAME, name.data(), int32_t(name.size()),
                        &status);
  }
  if (U_FAILURE(status) || length <= 0) return {};
  return std::string(name.data(), size_t(length));
}

std::string Hex(char32_t character) {
  char text[16];
  std::snprintf(text, sizeof text, "%04X", unsigned(character));
  return text;
}

// The prefix of a name ICU makes from the code ("CJK UNIFIED IDEOGRAPH-"), or empty.
std::string CodeNamePrefix(char32_t character, const std::string& name) {
  const std::string hex = Hex(character);
  if (name.size() <= hex.size() || name.compare(name.size() - hex.size(), hex.size(), hex) != 0)
    return {};
  const std::string prefix = name.substr(0, name.size() - hex.size());
  return prefix.starts_with("CJK ") ? prefix : std::string();
}

struct Range {
  char32_t first, last;
  std::string prefix;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: character_names_to_cpp OUTPUT.cpp bestfit*.txt... dingbats.tsv\n";
    return 2;
  }
  std::set<char32_t> characters = {kWingdingsFFStandIn};
  for (int i = 2; i < argc; ++i) {
    const std::string path = argv[i];
    const bool read =
        path.ends_with(".tsv") ? ReadSymbolTable(path, characters) : ReadBestFit(path, characters);
    if (!read) {
      std::cerr << path << ": cannot be read\n";
      return 1;
    }
  }
  std::vector<std::pair<char32_t, std::string>> named;
  std::vector<Range> ranges;
  for (char32_t character : characters) {
    const std::string name = NameOf(character);
    if (name.empty()) {
      std::cerr << "U+" << Hex(character) << " has no name in this ICU\n";
      return 1;
    }
    const std::string prefix = CodeNamePrefix(character, name);
    if (prefix.empty()) {
      named.emplace_back(character, name);
    } else if (!ranges.empty() && ranges.back().prefix == prefix &&
               ranges.back().last + 1 == character) {
      ranges.back().last = character;
    } else {
      ranges.push_back({character, character, prefix});
    }
  }
  std::ofstream out(argv[1]);
  out << "// Generated by character_names_to_cpp from the build machine's ICU " << U_ICU_VERSION
      << ".\n#include \"platform/inspect/internal/character_name_table.h\"\n\n"
      << "namespace inspect::internal {\n\nnamespace {\n\nconstexpr NamedCharacter kNamed[] = {\n";
  for (const auto& [character, name] : named)
    out << "    {0x" << Hex(character) << ", \"" << name << "\"},\n";
  out << "};\n\nconstexpr CodeNamedRange kRanges[] = {\n";
  for (const Range& range : ranges)
    out << "    {0x" << Hex(range.first) << ", 0x" << Hex(range.last) << ", \"" << range.prefix
        << "\"},\n";
  out << "};\n\n}  // namespace\n\n"
      << "std::span<const NamedCharacter> NamedCharacters() { return kNamed; }\n"
      << "std::span<const CodeNamedRange> CodeNamedRanges() { return kRanges; }\n\n"
      << "}  // namespace inspect::internal\n";
  return out ? 0 : 1;
}
