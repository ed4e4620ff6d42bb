#pragma once
// Drawing a TteBitmap onto device contexts and canvases. The source's flags
// choose copy, key or blend exactly as between bitmaps; how the pixels get
// there depends on the target:
//   - a DC that belongs to a TteBitmap: pixel work on that bitmap, shifted by
//     the DC's window origin;
//   - a DC with a 32-bit device-independent section selected: pixel work
//     straight in the section's memory;
//   - any other DC: blend (and key where the platform has no transparent
//     blit) through a scratch bitmap read from the DC and written back; key
//     with the transparent blit; copy with a colour-on-colour stretch blit.
#include <windows.h>

#include <cstdint>
#include <span>

#include "bitmap/TteBitmap.h"
#include "framework/core/Geometry.h"
#include "framework/win/Canvas.h"
#include "framework/win/Handles.h"

namespace kestrune {

void Draw(const TteBitmap& Source, HDC DC, std::int32_t X, std::int32_t Y);
void Draw(const TteBitmap& Source, HDC DC, std::int32_t X, std::int32_t Y, const TRect& SrcRect);
// SrcRect stretched into DstRect. Nothing is drawn when SrcRect is empty or
// reaches outside Source.
void Draw(const TteBitmap& Source, HDC DC, const TRect& DstRect, const TRect& SrcRect);

void Draw(const TteBitmap& Source, TCanvas& Canvas, std::int32_t X, std::int32_t Y);
void Draw(const TteBitmap& Source, TCanvas& Canvas, std::int32_t X, std::int32_t Y, const TRect& SrcRect);
void Draw(const TteBitmap& Source, TCanvas& Canvas, const TRect& DstRect, const TRect& SrcRect);
// The whole bitmap stretched into DstRect.
void Draw(const TteBitmap& Source, TCanvas& Canvas, const TRect& DstRect);

// SrcRect repeated over DstRect from its top-left corner. With a non-empty
// ClipRect, tiles that miss it are skipped (a drawn tile is not cut).
void Tile(const TteBitmap& Source, HDC DC, const TRect& DstRect, const TRect& SrcRect);
void Tile(const TteBitmap& Source, HDC DC, const TRect& DstRect, const TRect& SrcRect, const TRect& ClipRect);
void Tile(const TteBitmap& Source, TCanvas& Canvas, const TRect& DstRect, const TRect& SrcRect);
void Tile(const TteBitmap& Source, TCanvas& Canvas, const TRect& DstRect, const TRect& SrcRect,
          const TRect& ClipRect);

// The platform region of the non-key pixels moved by (X, Y); none for an
// empty bitmap. However many runs the bitmap has, all are in the region.
TRegionHandle GetRegion(const TteBitmap& Bitmap, std::int32_t X, std::int32_t Y);
// The platform region of row runs (disjoint rectangles) inside Bounds.
TRegionHandle RegionFromRects(std::span<const TRect> Runs, const TRect& Bounds);

// Whether key-mode draws onto foreign DCs use the platform's transparent blit
// (its library loaded and a screen of at least 24 bits); decided once.
bool TransparentBlitAvailable();

}  // namespace kestrune
