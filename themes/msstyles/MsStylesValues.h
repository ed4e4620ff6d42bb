#pragma once
// The value grammar of visual-style text: tokens and the typed values the
// theme objects hold. Every parser trims its value first and compares words
// after lower-casing them (ASCII). Values of any length parse.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"

namespace kestrune {

enum class TmsuxBgType { btUnset, btBorderFill, btImageFile, btNone };
enum class TmsuxSizingType {
  stTile,
  stStretch,
  stTileVertical,
  stTileHorizontal,
  stTrueSize,
  stBorderTileClientStretch,
  stBorderStretchClientTile
};
enum class TmsuxImageLayout { ilHorizontal, ilVertical };
enum class TmsuxImageSelectType { isNone, isDpi, isSize };
enum class TmsuxGlyphType { gtNone, gtImageGlyph };
enum class TmsuxContentAlignment { caLeft, caCenter, caRight };
enum class TmsuxTextShadowType { tsNone, tsSingle, tsContinuous };

// Widths in the order the text gives them: left, right, top, bottom.
struct TmsuxMargins {
  std::int32_t Left = 0;
  std::int32_t Right = 0;
  std::int32_t Top = 0;
  std::int32_t Bottom = 0;
  bool operator==(const TmsuxMargins&) const = default;
};

struct TmsuxFontSpec {
  std::string Name;
  std::int32_t Size = 0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  bool operator==(const TmsuxFontSpec&) const = default;
};

// Splits the first token off Rest: the characters up to the first blank,
// "(", ")", ",", ":", ";" or "=", which is dropped; token and remainder are
// trimmed. Two separators in a row give an empty token.
std::string_view NextValueToken(std::string_view& Rest);

bool ParseMsBool(std::string_view Value);
// Throw EConvertError for text that is no number.
std::int32_t ParseMsInteger(std::string_view Value);
// "R G B" as the platform colour R + 256 G + 65536 B, each component clamped
// to 0..255; an absent token counts as 0.
TColor ParseMsColor(std::string_view Value);
TPoint ParseMsPoint(std::string_view Value);
// All four zero when a token is missing or no number.
TmsuxMargins ParseMsMargins(std::string_view Value);
TmsuxBgType ParseMsBgType(std::string_view Value);
TmsuxSizingType ParseMsSizingType(std::string_view Value);
TmsuxImageLayout ParseMsImageLayout(std::string_view Value);
TmsuxImageSelectType ParseMsImageSelectType(std::string_view Value);
TmsuxGlyphType ParseMsGlyphType(std::string_view Value);
TmsuxContentAlignment ParseMsContentAlignment(std::string_view Value);
TmsuxTextShadowType ParseMsTextShadowType(std::string_view Value);
// "name, size[, bold[, italic[, underline[, strikeout]]]]": a non-empty style
// field switches its style on whatever its word. The size throws
// EConvertError when it is no number.
TmsuxFontSpec ParseMsFont(std::string_view Value);
// A relative image path as the name of the bitmap holding it:
// Default\Button.bmp becomes Default_Button_bmp.
std::string ImageFileToBitmapName(std::string_view Value);

}  // namespace kestrune
