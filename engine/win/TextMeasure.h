#pragma once
// The size the platform's text drawing needs for a text, remembered: a
// control repaints the same texts with the same fonts over and over, and
// laying a text out costs as much as drawing it.
#include <windows.h>

#include <string_view>

#include "framework/core/Geometry.h"
#include "framework/win/Canvas.h"

namespace kestrune {

// The rectangle DrawTextW computes (DT_CALCRECT) for Text with Flags and the
// canvas's font, laid out from Rect's top-left corner with Rect's width to
// wrap in.
TRect MeasureText(TCanvas& Canvas, const TRect& Rect, std::u16string_view Text, UINT Flags);

// Forgets every remembered size (tests; fonts installed or removed).
void ClearTextMeasures();

}  // namespace kestrune
