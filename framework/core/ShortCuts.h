#pragma once
// The shortcut encoding of menu items and actions: a virtual-key code in the
// low byte, the modifiers in the high bits (scShift, scCtrl, scAlt), so one
// 16-bit number names a key combination and is stored as such. Its text reads
// "Ctrl+S", "Alt+F4", "Shift+Ctrl+Del": the modifiers in that order, then the
// key's name.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/ShiftState.h"

namespace kestrune {

using TShortCut = std::uint16_t;

inline constexpr TShortCut scNone = 0;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut scKeyMask = 0x00FF;

// The key must be a virtual-key code (0 .. 255); anything above gives scNone.
// Only Shift, Ctrl and Alt of shift count.
TShortCut ShortCut(std::uint16_t key, TShiftState shift);
void ShortCutToKey(TShortCut shortCut, std::uint16_t& key, TShiftState& shift);

// Empty for scNone and for a key that has no name.
std::string ShortCutToText(TShortCut shortCut);
// Modifier prefixes in any order, ignoring ASCII case, then a key name as
// ShortCutToText writes it; scNone for anything else.
TShortCut TextToShortCut(std::string_view text);

}  // namespace kestrune
