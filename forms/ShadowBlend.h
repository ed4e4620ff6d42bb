#pragma once
// The pictures behind a skinned form's translucency, shadow and show
// animation, composed on TteBitmap pixels: the shadow's fading fills, the
// frame and client made translucent over a capture of the screen, the show
// picture keyed outside the window's shape, and which parts of the screen
// a moved capture must read again.
#include <cstdint>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "framework/core/Geometry.h"

namespace kestrune {

// Dark grey at alpha 128.
inline constexpr TteColor kShadowColor = 0x803F3F3Fu;

enum class TFadeCorner : std::uint8_t { kfcTopRight, kfcBottomLeft, kfcBottomRight };

// Fills rect with the shadow colour, its outer three lines at the corner's
// two sides fading out (alpha 8, 58, 108 from the outside in), the corner
// cut diagonally. Pixels are written, not blended.
void FadingFill(TteBitmap& bitmap, const TRect& rect, TFadeCorner corner);

// The geometry of a form's frame bitmap.
struct TShadowFrame {
  TPoint FormSize;    // W x H, without shadow
  TPoint WindowSize;  // Ww x Wh, with it
  TRect Client;       // the client area C, window coordinates
  std::int32_t Size = 0;  // the shadow's size S
};

// The shadow drawn into the frame bitmap before the frame, each part over
// the capture of the same place. Nothing while Size is 0 or less.
void DrawShadow(TteBitmap& frame, const TteBitmap& capture, const TShadowFrame& geometry);

// The four frame strips round the client area made Value opaque over the
// capture beneath them.
void BlendFrame(TteBitmap& frame, const TteBitmap& capture, const TRect& client, TPoint formSize, std::uint8_t value);
// The client background (origin at the client's top-left) made Value opaque
// over the capture, offset by the client's top-left; only part when it is
// not kNoRect (client coordinates).
void BlendClient(TteBitmap& client, const TteBitmap& capture, TPoint clientTopLeft, std::uint8_t value,
                 const TRect& part = kNoRect);

// The show picture keyed: alpha 255, near-key pixels exactly the key, and
// every pixel of the border zone (columns x <= S or x >= W, rows y <= S or
// y >= H) that lies outside shape (rectangles in window coordinates) the
// key. Pixels strictly inside the zone are left alone.
void KeyShowPicture(TteBitmap& picture, const std::vector<TRect>& shape, TPoint formSize, std::int32_t shadowSize);

// A capture moved from one screen rectangle to another: the part both share
// is copied from the old capture, the bands returned are read from the
// screen (the whole new rectangle when they do not overlap).
struct TCaptureUpdate {
  std::vector<TRect> ScreenBands;  // screen coordinates
  TRect Overlap{};                 // screen coordinates; empty when none
};
TCaptureUpdate PlanCaptureUpdate(const TRect& oldRect, const TRect& newRect);

}  // namespace kestrune
