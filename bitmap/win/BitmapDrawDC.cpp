#include "bitmap/win/BitmapDrawDC.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "bitmap/BitmapDraw.h"

namespace kestrune {
namespace {

using TTransparentBltProc = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);

struct TPlatformBlits {
  TModuleHandle Library;
  TTransparentBltProc TransparentBlt = nullptr;
};

int ScreenColourDepth() {
  TWindowDC screen = TWindowDC::Client(nullptr);
  if (!screen) return 0;
  return ::GetDeviceCaps(screen.get(), BITSPIXEL) * ::GetDeviceCaps(screen.get(), PLANES);
}

const TPlatformBlits& PlatformBlits() {
  static const TPlatformBlits blits = [] {
    TPlatformBlits found;
    found.Library.reset(::LoadLibraryA("msimg32.dll"));
    if (found.Library && ScreenColourDepth() >= 24) {
      found.TransparentBlt =
          reinterpret_cast<TTransparentBltProc>(
          reinterpret_cast<void*>(::GetProcAddress(found.Library.get(), "TransparentBlt")));
    }
    return found;
  }();
  return blits;
}

std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

TRect Moved(const TRect& r, std::int64_t dx, std::int64_t dy) {
  return {Saturate(r.Left + dx), Saturate(r.Top + dy), Saturate(r.Right + dx), Saturate(r.Bottom + dy)};
}

TRect FromPlatform(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

POINT WindowOrigin(HDC dc) {
  POINT origin{};
  ::GetWindowOrgEx(dc, &origin);
  return origin;
}

bool LiesInside(const TRect& r, const TteBitmap& bitmap) {
  return !r.IsEmpty() && r.Left >= 0 && r.Top >= 0 && r.Right <= bitmap.Width() && r.Bottom <= bitmap.Height();
}

// The pixels of the 32-bit section selected into a foreign DC, cut to the
// DC's clip box, with the logical offset of the view's first pixel; none
// when the DC has no such section, maps coordinates other than one to one,
// or clips to something other than a rectangle.
struct TSectionTarget {
  TPixelView View;
  std::int64_t Left = 0;
  std::int64_t Top = 0;
};

// Whether the section's rows are stored bottom-up. The header the platform
// reports does not keep the sign of the height it was made with, so the
// answer is found by marking the first stored row and asking the DC which
// row it sees at the top; it is remembered for the last section asked about.
bool StoredBottomUp(HDC dc, HBITMAP handle, const BITMAP& bm) {
  struct TLastAnswer {
    HBITMAP Handle = nullptr;
    void* Bits = nullptr;
    LONG Width = 0;
    LONG Height = 0;
    bool BottomUp = false;
  };
  static TLastAnswer last;
  if (bm.bmHeight < 2) return false;
  if (last.Handle == handle && last.Bits == bm.bmBits && last.Width == bm.bmWidth && last.Height == bm.bmHeight)
    return last.BottomUp;

  static TteBitmap probe;
  probe.SetSize(1, 1);
  auto* firstStored = static_cast<TteColor*>(bm.bmBits);
  TteColor* lastStored = firstStored + static_cast<std::ptrdiff_t>(bm.bmHeight - 1) * (bm.bmWidthBytes / 4);
  const TteColor keptFirst = *firstStored;
  const TteColor keptLast = *lastStored;
  *firstStored = 0x00010203u;
  *lastStored = 0x00040506u;
  const POINT origin = WindowOrigin(dc);
  ::BitBlt(static_cast<HDC>(probe.DC()), 0, 0, 1, 1, dc, origin.x, origin.y, SRCCOPY);
  ::GdiFlush();
  const bool bottomUp = (*probe.Bits() & 0x00FFFFFFu) == 0x00040506u;
  *firstStored = keptFirst;
  *lastStored = keptLast;
  last = {handle, bm.bmBits, bm.bmWidth, bm.bmHeight, bottomUp};
  return bottomUp;
}

std::optional<TSectionTarget> SelectedSection(HDC dc) {
  auto* bitmap = static_cast<HBITMAP>(::GetCurrentObject(dc, OBJ_BITMAP));
  DIBSECTION section{};
  if (!bitmap || ::GetObject(bitmap, sizeof(section), &section) != sizeof(section)) return std::nullopt;
  const BITMAP& bm = section.dsBm;
  if (bm.bmBitsPixel != 32 || !bm.bmBits || bm.bmWidth <= 0 || bm.bmHeight <= 0) return std::nullopt;
  if (::GetMapMode(dc) != MM_TEXT) return std::nullopt;
  POINT viewport{};
  ::GetViewportOrgEx(dc, &viewport);
  if (viewport.x != 0 || viewport.y != 0) return std::nullopt;
  RECT clip{};
  const int clipKind = ::GetClipBox(dc, &clip);
  if (clipKind != SIMPLEREGION && clipKind != NULLREGION) return std::nullopt;
  ::GdiFlush();

  const POINT origin = WindowOrigin(dc);
  // Device rectangle of the clip box within the section.
  const TRect device = Intersection(Moved(FromPlatform(clip), -origin.x, -origin.y), {0, 0, bm.bmWidth, bm.bmHeight});
  TSectionTarget target;
  target.Left = std::int64_t{device.Left} + origin.x;
  target.Top = std::int64_t{device.Top} + origin.y;
  if (clipKind == NULLREGION || device.IsEmpty()) return target;  // empty view: draws nothing

  const std::ptrdiff_t stride = bm.bmWidthBytes / 4;
  const bool bottomUp = StoredBottomUp(dc, bitmap, bm);
  auto* first = static_cast<TteColor*>(bm.bmBits);
  TteColor* row0 = bottomUp ? first + static_cast<std::ptrdiff_t>(bm.bmHeight - 1) * stride : first;
  const std::ptrdiff_t step = bottomUp ? -stride : stride;
  target.View = {row0 + static_cast<std::ptrdiff_t>(device.Top) * step + device.Left, device.Width(),
                 device.Height(), step};
  return target;
}

// Blend, or key without the transparent blit: the DC's pixels under the
// visible part of DstRect are read into scratch memory, drawn on and put back.
void DrawThroughScratch(const TteBitmap& source, HDC dc, const TRect& dstRect, const TRect& srcRect) {
  RECT clip{};
  if (::GetClipBox(dc, &clip) == ERROR) return;
  const TRect visible = Intersection(dstRect, FromPlatform(clip));
  if (visible.IsEmpty()) return;
  // One scratch bitmap serves every call: resizing to the same size is free.
  static TteBitmap scratch;
  scratch.SetSize(visible.Width(), visible.Height());
  HDC scratchDC = static_cast<HDC>(scratch.DC());
  if (!scratchDC) return;
  const int w = visible.Width();
  const int h = visible.Height();
  ::BitBlt(scratchDC, 0, 0, w, h, dc, visible.Left, visible.Top, SRCCOPY);
  ::GdiFlush();
  DrawPixels(PixelView(scratch), Moved(dstRect, -std::int64_t{visible.Left}, -std::int64_t{visible.Top}),
             PixelView(source), srcRect, DrawModeOf(source));
  ::BitBlt(dc, visible.Left, visible.Top, w, h, scratchDC, 0, 0, SRCCOPY);
}

// The platform's blits take sizes as int: a destination wider or taller
// than one holds is not handed to them.
bool FitsPlatformBlit(const TRect& dstRect) {
  return dstRect.Width64() <= std::numeric_limits<int>::max() && dstRect.Height64() <= std::numeric_limits<int>::max();
}

void StretchCopy(const TteBitmap& source, HDC dc, const TRect& dstRect, const TRect& srcRect) {
  if (!FitsPlatformBlit(dstRect)) return;
  const int previous = ::SetStretchBltMode(dc, COLORONCOLOR);
  ::StretchBlt(dc, dstRect.Left, dstRect.Top, dstRect.Width(), dstRect.Height(), static_cast<HDC>(source.DC()),
               srcRect.Left, srcRect.Top, srcRect.Width(), srcRect.Height(), SRCCOPY);
  if (previous) ::SetStretchBltMode(dc, previous);
}

void TransparentCopy(const TteBitmap& source, HDC dc, const TRect& dstRect, const TRect& srcRect) {
  if (!FitsPlatformBlit(dstRect)) return;
  PlatformBlits().TransparentBlt(dc, dstRect.Left, dstRect.Top, dstRect.Width(), dstRect.Height(),
                                 static_cast<HDC>(source.DC()), srcRect.Left, srcRect.Top, srcRect.Width(),
                                 srcRect.Height(), kTransparentKey & 0x00FFFFFFu);
}

// Whether a bitmap's own DC maps dstRect by offsets alone and its clip
// leaves it whole; otherwise the DC's mapping and clip must decide.
bool PlainlyMapped(HDC dc, const TRect& dstRect) {
  if (::GetMapMode(dc) != MM_TEXT) return false;
  RECT clip{};
  const int kind = ::GetClipBox(dc, &clip);
  if (kind == ERROR || kind == COMPLEXREGION) return false;
  const TRect box = FromPlatform(clip);
  return dstRect.Left >= box.Left && dstRect.Top >= box.Top && dstRect.Right <= box.Right &&
         dstRect.Bottom <= box.Bottom;
}

// Pixel work on the DC's own memory when it has any; false when the platform
// must do the drawing.
bool DrawAsPixels(const TteBitmap& source, HDC dc, const TRect& dstRect, const TRect& srcRect) {
  TteBitmap* target = FindBitmapByDC(dc);
  if (target && PlainlyMapped(dc, dstRect)) {
    // A control painted into its parent's buffer moves the viewport origin:
    // the pixels go where the platform would put them.
    const POINT origin = WindowOrigin(dc);
    POINT viewport{};
    ::GetViewportOrgEx(dc, &viewport);
    source.Draw(*target,
                Moved(dstRect, std::int64_t{viewport.x} - origin.x, std::int64_t{viewport.y} - origin.y), srcRect);
    return true;
  }
  if (auto section = SelectedSection(dc)) {
    DrawPixels(section->View, Moved(dstRect, -section->Left, -section->Top), PixelView(source), srcRect,
               DrawModeOf(source));
    return true;
  }
  return false;
}

// Whether pixel work can serve the DC once its clip is a single rectangle:
// a 32-bit section under a plain mapping.
bool SectionUnderPlainMapping(HDC dc) {
  if (::GetMapMode(dc) != MM_TEXT) return false;
  POINT viewport{};
  if (!::GetViewportOrgEx(dc, &viewport) || viewport.x != 0 || viewport.y != 0) return false;
  auto* bitmap = static_cast<HBITMAP>(::GetCurrentObject(dc, OBJ_BITMAP));
  DIBSECTION section{};
  return bitmap && ::GetObject(bitmap, sizeof(section), &section) == sizeof(section) &&
         section.dsBm.bmBitsPixel == 32 && section.dsBm.bmBits;
}

// The rectangles of the DC's clip (its own clip and meta region), in
// device coordinates; none when it has no such clip or too many pieces
// for the drawing below to pay.
std::vector<RECT> ClipPieces(HDC dc) {
  constexpr DWORD kMostPieces = 64;
  constexpr int kApiRegion = 3;  // the clip region within the meta region
  TRegionHandle clip(::CreateRectRgn(0, 0, 0, 0));
  if (!clip || ::GetRandomRgn(dc, clip.get(), kApiRegion) != 1) return {};
  const DWORD bytes = ::GetRegionData(clip.get(), 0, nullptr);
  if (bytes < sizeof(RGNDATAHEADER) || bytes > sizeof(RGNDATAHEADER) + kMostPieces * sizeof(RECT)) return {};
  std::vector<std::uint8_t> block(bytes);
  auto* data = reinterpret_cast<RGNDATA*>(block.data());
  if (::GetRegionData(clip.get(), bytes, data) != bytes || data->rdh.nCount > kMostPieces) return {};
  const auto* first = reinterpret_cast<const RECT*>(data->Buffer);
  return std::vector<RECT>(first, first + data->rdh.nCount);
}

// A clip of several rectangles (a frame painted round an excluded client)
// would send every draw through the scratch read-back, two region-clipped
// blits each; a section is drawn on piece by piece instead, each piece a
// single-rectangle clip. The pieces do not overlap, so every pixel is drawn
// once, as through the whole clip.
bool DrawPieceByPiece(const TteBitmap& source, HDC dc, const TRect& dstRect, const TRect& srcRect) {
  if (::GetObjectType(dc) != OBJ_MEMDC || !SectionUnderPlainMapping(dc)) return false;
  RECT box{};
  if (::GetClipBox(dc, &box) != COMPLEXREGION) return false;
  const std::vector<RECT> pieces = ClipPieces(dc);
  if (pieces.empty()) return false;
  std::vector<TRegionHandle> singles;
  for (const RECT& piece : pieces) {
    singles.emplace_back(::CreateRectRgn(piece.left, piece.top, piece.right, piece.bottom));
    if (!singles.back()) return false;  // nothing drawn yet: the whole clip at once
  }
  for (const TRegionHandle& single : singles) {
    const int saved = ::SaveDC(dc);
    if (::SelectClipRgn(dc, single.get()) != ERROR && !DrawAsPixels(source, dc, dstRect, srcRect)) {
      DrawThroughScratch(source, dc, dstRect, srcRect);
    }
    ::RestoreDC(dc, saved);
  }
  return true;
}

void DrawOntoDC(const TteBitmap& source, HDC dc, const TRect& dstRect, const TRect& srcRect) {
  if (!dc || !LiesInside(srcRect, source) || dstRect.IsEmpty()) return;
  ::GdiFlush();
  if (DrawAsPixels(source, dc, dstRect, srcRect)) return;
  if (DrawPieceByPiece(source, dc, dstRect, srcRect)) return;
  switch (DrawModeOf(source)) {
    case TDrawMode::Blend:
      DrawThroughScratch(source, dc, dstRect, srcRect);
      break;
    case TDrawMode::Key:
      if (PlatformBlits().TransparentBlt) {
        TransparentCopy(source, dc, dstRect, srcRect);
      } else {
        DrawThroughScratch(source, dc, dstRect, srcRect);
      }
      break;
    case TDrawMode::Copy:
      StretchCopy(source, dc, dstRect, srcRect);
      break;
  }
}

TRect WholeOf(const TteBitmap& bitmap) { return {0, 0, bitmap.Width(), bitmap.Height()}; }

TRect At(std::int32_t x, std::int32_t y, const TRect& srcRect) {
  return {x, y, Saturate(std::int64_t{x} + srcRect.Width()), Saturate(std::int64_t{y} + srcRect.Height())};
}

// The area of the DC where tiles can show, in logical coordinates.
TRect VisibleArea(HDC dc) {
  RECT clip{};
  if (::GetClipBox(dc, &clip) == ERROR) return {};
  return FromPlatform(clip);
}

// One platform region from a list of rectangles, made in a single call.
TRegionHandle RegionOf(std::span<const TRect> runs, const RECT& bounds) {
  // The header and the rectangles in one block, as the platform reads them.
  std::vector<std::uint8_t> block(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
  RGNDATAHEADER header{};
  header.dwSize = sizeof(RGNDATAHEADER);
  header.iType = RDH_RECTANGLES;
  header.nCount = static_cast<DWORD>(runs.size());
  header.nRgnSize = static_cast<DWORD>(runs.size() * sizeof(RECT));
  header.rcBound = bounds;
  std::copy_n(reinterpret_cast<const std::uint8_t*>(&header), sizeof(header), block.data());
  auto* rects = block.data() + sizeof(RGNDATAHEADER);
  for (const TRect& run : runs) {
    const RECT r{run.Left, run.Top, run.Right, run.Bottom};
    rects = std::copy_n(reinterpret_cast<const std::uint8_t*>(&r), sizeof(r), rects);
  }
  return TRegionHandle(
      ::ExtCreateRegion(nullptr, static_cast<DWORD>(block.size()), reinterpret_cast<const RGNDATA*>(block.data())));
}

}  // namespace

bool TransparentBlitAvailable() { return PlatformBlits().TransparentBlt != nullptr; }

void Draw(const TteBitmap& Source, HDC DC, std::int32_t X, std::int32_t Y) {
  Draw(Source, DC, X, Y, WholeOf(Source));
}

void Draw(const TteBitmap& Source, HDC DC, std::int32_t X, std::int32_t Y, const TRect& SrcRect) {
  DrawOntoDC(Source, DC, At(X, Y, SrcRect), SrcRect);
}

void Draw(const TteBitmap& Source, HDC DC, const TRect& DstRect, const TRect& SrcRect) {
  DrawOntoDC(Source, DC, DstRect, SrcRect);
}

void Draw(const TteBitmap& Source, TCanvas& Canvas, std::int32_t X, std::int32_t Y) {
  Draw(Source, Canvas.Handle(), X, Y);
}

void Draw(const TteBitmap& Source, TCanvas& Canvas, std::int32_t X, std::int32_t Y, const TRect& SrcRect) {
  Draw(Source, Canvas.Handle(), X, Y, SrcRect);
}

void Draw(const TteBitmap& Source, TCanvas& Canvas, const TRect& DstRect, const TRect& SrcRect) {
  Draw(Source, Canvas.Handle(), DstRect, SrcRect);
}

void Draw(const TteBitmap& Source, TCanvas& Canvas, const TRect& DstRect) {
  Draw(Source, Canvas.Handle(), DstRect, WholeOf(Source));
}

void Tile(const TteBitmap& Source, HDC DC, const TRect& DstRect, const TRect& SrcRect) {
  Tile(Source, DC, DstRect, SrcRect, kNoRect);
}

void Tile(const TteBitmap& Source, HDC DC, const TRect& DstRect, const TRect& SrcRect, const TRect& ClipRect) {
  if (!DC || !LiesInside(SrcRect, Source)) return;
  ::GdiFlush();
  ForEachTile(DstRect, SrcRect, ClipRect, VisibleArea(DC),
              [&](const TRect& tile, const TRect& part) { DrawOntoDC(Source, DC, tile, part); });
}

void Tile(const TteBitmap& Source, TCanvas& Canvas, const TRect& DstRect, const TRect& SrcRect) {
  Tile(Source, Canvas.Handle(), DstRect, SrcRect);
}

void Tile(const TteBitmap& Source, TCanvas& Canvas, const TRect& DstRect, const TRect& SrcRect,
          const TRect& ClipRect) {
  Tile(Source, Canvas.Handle(), DstRect, SrcRect, ClipRect);
}

TRegionHandle GetRegion(const TteBitmap& Bitmap, std::int32_t X, std::int32_t Y) {
  if (Bitmap.Empty()) return {};
  return RegionFromRects(Bitmap.GetRegionRects(X, Y),
                         {X, Y, Saturate(std::int64_t{X} + Bitmap.Width()), Saturate(std::int64_t{Y} + Bitmap.Height())});
}

TRegionHandle RegionFromRects(std::span<const TRect> Runs, const TRect& Bounds) {
  const RECT bounds{Bounds.Left, Bounds.Top, Bounds.Right, Bounds.Bottom};
  if (TRegionHandle whole = RegionOf(Runs, bounds)) return whole;
  // Some platforms refuse very long lists in one call: join it from pieces.
  constexpr std::size_t kPiece = 2000;
  TRegionHandle joined(::CreateRectRgn(0, 0, 0, 0));
  for (std::size_t at = 0; joined && at < Runs.size(); at += kPiece) {
    TRegionHandle piece = RegionOf(Runs.subspan(at, std::min(kPiece, Runs.size() - at)), bounds);
    if (!piece || ::CombineRgn(joined.get(), joined.get(), piece.get(), RGN_OR) == ERROR) return {};
  }
  return joined;
}

}  // namespace kestrune
