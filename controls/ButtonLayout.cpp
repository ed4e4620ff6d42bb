/*
 * Computes where the parts of clickable controls lie, using sizes the caller has already measured.
 * All intermediate arithmetic runs in 64 bits, and every result passes through Ordered, so edges
 * saturate to 32 bits and no rectangle comes out inverted. For a push button, ButtonContentRect
 * places the whole content in the client. ButtonCaptionRect and ButtonGlyphRect then split that
 * content into a glyph strip and the rest, and ButtonThemedTextRect places the text inside the
 * caption part. Speed buttons get their area from SpeedButtonArea before SpeedButtonContent places
 * the glyph and caption in it; glyph strips are cut into cells by GlyphCellSize and GlyphCellAt.
 */
#include "controls/ButtonLayout.h"

#include <algorithm>

namespace kestrune {

namespace {

using I64 = std::int64_t;

// A rectangle from 64-bit edges: saturated, and never inverted (an edge
// pushed past its opposite stops there).
TRect Ordered(I64 left, I64 top, I64 right, I64 bottom) {
  // Left and top saturate first, and right and bottom are then raised to at least them. For
  // example, edges (10, 0, 4, 5) give (10, 0, 10, 5), an empty rectangle rather than a negative
  // width.
  const std::int32_t l = SaturateToInt32(left);
  const std::int32_t t = SaturateToInt32(top);
  return Rect(l, t, std::max(l, SaturateToInt32(right)), std::max(t, SaturateToInt32(bottom)));
}

TRect Moved(const TRect& r, I64 dx, I64 dy) {
  // Both edges of an axis shift by the same amount, so the size is kept unless saturation clips
  // one edge at the 32-bit limit.
  return Ordered(r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy);
}

// r's edges held inside box: a strip never reaches past the content.
TRect Within(const TRect& box, I64 left, I64 top, I64 right, I64 bottom) {
  // Each edge is clamped to box on its own, so an edge beyond the box lands on its border. For
  // example, box 0..100 with a strip from 120 to 80 clamps to 100 and 80, which Ordered turns into
  // 100..100.
  const auto clampX = [&](I64 x) { return std::clamp<I64>(x, box.Left, box.Right); };
  const auto clampY = [&](I64 y) { return std::clamp<I64>(y, box.Top, box.Bottom); };
  return Ordered(clampX(left), clampY(top), clampX(right), clampY(bottom));
}

// A picture needs both dimensions positive, so a 0 x 16 or negative size counts as no glyph.
bool HasPicture(TSize size) { return size.Cx > 0 && size.Cy > 0; }

bool IsVertical(TTeButtonLayout layout) {
  return layout == TTeButtonLayout::blGlyphTop || layout == TTeButtonLayout::blGlyphBottom;
}

// One axis of a speed button's glyph: the offset from the area's start.
I64 SpeedGlyphOffset(I64 areaLength, I64 glyphLength, I64 captionLength, bool hasCaption,
                     const TTeSpeedContentInput& in) {
  // An explicit margin wins outright, and without a caption the glyph is centred. With Spacing -1,
  // area 100, glyph 16 and caption 40 give (100-16-40)/3 = 14, three equal gaps. With spacing 4
  // the glyph, gap and caption are centred together: (100-16-4-40)/2 = 20.
  if (in.Margin != -1) return in.Margin;
  if (!hasCaption) return (areaLength - glyphLength) / 2;
  if (in.Spacing == -1) return (areaLength - glyphLength - captionLength) / 3;
  return (areaLength - glyphLength - I64{in.Spacing} - captionLength) / 2;
}

// One axis of a speed button's caption placed after (or before) the glyph.
I64 CaptionAfterGlyph(I64 glyphEnd, I64 areaEnd, I64 captionLength, std::int32_t spacing) {
  // With spacing -1 the caption is centred between the glyph's end and the area's end: glyph end
  // 30, area end 100 and caption 40 give 30 + (100-30-40)/2 = 45. Otherwise the caption starts
  // spacing pixels after the glyph.
  return spacing == -1 ? glyphEnd + (areaEnd - glyphEnd - captionLength) / 2 : glyphEnd + spacing;
}
I64 CaptionBeforeGlyph(I64 glyphStart, I64 areaStart, I64 captionLength, std::int32_t spacing) {
  // Mirror of CaptionAfterGlyph: the caption is centred between the area's start and the glyph, or
  // ends spacing pixels before the glyph.
  return spacing == -1 ? areaStart + (glyphStart - areaStart - captionLength) / 2
                       : glyphStart - spacing - captionLength;
}

}  // namespace

std::uint32_t GreyGlyphPixel(std::uint32_t rgb, bool disabledSingleCell) {
  // Adding 255 before dividing by 510 rounds half up. Pure red has sum 255, so grey is
  // (65025+255)/510 = 128, and the disabled form is 160 + 13005/510 = 185. The disabled greys
  // therefore run from 160 to 210.
  const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  // Lightness (max + min) / 2 of 255: the greys below round (max + min) x
  // scale / 510 to the nearest integer.
  const std::uint32_t sum = std::max({r, g, b}) + std::min({r, g, b});
  const std::uint32_t grey = disabledSingleCell ? 160 + (sum * 50 + 255) / 510 : (sum * 255 + 255) / 510;
  return grey << 16 | grey << 8 | grey;
}

// Any 64-bit value clamps into 1..4: zero or a negative value gives 1, and a huge value gives 4.
int ClampNumGlyphs(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, 1, 4)); }

// Only a whole number of square cells changes the count. 64 x 16 gives 4, and 80 x 16 gives five
// cells and so 1. A size of 50 x 16, or an empty size, keeps current clamped.
int NumGlyphsForGlyph(std::int32_t width, std::int32_t height, std::int64_t current) {
  if (width <= 0 || height <= 0 || width % height != 0) return ClampNumGlyphs(current);
  const int cells = width / height;
  return cells < 5 ? cells : 1;
}

TSize GlyphCellSize(TSize glyph, int numGlyphs) {
  if (!HasPicture(glyph)) return {};
  // The width is divided by the clamped count, so a stray count never divides by zero. A 64 x 16
  // strip with 4 cells gives 16 x 16 cells, and any leftover columns are dropped.
  return {glyph.Cx / ClampNumGlyphs(numGlyphs), glyph.Cy};
}

TRect GlyphCellAt(TSize cell, int index) {
  // The index is multiplied in 64 bits, so a wide cell times a large index cannot overflow before
  // Ordered saturates it.
  const I64 left = I64{cell.Cx} * index;
  return Ordered(left, 0, left + cell.Cx, cell.Cy);
}

TRect ButtonGlyphCell(TSize cell, int numGlyphs, bool enabled, bool pressed) {
  // Disabled is tested first, so a disabled, pressed button shows cell 1. A pressed button uses
  // cell 2 only with at least three cells; otherwise it shows cell 0.
  int index = 0;
  if (numGlyphs > 1 && !enabled) index = 1;
  else if (numGlyphs > 2 && pressed) index = 2;
  return GlyphCellAt(cell, index);
}

TRect CenteredIn(const TRect& box, TSize picture) {
  // Halving the spare space puts an odd leftover pixel after the picture: box width 20 and picture
  // 15 give an offset of 2. A picture larger than the box overflows both sides.
  const I64 left = box.Left + (box.Width64() - picture.Cx) / 2;
  const I64 top = box.Top + (box.Height64() - picture.Cy) / 2;
  return Ordered(left, top, left + picture.Cx, top + picture.Cy);
}

// The content starts at the origin with the text extent, or, when word-wrapping, with the client
// less spacing, glyph cell and a 10-pixel allowance. It then grows by the glyph plus spacing along
// the layout's axis. Left and right justification keep a 4-pixel inset from that edge, taCenter
// centres its size in the client, and a pressed button then moves down and right by one pixel in
// every alignment.
TRect ButtonContentRect(const TTeButtonContentInput& in) {
  const TSize cell = in.GlyphCell;
  const bool glyph = HasPicture(cell);
  I64 left = 0, top = 0, right = 0, bottom = 0;
  if (in.WordWrap) {
    right = I64{in.Client.Cx} - in.Spacing - cell.Cx - 10;
    bottom = I64{in.Client.Cy} - in.Spacing - cell.Cy - 10;
  } else {
    right = in.Text.Cx;
    bottom = in.Text.Cy;
  }
  if (in.EmptyCaption) left += 2;
  if (!in.CaptionHasAmpersand) right += in.AmpersandWidth;
  if (glyph) {
    if (IsVertical(in.Layout)) bottom += I64{cell.Cy} + in.Spacing;
    else right += I64{cell.Cx} + in.Spacing;
    // The content is kept at least one glyph cell in each direction, even when the word-wrap space
    // comes out negative.
    right = std::max<I64>(right, cell.Cx);
    bottom = std::max<I64>(bottom, cell.Cy);
  }
  TRect content = Ordered(left, top, right, bottom);
  const I64 w = in.Client.Cx, h = in.Client.Cy;
  switch (in.Alignment) {
    // Top is still 0 here, so Bottom is the height: a client 30 high and content 20 high give a
    // downward shift of 5.
    case TAlignment::taLeftJustify: content = Moved(content, 4, (h - content.Bottom) / 2); break;
    case TAlignment::taRightJustify:
      content = Moved(content, w - content.Right - 4, (h - content.Bottom) / 2);
      break;
    case TAlignment::taCenter: content = CenteredIn(Rect(0, 0, in.Client.Cx, in.Client.Cy),
                                                    {content.Width(), content.Height()});
      break;
  }
  return in.Pressed ? Moved(content, 1, 1) : content;
}

TRect ButtonCaptionRect(const TRect& content, const TTeButtonContentInput& in) {
  if (!HasPicture(in.GlyphCell)) return content;
  // The caption and glyph splits cut the same extent, glyph cell plus spacing, from the layout's
  // side, so the two strips meet exactly. Within keeps each strip inside the content even with a
  // negative spacing or a cell wider than the content.
  const I64 across = I64{in.GlyphCell.Cx} + in.Spacing, down = I64{in.GlyphCell.Cy} + in.Spacing;
  const I64 l = content.Left, t = content.Top, r = content.Right, b = content.Bottom;
  switch (in.Layout) {
    case TTeButtonLayout::blGlyphLeft: return Within(content, l + across, t, r, b);
    case TTeButtonLayout::blGlyphRight: return Within(content, l, t, r - across, b);
    case TTeButtonLayout::blGlyphTop: return Within(content, l, t + down, r, b);
    case TTeButtonLayout::blGlyphBottom: return Within(content, l, t, r, b - down);
  }
  // A layout value outside the four named ones keeps the whole content.
  return content;
}

TRect ButtonGlyphRect(const TRect& content, const TTeButtonContentInput& in) {
  if (!HasPicture(in.GlyphCell)) return content;
  const I64 across = I64{in.GlyphCell.Cx} + in.Spacing, down = I64{in.GlyphCell.Cy} + in.Spacing;
  const I64 l = content.Left, t = content.Top, r = content.Right, b = content.Bottom;
  switch (in.Layout) {
    case TTeButtonLayout::blGlyphLeft: return Within(content, l, t, l + across, b);
    case TTeButtonLayout::blGlyphRight: return Within(content, r - across, t, r, b);
    case TTeButtonLayout::blGlyphTop: return Within(content, l, t, r, t + down);
    case TTeButtonLayout::blGlyphBottom: return Within(content, l, b - down, r, b);
  }
  return content;
}

TRect ButtonThemedTextRect(const TRect& caption, TSize text, TAlignment alignment) {
  // When justified left or right, the text is pushed the whole spare width, so it ends flush with
  // the caption's right edge; only taCenter halves the spare width. Caption 100 wide with text 60
  // gives left + 40, or left + 20 when centred.
  const I64 spare = caption.Width64() - text.Cx;
  const I64 left = caption.Left + (alignment == TAlignment::taCenter ? spare / 2 : spare);
  const I64 top = caption.Top + (caption.Height64() - text.Cy) / 2;
  return Ordered(left, top, left + text.Cx, top + text.Cy);
}

// The glyph is centred on the cross axis and offset along the layout's main axis by
// SpeedGlyphOffset, measured from the far edge for right and bottom layouts. The caption is
// centred in the area, or, when there is a glyph, placed after or before it on the main axis. A
// caption counts when either extent is nonzero.
TTeSpeedContent SpeedButtonContent(const TTeSpeedContentInput& in) {
  const TRect& a = in.Area;
  const bool glyph = HasPicture(in.Glyph);
  const bool caption = in.Caption.Cx != 0 || in.Caption.Cy != 0;
  const I64 gw = glyph ? in.Glyph.Cx : 0, gh = glyph ? in.Glyph.Cy : 0;
  const I64 cw = in.Caption.Cx, ch = in.Caption.Cy;
  const bool vertical = IsVertical(in.Layout);

  I64 gx = a.Left, gy = a.Top;
  if (vertical) {
    gx = a.Left + (a.Width64() - gw) / 2;
    if (glyph) {
      const I64 offset = SpeedGlyphOffset(a.Height64(), gh, ch, caption, in);
      // The bottom layout measures up from the bottom edge with one extra pixel: bottom 100,
      // offset 10 and glyph 16 give a top of 73.
      gy = in.Layout == TTeButtonLayout::blGlyphBottom ? a.Bottom - offset - gh - 1 : a.Top + offset;
    }
  } else {
    gy = a.Top + (a.Height64() - gh) / 2;
    if (glyph) {
      const I64 offset = SpeedGlyphOffset(a.Width64(), gw, cw, caption, in);
      gx = in.Layout == TTeButtonLayout::blGlyphRight ? a.Right - offset - gw - 1 : a.Left + offset;
    }
  }
  TTeSpeedContent out;
  out.Glyph = Ordered(gx, gy, gx + gw, gy + gh);

  I64 cx = a.Left + (a.Width64() - cw) / 2, cy = a.Top + (a.Height64() - ch) / 2;
  if (glyph) {
    switch (in.Layout) {
      case TTeButtonLayout::blGlyphLeft: cx = CaptionAfterGlyph(gx + gw, a.Right, cw, in.Spacing); break;
      case TTeButtonLayout::blGlyphRight: cx = CaptionBeforeGlyph(gx, a.Left, cw, in.Spacing); break;
      case TTeButtonLayout::blGlyphTop: cy = CaptionAfterGlyph(gy + gh, a.Bottom, ch, in.Spacing); break;
      case TTeButtonLayout::blGlyphBottom: cy = CaptionBeforeGlyph(gy, a.Top, ch, in.Spacing); break;
    }
  }
  out.Caption = Ordered(cx, cy, cx + cw, cy + ch);
  return out;
}

TRect SpeedButtonArea(TSize client, bool showChevron, std::int32_t chevronWidth) {
  // A chevron wider than the client leaves a zero-width area at 0 rather than a negative width.
  const I64 right = showChevron ? I64{client.Cx} - chevronWidth : client.Cx;
  return Ordered(0, 0, std::max<I64>(right, 0), std::max(client.Cy, 0));
}

TRect SpeedChevronArea(TSize client, bool showChevron, std::int32_t chevronWidth) {
  // Without a chevron, the strip has zero width at the client's right edge.
  if (!showChevron) return Ordered(client.Cx, 0, client.Cx, std::max(client.Cy, 0));
  const TRect area = SpeedButtonArea(client, true, chevronWidth);
  // The strip starts where the button area ends, so the two tile the client: width 100 with
  // chevron 14 gives 0..86 and 86..100.
  return Ordered(area.Right, 0, std::max(client.Cx, area.Right), area.Bottom);
}

TRect CheckMarkRect(TSize client, TSize mark, TTeLeftRight alignment) {
  // A right-justified mark sits flush with the client's right edge. Vertical centring puts an odd
  // spare pixel below the mark.
  const I64 left = alignment == TTeLeftRight::kalLeftJustify ? 0 : I64{client.Cx} - mark.Cx;
  const I64 top = (I64{client.Cy} - mark.Cy) / 2;
  return Ordered(left, top, left + mark.Cx, top + mark.Cy);
}

TRect CheckMeasureBox(TSize client, std::int32_t markWidth, std::int32_t textHeight) {
  // The measuring width leaves out the mark and 10 pixels, and a narrow client yields a zero-width
  // box through Ordered.
  return Ordered(0, 0, I64{client.Cx} - markWidth - 10, textHeight);
}

std::int32_t CheckAutoWidth(std::int32_t markWidth, const TRect& measured, std::int32_t spacing) {
  // The width is mark + text width + spacing + 2: mark 13, text spanning 0..50 and spacing 4 give
  // 69. A negative spacing may pull it down to 0 but no lower.
  return static_cast<std::int32_t>(
      std::clamp<I64>(I64{markWidth} + measured.Right + spacing + 2 - measured.Left, 0, kMaxAutoWidth));
}

TRect CheckCaptionRect(TSize client, TSize text, std::int32_t markWidth, std::int32_t spacing,
                       TTeLeftRight alignment) {
  // A left-justified mark, 13 wide with spacing 4, puts the caption at x = 17.
  const I64 left = alignment == TTeLeftRight::kalLeftJustify ? I64{markWidth} + spacing : 2;
  const I64 top = (I64{client.Cy} - text.Cy) / 2;
  return Ordered(left, top, left + text.Cx, top + text.Cy);
}

}  // namespace kestrune
