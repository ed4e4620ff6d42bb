/*
 * Each enumeration value v is stored as bit v of one 64-bit word, so membership, union, difference
 * and intersection are single bitwise operations. The binary operators return new sets through
 * FromBits. Include, Exclude and the compound operators change the set in place and return it for
 * chaining.
 */
#pragma once
// TSet<E>: the one bit-set type for sets of enumeration values (up to 64
// values), as stored in descriptions ("[biSystemMenu, biMinimize]").
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace kestrune {

template <typename E>
class TSet {
  static_assert(std::is_enum_v<E>, "TSet holds enumeration values");

public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> values) {
    for (E v : values) bits_ |= Bit(v);
  }
  // Takes the bits as given, including bits beyond the enumeration's last value.
  static constexpr TSet FromBits(std::uint64_t bits) {
    TSet s;
    s.bits_ = bits;
    return s;
  }

  constexpr bool Contains(E v) const { return (bits_ & Bit(v)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr std::uint64_t Bits() const { return bits_; }

  constexpr TSet& Include(E v) { bits_ |= Bit(v); return *this; }
  constexpr TSet& Exclude(E v) { bits_ &= ~Bit(v); return *this; }

  constexpr TSet operator+(TSet o) const { return FromBits(bits_ | o.bits_); }
  // Difference: {a,b} - {b,c} clears the bits of b and c from a|b and leaves {a}.
  constexpr TSet operator-(TSet o) const { return FromBits(bits_ & ~o.bits_); }
  constexpr TSet operator*(TSet o) const { return FromBits(bits_ & o.bits_); }
  constexpr TSet operator+(E v) const { return FromBits(bits_ | Bit(v)); }
  constexpr TSet operator-(E v) const { return FromBits(bits_ & ~Bit(v)); }
  constexpr TSet& operator+=(TSet o) { bits_ |= o.bits_; return *this; }
  constexpr TSet& operator-=(TSet o) { bits_ &= ~o.bits_; return *this; }
  constexpr TSet& operator+=(E v) { return Include(v); }
  constexpr TSet& operator-=(E v) { return Exclude(v); }
  constexpr bool operator==(const TSet&) const = default;

private:
  // Values must lie in 0..63, since shifting a 64-bit one by 64 or more is undefined behaviour.
  static constexpr std::uint64_t Bit(E v) { return std::uint64_t{1} << static_cast<unsigned>(v); }
  std::uint64_t bits_ = 0;
};

}  // namespace kestrune
