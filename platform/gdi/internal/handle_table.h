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
  virtual ~GdiObject() = default;
};

class HandleTable {
 public:
  static HandleTable& Instance();

  uintptr_t Add(std::unique_ptr<GdiObject> object);
  // The live object of that handle if it is of type T, else null.
  template <class T>
  T* Find(uintptr_t handle) const {
    return dynamic_cast<T*>(FindAny(handle));
  }
  GdiObject* FindAny(uintptr_t handle) const;
  bool Remove(uintptr_t handle);
  size_t LiveCount() const { return live_; }

 private:
  struct Slot {
    uint32_t generation = 1;
    std::unique_ptr<GdiObject> object;
  };
  bool Decode(uintptr_t handle, size_t* index) const;

  std::vector<Slot> slots_;
  std::vector<size_t> freeSlots_;
  size_t live_ = 0;
};

}  // namespace gdi::internal
