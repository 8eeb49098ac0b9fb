#include "platform/forms/runtime.h"

#include <cmath>
#include <limits>

namespace forms {

std::string LTrim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

// Negative values come out in two's complement, eight digits, as the runtime's Hex of a Long.
std::string Hex(int32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  uint32_t rest = uint32_t(value);
  std::string reversed;
  do {
    reversed.push_back(kDigits[rest % 16]);
    rest /= 16;
  } while (rest != 0);
  return std::string(reversed.rbegin(), reversed.rend());
}

// Out of range the real runtime raises an overflow error; here the value stops at the nearest
// end of the range (and NaN gives 0), so a wild number never becomes undefined behaviour.
int32_t CLng(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLowest = std::numeric_limits<int32_t>::min();
  constexpr double kHighest = std::numeric_limits<int32_t>::max();
  if (value <= kLowest) return std::numeric_limits<int32_t>::min();
  if (value >= kHighest) return std::numeric_limits<int32_t>::max();
  const double below = std::floor(value);
  const double fraction = value - below;
  double rounded = fraction < 0.5 ? below : below + 1;
  if (fraction == 0.5 && std::fmod(below, 2.0) == 0) rounded = below;  // a half: to the even one
  return int32_t(rounded);
}

}  // namespace forms
