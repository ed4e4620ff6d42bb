#pragma once
// The parts of a font that need no platform: pitch, styles and character
// set. The Win32 font (framework/win/Canvas.h) and the themes' portable font
// records share them.
#include <cstdint>

#include "framework/core/Properties.h"
#include "framework/core/Set.h"

namespace kestrune {

// Character set of a font: a byte as the platform defines them (ANSI_CHARSET 0,
// DEFAULT_CHARSET 1, SYMBOL_CHARSET 2 ...); stored in descriptions by name.
using TFontCharset = std::uint8_t;
inline constexpr TFontCharset kDefaultCharset = 1;

enum class TFontPitch { fpDefault, fpVariable, fpFixed };
const TEnumInfo& EnumTypeInfo(TFontPitch);
enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
const TEnumInfo& EnumTypeInfo(TFontStyle);
using TFontStyles = TSet<TFontStyle>;

}  // namespace kestrune
