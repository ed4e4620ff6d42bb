/*
 * Paints a form's drop shadow and translucency into bitmaps that are mixed with a capture of the
 * screen behind the window. FadingFill grades a strip in translucent rings, and DrawShadow uses it
 * for the right, bottom and corner strips. BlendFrame and BlendClient give frame strips and the
 * client one alpha over the capture through BlendPart. KeyShowPicture keys out pixels outside the
 * window shape near the edges. PlanCaptureUpdate splits a new capture rectangle into the part
 * shared with the old one and the bands still to be read from the screen.
 */
#include "forms/ShadowBlend.h"

#include <algorithm>

#include "bitmap/RectUtils.h"

namespace kestrune {

namespace {

// Keeps the shadow colour's low 24 bits and puts alpha in the top byte.
constexpr TteColor ShadowAlpha(std::uint8_t alpha) { return (kShadowColor & 0x00FFFFFFu) | (TteColor{alpha} << 24); }

// Writes pixels whatever the bitmap's blend mark says.
void Overwrite(TteBitmap& bitmap, const TRect& rect, TteColor color) {
  // With blending off, the fill replaces pixels instead of mixing with them; the bitmap's own
  // setting is restored afterwards.
  const bool blend = bitmap.AlphaBlend();
  bitmap.SetAlphaBlend(false);
  bitmap.FillRect(rect, color);
  bitmap.SetAlphaBlend(blend);
}

TPoint CornerPixel(const TRect& r, TFadeCorner corner) {
  switch (corner) {
    // Right and Bottom are exclusive, so the corner pixel lies one inside them.
    case TFadeCorner::kfcTopRight: return {r.Right - 1, r.Top};
    case TFadeCorner::kfcBottomLeft: return {r.Left, r.Bottom - 1};
    case TFadeCorner::kfcBottomRight: break;
  }
  return {r.Right - 1, r.Bottom - 1};
}

void MoveCornerSidesIn(TRect& r, TFadeCorner corner) {
  if (corner == TFadeCorner::kfcBottomLeft) {
    // Moves in the two sides that meet at the corner, leaving the other two in place.
    ++r.Left;
  } else {
    --r.Right;
  }
  if (corner == TFadeCorner::kfcTopRight) {
    ++r.Top;
  } else {
    --r.Bottom;
  }
}

TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
  // Any empty result becomes the canonical empty rectangle.
  return r.IsEmpty() ? TRect{} : r;
}

void BlendPart(TteBitmap& target, const TteBitmap& capture, const TRect& rect, TPoint captureOffset,
               std::uint8_t value) {
  if (rect.IsEmpty()) return;
  // Source pixel (x, y) of the capture is rect's pixel shifted by captureOffset, computed in 64
  // bits and saturated.
  const TRect source{SaturateToInt32(std::int64_t{rect.Left} + captureOffset.X),
                     SaturateToInt32(std::int64_t{rect.Top} + captureOffset.Y),
                     SaturateToInt32(std::int64_t{rect.Right} + captureOffset.X),
                     SaturateToInt32(std::int64_t{rect.Bottom} + captureOffset.Y)};
  if (RectInRect(rect, {0, 0, target.Width(), target.Height()}) &&
      RectInRect(source, {0, 0, capture.Width(), capture.Height()})) {
    // The capture lies under all of rect: alpha and blend in one pass.
    target.DrawUnder(capture, rect.Left, rect.Top, source, value);
    return;
  }
  // Otherwise the alpha and the draw are two separate calls.
  target.SetAlpha(value, rect);
  target.DrawUnder(capture, rect.Left, rect.Top, source);
}

}  // namespace

void FadingFill(TteBitmap& bitmap, const TRect& rect, TFadeCorner corner) {
  struct TStep {
    std::uint8_t Fill;
    std::uint8_t Corner;
  };
  // Each ring is one pixel wide: its sides take Fill, and its corner pixel takes the lighter
  // Corner. For the top-right corner, the last three columns read 108, 58, 8 from the inside out.
  constexpr TStep kSteps[] = {{8, 8}, {58, 8}, {108, 58}};
  TRect r = rect;
  for (const TStep& step : kSteps) {
    if (r.IsEmpty()) return;
    Overwrite(bitmap, r, ShadowAlpha(step.Fill));
    const TPoint p = CornerPixel(r, corner);
    bitmap.SetPixels(p.X, p.Y, ShadowAlpha(step.Corner));
    MoveCornerSidesIn(r, corner);
  }
  // What lies inside the three rings gets the shadow colour with its own alpha.
  if (!r.IsEmpty()) Overwrite(bitmap, r, kShadowColor);
}

void DrawShadow(TteBitmap& frame, const TteBitmap& capture, const TShadowFrame& g) {
  const std::int32_t s = g.Size;
  if (s <= 0) return;
  const TRect& c = g.Client;
  const std::int32_t ww = g.WindowSize.X;
  const std::int32_t wh = g.WindowSize.Y;
  // The top s rows of the right strip are keyed out, so the shadow starts s pixels down, which
  // leaves the offset look.
  Overwrite(frame, {c.Right, 0, ww, s}, kTransparentKey);
  FadingFill(frame, {c.Right, s, ww, c.Bottom}, TFadeCorner::kfcTopRight);
  frame.DrawUnder(capture, c.Right, 0, {c.Right, 0, ww, wh});
  Overwrite(frame, {0, c.Bottom, s, wh}, kTransparentKey);
  // The bottom strip starts s pixels in and stops at the form's width.
  FadingFill(frame, {s, c.Bottom, g.FormSize.X, wh}, TFadeCorner::kfcBottomLeft);
  frame.DrawUnder(capture, 0, c.Bottom, {0, c.Bottom, c.Right, wh});
  // The bottom-right square is painted last, over what the right strip's draw already laid there.
  FadingFill(frame, {c.Right, c.Bottom, ww, wh}, TFadeCorner::kfcBottomRight);
  frame.DrawUnder(capture, c.Right, c.Bottom, {c.Right, c.Bottom, ww, wh});
}

void BlendFrame(TteBitmap& frame, const TteBitmap& capture, const TRect& c, TPoint formSize, std::uint8_t value) {
  const std::int32_t w = formSize.X;
  const std::int32_t h = formSize.Y;
  // Top and bottom strips span the full width; left and right fill only the client's height
  // between them.
  const TRect strips[] = {{0, 0, w, c.Top}, {0, c.Bottom, w, h}, {0, c.Top, c.Left, c.Bottom}, {c.Right, c.Top, w, c.Bottom}};
  for (const TRect& strip : strips) BlendPart(frame, capture, strip, {0, 0}, value);
}

void BlendClient(TteBitmap& client, const TteBitmap& capture, TPoint clientTopLeft, std::uint8_t value,
                 const TRect& part) {
  const TRect whole{0, 0, client.Width(), client.Height()};
  // kNoRect stands for the whole client; any other part is clipped to it, and an empty clip draws
  // nothing.
  const TRect area = part == kNoRect ? whole : Intersect(part, whole);
  BlendPart(client, capture, area, clientTopLeft, value);
}

void KeyShowPicture(TteBitmap& picture, const std::vector<TRect>& shape, TPoint formSize, std::int32_t s) {
  if (picture.Empty()) return;
  picture.SetAlpha(255);
  picture.CheckingTransparent(kTransparentKey);
  const std::int32_t width = picture.Width();
  std::vector<std::uint8_t> inside(static_cast<std::size_t>(width));
  for (std::int32_t y = 0; y < picture.Height(); ++y) {
    std::fill(inside.begin(), inside.end(), 0);
    for (const TRect& r : shape) {
      if (y < r.Top || y >= r.Bottom) continue;
      // Shape rectangles are clamped to the row's width, so parts off the picture mark nothing.
      const std::int32_t from = std::clamp(r.Left, 0, width);
      const std::int32_t to = std::clamp(r.Right, 0, width);
      if (from < to) std::fill(inside.begin() + from, inside.begin() + to, 1);
    }
    // The zone covers the first s + 1 rows and columns and everything from the form's size
    // outward. Pixels away from the edges keep their colour even outside the shape.
    const bool rowInZone = y <= s || y >= formSize.Y;
    TteColor* row = picture.ScanLine(y);
    for (std::int32_t x = 0; x < width; ++x) {
      const bool inZone = rowInZone || x <= s || x >= formSize.X;
      if (inZone && !inside[static_cast<std::size_t>(x)]) row[x] = kTransparentKey;
    }
  }
}

TCaptureUpdate PlanCaptureUpdate(const TRect& oldRect, const TRect& newRect) {
  TCaptureUpdate update;
  if (newRect.IsEmpty()) return update;
  // Example: old (0,0,100,100) and new (10,20,110,120) overlap at (10,20,100,100). Only the right
  // band (100,20,110,100) and the bottom band (10,100,110,120) are not empty.
  const TRect overlap = oldRect.IsEmpty() ? TRect{} : Intersect(oldRect, newRect);
  if (overlap.IsEmpty()) {
    update.ScreenBands.push_back(newRect);
    return update;
  }
  update.Overlap = overlap;
  // The bands are left, top, right and bottom of the overlap. Top and bottom span the full width,
  // so together the four cover newRect without overlapping.
  const TRect bands[] = {{newRect.Left, overlap.Top, overlap.Left, overlap.Bottom},
                         {newRect.Left, newRect.Top, newRect.Right, overlap.Top},
                         {overlap.Right, overlap.Top, newRect.Right, overlap.Bottom},
                         {newRect.Left, overlap.Bottom, newRect.Right, newRect.Bottom}};
  for (const TRect& band : bands) {
    if (!band.IsEmpty()) update.ScreenBands.push_back(band);
  }
  return update;
}

}  // namespace kestrune
