#pragma once
// Converting a window description between its two stored forms. No component
// is created: a reader of one form feeds the writer of the other, so nothing
// needs to know the classes involved. Bad input throws EReadError and nothing
// is written to the output.
#include <cstdint>
#include <span>

#include "framework/core/Stream.h"

namespace kestrune {

// Reads one binary description (with its signature) from in and appends its
// text form to out.
void ObjectBinaryToText(TStream& in, TStream& out);
// Reads the text form from the rest of in and appends the binary form, with
// its signature, to out.
void ObjectTextToBinary(TStream& in, TStream& out);

// Whether the bytes begin with the binary form's signature "TPF0".
bool IsBinaryDescription(std::span<const std::uint8_t> bytes);
// The same for the bytes at the stream's position, which is left unchanged.
bool IsBinaryDescription(TStream& stream);

}  // namespace kestrune
