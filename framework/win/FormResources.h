#pragma once
// Filling a form or a frame from its stored description.
//
// A form or frame class's description is kept as an RCDATA resource named
// after the class (TFMAIN for TfMain), in the binary "TPF0" form or the text
// form; the reader tells them apart by the signature. Components the form
// already made under a stored name (its fields) are filled rather than made
// again.
#include <windows.h>

#include <optional>
#include <span>
#include <string>

#include "framework/core/Stream.h"

namespace kestrune {

class TComponent;
class TCustomForm;

// The bytes of the description stored for a class in module (the program
// when null), or none.
std::optional<std::span<const std::uint8_t>> FindDescriptionResource(const std::string& className,
                                                                     HMODULE module = nullptr);
// Builds component from the description stored for its class, keeping the
// component's own name (several instances may stand on one form); false
// when the module has none. EReadError for bad bytes.
bool ReadInlineResource(TComponent& component, HMODULE module = nullptr);

// Reads a description (binary or text) into form. EReadError for bad bytes.
void ReadForm(TCustomForm& form, TStream& stream);
// Reads the description stored for form's class in module (the program when
// null); false when the module has none.
bool ReadFormResource(TCustomForm& form, HMODULE module = nullptr);
// What CreateForm does after making a form: reads its stored description, if
// there is one, then runs OnCreate, then shows the form when it is Visible.
void InitForm(TCustomForm& form);

}  // namespace kestrune
