// Platform-internal: where a text face's missing characters come from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gdi::internal {

// The stand-ins tried in order for a character the face lacks; for Japanese text (kana, CJK
// ideographs and symbols, full- and half-width forms, or any text in the Japanese character set)
// the Japanese face comes first.
const std::vector<std::string>& FallbackFamiliesFor(char32_t character, uint8_t charset);

// Some installed family whose character map has `character`, or "" if none has it.
std::string FamilyCovering(char32_t character);

}  // namespace gdi::internal
