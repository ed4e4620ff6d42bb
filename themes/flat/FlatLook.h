#pragma once
// The palettes and fonts of the two code-drawn flat looks. Both derive their
// colours from the platform's button face and highlight, kept as system
// colours so that they follow the platform until a shift resolves them.
#include <cstdint>
#include <optional>

#include "engine/ThemeColors.h"
#include "engine/ThemeFonts.h"

namespace kestrune {

enum class TFlatLook { Flat, OfficeXP };

// The look's colour for a palette index; none for the entries it leaves alone.
std::optional<TColor> FlatPaletteColor(TFlatLook Look, int Index);

// The look's palette over Colors (entries it leaves alone keep their value).
// Only the Office XP look shifts its palette: hue first, then brightness.
void UpdateFlatColors(TteThemeColors& Colors, TFlatLook Look, std::int32_t DeltaHue,
                      std::int32_t DeltaBrightness);

// The look's fonts over Fonts (indices it leaves alone keep theirs), then the
// hue and brightness shifts on every font colour.
void UpdateFlatFonts(TteThemeFonts& Fonts, TFlatLook Look, std::int32_t DeltaHue, std::int32_t DeltaBrightness);

}  // namespace kestrune
