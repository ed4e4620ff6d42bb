#pragma once
// Reads a fuzz input front to back as the values a target needs; zeros once
// it has run out.
#include <cstddef>
#include <cstdint>

#include "framework/core/Geometry.h"

namespace kestrune::fuzz {

class TByteReader {
public:
  TByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  bool Bool() { return (Byte() & 1) != 0; }
  std::int32_t Int() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | Byte();
    return static_cast<std::int32_t>(v);
  }
  // Mostly small values, sometimes any: both reach deep.
  std::int32_t Size() {
    std::uint8_t kind = Byte();
    if (kind & 0x80) return Int();
    return static_cast<std::int32_t>(Byte()) * (kind & 0x0F) - (kind & 0x40 ? 64 : 0);
  }
  TRect Rect() { return {Size(), Size(), Size(), Size()}; }
  bool More() const { return pos_ < size_; }

private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

}  // namespace kestrune::fuzz
