// UTF-8 reading and writing for the runtime's strings.
//
// Layer platform/codepage: code pages and UTF-8. Uses ICU's header-only UTF-8 macros, inside only,
// and no other part. Public: codepage.h, utf8.h. Internal (this part and its tests):
// platform/codepage/internal/.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace codepage {

// Marks a byte sequence that is not valid UTF-8. It counts as one character whose code lies
// outside every code page's range, so callers that filter by code drop it.
inline constexpr char32_t kInvalidCharacter = 0xFFFFFFFFu;

// Reads the character at `pos` and moves `pos` past it. An invalid or truncated sequence reads
// as kInvalidCharacter and moves `pos` by one byte. `pos` must be < text.size().
char32_t NextCharacter(std::string_view text, size_t& pos);

std::u32string Utf8ToUtf32(std::string_view text);  // invalid bytes become U+FFFD
std::string Utf32ToUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t character);

}  // namespace codepage
