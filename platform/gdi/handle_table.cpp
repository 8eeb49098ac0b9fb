#include "platform/gdi/internal/handle_table.h"

#include <utility>

namespace gdi::internal {

namespace {

// A handle is (generation << 32) | (slot + 1): never 0, and on 64-bit targets every bit of both
// parts survives the round trip through a pointer type.
static_assert(sizeof(uintptr_t) >= 8, "handles need 64-bit pointers");

uintptr_t Encode(size_t index, uint32_t generation) {
  return (uintptr_t(generation) << 32) | uintptr_t(index + 1);
}

}  // namespace

// Never destroyed: objects still alive at exit hold Qt fonts, which must not be freed after the
// toolkit has gone, and device contexts that look the table up as they die.
HandleTable& HandleTable::Instance() {
  static HandleTable* const table = new HandleTable;
  return *table;
}

uintptr_t HandleTable::Add(std::unique_ptr<GdiObject> object) {
  size_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = slots_.size();
    slots_.emplace_back();
  }
  slots_[index].object = std::move(object);
  ++live_;
  return Encode(index, slots_[index].generation);
}

bool HandleTable::Remove(uintptr_t handle) {
  size_t index;
  if (!Decode(handle, &index)) return false;
  Slot& slot = slots_[index];
  // Move the object out first: its destructor may look handles up.
  std::unique_ptr<GdiObject> dying = std::move(slot.object);
  // Generation 0 is never handed out, so wrapping skips it.
  if (++slot.generation == 0) slot.generation = 1;
  freeSlots_.push_back(index);
  --live_;
  return true;
}

}  // namespace gdi::internal
