// The runtime's string and number functions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/forms/runtime.h"

namespace {

TEST(Trim, RemovesSpacesOnlyFromTheEndsAsked) {
  struct Case {
    const char* text;
    // The column names the side that is trimmed, not the side that is kept: for " a b " RTrim
    // gives " a b", with its leading space still there.
    const char* both;
    const char* right;
    const char* left;
  };
  const Case cases[] = {
      {"", "", "", ""},
      {"   ", "", "", ""},
      {" a b ", "a b", " a b", "a b "},
      {"\t a \r\n", "\t a \r\n", "\t a \r\n", "\t a \r\n"},  // tabs and line breaks stay
      {"  \t", "\t", "  \t", "\t"},
      {" 日本 ", "日本", " 日本", "日本 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(forms::Trim(c.text), c.both);
    EXPECT_EQ(forms::RTrim(c.text), c.right);
    EXPECT_EQ(forms::LTrim(c.text), c.left);
  }
}

TEST(Hex, UpperCaseWithoutLeadingZeros) {
  EXPECT_EQ(forms::Hex(0), "0");
  EXPECT_EQ(forms::Hex(10), "A");
  EXPECT_EQ(forms::Hex(0x20), "20");
  EXPECT_EQ(forms::Hex(0xF0), "F0");
  EXPECT_EQ(forms::Hex(0xABCDEF), "ABCDEF");
  // A negative number shows its 32-bit two's complement pattern, with no minus sign, so -1 has all
  // eight digits.
  EXPECT_EQ(forms::Hex(-1), "FFFFFFFF");
  EXPECT_EQ(forms::Hex(std::numeric_limits<int32_t>::min()), "80000000");
}

TEST(CLng, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    int32_t expected;
  };
  // Halves are exact in binary, so these are true ties: 1.5 and 2.5 both give 2. The values just
  // beside a half go to the nearest integer.
  const Case cases[] = {
      {0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},      {-0.5, 0},        {-1.5, -2},
      {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {410.99999, 411}, {0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(forms::CLng(c.value), c.expected) << c.value;
}

// Converting an out-of-range double to int32_t is undefined in C++, so the limits must apply
// before the conversion.
TEST(CLng, NumbersOutOfRangeStopAtItsEnds) {
  EXPECT_EQ(forms::CLng(1e12), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(forms::CLng(-1e12), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(forms::CLng(std::numeric_limits<double>::infinity()),
            std::numeric_limits<int32_t>::max());
  // NaN compares false with both limits, so range comparisons alone would not catch it.
  EXPECT_EQ(forms::CLng(std::nan("")), 0);
}

}  // namespace
