// The conversion tables of one Windows code page: constant data generated at build time from
// Microsoft's best-fit tables (data/bestfit*.txt, by tools/bestfit_to_cpp.cpp), so every
// conversion is a table lookup and nothing is built when a program starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace codepage::internal {

// The code of no character: 0xFF is a lead byte in no code page, so no real code has it.
inline constexpr uint16_t kNoCode = 0xFFFF;

inline constexpr uint8_t kLeadByteFlag = 1;
inline constexpr uint8_t kTrailByteFlag = 2;

struct CodePageTable {
  int codePage;
  int maxCharacterBytes;        // 1, or 2 for a double-byte code page
  char16_t invalidCharacter;    // read for a byte sequence that is not valid (the table's udef)
  uint8_t defaultByte;          // written for a character without a record (the table's def)
  const char16_t* singleBytes;  // [256]; invalidCharacter for a byte without a record
  const uint8_t* byteFlags;     // [256]; kLeadByteFlag, kTrailByteFlag
  const uint8_t* pairRows;      // [256]; the row of each lead byte in `pairs`
  const char16_t* pairs;        // [256 per lead byte]; invalidCharacter for a pair without a record
  const uint16_t* codeBlockOf;  // [256]; the block of `codeBlocks` for each 256 characters
  const uint16_t* codeBlocks;   // [256 per block]; defaultByte for a character without a record

  // Null for a code page this platform does not convert.
  static const CodePageTable* For(int codePage);

  bool IsLeadByte(uint8_t byte) const { return byteFlags[byte] & kLeadByteFlag; }
  bool IsDoubleByte() const { return maxCharacterBytes == 2; }
  char16_t SingleByte(uint8_t byte) const { return singleBytes[byte]; }
  // Meaningful for a lead byte only; any other byte still reads inside the table.
  char16_t DoubleByte(uint8_t lead, uint8_t trail) const {
    return pairs[size_t(pairRows[lead]) << 8 | trail];
  }
  // A single byte, or lead * 256 + trail; best fit included, defaultByte where the table has
  // no record (every character beyond the Basic Multilingual Plane).
  uint16_t CodeOf(char32_t character) const {
    if (character > 0xFFFF) return defaultByte;
    return codeBlocks[size_t(codeBlockOf[character >> 8]) << 8 | (character & 0xFF)];
  }
};

// Defined by the generated source: one entry per table the build was given.
std::span<const CodePageTable> GeneratedCodePageTables();

// A code page a system can run on: one with a table.
bool IsUsableAsSystemCodePage(int codePage);
// "932, 1252, 950": the code pages the build has tables for, for messages.
std::string SupportedCodePageList();

}  // namespace codepage::internal
