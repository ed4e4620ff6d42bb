/*
 * Provides off-screen paint buffers whose allocation failures never escape a paint. There is a
 * process-wide shared bitmap, which a registered source can replace, and per-paint surfaces that
 * reuse it, grow a caller's bitmap or allocate their own. Every size goes through TrySetSize,
 * which refuses non-positive or over-limit sizes and turns EOutOfResources into an empty result.
 * CopyFrameStrips copies the frame around a client rectangle between device contexts.
 */
#include "forms/win/FormBuffers.h"

#include <algorithm>
#include <cstdint>

#include "bitmap/BitmapSurface.h"
#include "framework/core/Exceptions.h"

namespace kestrune {

namespace {

constexpr int kSharedBufferExtra = 500;

TteBitmap& FormUnitBuffer() {
  static TteBitmap buffer;
  return buffer;
}

TSharedBufferSource& BufferSource() {
  static TSharedBufferSource source = nullptr;
  return source;
}

bool Holds(const TteBitmap& bitmap, int width, int height) {
  return !bitmap.Empty() && bitmap.Width() >= width && bitmap.Height() >= height;
}

// A paint must not fail for want of a buffer: false leaves the bitmap as it
// was, and the paint goes without one.
bool TrySetSize(TteBitmap& bitmap, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  // The product is taken in 64 bits so that a width times height beyond int range is still
  // compared correctly.
  if (width > kMaxBitmapSide || height > kMaxBitmapSide ||
      std::int64_t{width} * height > kMaxBitmapPixels) {
    return false;
  }
  try {
    bitmap.SetSize(width, height);
  } catch (const EOutOfResources&) {
    return false;
  }
  return true;
}

}  // namespace

TteBitmap& SharedPaintBuffer() {
  // A registered source takes over entirely, and the form unit's own buffer then stays unused.
  if (TSharedBufferSource source = BufferSource()) return source();
  TteBitmap& buffer = FormUnitBuffer();
  // Sized to the screen plus kSharedBufferExtra each way. If that fails the buffer stays empty and
  // the size is tried again on the next call.
  if (buffer.Empty()) {
    TrySetSize(buffer, ::GetSystemMetrics(SM_CXSCREEN) + kSharedBufferExtra,
               ::GetSystemMetrics(SM_CYSCREEN) + kSharedBufferExtra);
  }
  return buffer;
}

void SetSharedPaintBufferSource(TSharedBufferSource source) { BufferSource() = source; }

TFormSurface TFormSurface::Shared(int width, int height) {
  TteBitmap& shared = SharedPaintBuffer();
  // Holds accepts a larger bitmap, so a paint may use only its top-left part.
  if (Holds(shared, width, height)) return TFormSurface(shared);
  return Own(width, height);
}

TFormSurface TFormSurface::Borrowed(TteBitmap& bitmap, int width, int height) {
  // A borrowed bitmap is only grown, never shrunk: each axis takes the larger of requested and
  // current, e.g. 800 x 200 asked of a 600 x 400 bitmap gives 800 x 400.
  if (!Holds(bitmap, width, height) && !TrySetSize(bitmap, std::max(width, bitmap.Width()), std::max(height, bitmap.Height()))) {
    return {};
  }
  return TFormSurface(bitmap);
}

TFormSurface TFormSurface::Own(int width, int height) {
  auto bitmap = std::make_unique<TteBitmap>();
  if (!TrySetSize(*bitmap, width, height)) return {};
  return TFormSurface(std::move(bitmap));
}

void CopyFrameStrips(HDC source, HDC target, TPoint size, const TRect& client) {
  const TRect strips[] = {
      Rect(0, 0, size.X, client.Top),
      Rect(client.Left, client.Bottom, client.Right, size.Y),
      Rect(0, client.Top, client.Left, size.Y),
      Rect(client.Right, client.Top, size.X, size.Y),
  };
  for (const TRect& strip : strips) {
    // Strips with no area, as when the client touches an edge, are skipped.
    if (strip.Right <= strip.Left || strip.Bottom <= strip.Top) continue;
    ::BitBlt(target, strip.Left, strip.Top, strip.Right - strip.Left, strip.Bottom - strip.Top, source, strip.Left,
             strip.Top, SRCCOPY);
  }
}

}  // namespace kestrune
