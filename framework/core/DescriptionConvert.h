#pragma once
// Converting a window description between its two stored forms. No component
// is created: a reader of one form feeds the writer of the other, so nothing
// needs to know the classes involved. Bad input throws EReadError and nothing
// is written to the output.
#include "framework/core/BinaryDescription.h"  // IsBinaryDescription
#include "framework/core/Stream.h"

namespace kestrune {

// Reads one binary description (with its signature) from in and appends its
// text form to out.
void ObjectBinaryToText(TStream& in, TStream& out);
// Reads the text form from the rest of in and appends the binary form, with
// its signature, to out.
void ObjectTextToBinary(TStream& in, TStream& out);

}  // namespace kestrune
