/*
 * Paints skin pictures cut into nine parts by margins. It picks a state's bitmap, falling back to
 * the normal one, finds where a single picture sits in its bounds for a tile style, and draws each
 * part with the TSeCanvas routine that matches its style. PaintNineParts draws the centre, then
 * the four edges, then the corners unscaled, so the corners lie over the edges. Coordinates are
 * worked in 64 bits and saturated.
 */
#include "themes/skin/SkinNinePart.h"

namespace kestrune {
namespace {

TRect Saturated(std::int64_t Left, std::int64_t Top, std::int64_t Right, std::int64_t Bottom) {
  return {SaturateToInt32(Left), SaturateToInt32(Top), SaturateToInt32(Right), SaturateToInt32(Bottom)};
}

// The three tiled styles; any other style except tsCenter is stretched.
bool IsTiled(TscTileStyle Style) {
  return Style == TscTileStyle::tsTile || Style == TscTileStyle::tsVertCenterTile ||
         Style == TscTileStyle::tsHorzCenterTile;
}

}  // namespace

const TteBitmapLink& ButtonStateBitmap(TSeState State, const TteBitmapLink& Normal, const TteBitmapLink& Hot,
                                       const TteBitmapLink& Focused, const TteBitmapLink& Pressed,
                                       const TteBitmapLink& Disabled) {
  // Each of these four states asks FirstValid for its own link or Normal; any other state gets
  // Normal.
  switch (State) {
    case kSeStateFocused: return FirstValid(Focused, Normal);
    case kSeStateHot: return FirstValid(Hot, Normal);
    case kSeStateDisabled: return FirstValid(Disabled, Normal);
    case kSeStatePressed: return FirstValid(Pressed, Normal);
    default: return Normal;
  }
}

// Unmasked parts are always copied; masked ones take the bitmap's own mode from DrawModeOf.
TDrawMode MaskedMode(const TteBitmap& Bitmap, bool Masked) { return Masked ? DrawModeOf(Bitmap) : TDrawMode::Copy; }

// The centring styles give a rect the size of the picture along the centred axis. Example: Bounds
// from 0 to 100 and a source 30 wide: left 35, right 65; a wider source starts before Bounds.Left.
// Every other style returns Bounds.
TRect FigureRect(const TRect& Bounds, const TRect& Source, TscTileStyle Style) {
  const std::int64_t sw = Source.Width64();
  const std::int64_t sh = Source.Height64();
  const std::int64_t bw = Bounds.Width64();
  const std::int64_t bh = Bounds.Height64();
  switch (Style) {
    case TscTileStyle::tsCenter: {
      const std::int64_t left = Bounds.Left + (bw - sw) / 2;
      const std::int64_t top = Bounds.Top + (bh - sh) / 2;
      return Saturated(left, top, left + sw, top + sh);
    }
    case TscTileStyle::tsVertCenterStretch:
    case TscTileStyle::tsVertCenterTile: {
      const std::int64_t left = Bounds.Left + (bw - sw) / 2;
      return Saturated(left, Bounds.Top, left + sw, Bounds.Bottom);
    }
    case TscTileStyle::tsHorzCenterStretch:
    case TscTileStyle::tsHorzCenterTile: {
      const std::int64_t top = Bounds.Top + (bh - sh) / 2;
      return Saturated(Bounds.Left, top, Bounds.Right, top + sh);
    }
    default:
      return Bounds;
  }
}

void PaintPart(TSeCanvas& Canvas, const TRect& Dst, const TteBitmap& Bitmap, const TRect& Source,
               TscTileStyle Style, TDrawMode Mode) {
  // An empty destination or source draws nothing.
  if (Dst.IsEmpty() || Source.IsEmpty()) return;
  if (Style == TscTileStyle::tsCenter) {
    Canvas.Centered(Dst, Bitmap, Source, Mode);
  } else if (IsTiled(Style)) {
    Canvas.Tile(Dst, Bitmap, Source, Mode);
  } else {
    Canvas.Stretch(Dst, Bitmap, Source, Mode);
  }
}

void PaintNineParts(TSeCanvas& Canvas, const TRect& Figure, const TteBitmapLink& Link, const TRect& Margins,
                    const TSeNinePartLook& Look) {
  const TteBitmap* bitmap = Link.Bitmap();
  // A link with no bitmap draws nothing.
  if (bitmap == nullptr) return;
  const TRect& b = Link.Rect();
  const TRect& f = Figure;
  const std::int64_t ml = Margins.Left;
  const std::int64_t mt = Margins.Top;
  const std::int64_t mr = Margins.Right;
  const std::int64_t mb = Margins.Bottom;
  // Source and figure columns and rows: outer edges and the margin lines.
  const std::int64_t sx[4] = {b.Left, b.Left + ml, b.Right - mr, b.Right};
  const std::int64_t sy[4] = {b.Top, b.Top + mt, b.Bottom - mb, b.Bottom};
  const std::int64_t fx[4] = {f.Left, f.Left + ml, f.Right - mr, f.Right};
  const std::int64_t fy[4] = {f.Top, f.Top + mt, f.Bottom - mb, f.Bottom};
  auto part = [&](int column, int row, TscTileStyle style, TDrawMode mode) {
    const TRect source = Saturated(sx[column], sy[row], sx[column + 1], sy[row + 1]);
    const TRect dest = Saturated(fx[column], fy[row], fx[column + 1], fy[row + 1]);
    PaintPart(Canvas, dest, *bitmap, source, style, mode);
  };
  auto corner = [&](int column, int row, TDrawMode mode) {
    const TRect source = Saturated(sx[column], sy[row], sx[column + 1], sy[row + 1]);
    // Unscaled at the figure's corner: the right and bottom ones end there.
    const std::int64_t x = column == 0 ? fx[0] : fx[3] - source.Width64();
    const std::int64_t y = row == 0 ? fy[0] : fy[3] - source.Height64();
    if (!source.IsEmpty()) Canvas.Unscaled(x, y, *bitmap, source, mode);
  };
  // The centre goes first so the edges and corners drawn after it lie on top.
  part(1, 1, Look.Center, Look.CenterMode);
  part(1, 0, Look.Border, Look.BorderMode);
  part(1, 2, Look.Border, Look.BorderMode);
  part(0, 1, Look.Border, Look.BorderMode);
  part(2, 1, Look.Border, Look.BorderMode);
  // Only the top-left corner uses TopLeftMode; the other three use CornerMode.
  corner(0, 0, Look.TopLeftMode);
  corner(2, 0, Look.CornerMode);
  corner(0, 2, Look.CornerMode);
  corner(2, 2, Look.CornerMode);
}

}  // namespace kestrune
