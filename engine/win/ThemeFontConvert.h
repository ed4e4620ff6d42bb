#pragma once
// A theme's portable font onto the platform font a canvas draws with, and back.
#include "engine/ThemeFont.h"
#include "framework/win/Canvas.h"

namespace kestrune {

// Face, size, character set, colour, styles and pitch.
void AssignThemeFont(TFont& Target, const TteFont& Source);
void AssignThemeFont(TteFont& Target, const TFont& Source);

}  // namespace kestrune
