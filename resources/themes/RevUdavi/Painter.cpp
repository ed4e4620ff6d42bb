/*
 * Draws anti-aliased shapes by giving each one a signed distance function, which Rasterize samples
 * at pixel centres inside a bounding box that is widened by a pixel and clipped to the bitmap. The
 * coverage is 0.5 minus the distance, clamped to 0..1, and BlendPixel uses it to scale the
 * colour's alpha in a straight-alpha over. The shapes differ only in the distance they pass.
 * KeyOutside writes the key with no blending.
 */
#include "resources/themes/RevUdavi/Painter.h"

#include <algorithm>
#include <cmath>

namespace kestrune::revudavi {
namespace {

float Clamp01(float V) { return std::clamp(V, 0.0f, 1.0f); }

// Signed distance from (X, Y) to the rounded box: negative inside.
float BoxDistance(const TBox& Box, float Radius, float X, float Y) {
  const float cx = (Box.Left + Box.Right) / 2, cy = (Box.Top + Box.Bottom) / 2;
  const float hx = (Box.Right - Box.Left) / 2, hy = (Box.Bottom - Box.Top) / 2;
  // Capping the radius at the half sides turns an oversized radius into a pill. For example, a 10
  // by 6 box with radius 4 gets r = 3, and its centre lies at a distance of -3.
  const float r = std::min({Radius, hx, hy});
  const float qx = std::fabs(X - cx) - (hx - r), qy = std::fabs(Y - cy) - (hy - r);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Clamping the projection to 0..1 measures any point beyond an end to that end, which gives round
// caps. A zero-length segment measures to its single point.
float SegmentDistance(float X0, float Y0, float X1, float Y1, float X, float Y) {
  const float dx = X1 - X0, dy = Y1 - Y0;
  const float length2 = dx * dx + dy * dy;
  const float t = length2 > 0 ? Clamp01(((X - X0) * dx + (Y - Y0) * dy) / length2) : 0.0f;
  return std::hypot(X - (X0 + t * dx), Y - (Y0 + t * dy));
}

// Calls Paint(x, y, coverage) for each pixel near the bounds with its coverage.
template <typename Distance, typename Paint>
void Rasterize(TteBitmap& Target, const TBox& Bounds, Distance&& DistanceAt, Paint&& PaintAt) {
  // One extra pixel each way holds the anti-aliased fringe. Width and Height act as exclusive
  // ends.
  const int x0 = std::max(0, static_cast<int>(std::floor(Bounds.Left)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(Bounds.Top)) - 1);
  const int x1 = std::min(Target.Width(), static_cast<int>(std::ceil(Bounds.Right)) + 1);
  const int y1 = std::min(Target.Height(), static_cast<int>(std::ceil(Bounds.Bottom)) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // A distance of 0 gives coverage 0.5, -0.5 gives full coverage, and +0.5 gives none.
      const float coverage = Clamp01(0.5f - DistanceAt(x + 0.5f, y + 0.5f));
      if (coverage > 0) PaintAt(x, y, coverage);
    }
}

}  // namespace

TBox ToBox(const TRect& Rect) {
  return {static_cast<float>(Rect.Left), static_cast<float>(Rect.Top), static_cast<float>(Rect.Right),
          static_cast<float>(Rect.Bottom)};
}

TBox Inset(const TBox& Box, float By) { return {Box.Left + By, Box.Top + By, Box.Right - By, Box.Bottom - By}; }

TteColor Mix(TteColor A, TteColor B, float T) {
  auto channel = [&](int shift) {
    const float a = static_cast<float>((A >> shift) & 0xFF), b = static_cast<float>((B >> shift) & 0xFF);
    return static_cast<TteColor>(std::lround(a + (b - a) * Clamp01(T))) << shift;
  };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

// Example: alpha 128 at coverage 0.5 over a transparent pixel gives sa ≈ 0.251. The source
// channels are kept unchanged, and the alpha written is lround(0.251 × 255) = 64.
void BlendPixel(TteBitmap& Target, int X, int Y, TteColor Color, float Coverage) {
  if (!Target.Contains(X, Y)) return;
  const TteColor under = Target.Pixels(X, Y);
  const float sa = TeAlpha(Color) / 255.0f * Clamp01(Coverage);
  const float da = TeAlpha(under) / 255.0f;
  const float oa = sa + da * (1 - sa);
  if (oa <= 0) return;
  auto channel = [&](std::uint8_t s, std::uint8_t d) {
    return static_cast<int>(std::lround((s * sa + d * da * (1 - sa)) / oa));
  };
  Target.SetPixels(X, Y,
                   MakeTeColor(channel(TeRed(Color), TeRed(under)), channel(TeGreen(Color), TeGreen(under)),
                               channel(TeBlue(Color), TeBlue(under)), static_cast<std::uint8_t>(std::lround(oa * 255))));
}

void FillBox(TteBitmap& Target, const TBox& Box, float Radius, TteColor Color) {
  FillBoxGradient(Target, Box, Radius, Color, Color);
}

void FillBoxGradient(TteBitmap& Target, const TBox& Box, float Radius, TteColor Top, TteColor Bottom) {
  // Row Top gets T = 0 and row Bottom - 1 gets T = 1, so Top 0 and Bottom 10 divide by 9. The
  // floor of 1 avoids dividing by zero for one-row boxes.
  const float height = std::max(1.0f, Box.Bottom - Box.Top - 1);
  FillBoxByRow(Target, Box, Radius, [&](int y) { return Mix(Top, Bottom, (y - Box.Top) / height); });
}

void FillBoxByRow(TteBitmap& Target, const TBox& Box, float Radius, const std::function<TteColor(int)>& RowColor) {
  Rasterize(
      Target, Box, [&](float x, float y) { return BoxDistance(Box, Radius, x, y); },
      [&](int x, int y, float c) { BlendPixel(Target, x, y, RowColor(y), c); });
}

void StrokeBox(TteBitmap& Target, const TBox& Box, float Radius, float Width, TteColor Color) {
  const TBox inner = Inset(Box, Width);
  const float innerRadius = std::max(0.0f, Radius - Width);
  Rasterize(
      Target, Box,
      [&](float x, float y) {
        // A pixel is in the ring when it is inside the outer box and outside the inset one. The
        // inner radius shrinks by Width, stopping at 0, so the ring keeps its thickness round the
        // corners.
        return std::max(BoxDistance(Box, Radius, x, y), -BoxDistance(inner, innerRadius, x, y));
      },
      [&](int x, int y, float c) { BlendPixel(Target, x, y, Color, c); });
}

void Line(TteBitmap& Target, float X0, float Y0, float X1, float Y1, float Width, TteColor Color) {
  const float half = Width / 2;
  const TBox bounds{std::min(X0, X1) - half, std::min(Y0, Y1) - half, std::max(X0, X1) + half,
                    std::max(Y0, Y1) + half};
  Rasterize(
      Target, bounds, [&](float x, float y) { return SegmentDistance(X0, Y0, X1, Y1, x, y) - half; },
      [&](int x, int y, float c) { BlendPixel(Target, x, y, Color, c); });
}

void Disc(TteBitmap& Target, float CX, float CY, float Radius, TteColor Color) {
  // With the corner radius equal to the half side, BoxDistance reduces to the distance from the
  // centre minus Radius.
  FillBox(Target, {CX - Radius, CY - Radius, CX + Radius, CY + Radius}, Radius, Color);
}

void KeyOutside(TteBitmap& Target, const TRect& Rect, const TBox& Box, float Radius) {
  // Only pixel centres are tested, so keying never touches part of a pixel.
  for (int y = Rect.Top; y < Rect.Bottom; ++y)
    for (int x = Rect.Left; x < Rect.Right; ++x)
      if (BoxDistance(Box, Radius, x + 0.5f, y + 0.5f) > 0) Target.SetPixels(x, y, kTransparentKey);
}

}  // namespace kestrune::revudavi
