// Platform-internal: the names of the characters the programs can draw, generated at build
// time from the build machine's ICU (tools/character_names_to_cpp.cpp) for a target without
// ICU. Sorted by character.
#pragma once

#include <span>

namespace inspect::internal {

struct NamedCharacter {
  char32_t character;
  const char* name;
};

// Characters whose name ICU makes from the code: `prefix` followed by it in hexadecimal.
struct CodeNamedRange {
  char32_t first;
  char32_t last;
  const char* prefix;
};

std::span<const NamedCharacter> NamedCharacters();
std::span<const CodeNamedRange> CodeNamedRanges();

}  // namespace inspect::internal
