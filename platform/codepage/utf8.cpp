#include "platform/codepage/utf8.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

// ICU's header-only macros do the reading and writing; they need nothing of ICU's libraries.
namespace codepage {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int32_t kLongestSequence = 4;

}  // namespace

char32_t NextCharacter(std::string_view text, size_t& pos) {
  const size_t start = pos;
  // At most one sequence's worth, so the length fits U8_NEXT's int32_t whatever the text's size.
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data() + start);
  const int32_t length = int32_t(std::min<size_t>(text.size() - start, kLongestSequence));
  int32_t offset = 0;
  UChar32 c = 0;
  U8_NEXT(bytes, offset, length, c);
  // U8_NEXT skips the whole ill-formed part of a sequence; the runtime's rule is one byte, so
  // "\xE3\x81" at the end is two invalid characters, not one.
  pos = c < 0 ? start + 1 : start + size_t(offset);
  return c < 0 ? kInvalidCharacter : char32_t(c);
}

std::u32string Utf8ToUtf32(std::string_view text) {
  std::u32string result;
  result.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = NextCharacter(text, pos);
    result += c == kInvalidCharacter ? kReplacement : c;
  }
  return result;
}

std::string Utf32ToUtf8(std::u32string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char32_t c : text) AppendUtf8(result, c);
  return result;
}

void AppendUtf8(std::string& out, char32_t character) {
  uint8_t bytes[kLongestSequence];
  int32_t length = 0;
  bool isError = false;
  // A value that is no character (a surrogate, or beyond U+10FFFF) cannot be written as UTF-8.
  // kInvalidCharacter is above U+10FFFF as an unsigned value, so U8_APPEND refuses it too.
  U8_APPEND(bytes, length, kLongestSequence, uint32_t(character), isError);
  if (isError) {
    length = 0;
    U8_APPEND_UNSAFE(bytes, length, kReplacement);
  }
  out.append(reinterpret_cast<const char*>(bytes), size_t(length));
}

}  // namespace codepage
