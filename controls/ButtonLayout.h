#pragma once
// Where the parts of the clickable controls lie: the cells of a glyph strip,
// a push button's content, caption and glyph rectangles, a speed button's
// glyph and caption, a check mark and its caption. Text extents come in
// measured by the caller, so the rules hold without a device context. All
// arithmetic runs in 64 bits and saturates: sizes and spacings come from
// descriptions and may be anything.
#include <cstdint>

#include "controls/ButtonTypes.h"
#include "framework/core/Alignment.h"
#include "framework/core/Geometry.h"

namespace kestrune {

// NumGlyphs held to 1..4 however it is set.
int ClampNumGlyphs(std::int64_t value);
// The cell count a new glyph of width x height implies: width div height
// when the width is a positive multiple of a positive height (1 from five
// cells on); otherwise current, held to 1..4.
int NumGlyphsForGlyph(std::int32_t width, std::int32_t height, std::int64_t current);
// The size of one cell of the strip (0 x 0 for no glyph).
TSize GlyphCellSize(TSize glyph, int numGlyphs);
// The cell a push button shows: (0, 0, cw, ch), one cell right when
// disabled with more than one cell, two when pressed with more than two.
TRect ButtonGlyphCell(TSize cell, int numGlyphs, bool enabled, bool pressed);
// Cell index placed in the strip.
TRect GlyphCellAt(TSize cell, int index);
// The picture of size picture centred in box.
TRect CenteredIn(const TRect& box, TSize picture);

// The grey a glyph pixel (0x00RRGGBB) takes: with blackAndWhite its HSL
// lightness x 255, for a disabled single-cell glyph 160 + lightness x 50
// (both rounded); as grey 0x00GGGGGG.
std::uint32_t GreyGlyphPixel(std::uint32_t rgb, bool disabledSingleCell);

// What a push button's content rectangle depends on.
struct TTeButtonContentInput {
  TSize Client;           // the recorded width and height
  TSize Text;             // the caption's extent in the state's font
  std::int32_t AmpersandWidth = 0;  // width of "&" in that font
  bool EmptyCaption = true;
  bool CaptionHasAmpersand = false;
  bool WordWrap = false;
  std::int32_t Spacing = 4;
  TSize GlyphCell;        // 0 x 0 without a glyph
  TTeButtonLayout Layout = TTeButtonLayout::blGlyphLeft;
  TAlignment Alignment = TAlignment::taCenter;
  bool Pressed = false;
};
TRect ButtonContentRect(const TTeButtonContentInput& in);
// The content less the glyph strip (the content itself without a glyph);
// both strips stay inside the content whatever the spacing.
TRect ButtonCaptionRect(const TRect& content, const TTeButtonContentInput& in);
// The glyph strip of the content (the content itself without a glyph).
TRect ButtonGlyphRect(const TRect& content, const TTeButtonContentInput& in);
// Where a themed button's measured caption goes inside the caption
// rectangle: vertically centred, horizontally at caption width - text width
// when justified left or right, centred for taCenter.
TRect ButtonThemedTextRect(const TRect& caption, TSize text, TAlignment alignment);

// A speed button's glyph and caption inside its button area.
struct TTeSpeedContentInput {
  TRect Area;                 // the client rectangle less the chevron
  TSize Glyph;                // the glyph cell; 0 x 0 when hidden or none
  TSize Caption;              // text width and the height of "Pq"; 0 x 0 when hidden or empty
  TTeButtonLayout Layout = TTeButtonLayout::blGlyphLeft;
  std::int32_t Margin = -1;   // -1: automatic
  std::int32_t Spacing = 4;   // -1: spread evenly
};
struct TTeSpeedContent {
  TRect Glyph;
  TRect Caption;
  bool operator==(const TTeSpeedContent&) const = default;
};
TTeSpeedContent SpeedButtonContent(const TTeSpeedContentInput& in);
// The button area (client less a chevron strip of chevronWidth at the
// right) and the chevron strip itself.
TRect SpeedButtonArea(TSize client, bool showChevron, std::int32_t chevronWidth = 14);
TRect SpeedChevronArea(TSize client, bool showChevron, std::int32_t chevronWidth = 14);

// A check box's mark: at the left or right edge, vertically centred.
TRect CheckMarkRect(TSize client, TSize mark, TTeLeftRight alignment);
// The box the caption is measured in for size adjustment.
TRect CheckMeasureBox(TSize client, std::int32_t markWidth, std::int32_t textHeight);
// The width size adjustment gives for a caption measured as measured, held
// to 0..kMaxAutoWidth: a spacing from a description may be anything, and a
// window that wide cannot be painted.
inline constexpr std::int32_t kMaxAutoWidth = 32767;
std::int32_t CheckAutoWidth(std::int32_t markWidth, const TRect& measured, std::int32_t spacing);
// The measured caption placed after the mark (x = mark width + spacing) or
// before it (x = 2), vertically centred.
TRect CheckCaptionRect(TSize client, TSize text, std::int32_t markWidth, std::int32_t spacing,
                       TTeLeftRight alignment);

}  // namespace kestrune
