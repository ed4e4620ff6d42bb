/*
 * Stateless functions that turn a label's settings and geometry into drawing decisions: text
 * flags, measured text, glyph and text rectangles, glyph state, theme font index and AutoSize
 * bounds. Coordinate sums run in 64 bits and are saturated back to 32 so that large rectangles do
 * not wrap around.
 */
#include "controls/LabelLayout.h"

#include "framework/core/Properties.h"

namespace kestrune {

const TEnumInfo& EnumTypeInfo(TTextLayout) {
  static const TEnumInfo info("TTextLayout", {"tlTop", "tlCenter", "tlBottom"});
  return info;
}

TLabelTextFlags LabelTextFlags(TAlignment alignment, TTextLayout layout, bool wordWrap, bool showAccelChar) {
  // Tab expansion is always on; left alignment and top layout add no flag of their own.
  TLabelTextFlags flags{TLabelTextFlag::kltfExpandTabs};
  if (alignment == TAlignment::taRightJustify) flags += TLabelTextFlag::kltfRight;
  if (alignment == TAlignment::taCenter) flags += TLabelTextFlag::kltfCenter;
  if (layout == TTextLayout::tlCenter) flags += TLabelTextFlag::kltfVCenter;
  if (layout == TTextLayout::tlBottom) flags += TLabelTextFlag::kltfBottom;
  if (wordWrap) flags += TLabelTextFlag::kltfWordBreak;
  if (!showAccelChar) flags += TLabelTextFlag::kltfNoPrefix;
  return flags;
}

std::u16string LabelText(std::u16string_view caption, bool showAccelChar, bool measuring) {
  std::u16string text(caption);
  // The padding applies only when measuring. A lone "&" with accelerators off is drawn literally,
  // so it needs no padding.
  if (measuring && (text.empty() || (showAccelChar && text == u"&"))) text += u' ';
  return text;
}

TLabelRects LabelRects(const TRect& client, bool showGlyph, std::int32_t glyphSpace) {
  // Without a glyph the text takes the whole client and the glyph rectangle is empty.
  if (!showGlyph) return {TRect{}, client};
  const std::int64_t side = client.Height();
  TRect glyph = Rect(client.Left + 1, client.Top + 1, SaturateToInt32(client.Left + side - 1),
                     client.Bottom - 1);
  // For example, client Left 10, height 20 and glyphSpace 4 give a glyph from x 11 to 29 and text
  // starting at 34.
  const std::int64_t textLeft = std::int64_t{client.Left} + side + glyphSpace;
  // Capping at Right gives a narrow client an empty text rectangle rather than an inverted one.
  const std::int32_t left = textLeft > client.Right ? client.Right : SaturateToInt32(textLeft);
  return {glyph, Rect(left, client.Top, client.Right, client.Bottom)};
}

std::uint8_t LabelGlyphState(const TLabelPointer& p) {
  // Pressed wins: on the glyph when it is active, or anywhere on the label when it hot-tracks.
  if ((p.ActiveGlyph && p.GlyphPressed) || (p.HotTrack && p.Pressed)) return 2;
  // An inactive glyph looks hot whenever the label is hot; an active one only with the pointer
  // over it.
  if (p.Hot && (!p.ActiveGlyph || p.OverGlyph)) return 1;
  return 0;
}

int LabelThemeFont(bool measuring, bool hotTrack, bool hot, bool enabled) {
  constexpr int kNormal = 4, kHot = 5, kDisabled = 7;
  if (!enabled) return kDisabled;
  // Measuring ignores hot so the size found does not depend on the pointer.
  if (!measuring && hotTrack && hot) return kHot;
  return kNormal;
}

TRect LabelAutoSizeBounds(const TRect& bounds, const TRect& measured, TAlignment alignment) {
  std::int64_t left = bounds.Left;
  // For example, bounds from 100 to 200 and a measured width of 60 give left 140, so the right
  // edge stays at 200.
  if (alignment == TAlignment::taRightJustify) left += std::int64_t{bounds.Width()} - measured.Right;
  const std::int32_t l = SaturateToInt32(left);
  return Rect(l, bounds.Top, SaturateToInt32(std::int64_t{l} + measured.Right),
              SaturateToInt32(std::int64_t{bounds.Top} + measured.Bottom));
}

}  // namespace kestrune
