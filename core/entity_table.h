// Short names for the 128 upper codes of code page 1252, so text can spell them in ASCII.
//
// Layer core: the character-code logic the programs share. Uses the public headers of
// platform/codepage and platform/forms, nothing internal and no Qt.
#pragma once

#include <array>
#include <string>

namespace core {

// Indexed by character code; after BuildEntityTable slots 128-255 hold the names, 0-127 are empty.
using EntityTable = std::array<std::string, 256>;

void BuildEntityTable(EntityTable& table);

}  // namespace core
