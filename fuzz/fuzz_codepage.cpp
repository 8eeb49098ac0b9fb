// Arbitrary bytes through the code page conversions, both ways, and through the runtime's
// UTF-8 reading: any input converts, single-byte code pages keep one character per byte.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/codepage/codepage.h"
#include "platform/codepage/utf8.h"

namespace {

constexpr std::array<int, 4> kCodePages{932, 950, 1252, codepage::kSymbol};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int codePage = kCodePages[data[0] % kCodePages.size()];
  const uint8_t* bytes = data + 1;
  const size_t count = size - 1;

  const std::u32string text = codepage::BytesToUnicode(codePage, bytes, count);
  const bool singleByte = !codepage::IsDoubleByteCodePage(codePage);
  if (singleByte && text.size() != count) __builtin_trap();
  codepage::UnicodeToBytes(codePage, text);
  for (size_t i = 0; i < count; ++i) codepage::IsLeadByte(codePage, bytes[i]);

  // The same bytes read as characters of any value, surrogates and beyond U+10FFFF included.
  std::u32string anyCharacters(count / sizeof(char32_t), U'\0');
  std::memcpy(anyCharacters.data(), bytes, anyCharacters.size() * sizeof(char32_t));
  codepage::UnicodeToBytes(codePage, anyCharacters);
  for (char32_t c : anyCharacters) codepage::CodeOfCharacter(codePage, c);

  const std::string_view utf8(reinterpret_cast<const char*>(bytes), count);
  codepage::Utf32ToUtf8(codepage::Utf8ToUtf32(utf8));
  for (size_t pos = 0; pos < utf8.size();) {
    const size_t before = pos;
    codepage::NextCharacter(utf8, pos);
    if (pos <= before || pos > utf8.size()) __builtin_trap();
  }
  codepage::Asc(utf8);
  if (count >= 2) codepage::Chr(int32_t(int16_t(bytes[0] | bytes[1] << 8)));
  return 0;
}
