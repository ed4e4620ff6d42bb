#pragma once
// The drawing core on plain pixel views: what TteBitmap::Draw, Tile and
// DrawUnder do, usable on any 32-bit pixel memory (a foreign device-
// independent section, rows bottom-up, included).
//
// Every rectangle may be anything: empty, reversed, negative or at the ends
// of the 32-bit range. Coordinates are worked in 64 bits and nothing outside
// either view is ever read or written.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "bitmap/TteColor.h"
#include "framework/core/Geometry.h"

namespace kestrune {

class TteBitmap;

// Width x Height pixels; row y starts at Bits + y * Stride. A negative
// Stride addresses memory stored bottom-up.
template <class Pixel>
struct TBasicPixelView {
  Pixel* Bits = nullptr;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::ptrdiff_t Stride = 0;

  bool Empty() const { return Bits == nullptr || Width <= 0 || Height <= 0; }
  Pixel* Row(std::int32_t y) const { return Bits + static_cast<std::ptrdiff_t>(y) * Stride; }
  operator TBasicPixelView<const Pixel>() const { return {Bits, Width, Height, Stride}; }
};
using TPixelView = TBasicPixelView<TteColor>;
using TConstPixelView = TBasicPixelView<const TteColor>;

TPixelView PixelView(TteBitmap& Bitmap);
TConstPixelView PixelView(const TteBitmap& Bitmap);

// How source pixels reach the target; chosen by the source's flags.
enum class TDrawMode { Copy, Key, Blend };
TDrawMode DrawModeOf(const TteBitmap& Source);

// SrcRect of Source stretched into DstRect of Target (same size: copied one
// to one). Nothing happens when SrcRect is empty or not wholly inside Source;
// DstRect is clipped to Target. Size changes take the nearest source pixel.
void DrawPixels(TPixelView Target, const TRect& DstRect, TConstPixelView Source, const TRect& SrcRect,
                TDrawMode Mode);
// SrcRect unscaled with its top-left at (X, Y).
void DrawPixels(TPixelView Target, std::int32_t X, std::int32_t Y, TConstPixelView Source, const TRect& SrcRect,
                TDrawMode Mode);

// SrcRect repeated over DstRect from its top-left corner, column by column;
// tiles at the right and bottom edge take the top-left part of SrcRect. With
// a non-empty ClipRect, tiles that miss it are skipped.
void TilePixels(TPixelView Target, const TRect& DstRect, TConstPixelView Source, const TRect& SrcRect,
                TDrawMode Mode, const TRect& ClipRect = kNoRect);

// Source's SrcRect (clipped to Source) composited beneath Target's pixels,
// its top-left at (X, Y): Target alpha 0 takes the source pixel, 255 stays,
// anything else is blended over the source pixel.
void DrawUnderPixels(TPixelView Target, std::int32_t X, std::int32_t Y, TConstPixelView Source,
                     const TRect& SrcRect);
// The same with Target's pixels first given alpha UpperAlpha where the
// source lands (nowhere else).
void DrawUnderPixels(TPixelView Target, std::int32_t X, std::int32_t Y, TConstPixelView Source,
                     const TRect& SrcRect, std::uint8_t UpperAlpha);

// The source column (or row) that destination offset Offset of a span of
// DestSize pixels takes from the source span [SourceStart, SourceEnd):
// nearest pixel, the ends mapping to the ends, ties to even.
std::int32_t NearestSourceIndex(std::int64_t Offset, std::int64_t DestSize, std::int32_t SourceStart,
                                std::int32_t SourceEnd);

// Calls Draw(TileDst, TileSrc) for every tile of SrcRect over DstRect, in
// drawing order, that can touch Visible (tiles wholly outside it are passed
// over, so a huge DstRect costs no more than the visible area) and, with a
// non-empty ClipRect, intersects ClipRect. Does nothing for a tile size of 0
// or less.
template <class DrawTile>
void ForEachTile(const TRect& DstRect, const TRect& SrcRect, const TRect& ClipRect, const TRect& Visible,
                 DrawTile&& Draw) {
  const std::int64_t tileWidth = std::int64_t{SrcRect.Right} - SrcRect.Left;
  const std::int64_t tileHeight = std::int64_t{SrcRect.Bottom} - SrcRect.Top;
  if (tileWidth <= 0 || tileHeight <= 0) return;
  const bool clipped = !ClipRect.IsEmpty();
  const std::int64_t right = std::min<std::int64_t>(DstRect.Right, Visible.Right);
  const std::int64_t bottom = std::min<std::int64_t>(DstRect.Bottom, Visible.Bottom);
  // First tile that reaches into the visible area, counted from DstRect's corner.
  auto firstIndex = [](std::int64_t start, std::int64_t visibleStart, std::int64_t size) {
    return visibleStart > start ? (visibleStart - start) / size : 0;
  };
  const std::int64_t firstColumn = firstIndex(DstRect.Left, Visible.Left, tileWidth);
  const std::int64_t firstRow = firstIndex(DstRect.Top, Visible.Top, tileHeight);
  for (std::int64_t left = DstRect.Left + firstColumn * tileWidth; left < right; left += tileWidth) {
    const std::int64_t width = std::min<std::int64_t>(tileWidth, std::int64_t{DstRect.Right} - left);
    for (std::int64_t top = DstRect.Top + firstRow * tileHeight; top < bottom; top += tileHeight) {
      const std::int64_t height = std::min<std::int64_t>(tileHeight, std::int64_t{DstRect.Bottom} - top);
      // Inside DstRect, so every edge fits in 32 bits.
      const TRect tile{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                       static_cast<std::int32_t>(left + width), static_cast<std::int32_t>(top + height)};
      if (clipped && (tile.Right <= ClipRect.Left || tile.Left >= ClipRect.Right ||
                      tile.Bottom <= ClipRect.Top || tile.Top >= ClipRect.Bottom)) {
        continue;
      }
      const TRect part{SrcRect.Left, SrcRect.Top, static_cast<std::int32_t>(SrcRect.Left + width),
                       static_cast<std::int32_t>(SrcRect.Top + height)};
      Draw(tile, part);
    }
  }
}

}  // namespace kestrune
