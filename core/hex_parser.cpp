#include "core/hex_parser.h"

#include <string_view>

namespace core {
namespace {

constexpr char kSpace = ' ';
// Any value above a byte is as useless as any other, so reading stops growing there: a token
// of a thousand digits cannot overflow.
constexpr uint32_t kTooLarge = 0x100;

std::string_view TrimSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The value of the token's leading hexadecimal digits; tab and line feed are passed over, any
// other character ends the reading. No digits read as 0.
uint32_t ReadHexValue(std::string_view token) {
  uint32_t value = 0;
  for (char c : token) {
    if (c == '\t' || c == '\n') continue;
    const int digit = HexDigitValue(c);
    if (digit < 0) break;
    value = value >= kTooLarge ? kTooLarge : value * 16 + uint32_t(digit);
  }
  return value;
}

bool IsByteCode(uint32_t value) { return value >= 0x20 && value <= 0xFF; }

}  // namespace

void ParseHexBytes(ByteSequence& bytes, int32_t& count, std::string text) {
  count = 0;
  // The remaining text is a window on `text`; it only ever shrinks, so the work is linear.
  std::string_view remaining = text;
  while (!remaining.empty()) {
    const size_t space = remaining.find(kSpace);
    std::string_view token = remaining;
    if (space == std::string_view::npos) {
      remaining = {};
    } else {
      token = TrimSpaces(remaining.substr(0, space));
      remaining = TrimSpaces(remaining.substr(space + 1));
    }
    const uint32_t value = ReadHexValue(token);
    if (IsByteCode(value) && !bytes.Append(count, uint8_t(value))) return;
  }
}

}  // namespace core
