// The system ANSI code page of the stand-in platform and the conversions that go through it.
//
// Runtime strings are UTF-8; "a character" is one Unicode code point. Byte conversions follow
// Microsoft's published best-fit tables for 932, 1252 and 950 exactly, in both directions (the
// tables are compiled in as constant data), so text comes out as it would on the real system.
//
// Layer platform/codepage: code pages and UTF-8. Uses ICU's header-only UTF-8 macros, inside only,
// and no other part. Public: codepage.h, utf8.h. Internal (this part and its tests):
// platform/codepage/internal/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace codepage {

// The character sets of font records (lfCharSet), by their Windows numbers, kept here once: the
// code pages below are chosen by them, the drawing layer names them (ANSI_CHARSET, ...) and the
// face table says which ones each face serves.
inline constexpr uint8_t kAnsiCharset = 0;
inline constexpr uint8_t kDefaultCharset = 1;  // the system's
inline constexpr uint8_t kSymbolCharset = 2;
inline constexpr uint8_t kShiftJisCharset = 128;
inline constexpr uint8_t kChineseBig5Charset = 136;

// Code page used for a font's character set: 0 -> 1252, 128 -> 932, 136 -> 950. The symbol
// character set (2) has no code page: its bytes are the font's own codes; it gives kSymbol.
// DEFAULT_CHARSET (1) gives the system's; every other charset is read as Western (1252).
inline constexpr int kSymbol = 42;  // CP_SYMBOL, as Windows numbers it
int CodePageForCharset(uint8_t charset);

// The ANSI code page of the system: 932 unless the environment variable ANSI_CODEPAGE (read once,
// at first use) names another usable one; an unusable value prints one line on stderr. On
// Windows it is the system's own (GetACP), and the command line can only confirm it.
int SystemCodePage();
// The stand-in's system code page when ANSI_CODEPAGE names none it can run on.
inline constexpr int kDefaultSystemCodePage = 932;
// The command line's choice (--codepage), which wins over ANSI_CODEPAGE: call it before the
// first use. Returns false, and changes nothing, for a code page the system cannot run on.
bool UseSystemCodePage(int codePage);
// The code pages a system can run on, for messages: "932, 1252, 950".
std::string UsableSystemCodePages();
// Tests compare both systems in one process; programs never call this.
void SetSystemCodePageForTesting(int codePage);
// A Windows code page this platform can convert: 932, 950, 1252 and kSymbol. The functions
// below read 0 as the system code page (as CP_ACP) and any other code page as 1252.
bool IsSupportedCodePage(int codePage);

// Whether `byte` opens a double-byte character in the code page (as IsDBCSLeadByteEx): the
// lead bytes of 932 are 0x81-0x9F and 0xE0-0xFC, of 950 0x81-0xFE; 1252 and kSymbol have none.
bool IsLeadByte(int codePage, uint8_t byte);
// Whether the code page has lead bytes at all (932 and 950).
bool IsDoubleByteCodePage(int codePage);

// Bytes -> characters, by the tables. Double-byte code pages read a lead byte and the byte
// after it, whatever it is but NUL, as one character: the table's, or its replacement character
// (U+30FB in 932, "?" in 950) for a pair without a record. A lead byte at the end, or before
// NUL, is one replacement character, and the NUL is read on its own.
// kSymbol maps byte b to U+00bb unchanged (the caller's symbol table gives it meaning).
std::u32string BytesToUnicode(int codePage, const uint8_t* bytes, size_t count);

// Characters -> bytes, by the tables, their one-way best fit included (in 932 "©" gives "c",
// in 1252 "∞" gives "8"). A character without a record gives "?" (0x3F), and so does a value
// that is no character. For kSymbol, U+0000-U+00FF and U+F000-U+F0FF give their low byte and
// anything else "?".
std::string UnicodeToBytes(int codePage, std::u32string_view text);

// The bytes the forms runtime's Print sends for `text`: the system code page's best fit, with
// U+F020-U+F0FF, the private-use images of the symbol codes, counting as their low byte. NUL
// gives byte 0, and nothing else does.
std::string PrintBytesOf(std::u32string_view text);
// What those bytes are for a text face: the same code page reads them back, so under 932
// Japanese text comes back as it went and under 1252 as "?" for each character.
std::u32string ThroughSystemCodePage(std::u32string_view text);

// The code of one character in a code page: a single byte 0-255, or lead*256+trail for a
// double-byte character (so 0x8140 and above), best fit included, as UnicodeToBytes. A value
// that is no character (kInvalidCharacter, a surrogate) gives 0xFFFF, which no code page uses.
uint32_t CodeOfCharacter(int codePage, char32_t character);

// The runtime's Chr: the one-character UTF-8 string that `code` stands for in the system code
// page (0-255, or a double-byte code, also as the negative value Asc gives). A lone lead byte
// gives U+0000, as the real runtime does, and so does any code that is no whole character (a
// code above 0xFF whose high byte is no lead byte, or whose low byte is NUL); a lead byte and
// any other byte without a record give the table's replacement character, as the system reads
// them.
// A code outside -32768..65535 gives the empty string.
std::string Chr(int32_t code);
// The runtime's Asc: the code of the first character of `text` in the system code page, as a
// signed 16-bit value (double-byte codes come out negative). Empty text gives 0; invalid UTF-8
// gives -1 (0xFFFF), a code outside every range the callers accept.
int16_t Asc(std::string_view text);
int16_t AscOfCharacter(char32_t character);

}  // namespace codepage
