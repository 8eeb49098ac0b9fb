// Platform-internal: the Unicode name of a character, as tooltips and the inspector show it
// ("LATIN SMALL LETTER E WITH ACUTE", "<control-0080>"); empty where none is known.
#pragma once

#include <string>

namespace inspect::internal {

std::string CharacterName(char32_t character);

}  // namespace inspect::internal
