#pragma once
// The binary form of a window description: the signature "TPF0" and one
// object. Readers take untrusted bytes (skin files carry descriptions) and
// throw EReadError with the offset of the fault; nothing is allocated before
// its stored length has been checked against the bytes that remain.
//
// What the writer chooses where the tree leaves room:
// - integers take the smallest tag that holds them (8, 16, 32 or 64 bits);
// - an 8-bit string is written byte for byte, with the short tag up to 255
//   bytes and the long tag beyond. Bytes above 127 are kept as they stand
//   (text in the system code page), never re-encoded;
// - a wide string holding a character outside ASCII goes as UTF-16; one that
//   holds only ASCII is the same text as an 8-bit string and is written so;
// - an identifier spelled True, False or nil is written as that value.
// The reader mirrors these choices (an all-ASCII wide or UTF-8 string reads as
// an 8-bit string, identifiers True/False/nil read as the values), so what it
// reads writes back to the same tree.
#include <array>
#include <cstdint>
#include <span>

#include "framework/core/DescriptionTree.h"
#include "framework/core/Stream.h"

namespace kestrune {

inline constexpr std::array<std::uint8_t, 4> kBinaryDescriptionSignature = {'T', 'P', 'F', '0'};

// Value tags of the binary form.
enum class TDescValueTag : std::uint8_t {
  vaNull = 0,  // ends a list, a collection or a collection item
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,
  vaSet = 11,
  vaLString = 12,
  vaNil = 13,
  vaCollection = 14,
  vaSingle = 15,
  vaCurrency = 16,
  vaDate = 17,
  vaWString = 18,
  vaInt64 = 19,
  vaUTF8String = 20,
  vaDouble = 21,
};

// Whether the bytes begin with the signature: the one test of which form a
// stored description has.
bool IsBinaryDescription(std::span<const std::uint8_t> bytes);
// The same for the bytes at the stream's position, which is left unchanged.
bool IsBinaryDescription(TStream& stream);

// The signature, then one object. The stream is left just after the object.
TDescObject ReadBinaryDescription(TStream& stream);
void WriteBinaryDescription(TStream& stream, const TDescObject& root);

// One object without the signature.
TDescObject ReadBinaryObject(TStream& stream);
void WriteBinaryObject(TStream& stream, const TDescObject& object);

// The 80-bit extended format: 64-bit mantissa with explicit integer bit, then
// sign and 15-bit exponent, little-endian. Encoded from the value's sign,
// exponent and mantissa so the result does not depend on the compiler's long
// double. Decoding refuses infinities and NaNs (EReadError); encoding them
// throws EWriteError.
std::array<std::uint8_t, 10> EncodeExtended(long double value);
long double DecodeExtended(const std::array<std::uint8_t, 10>& bytes);

// A currency value is stored as a 64-bit integer scaled by 10000. Every
// stored integer converts to a value and back to itself.
long double CurrencyValue(std::int64_t scaled);
std::int64_t CurrencyScaled(long double value);  // EWriteError when out of range

}  // namespace kestrune
