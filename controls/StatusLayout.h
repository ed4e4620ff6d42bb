#pragma once
// Where the panels of a status bar lie. Every panel has a view priority (0
// never shown, below 100 the lowest gives way first when the bar is too
// narrow, 100 never gives way) and a stretch priority (the highest takes the
// space left over first, up to its MaxWidth, and hands the rest on).
// A panel that gives way also gives up its place: the panels after it close
// up, so what is drawn and what a click finds agree.
#include <cstdint>
#include <span>
#include <vector>

#include "framework/core/Geometry.h"

namespace kestrune {

struct TTeStatusPanelSpec {
  std::int32_t Width = 50;
  std::int32_t MaxWidth = 10000;
  std::int32_t ViewPriority = 100;
  std::int32_t StretchPriority = 0;
};

struct TTeStatusPanelPlace {
  // The width after stretching; may exceed MaxWidth.
  std::int64_t CurrentWidth = 0;
  bool Visible = false;
  std::int32_t Left = 0;
  std::int32_t Right = 0;
};

// min(MaxWidth, current width), never negative.
std::int64_t EffectiveWidth(const TTeStatusPanelSpec& spec, const TTeStatusPanelPlace& place);

// The panels' places in area, in collection order. Widths are summed in 64
// bits, so no choice of widths wraps around.
std::vector<TTeStatusPanelPlace> LayoutStatusPanels(const TRect& area, std::span<const TTeStatusPanelSpec> panels);

// The index of the visible panel whose rectangle holds p (within area's
// height), or -1.
int StatusPanelAt(const TRect& area, std::span<const TTeStatusPanelPlace> places, TPoint p);

// The panel's rectangle: its edges with area's top and bottom.
TRect StatusPanelRect(const TRect& area, const TTeStatusPanelPlace& place);

// Where a panel's control goes: the panel rectangle, inside its frame when
// framed (1 on every side and a further 2 from the right). Never inverted.
TRect StatusPanelControlRect(const TRect& panel, bool framed);

// The grip square at the right end of area, as wide as area is high.
TRect StatusSizeGripRect(const TRect& area);

enum class TTeStatusGliphLayout { sglGlyphLeft, sglGlyphRight };
enum class TTeStatusTextAlign { kLeft, kRight, kCenter };

// What a panel's content geometry depends on. Sizes (control rectangle,
// image, text) are the measured ones.
struct TTeStatusContent {
  std::int32_t ControlWidth = 0;   // cw
  std::int32_t ControlHeight = 0;  // ch
  std::int32_t GlyphWidth = 0;     // gw, 0 without a shown image
  std::int32_t GlyphHeight = 0;    // gh
  std::int32_t TextWidth = 0;      // tw
  std::int32_t TextHeight = 0;     // th
  std::int32_t Margin = 2;
  std::int32_t Spacing = 4;
  bool ImageShown = false;
  TTeStatusGliphLayout Layout = TTeStatusGliphLayout::sglGlyphLeft;
  TTeStatusTextAlign Alignment = TTeStatusTextAlign::kLeft;
};

// The text's width as drawn: the measured width, at most the effective
// width less both margins (and less the image and its spacing when shown);
// never negative.
std::int32_t StatusTextWidth(std::int64_t measured, std::int64_t effectiveWidth, std::int32_t margin,
                             std::int32_t glyphWidth, std::int32_t spacing, bool imageShown);

// Relative to the panel's control rectangle's top-left corner.
TRect StatusGlyphRect(const TTeStatusContent& c);
TRect StatusTextRect(const TTeStatusContent& c);

}  // namespace kestrune
