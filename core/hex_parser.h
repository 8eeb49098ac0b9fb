// Layer core: the character-code logic the programs share. Uses the public headers of
// platform/codepage and platform/forms, nothing internal and no Qt.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_sequence.h"

namespace core {

// Parses space-separated hexadecimal byte values ("BF 43"); tokens that do not give a code from
// 0x20 to 0xFF are skipped, and once `bytes` is full the rest of the text is dropped.
void ParseHexBytes(ByteSequence& bytes, int32_t& count, std::string text);

}  // namespace core
