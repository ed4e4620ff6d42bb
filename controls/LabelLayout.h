#pragma once
// The arithmetic of the themed label: what text it measures, which flags its
// text drawing takes, where the glyph square and the text go, the state of
// the glyph, which theme font it writes in, and the bounds AutoSize gives.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Alignment.h"
#include "framework/core/Geometry.h"
#include "framework/core/Set.h"

namespace kestrune {

enum class TTextLayout { tlTop, tlCenter, tlBottom };
const TEnumInfo& EnumTypeInfo(TTextLayout);

// What the label's one text-drawing step asks of the platform.
enum class TLabelTextFlag : std::uint8_t {
  kltfRight,
  kltfCenter,
  kltfVCenter,
  kltfBottom,
  kltfWordBreak,
  kltfNoPrefix,
  kltfExpandTabs,
};
using TLabelTextFlags = TSet<TLabelTextFlag>;

TLabelTextFlags LabelTextFlags(TAlignment alignment, TTextLayout layout, bool wordWrap, bool showAccelChar);

// The caption as drawn; measuring gives an empty caption, or a lone "&"
// that would vanish as a prefix, one space so that the label keeps a line.
std::u16string LabelText(std::u16string_view caption, bool showAccelChar, bool measuring);

struct TLabelRects {
  // Empty when no glyph is shown.
  TRect Glyph;
  TRect Text;
};

// The glyph square is the client's left square (as wide as the client is
// high) less one pixel on each side; the text starts the client's height
// plus glyphSpace to the right.
TLabelRects LabelRects(const TRect& client, bool showGlyph, std::int32_t glyphSpace);

struct TLabelPointer {
  bool ActiveGlyph = false;
  bool HotTrack = false;
  bool GlyphPressed = false;
  bool Pressed = false;
  bool Hot = false;
  bool OverGlyph = false;
};

// 2 pressed, 1 hot, 0 normal.
std::uint8_t LabelGlyphState(const TLabelPointer& pointer);

// The index among the theme's fonts: static text normal, hot or disabled.
int LabelThemeFont(bool measuring, bool hotTrack, bool hot, bool enabled);

// The bounds after AutoSize: measured is the text measured from the client's
// corner (its right and bottom become width and height). A right-justified
// label keeps its right edge.
TRect LabelAutoSizeBounds(const TRect& bounds, const TRect& measured, TAlignment alignment);

}  // namespace kestrune
