#include "core/hex_parser.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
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

// One test of three bytes together, not three branches; `p` has at least three bytes.
bool IsTwoDigitsAndSpace(const uint8_t* p) {
  return (int(kClasses[p[0]] < kDigits) & int(kClasses[p[1]] < kDigits) & int(p[2] == ' ')) != 0;
}

// Five tokens of two digits and a space each, as a user types byte values, tested together:
// text typed that way is read five tokens a step, with no branch inside. `p` has 16 bytes.
constexpr int kTokensPerBlock = 5;
#if defined(__SSE2__)
bool IsRegularBlock(const uint8_t* p) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const auto inRange = [&](__m128i v, char low, char high) {
    return _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(char(low - 1))),
                         _mm_cmplt_epi8(v, _mm_set1_epi8(char(high + 1))));
  };
  const __m128i lower = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
  const __m128i digits = _mm_or_si128(inRange(bytes, '0', '9'), inRange(lower, 'a', 'f'));
  const __m128i spaces = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(' '));
  constexpr int kSpaces = 0b100100100100100;  // bytes 2, 5, 8, 11, 14
  constexpr int kDigits15 = 0b011011011011011;
  constexpr int kFifteen = 0x7FFF;
  return (_mm_movemask_epi8(spaces) & kFifteen) == kSpaces &&
         (_mm_movemask_epi8(digits) & kFifteen) == kDigits15;
}
#else
bool IsRegularBlock(const uint8_t*) { return false; }
#endif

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
    uint32_t value = 0;
    if (end - p >= 16 && capacity - produced >= kTokensPerBlock && IsRegularBlock(p)) {
      for (int t = 0; t < kTokensPerBlock; ++t, p += 3) {
        const uint32_t token = uint32_t(kClasses[p[0]]) * 16 + kClasses[p[1]];
        out[produced] = uint8_t(token);
        produced += IsByteCode(token) ? 1 : 0;
      }
      continue;
    }
    if (end - p >= 3 && IsTwoDigitsAndSpace(p)) {
      value = uint32_t(kClasses[p[0]]) * 16 + kClasses[p[1]];
      p += 3;
    } else if (*p == ' ') {
      ++p;
      continue;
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
