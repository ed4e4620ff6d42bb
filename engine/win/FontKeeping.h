#pragma once
// Font keeping for controls that take a theme's font while a theme is in
// force and must give their own font back when it goes: a copy of the font
// is kept per font object until it is restored or forgotten. A control
// forgets its font before the font is destroyed.
#include "framework/win/Canvas.h"

namespace kestrune {

// Keeps a copy of Font, replacing the copy kept for it before.
void SaveFont(const TFont& Font);
// Font takes the kept copy back; nothing when none is kept.
void RestoreFont(TFont& Font);
// Drops the copy kept for Font.
void ForgetFont(const TFont& Font);
// Whether a copy is kept for Font.
bool IsFontSaved(const TFont& Font);

}  // namespace kestrune
