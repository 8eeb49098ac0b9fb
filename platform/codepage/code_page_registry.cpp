// Which code pages this platform converts, and how each table is built from ICU.
#include <array>
#include <cstdio>
#include <memory>
#include <mutex>
#include <span>

#include <unicode/ucnv.h>
#include <unicode/uset.h>

#include "platform/codepage/internal/code_page_table.h"
#include "platform/codepage/utf8.h"

namespace codepage::internal {
namespace {

// A single byte that Windows maps although ICU's converter leaves it unassigned, in both
// directions. From Microsoft's published best-fit tables (bestfit932.txt, bestfit1252.txt,
// unicode.org/Public/MAPPINGS/VENDORS/MICSFT/WindowsBestFit).
struct ByteMapping {
  uint8_t byte;
  char32_t character;
};

constexpr ByteMapping k932Additions[] = {
    {0x80, 0x0080}, {0xA0, 0xF8F0}, {0xFD, 0xF8F1}, {0xFE, 0xF8F2}, {0xFF, 0xF8F3},
};
constexpr ByteMapping k1252Additions[] = {
    {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
};

struct CodePageSource {
  int codePage;
  const char* icuName;  // a converter that behaves as Windows does (0x5C is "\" in 932)
  std::span<const ByteMapping> additions;
};

constexpr CodePageSource kSources[] = {
    {874, "windows-874", {}},   {932, "windows-31j", k932Additions},
    {936, "windows-936", {}},   {949, "windows-949", {}},
    {950, "windows-950", {}},   {1250, "windows-1250", {}},
    {1251, "windows-1251", {}}, {1252, "windows-1252", k1252Additions},
    {1253, "windows-1253", {}}, {1254, "windows-1254", {}},
    {1255, "windows-1255", {}}, {1256, "windows-1256", {}},
    {1257, "windows-1257", {}}, {1258, "windows-1258", {}},
};
constexpr size_t kSourceCount = std::size(kSources);

class Converter {
 public:
  explicit Converter(const char* name) {
    UErrorCode error = U_ZERO_ERROR;
    converter_ = ucnv_open(name, &error);
    if (U_FAILURE(error)) converter_ = nullptr;
    if (!converter_) return;
    // Report unassigned input instead of substituting, so the tables hold only real mappings.
    ucnv_setToUCallBack(converter_, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    ucnv_setFromUCallBack(converter_, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    ucnv_setFallback(converter_, true);  // ICU's one-way mappings are Windows' best fit
  }
  ~Converter() {
    if (converter_) ucnv_close(converter_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  UConverter* get() const { return converter_; }

  // The one character that `bytes` stand for, or kInvalidCharacter.
  char32_t Decode(const char* bytes, int32_t length) const {
    UErrorCode error = U_ZERO_ERROR;
    ucnv_resetToUnicode(converter_);
    UChar units[4];
    const int32_t count = ucnv_toUChars(converter_, units, 4, bytes, length, &error);
    if (U_FAILURE(error) || count < 1) return kInvalidCharacter;
    UChar32 character = 0;
    int32_t offset = 0;
    U16_NEXT(units, offset, count, character);
    return offset == count ? char32_t(character) : kInvalidCharacter;
  }

  // The code of one character (one byte, or lead * 256 + trail), or kNoCode.
  uint16_t Encode(UChar32 character) const {
    UErrorCode error = U_ZERO_ERROR;
    ucnv_resetFromUnicode(converter_);
    UChar units[2];
    int32_t unitCount = 0;
    U16_APPEND_UNSAFE(units, unitCount, character);
    char bytes[4];
    const int32_t count = ucnv_fromUChars(converter_, bytes, 4, units, unitCount, &error);
    if (U_FAILURE(error) || count < 1 || count > 2) return kNoCode;
    return count == 1 ? uint8_t(bytes[0]) : uint16_t(uint8_t(bytes[0]) << 8 | uint8_t(bytes[1]));
  }

 private:
  UConverter* converter_ = nullptr;
};

void ReadBytes(const Converter& converter, CodePageTable& table) {
  UBool starters[256] = {};
  UErrorCode error = U_ZERO_ERROR;
  if (ucnv_getMaxCharSize(converter.get()) > 1) ucnv_getStarters(converter.get(), starters, &error);
  for (int lead = 0; lead < 256; ++lead) {
    const char first = char(lead);
    if (!starters[lead] || U_FAILURE(error)) {
      table.SetSingleByte(uint8_t(lead), converter.Decode(&first, 1));
      continue;
    }
    table.SetLeadByte(uint8_t(lead));
    for (int trail = 0; trail < 256; ++trail) {
      const char pair[2] = {first, char(trail)};
      const char32_t character = converter.Decode(pair, 2);
      if (character != kInvalidCharacter)
        table.SetDoubleByte(uint8_t(lead), uint8_t(trail), character);
    }
  }
}

// Every character ICU can write, with its round-trip code or its best fit.
void ReadCodes(const Converter& converter, CodePageTable& table) {
  UErrorCode error = U_ZERO_ERROR;
  USet* characters = uset_openEmpty();
  ucnv_getUnicodeSet(converter.get(), characters, UCNV_ROUNDTRIP_AND_FALLBACK_SET, &error);
  const int32_t ranges = U_SUCCESS(error) ? uset_getItemCount(characters) : 0;
  for (int32_t i = 0; i < ranges; ++i) {
    UChar32 start = 0;
    UChar32 end = -1;
    if (uset_getItem(characters, i, &start, &end, nullptr, 0, &error) != 0) continue;
    for (UChar32 c = start; c <= end; ++c) {
      const uint16_t code = converter.Encode(c);
      if (code != kNoCode) table.SetCode(char32_t(c), code);
    }
  }
  uset_close(characters);
}

std::unique_ptr<CodePageTable> Build(const CodePageSource& source) {
  auto table = std::make_unique<CodePageTable>();
  const Converter converter(source.icuName);
  if (converter.get()) {
    ReadBytes(converter, *table);
    ReadCodes(converter, *table);
  } else {
    std::fprintf(stderr, "codepage: ICU has no converter \"%s\"; code page %d is ASCII only\n",
                 source.icuName, source.codePage);
  }
  // Every Windows code page is ASCII below 0x80. ICU's 932 swaps the controls 0x1A, 0x1C and
  // 0x7F as IBM's host code pages do; Windows does not.
  for (char32_t c = 0; c < 0x80; ++c) {
    table->SetSingleByte(uint8_t(c), c);
    table->SetCode(c, uint16_t(c));
  }
  for (const ByteMapping& addition : source.additions) {
    table->SetSingleByte(addition.byte, addition.character);
    table->SetCode(addition.character, addition.byte);
  }
  return table;
}

}  // namespace

const CodePageTable* CodePageTable::For(int codePage) {
  static std::array<std::once_flag, kSourceCount> built;
  static std::array<std::unique_ptr<CodePageTable>, kSourceCount> tables;
  for (size_t i = 0; i < kSourceCount; ++i) {
    if (kSources[i].codePage != codePage) continue;
    std::call_once(built[i], [i] { tables[i] = Build(kSources[i]); });
    return tables[i].get();
  }
  return nullptr;
}

}  // namespace codepage::internal
