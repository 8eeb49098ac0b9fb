// Platform-internal: the table behind every HDC and HGDIOBJ. A handle carries its slot and the
// slot's generation, so a handle that was deleted (even if the slot is in use again), one of the
// other kind, or a made-up value is recognised and refused instead of being followed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace gdi::internal {

class GdiObject {
 public:
  // Each kind names itself, so a lookup checks a number rather than asking the type system.
  enum class Kind : uint8_t { kFont, kDeviceContext };
  explicit GdiObject(Kind kind) : kind_(kind) {}
  virtual ~GdiObject() = default;
  Kind ObjectKind() const { return kind_; }

 private:
  Kind kind_;
};

class HandleTable {
 public:
  static HandleTable& Instance();

  uintptr_t Add(std::unique_ptr<GdiObject> object);
  // The live object of that handle if it is of type T, else null.
  template <class T>
  T* Find(uintptr_t handle) const {
    GdiObject* object = FindAny(handle);
    return object != nullptr && object->ObjectKind() == T::kKind ? static_cast<T*>(object)
                                                                 : nullptr;
  }
  // Inline: every drawing call looks up its device context and font.
  GdiObject* FindAny(uintptr_t handle) const {
    size_t index;
    return Decode(handle, &index) ? slots_[index].object.get() : nullptr;
  }
  bool Remove(uintptr_t handle);
  size_t LiveCount() const { return live_; }

 private:
  struct Slot {
    uint32_t generation = 1;
    std::unique_ptr<GdiObject> object;
  };
  bool Decode(uintptr_t handle, size_t* index) const {
    const uintptr_t slotPart = handle & 0xFFFFFFFFu;
    if (slotPart == 0 || slotPart > slots_.size()) return false;
    *index = size_t(slotPart - 1);
    const Slot& slot = slots_[*index];
    return slot.object != nullptr && uint32_t(handle >> 32) == slot.generation;
  }

  std::vector<Slot> slots_;
  std::vector<size_t> freeSlots_;
  size_t live_ = 0;
};

}  // namespace gdi::internal
