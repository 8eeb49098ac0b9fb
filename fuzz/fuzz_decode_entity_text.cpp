// Arbitrary bytes as entity text, into buffers of many capacities: the count stays within the
// buffer and every byte produced is one the decoder may produce.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/entity_decoder.h"
#include "core/entity_table.h"

namespace {

const core::EntityTable& Table() {
  static const core::EntityTable table = [] {
    core::EntityTable t;
    core::BuildEntityTable(t);
    return t;
  }();
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the capacity, so both a full buffer and the callers' 1000 are reached.
  const int32_t capacity = data[0] == 0xFF ? 1000 : data[0] % 64;
  core::ByteSequence bytes(capacity);
  int32_t count = -7;
  core::DecodeEntityText(bytes, count,
                         std::string(reinterpret_cast<const char*>(data + 1), size - 1), Table());
  if (count < 0 || count > capacity) __builtin_trap();
  for (int32_t i = 1; i <= count; ++i) {
    if (bytes[i] < 32) __builtin_trap();
  }
  return 0;
}
