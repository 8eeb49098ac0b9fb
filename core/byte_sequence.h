// A byte buffer of fixed capacity indexed from 1; element 0 is never written.
//
// Layer core: the character-code logic the programs share. Uses the public headers of
// platform/codepage and platform/forms, nothing internal and no Qt.
#pragma once

#include <cstdint>
#include <vector>

namespace core {

class ByteSequence {
 public:
  explicit ByteSequence(int32_t capacity) : bytes_(size_t(capacity > 0 ? capacity : 0) + 1) {}

  int32_t Capacity() const { return int32_t(bytes_.size() - 1); }
  // Element i, 1 <= i <= Capacity(); i is not checked.
  uint8_t& operator[](int32_t i) { return bytes_[size_t(i)]; }
  uint8_t operator[](int32_t i) const { return bytes_[size_t(i)]; }
  // The address of element 1, which the painter reads from.
  const uint8_t* Element1() const { return bytes_.data() + 1; }

  // Stores `value` at count + 1 and counts it, unless the buffer is full. Returns false when
  // full: the producers stop there, since nothing further could be stored.
  bool Append(int32_t& count, uint8_t value) {
    if (count >= Capacity()) return false;
    bytes_[size_t(++count)] = value;
    return true;
  }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace core
