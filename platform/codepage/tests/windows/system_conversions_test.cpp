// The generated tables against the system's own conversions (MultiByteToWideChar and
// WideCharToMultiByte, best fit included), for every byte, every lead byte with every byte
// after it, and every character of the Basic Multilingual Plane.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/codepage/codepage.h"

namespace codepage {
namespace {

std::u32string SystemBytesToUnicode(int codePage, const uint8_t* bytes, int count) {
  wchar_t units[8];
  const int length = MultiByteToWideChar(static_cast<UINT>(codePage), 0,
                                         reinterpret_cast<const char*>(bytes), count, units, 8);
  // Every character of these code pages lies in the Basic Multilingual Plane.
  return std::u32string(units, units + (length > 0 ? length : 0));
}

std::string SystemUnicodeToBytes(int codePage, char16_t character) {
  const wchar_t unit = static_cast<wchar_t>(character);
  char bytes[8];
  const int length =
      WideCharToMultiByte(static_cast<UINT>(codePage), 0, &unit, 1, bytes, 8, nullptr, nullptr);
  return std::string(bytes, length > 0 ? length : 0);
}

std::string Hex(const std::u32string& text) {
  std::string shown;
  char part[12];
  for (char32_t c : text) {
    std::snprintf(part, sizeof part, " U+%04X", static_cast<unsigned>(c));
    shown += part;
  }
  return shown.empty() ? " (nothing)" : shown;
}

std::string Hex(const std::string& bytes) {
  std::string shown;
  char part[8];
  for (unsigned char b : bytes) {
    std::snprintf(part, sizeof part, " %02X", b);
    shown += part;
  }
  return shown.empty() ? " (nothing)" : shown;
}

// The differences found, the first few spelled out, so one broken range does not flood the log.
class Differences {
 public:
  void Add(const std::string& what) {
    if (shown_.size() < 12) shown_.push_back(what);
    ++count_;
  }
  testing::AssertionResult None() const {
    if (count_ == 0) return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure() << count_ << " differ, among them:";
    for (const std::string& one : shown_) failure << "\n  " << one;
    return failure;
  }

 private:
  std::vector<std::string> shown_;
  int count_ = 0;
};

void CompareBytes(int codePage, const std::vector<uint8_t>& bytes, Differences& differences) {
  const int count = static_cast<int>(bytes.size());
  const std::u32string ours = BytesToUnicode(codePage, bytes.data(), bytes.size());
  const std::u32string system = SystemBytesToUnicode(codePage, bytes.data(), count);
  if (ours != system) {
    differences.Add("bytes" + Hex(std::string(bytes.begin(), bytes.end())) + ": ours" + Hex(ours) +
                    ", the system's" + Hex(system));
  }
}

class SystemConversionsTest : public testing::TestWithParam<int> {};

TEST_P(SystemConversionsTest, EveryByteReadsAsTheSystemReadsIt) {
  Differences differences;
  for (int byte = 0; byte < 256; ++byte)
    CompareBytes(GetParam(), {static_cast<uint8_t>(byte)}, differences);
  EXPECT_TRUE(differences.None());
}

// A lead byte takes the byte after it whatever it is (NUL only ends the text), in the system's
// conversion as in ours.
TEST_P(SystemConversionsTest, EveryLeadByteWithEveryByteAfterItReadsAsTheSystemReadsIt) {
  Differences differences;
  for (int lead = 0; lead < 256; ++lead) {
    if (!IsLeadByte(GetParam(), static_cast<uint8_t>(lead))) continue;
    for (int next = 0; next < 256; ++next)
      CompareBytes(GetParam(), {static_cast<uint8_t>(lead), static_cast<uint8_t>(next)},
                   differences);
  }
  EXPECT_TRUE(differences.None());
}

TEST(SystemConversionsTest, OnlyTheJapaneseCodePageHasLeadBytes) {
  int leadBytes932 = 0, leadBytes1252 = 0;
  for (int byte = 0; byte < 256; ++byte) {
    leadBytes932 += IsDBCSLeadByteEx(932, static_cast<BYTE>(byte)) ? 1 : 0;
    leadBytes1252 += IsDBCSLeadByteEx(1252, static_cast<BYTE>(byte)) ? 1 : 0;
    EXPECT_EQ(IsLeadByte(932, static_cast<uint8_t>(byte)),
              bool(IsDBCSLeadByteEx(932, static_cast<BYTE>(byte))))
        << byte;
  }
  EXPECT_EQ(leadBytes932, 31 + 29);
  EXPECT_EQ(leadBytes1252, 0);
}

TEST_P(SystemConversionsTest, EveryCharacterOfTheBasicPlaneIsWrittenAsTheSystemWritesIt) {
  Differences differences;
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    // A lone surrogate is no character: we write "?" for it, and so does the system.
    const std::string ours = UnicodeToBytes(GetParam(), std::u32string(1, c));
    const std::string system = SystemUnicodeToBytes(GetParam(), static_cast<char16_t>(c));
    if (ours != system) {
      char character[12];
      std::snprintf(character, sizeof character, "U+%04X", static_cast<unsigned>(c));
      differences.Add(std::string(character) + ": ours" + Hex(ours) + ", the system's" +
                      Hex(system));
    }
  }
  EXPECT_TRUE(differences.None());
}

INSTANTIATE_TEST_SUITE_P(CodePages, SystemConversionsTest, testing::Values(932, 1252),
                         [](const testing::TestParamInfo<int>& info) {
                           return "CodePage" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace codepage
