// UTF-8 reading and writing for the runtime's strings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace codepage {

// Marks a byte sequence that is not valid UTF-8. It counts as one character whose code lies
// outside every code page's range, so callers that filter by code drop it.
inline constexpr char32_t kInvalidCharacter = 0xFFFFFFFFu;

// A code point that may stand in text: not a surrogate, not beyond U+10FFFF.
constexpr bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// Reads the character at `pos` and moves `pos` past it. An invalid or truncated sequence reads
// as kInvalidCharacter and moves `pos` by one byte. `pos` must be < text.size().
char32_t NextCharacter(std::string_view text, size_t& pos);

std::u32string Utf8ToUtf32(std::string_view text);  // invalid bytes become U+FFFD
std::string Utf32ToUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t character);

}  // namespace codepage
