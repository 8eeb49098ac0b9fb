// The system ANSI code page of the stand-in platform and the conversions that go through it.
//
// Runtime strings are UTF-8; "a character" is one Unicode code point. Byte conversions follow
// Windows (ICU's converters plus Microsoft's best-fit additions), so text comes out as it would
// on the real system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace codepage {

// Code page used for a font's character set: 0 -> 1252, 128 -> 932, 136 -> 950. The symbol
// character set (2) has no code page: its bytes are the font's own codes; it gives kSymbol.
// The other Windows charsets give their code pages, DEFAULT_CHARSET (1) the system's, and a
// charset Windows does not define 1252.
inline constexpr int kSymbol = 42;  // CP_SYMBOL, as Windows numbers it
int CodePageForCharset(uint8_t charset);

// The ANSI code page of the system: 932 unless the environment variable ANSI_CODEPAGE (read once,
// at first use) names another usable one; an unusable value prints one line on stderr.
int SystemCodePage();
// The command line's choice (--codepage), which wins over ANSI_CODEPAGE: call it before the
// first use. Returns false, and changes nothing, for a code page the system cannot run on.
bool UseSystemCodePage(int codePage);
// Tests compare both systems in one process; programs never call this.
void SetSystemCodePageForTesting(int codePage);
// A Windows code page this platform can convert: 874, 932, 936, 949, 950, 1250-1258 and
// kSymbol. The conversions below read 0 as the system code page (as CP_ACP) and any other
// code page as 1252.
bool IsSupportedCodePage(int codePage);

// Bytes -> characters. Double-byte code pages read lead/trail pairs; a lone lead byte at the
// end, or an invalid pair, gives U+FFFD for each byte that could not be read: an unassigned
// pair is one U+FFFD; a lead byte before a byte that is no trail byte is one U+FFFD and that
// byte is read on its own. kSymbol maps byte b to U+00bb unchanged (the caller's symbol table
// gives it meaning).
std::u32string BytesToUnicode(int codePage, const uint8_t* bytes, size_t count);

// Characters -> bytes. A character the code page lacks takes Windows' best fit: a Latin letter
// with diacritics becomes its base letter, anything else "?" (0x3F). For kSymbol, U+0000-U+00FF
// and U+F000-U+F0FF give their low byte and anything else "?".
std::string UnicodeToBytes(int codePage, std::u32string_view text);

// The code of one character in a code page: a single byte 0-255, or lead*256+trail for a
// double-byte character (so 0x8140 and above). A character the code page lacks gives the code
// of its best fit, as UnicodeToBytes. A value that is no character (kInvalidCharacter, a
// surrogate) gives 0xFFFF, which no code page uses.
uint32_t CodeOfCharacter(int codePage, char32_t character);

// The runtime's Chr: the one-character UTF-8 string that `code` stands for in the system code
// page (0-255, or a double-byte code, also as the negative value Asc gives). A lone lead byte
// gives U+0000, as the real runtime does, and so does any code that stands for no character.
// A code outside -32768..65535 gives the empty string.
std::string Chr(int32_t code);
// The runtime's Asc: the code of the first character of `text` in the system code page, as a
// signed 16-bit value (double-byte codes come out negative). Empty text gives 0; invalid UTF-8
// gives -1 (0xFFFF), a code outside every range the callers accept.
int16_t Asc(std::string_view text);
int16_t AscOfCharacter(char32_t character);

}  // namespace codepage
