// Arbitrary bytes as hex text, into buffers of many capacities: the count stays within the
// buffer and every byte produced lies from 0x20 to 0xFF.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/hex_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int32_t capacity = data[0] == 0xFF ? 200 : data[0] % 64;
  core::ByteSequence bytes(capacity);
  int32_t count = -7;
  core::ParseHexBytes(bytes, count, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  if (count < 0 || count > capacity) __builtin_trap();
  for (int32_t i = 1; i <= count; ++i) {
    if (bytes[i] < 0x20) __builtin_trap();
  }
  return 0;
}
