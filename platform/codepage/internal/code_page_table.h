// The conversion tables of one Windows code page, built once from ICU and then only read, so
// every conversion afterwards is a table lookup.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace codepage::internal {

// The code of no character: 0xFF is a lead byte in no code page, so no real code has it.
inline constexpr uint16_t kNoCode = 0xFFFF;

class CodePageTable {
 public:
  // Null for a code page this platform does not convert. Built on first use.
  static const CodePageTable* For(int codePage);

  bool IsLeadByte(uint8_t byte) const { return isLead_[byte]; }
  // A byte that follows a lead byte in at least one assigned pair of this code page.
  bool IsTrailByte(uint8_t byte) const { return isTrail_[byte]; }
  // kInvalidCharacter for a byte or pair the code page leaves unassigned.
  char32_t SingleByte(uint8_t byte) const { return single_[byte]; }
  char32_t DoubleByte(uint8_t lead, uint8_t trail) const;
  // The character's code, falling back to Windows' best fit and then "?".
  uint16_t CodeOf(char32_t character) const;

  // Used while building.
  void SetSingleByte(uint8_t byte, char32_t character) { single_[byte] = character; }
  void SetDoubleByte(uint8_t lead, uint8_t trail, char32_t character);
  void SetLeadByte(uint8_t byte) { isLead_[byte] = true; }
  void SetCode(char32_t character, uint16_t code);

  CodePageTable();

 private:
  uint16_t ExactCodeOf(char32_t character) const;

  std::array<char32_t, 256> single_;
  std::array<bool, 256> isLead_{};
  std::array<bool, 256> isTrail_{};
  std::vector<char32_t> pairs_;     // lead * 256 + trail; allocated for double-byte pages only
  std::vector<uint16_t> bmpCodes_;  // code of each character of the Basic Multilingual Plane
  std::unordered_map<char32_t, uint16_t> otherCodes_;  // characters beyond it
};

}  // namespace codepage::internal
