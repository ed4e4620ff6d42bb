/*
 * Gives the four test theme classes declared in the header their out-of-line class
 * implementations.
 */
#include "tests/engine/TestThemes.h"

#include "framework/core/ClassInfo.h"

namespace kestrune::testing {

KESTRUNE_IMPLEMENT_CLASS(TCountedTheme)
KESTRUNE_IMPLEMENT_CLASS(TSignatureTheme)
KESTRUNE_IMPLEMENT_CLASS(TFailingTheme)
KESTRUNE_IMPLEMENT_CLASS(TBuiltinTestTheme)

}  // namespace kestrune::testing
