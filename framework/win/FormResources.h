#pragma once
// Filling a form from its stored description.
//
// A form class's description is kept as an RCDATA resource named after the
// class (TFMAIN for TfMain), in the binary "TPF0" form or the text form; the
// reader tells them apart by the signature. Components the form already made
// under a stored name (its fields) are filled rather than made again.
#include <windows.h>

#include "framework/core/Stream.h"

namespace kestrune {

class TCustomForm;

// Reads a description (binary or text) into form. EReadError for bad bytes.
void ReadForm(TCustomForm& form, TStream& stream);
// Reads the description stored for form's class in module (the program when
// null); false when the module has none.
bool ReadFormResource(TCustomForm& form, HMODULE module = nullptr);
// What CreateForm does after making a form: reads its stored description, if
// there is one, then runs OnCreate, then shows the form when it is Visible.
void InitForm(TCustomForm& form);

}  // namespace kestrune
