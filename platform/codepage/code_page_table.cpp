#include "platform/codepage/internal/code_page_table.h"

#include <iterator>

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uscript.h>

#include "platform/codepage/utf8.h"

namespace codepage::internal {
namespace {

constexpr uint16_t kQuestionMark = 0x3F;

// The letter a Latin letter with diacritics is built on (U+00E9 -> "e"), or kInvalidCharacter.
char32_t LatinBaseLetter(char32_t character) {
  UErrorCode error = U_ZERO_ERROR;
  if (uscript_getScript(UChar32(character), &error) != USCRIPT_LATIN || U_FAILURE(error)) {
    return kInvalidCharacter;
  }
  const UNormalizer2* nfd = unorm2_getNFDInstance(&error);
  UChar decomposition[32];
  const int32_t length = U_SUCCESS(error)
                             ? unorm2_getDecomposition(nfd, UChar32(character), decomposition,
                                                       int32_t(std::size(decomposition)), &error)
                             : -1;
  if (length <= 0 || U_FAILURE(error)) return kInvalidCharacter;
  UChar32 base = 0;
  int32_t offset = 0;
  U16_NEXT(decomposition, offset, length, base);
  return u_isalpha(base) ? char32_t(base) : kInvalidCharacter;
}

}  // namespace

CodePageTable::CodePageTable() : bmpCodes_(0x10000, kNoCode) { single_.fill(kInvalidCharacter); }

char32_t CodePageTable::DoubleByte(uint8_t lead, uint8_t trail) const {
  if (pairs_.empty()) return kInvalidCharacter;
  return pairs_[size_t(lead) << 8 | trail];
}

void CodePageTable::SetDoubleByte(uint8_t lead, uint8_t trail, char32_t character) {
  if (pairs_.empty()) pairs_.assign(0x10000, kInvalidCharacter);
  pairs_[size_t(lead) << 8 | trail] = character;
  isTrail_[trail] = true;
}

void CodePageTable::SetCode(char32_t character, uint16_t code) {
  if (character < 0x10000) {
    bmpCodes_[character] = code;
  } else {
    otherCodes_[character] = code;
  }
}

uint16_t CodePageTable::ExactCodeOf(char32_t character) const {
  if (character < 0x10000) return bmpCodes_[character];
  const auto found = otherCodes_.find(character);
  return found == otherCodes_.end() ? kNoCode : found->second;
}

uint16_t CodePageTable::CodeOf(char32_t character) const {
  const uint16_t code = ExactCodeOf(character);
  if (code != kNoCode) return code;
  const char32_t base = LatinBaseLetter(character);
  const uint16_t baseCode = base == kInvalidCharacter ? kNoCode : ExactCodeOf(base);
  return baseCode != kNoCode ? baseCode : kQuestionMark;
}

}  // namespace codepage::internal
