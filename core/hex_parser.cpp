#include "core/hex_parser.h"

#include <array>
#include <string_view>

namespace core {
namespace {

// What each byte of the text is to the parser.
enum : uint8_t {
  kDigits = 16,  // 0-15 are the values of the hexadecimal digits
  kPassedOver,   // tab and line feed inside a token
  kSpace,        // the only separator
  kOther,        // ends the reading of a token's value
};

constexpr std::array<uint8_t, 256> MakeClasses() {
  std::array<uint8_t, 256> classes{};
  for (auto& c : classes) c = kOther;
  for (int d = 0; d < 10; ++d) classes['0' + d] = uint8_t(d);
  for (int d = 0; d < 6; ++d) {
    classes['A' + d] = uint8_t(10 + d);
    classes['a' + d] = uint8_t(10 + d);
  }
  classes['\t'] = kPassedOver;
  classes['\n'] = kPassedOver;
  classes[' '] = kSpace;
  return classes;
}
constexpr std::array<uint8_t, 256> kClasses = MakeClasses();

// Any value above a byte is as useless as any other, so reading stops growing there: a token
// of a thousand digits cannot overflow.
constexpr uint32_t kTooLarge = 0x100;

bool IsByteCode(uint32_t value) { return value >= 0x20 && value <= 0xFF; }

// The value of the token that starts at `p` (not a space), and where it ends: at the space
// after it or at `end`. Tab and line feed are passed over; any other character that is not a
// digit ends the reading, and the rest of the token is skipped.
const uint8_t* ReadToken(const uint8_t* p, const uint8_t* end, uint32_t& value) {
  value = 0;
  for (; p < end; ++p) {
    const uint8_t kind = kClasses[*p];
    if (kind < kDigits) {
      value = value >= kTooLarge ? kTooLarge : value * 16 + kind;
    } else if (kind == kSpace) {
      return p;
    } else if (kind == kOther) {
      break;
    }
  }
  while (p < end && *p != ' ') ++p;
  return p;
}

// One test of three bytes together, not three branches; `p` has three bytes.
bool IsTwoDigitsAndSpace(const uint8_t* p) {
  return (int(kClasses[p[0]] < kDigits) & int(kClasses[p[1]] < kDigits) & int(p[2] == ' ')) != 0;
}

}  // namespace

// Tokens are the runs between spaces (several spaces in a row act as one, the empty tokens
// between them reading as 0). One pass, each byte classified once; the usual token, two digits
// and a space, is read in one step.
void ParseHexBytes(ByteSequence& bytes, int32_t& count, std::string text) {
  const int32_t capacity = bytes.Capacity();
  uint8_t* const out = capacity > 0 ? &bytes[1] : nullptr;
  int32_t produced = 0;
  const std::string_view input = text;
  const auto* p = reinterpret_cast<const uint8_t*>(input.data());
  const uint8_t* const end = p + input.size();
  while (p < end && produced < capacity) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    uint32_t value = 0;
    if (end - p >= 3 && IsTwoDigitsAndSpace(p)) {
      value = uint32_t(kClasses[p[0]]) * 16 + kClasses[p[1]];
      p += 3;
    } else {
      p = ReadToken(p, end, value);
    }
    // Stored whatever it is, counted only if it is a byte code: no branch to guess wrong.
    out[produced] = uint8_t(value);
    produced += IsByteCode(value) ? 1 : 0;
  }
  count = produced;
}

}  // namespace core
