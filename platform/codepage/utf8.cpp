#include "platform/codepage/utf8.h"

#include <cstdint>

namespace codepage {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// The length of the sequence a lead byte opens; 0 for a byte that cannot open one (a
// continuation byte, or 0xF8 and above).
int SequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// The bits of the character that the lead byte of a sequence of each length carries.
constexpr uint8_t kLeadBits[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};

// The smallest character each length may encode; anything below is an overlong form.
constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

char32_t NextCharacter(std::string_view text, size_t& pos) {
  const size_t start = pos++;
  const uint8_t lead = uint8_t(text[start]);
  const int length = SequenceLength(lead);
  if (length == 0 || text.size() - start < size_t(length)) return kInvalidCharacter;
  char32_t c = lead & kLeadBits[length];
  for (int i = 1; i < length; ++i) {
    const uint8_t byte = uint8_t(text[start + size_t(i)]);
    if (!IsContinuation(byte)) return kInvalidCharacter;
    c = (c << 6) | (byte & 0x3F);
  }
  if (c < kSmallest[length] || !IsScalarValue(c)) return kInvalidCharacter;
  pos = start + size_t(length);
  return c;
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

void AppendUtf8(std::string& out, char32_t c) {
  // A value that is no character (a surrogate, or beyond U+10FFFF) cannot be written as UTF-8.
  if (!IsScalarValue(c)) c = kReplacement;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

}  // namespace codepage
