// Windows has no ICU the programs could count on, so the names come from the table generated
// at build time for every character the programs can draw.
#include "platform/inspect/internal/character_names.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/inspect/internal/character_name_table.h"

namespace inspect::internal {

std::string CharacterName(char32_t character) {
  const auto named = NamedCharacters();
  const auto found = std::lower_bound(
      named.begin(), named.end(), character,
      [](const NamedCharacter& entry, char32_t wanted) { return entry.character < wanted; });
  if (found != named.end() && found->character == character) return found->name;
  for (const CodeNamedRange& range : CodeNamedRanges()) {
    if (character < range.first || character > range.last) continue;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%04X", unsigned(character));
    return std::string(range.prefix) + hex;
  }
  return {};
}

}  // namespace inspect::internal
