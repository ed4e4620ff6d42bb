// Draw, Tile and DrawUnder between pixel views and between TteBitmaps.
#include "bitmap/BitmapDraw.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "bitmap/BitmapBlendPixel.h"
#include "bitmap/BitmapRowOps.h"
#include "bitmap/TteBitmap.h"
#include "framework/core/MathUtils.h"

namespace kestrune {
namespace {

// A rectangle whose edges and sizes cannot overflow.
struct TSpanRect {
  // The edges are 64-bit so that differences of 32-bit TRect edges (up to 2^32 - 1) and sums such
  // as X + width never wrap. Right and Bottom are exclusive.
  std::int64_t Left, Top, Right, Bottom;

  explicit TSpanRect(const TRect& r) : Left(r.Left), Top(r.Top), Right(r.Right), Bottom(r.Bottom) {}
  TSpanRect(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) : Left(l), Top(t), Right(r), Bottom(b) {}

  std::int64_t Width() const { return Right - Left; }
  std::int64_t Height() const { return Bottom - Top; }
  // A zero-sized or reversed side counts as empty; for example {5, 0, 3, 10} is empty.
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  TSpanRect Intersect(const TSpanRect& o) const {
    // Rectangles that do not meet give a reversed result, so callers test IsEmpty after
    // intersecting.
    return {std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right), std::min(Bottom, o.Bottom)};
  }
  bool Inside(const TSpanRect& o) const {
    return Left >= o.Left && Top >= o.Top && Right <= o.Right && Bottom <= o.Bottom;
  }
};

template <class Pixel>
TSpanRect BoundsOf(const TBasicPixelView<Pixel>& view) {
  // The view's bounds in its own pixel coordinates, with the origin at 0, 0.
  return {0, 0, view.Width, view.Height};
}

using TRowRoutine = void (*)(TteColor*, const TteColor*, std::int32_t);

// Looks up the row routine for a mode in the active routine table. Copy, and any value not listed,
// falls through to CopyRow.
TRowRoutine RowRoutineFor(TDrawMode mode) {
  const TRowRoutines& routines = RowRoutines();
  switch (mode) {
    case TDrawMode::Blend: return routines.BlendRow;
    case TDrawMode::Key: return routines.CopyRowKeyed;
    case TDrawMode::Copy: break;
  }
  return routines.CopyRow;
}

// First and one-past-last byte a view's rows can touch.
template <class Pixel>
std::pair<std::uintptr_t, std::uintptr_t> MemoryOf(const TBasicPixelView<Pixel>& view) {
  // With a negative Stride the last row sits at the lower address, so the two row starts are
  // ordered with min and max. The end adds one row's bytes to the higher start. The view must have
  // at least one row.
  const auto first = reinterpret_cast<std::uintptr_t>(view.Row(0));
  const auto last = reinterpret_cast<std::uintptr_t>(view.Row(view.Height - 1));
  const std::uintptr_t rowBytes = static_cast<std::uintptr_t>(view.Width) * sizeof(TteColor);
  return {std::min(first, last), std::max(first, last) + rowBytes};
}

bool SharesMemory(const TPixelView& target, const TConstPixelView& source) {
  const auto [targetStart, targetEnd] = MemoryOf(target);
  const auto [sourceStart, sourceEnd] = MemoryOf(source);
  // Half-open ranges [a, b) and [c, d) overlap exactly when a < d and c < b; ranges that only
  // touch do not count.
  return targetStart < sourceEnd && sourceStart < targetEnd;
}

// A private copy of the source, for drawing a bitmap onto itself: the wide
// row routines and the row reuse of the scaled path assume the source does
// not change under them. The whole source is copied so that coordinates, and
// with them the rounding of the nearest-pixel mapping, stay the same.
class TSourceCopy {
public:
  // The copy goes row by row because source rows may be a Stride apart that differs from the
  // width, or is negative. The copy is packed top-down with stride equal to width.
  explicit TSourceCopy(const TConstPixelView& source)
      : width_(source.Width),
        height_(source.Height),
        pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    const TRowRoutines& routines = RowRoutines();
    for (std::int32_t y = 0; y < height_; ++y) {
      routines.CopyRow(pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_),
                       source.Row(y), width_);
    }
  }
  // The view points into pixels_, so it is only valid while this object lives; callers keep the
  // copy in a local for the duration of the recursive call.
  TConstPixelView View() const { return {pixels_.data(), width_, height_, width_}; }

private:
  std::int32_t width_;
  std::int32_t height_;
  std::vector<TteColor> pixels_;
};

// Requires clip to lie within dst and dst to be the same size as src. Target column clip.Left maps
// to source column src.Left + clip.Left - dst.Left; for example dst.Left 10, src.Left 2 and
// clip.Left 15 give sourceLeft 7.
void DrawSameSize(const TPixelView& target, const TSpanRect& clip, const TSpanRect& dst,
                  const TConstPixelView& source, const TSpanRect& src, TRowRoutine drawRow) {
  const auto width = static_cast<std::int32_t>(clip.Width());
  const std::int64_t sourceLeft = src.Left + clip.Left - dst.Left;
  for (std::int64_t y = clip.Top; y < clip.Bottom; ++y) {
    const auto sourceRow = static_cast<std::int32_t>(src.Top + y - dst.Top);
    drawRow(target.Row(static_cast<std::int32_t>(y)) + clip.Left, source.Row(sourceRow) + sourceLeft, width);
  }
}

// Pixel i of out is taken from sourceRow at columns[i]; out must hold columns.size() pixels.
void SampleRow(TteColor* out, const TteColor* sourceRow, const std::vector<std::int32_t>& columns) {
  const std::size_t count = columns.size();
  for (std::size_t i = 0; i < count; ++i) out[i] = sourceRow[columns[i]];
}

// Nearest-pixel stretch. The column table is built once; a source row is
// sampled once however many destination rows repeat it.
void DrawScaled(const TPixelView& target, const TSpanRect& clip, const TSpanRect& dst,
                const TConstPixelView& source, const TSpanRect& src, TDrawMode mode) {
  // These casts fit because clip lies inside the target and src inside the source.
  const auto width = static_cast<std::int32_t>(clip.Width());
  const auto srcLeft = static_cast<std::int32_t>(src.Left);
  const auto srcRight = static_cast<std::int32_t>(src.Right);
  const auto srcTop = static_cast<std::int32_t>(src.Top);
  const auto srcBottom = static_cast<std::int32_t>(src.Bottom);
  // For example, stretching source columns [0, 2) over 4 destination pixels gives a ratio of 1/3,
  // exact positions 0, 0.33, 0.67 and 1, and so columns 0, 0, 1, 1.
  std::vector<std::int32_t> columns(static_cast<std::size_t>(width));
  for (std::int32_t i = 0; i < width; ++i) {
    columns[static_cast<std::size_t>(i)] = NearestSourceIndex(clip.Left + i - dst.Left, dst.Width(), srcLeft, srcRight);
  }
  const TRowRoutines& routines = RowRoutines();
  const TRowRoutine drawRow = RowRoutineFor(mode);
  // Copy mode samples straight into the target row and needs no buffer. Key and Blend modes sample
  // into this scratch row first, because their routines read one contiguous source row.
  std::vector<TteColor> sampled(mode == TDrawMode::Copy ? 0 : static_cast<std::size_t>(width));
  const TteColor* previousTarget = nullptr;
  std::int32_t previousSourceRow = -1;
  for (std::int64_t y = clip.Top; y < clip.Bottom; ++y) {
    const std::int32_t sourceRow = NearestSourceIndex(y - dst.Top, dst.Height(), srcTop, srcBottom);
    TteColor* targetRow = target.Row(static_cast<std::int32_t>(y)) + clip.Left;
    // The row mapping never decreases with y, so equal source rows come in runs. On the first row
    // previousSourceRow is -1, which never matches, so previousTarget is set before it is read.
    const bool repeated = sourceRow == previousSourceRow;
    if (mode == TDrawMode::Copy) {
      if (repeated) {
        routines.CopyRow(targetRow, previousTarget, width);
      } else {
        SampleRow(targetRow, source.Row(sourceRow), columns);
      }
    } else {
      if (!repeated) SampleRow(sampled.data(), source.Row(sourceRow), columns);
      // The sampled row is kept across a run of repeated rows, because drawRow only reads it.
      drawRow(targetRow, sampled.data(), width);
    }
    previousTarget = targetRow;
    previousSourceRow = sourceRow;
  }
}

void DrawSpans(const TPixelView& target, const TSpanRect& dst, const TConstPixelView& source, const TSpanRect& src,
               TDrawMode mode) {
  // DstRect is clipped to the target, but a SrcRect that reaches outside the source is rejected
  // whole and not clipped.
  if (src.IsEmpty() || target.Empty() || source.Empty()) return;
  const TSpanRect clip = dst.Intersect(BoundsOf(target));
  if (clip.IsEmpty()) return;
  if (!src.Inside(BoundsOf(source))) return;
  // Overlap is judged by address range, so two views into one block also get the copy. The
  // recursion ends because the copy's fresh buffer cannot overlap the target.
  if (SharesMemory(target, source)) {
    const TSourceCopy copy(source);
    DrawSpans(target, dst, copy.View(), src, mode);
    return;
  }
  if (dst.Width() == src.Width() && dst.Height() == src.Height()) {
    DrawSameSize(target, clip, dst, source, src, RowRoutineFor(mode));
  } else {
    DrawScaled(target, clip, dst, source, src, mode);
  }
}

}  // namespace

// The bitmap's pixels are treated as packed top-down rows with a stride equal to the width.
TPixelView PixelView(TteBitmap& Bitmap) {
  return {Bitmap.Bits(), Bitmap.Width(), Bitmap.Height(), Bitmap.Width()};
}

TConstPixelView PixelView(const TteBitmap& Bitmap) {
  return {Bitmap.Bits(), Bitmap.Width(), Bitmap.Height(), Bitmap.Width()};
}

// When both flags are set, Blend takes precedence over Key.
TDrawMode DrawModeOf(const TteBitmap& Source) {
  if (Source.AlphaBlend()) return TDrawMode::Blend;
  if (Source.Transparent()) return TDrawMode::Key;
  return TDrawMode::Copy;
}

namespace {

constexpr double kInt32Bound = 2147483647.0;

// Round (halves to even) for 0 <= X < 2^31 - 1: the same answer from 32-bit
// integer work, without the library calls of floor, fmod and the 64-bit
// conversion that a 32-bit build makes for each column and row of a stretch.
std::int32_t RoundNonNegative(double X) {
  // A cast truncates toward zero, which equals floor only because X >= 0. For example, 2.5 stays 2
  // (even) and 3.5 becomes 4.
  const auto whole = static_cast<std::int32_t>(X);  // truncation is floor here
  const double fraction = X - whole;
  if (fraction > 0.5 || (fraction == 0.5 && (whole & 1) != 0)) return whole + 1;
  return whole;
}

}  // namespace

std::int32_t NearestSourceIndex(std::int64_t Offset, std::int64_t DestSize, std::int32_t SourceStart,
                                std::int32_t SourceEnd) {
  // With a destination of 0 or 1 pixels there is nothing to spread, so the middle of the source
  // span is used: [4, 9) gives (4 + 8) / 2 = 6.
  if (DestSize < 2) return static_cast<std::int32_t>((std::int64_t{SourceStart} + SourceEnd - 1) / 2);
  // The ratio first, then the product: both in double, which SSE2 makes
  // the same on the 32-bit build as on the native one.
  const double ratio = static_cast<double>(std::int64_t{SourceEnd} - SourceStart - 1) / static_cast<double>(DestSize - 1);
  // Offset 0 maps to SourceStart and offset DestSize - 1 maps to SourceEnd - 1.
  const double exact = static_cast<double>(Offset) * ratio + SourceStart;
  // Values outside the fast path's range go to the general Round. The clamp below keeps the result
  // inside [SourceStart, SourceEnd).
  const std::int64_t index = exact >= 0.0 && exact < kInt32Bound ? RoundNonNegative(exact) : Round(exact);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(index, SourceStart, std::int64_t{SourceEnd} - 1));
}

void DrawPixels(TPixelView Target, const TRect& DstRect, TConstPixelView Source, const TRect& SrcRect,
                TDrawMode Mode) {
  DrawSpans(Target, TSpanRect(DstRect), Source, TSpanRect(SrcRect), Mode);
}

void DrawPixels(TPixelView Target, std::int32_t X, std::int32_t Y, TConstPixelView Source, const TRect& SrcRect,
                TDrawMode Mode) {
  const TSpanRect src(SrcRect);
  // The destination is SrcRect's size placed at (X, Y), built in 64 bits so that X + width cannot
  // wrap.
  DrawSpans(Target, TSpanRect(X, Y, X + src.Width(), Y + src.Height()), Source, src, Mode);
}

void TilePixels(TPixelView Target, const TRect& DstRect, TConstPixelView Source, const TRect& SrcRect,
                TDrawMode Mode, const TRect& ClipRect) {
  if (Target.Empty()) return;
  // A bitmap tiled onto itself is copied once, not once per tile: every
  // tile shows the source as it was when the call began.
  if (SharesMemory(Target, Source)) {
    const TSourceCopy copy(Source);
    TilePixels(Target, DstRect, copy.View(), SrcRect, Mode, ClipRect);
    return;
  }
  // Passing the target's bounds as Visible lets ForEachTile skip tiles that lie wholly off the
  // target. Each remaining tile is clipped and checked again in DrawPixels.
  const TRect visible{0, 0, Target.Width, Target.Height};
  ForEachTile(DstRect, SrcRect, ClipRect, visible, [&](const TRect& tile, const TRect& part) {
    DrawPixels(Target, tile, Source, part, Mode);
  });
}

namespace {

// Each row of Source's SrcRect where it lands under Target at (X, Y), both
// clipped, handed to blendRow(upper, lower, width).
template <class BlendRow>
void ForEachRowUnder(TPixelView Target, std::int32_t X, std::int32_t Y, TConstPixelView Source, const TRect& SrcRect,
                     BlendRow blendRow) {
  // Unlike DrawSpans, this path clips SrcRect to the source instead of rejecting it. The clipped
  // part still lands with its top-left at (X, Y).
  if (Target.Empty() || Source.Empty()) return;
  const TSpanRect src = TSpanRect(SrcRect).Intersect(BoundsOf(Source));
  if (src.IsEmpty()) return;
  // Where the clipped source lands, cut to the target.
  const TSpanRect landing(X, Y, X + src.Width(), Y + src.Height());
  const TSpanRect clip = landing.Intersect(BoundsOf(Target));
  if (clip.IsEmpty()) return;
  const auto width = static_cast<std::int32_t>(clip.Width());
  for (std::int64_t y = clip.Top; y < clip.Bottom; ++y) {
    TteColor* upper = Target.Row(static_cast<std::int32_t>(y)) + clip.Left;
    // The source column is src.Left + (clip.Left - X). For example, X = -3 and src.Left = 5 give
    // clip.Left = 0 and source column 8.
    const TteColor* lower = Source.Row(static_cast<std::int32_t>(src.Top + y - Y)) + (src.Left + clip.Left - X);
    blendRow(upper, lower, width);
  }
}

}  // namespace

void DrawUnderPixels(TPixelView Target, std::int32_t X, std::int32_t Y, TConstPixelView Source,
                     const TRect& SrcRect) {
  ForEachRowUnder(Target, X, Y, Source, SrcRect, RowRoutines().BlendUnderRow);
}

void DrawUnderPixels(TPixelView Target, std::int32_t X, std::int32_t Y, TConstPixelView Source, const TRect& SrcRect,
                     std::uint8_t UpperAlpha) {
  const auto blendRow = RowRoutines().BlendUnderAlphaRow;
  // The lambda adapts the four-argument routine to the three-argument blendRow form and is used
  // only during this call.
  ForEachRowUnder(Target, X, Y, Source, SrcRect, [&](TteColor* upper, const TteColor* lower, std::int32_t width) {
    blendRow(upper, lower, width, UpperAlpha);
  });
}

// --- TteBitmap

void TteBitmap::Draw(TteBitmap& Target, std::int32_t X, std::int32_t Y) const {
  // The whole bitmap is used as the source rectangle.
  Draw(Target, X, Y, TRect{0, 0, width_, height_});
}

void TteBitmap::Draw(TteBitmap& Target, std::int32_t X, std::int32_t Y, const TRect& SrcRect) const {
  // The draw mode comes from this bitmap's flags, because this bitmap is the source.
  DrawPixels(PixelView(Target), X, Y, PixelView(*this), SrcRect, DrawModeOf(*this));
}

void TteBitmap::Draw(TteBitmap& Target, const TRect& DstRect, const TRect& SrcRect) const {
  DrawPixels(PixelView(Target), DstRect, PixelView(*this), SrcRect, DrawModeOf(*this));
}

void TteBitmap::Tile(TteBitmap& Target, const TRect& DstRect, const TRect& SrcRect) const {
  Tile(Target, DstRect, SrcRect, kNoRect);
}

void TteBitmap::Tile(TteBitmap& Target, const TRect& DstRect, const TRect& SrcRect, const TRect& ClipRect) const {
  TilePixels(PixelView(Target), DstRect, PixelView(*this), SrcRect, DrawModeOf(*this), ClipRect);
}

void TteBitmap::DrawUnder(const TteBitmap& Source, std::int32_t X, std::int32_t Y, const TRect& SrcRect) {
  // This bitmap is the upper layer and is the one written; Source stays unchanged beneath it.
  DrawUnderPixels(PixelView(*this), X, Y, PixelView(Source), SrcRect);
}

void TteBitmap::DrawUnder(const TteBitmap& Source, std::int32_t X, std::int32_t Y, const TRect& SrcRect,
                          std::uint8_t Alpha) {
  DrawUnderPixels(PixelView(*this), X, Y, PixelView(Source), SrcRect, Alpha);
}

}  // namespace kestrune
