// Layer core: the character-code logic the programs share. Uses the public headers of
// platform/codepage and platform/forms, nothing internal and no Qt.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_sequence.h"
#include "core/entity_table.h"

namespace core {

// Decodes entity text ("Qu&eacute; tal?") into bytes: plain characters through the system code
// page (kept when their code lies from 32 to 127), "&name;" through the fixed names and the
// table. Unreadable parts are dropped; once `bytes` is full the rest of the text is dropped.
void DecodeEntityText(ByteSequence& bytes, int32_t& count, std::string text,
                      const EntityTable& table);

}  // namespace core
