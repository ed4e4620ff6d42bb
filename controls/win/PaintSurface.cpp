#include "controls/win/PaintSurface.h"

#include <uxtheme.h>

#include "bitmap/TteColor.h"
#include "bitmap/win/BitmapWinBinding.h"
#include "controls/win/PlatformPartPixels.h"
#include "engine/WindowFrameLayout.h"
#include "platform/PlatformBinding.h"
#include "platform/PlatformVersion.h"

namespace kestrune {

namespace {

// The library's own bitmaps are meant for platforms of major version 6 and 7;
// elsewhere a double buffer is the class library's bitmap.
bool UsesLibraryBitmaps() {
  static const bool uses = [] {
    const auto version = QueryPlatformVersion();
    return version && (version->MajorVersion == 6 || version->MajorVersion == 7);
  }();
  return uses;
}

// The part of the target's drawing area a paint can reach, in its logical
// coordinates; whole when the target cannot tell.
TRect TargetClipBox(HDC target, const TRect& whole) {
  RECT clip{};
  switch (::GetClipBox(target, &clip)) {
    case NULLREGION:
      return TRect{};
    case SIMPLEREGION:
    case COMPLEXREGION:
      return Rect(clip.left, clip.top, clip.right, clip.bottom);
    default:
      return whole;
  }
}

// The part of the target a paint reaches, as a region in its logical
// coordinates (the platform answers in screen coordinates); none when the
// target cannot tell.
TRegionHandle TargetClipRegion(HDC target) {
  TRegionHandle region(::CreateRectRgn(0, 0, 0, 0));
  POINT origin{};
  if (!region || ::GetRandomRgn(target, region.get(), SYSRGN) != 1 || !::GetDCOrgEx(target, &origin)) return {};
  ::OffsetRgn(region.get(), -origin.x, -origin.y);
  POINT logical{};
  ::GetViewportOrgEx(target, &logical);
  ::OffsetRgn(region.get(), -logical.x, -logical.y);
  return region;
}

}  // namespace

TteBitmap& SharedControlBuffer() {
  // A buffer is a picture with a device context: the binding comes first.
  NeedBitmapWinBinding();
  static TteBitmap buffer;
  if (buffer.Width() == 0) {
    buffer.SetSize(::GetSystemMetrics(SM_CXSCREEN) + 500, ::GetSystemMetrics(SM_CYSCREEN) + 500);
  }
  return buffer;
}

TPaintSurface::TPaintSurface(HDC target, TTePerformance performance, int width, int height,
                             std::unique_ptr<TteBitmap>* kept, const TRect& opaque)
    : target_(target), width_(width), height_(height), dc_(target), shown_(Rect(0, 0, width, height)), kept_(kept) {
  switch (performance) {
    case TTePerformance::kspNoBuffer:
      return;
    case TTePerformance::kspSharedBuffer:
      UseSharedBuffer(opaque);
      return;
    case TTePerformance::kspDoubleBuffer:
      UseOwnBuffer(opaque);
      return;
  }
}

// The key goes only where the target shows the buffer and the paint may
// leave pixels: what the target clips away is never copied, and what the
// paint covers opaquely it overwrites anyway. Filling a screen-wide bitmap
// costs as much as copying it out, so this is most of the buffer's price.
void TPaintSurface::UseSharedBuffer(const TRect& opaque) {
  TteBitmap& shared = SharedControlBuffer();
  if (width_ > shared.Width() || height_ > shared.Height() || !shared.DC()) {
    UseOwnBuffer(opaque);
    return;
  }
  shown_ = Intersection(shown_, TargetClipBox(target_, shown_));
  if (shown_.IsEmpty()) shown_ = TRect{};
  for (const TRect& strip : FrameStrips(shown_, Intersection(opaque, shown_))) {
    if (!strip.IsEmpty()) shared.FillRect(strip, kTransparentKey);
  }
  dc_ = static_cast<HDC>(shared.DC());
  buffered_ = true;
}

void TPaintSurface::UseOwnBuffer(const TRect& opaque) {
  if (UsesLibraryBitmaps()) {
    NeedBitmapWinBinding();
    if (kept_) {
      UseKeptBuffer(opaque);
      return;
    }
    ownBitmap_ = std::make_unique<TteBitmap>();
    ownBitmap_->SetSize(width_, height_);
    if (ownBitmap_->DC()) {
      dc_ = static_cast<HDC>(ownBitmap_->DC());
      buffered_ = true;
    }
    return;
  }
  ownDC_.reset(::CreateCompatibleDC(target_));
  ownDDB_.reset(::CreateCompatibleBitmap(target_, width_, height_));
  if (!ownDC_ || !ownDDB_) return;  // no memory for a buffer: paint directly
  oldBitmap_ = ::SelectObject(ownDC_.get(), ownDDB_.get());
  dc_ = ownDC_.get();
  buffered_ = true;
}

// Where the target shows the buffer, a kept one is made as a new bitmap
// would be: pixels 0 (but where the paint covers them opaquely anyway) and
// its device context in its first state, clipped as the target is, so that
// a paint of a few uncovered rows draws, clears and copies those only.
// Elsewhere its pixels are left from the last paint: they never reach the
// target.
void TPaintSurface::UseKeptBuffer(const TRect& opaque) {
  std::unique_ptr<TteBitmap>& kept = *kept_;
  if (!kept) kept = std::make_unique<TteBitmap>();
  shown_ = Intersection(shown_, TargetClipBox(target_, shown_));
  if (shown_.IsEmpty()) shown_ = TRect{};
  if (kept->Width() != width_ || kept->Height() != height_) {
    kept->SetSize(width_, height_);
  } else {
    ::GdiFlush();  // the last paint's drawing is in the pixels before they are cleared
    for (const TRect& strip : FrameStrips(shown_, Intersection(opaque, shown_))) {
      if (!strip.IsEmpty()) kept->FillRect(strip, 0);
    }
  }
  const auto dc = static_cast<HDC>(kept->DC());
  if (!dc) {
    kept.reset();
    return;
  }
  keptState_ = ::SaveDC(dc);
  if (TRegionHandle clip = TargetClipRegion(target_)) ::ExtSelectClipRgn(dc, clip.get(), RGN_COPY);
  ::IntersectClipRect(dc, shown_.Left, shown_.Top, shown_.Right, shown_.Bottom);
  dc_ = dc;
  buffered_ = true;
}

TPaintSurface::~TPaintSurface() {
  if (oldBitmap_) ::SelectObject(ownDC_.get(), oldBitmap_);
  if (keptState_ != 0) ::RestoreDC(dc_, keptState_);
}

void TPaintSurface::Present() {
  if (!buffered_ || shown_.IsEmpty()) return;
  ::BitBlt(target_, shown_.Left, shown_.Top, shown_.Width(), shown_.Height(), dc_, shown_.Left, shown_.Top, SRCCOPY);
}

TCanvasLoan::TCanvasLoan(TCanvas& canvas, HDC dc)
    : canvas_(canvas), previous_(canvas.HandleAllocated() ? canvas.Handle() : nullptr) {
  canvas_.SetHandle(dc);
}

TCanvasLoan::~TCanvasLoan() { canvas_.SetHandle(previous_); }

bool PlatformStylesInForce() {
  const TPlatformBinding& binding = PlatformBinding();
  return binding.StylesActive() && binding.StylesEntry<void()>(TStylesEntry::OpenThemeData) &&
         binding.StylesEntry<void()>(TStylesEntry::DrawThemeBackground) &&
         binding.StylesEntry<void()>(TStylesEntry::CloseThemeData);
}

bool DrawPlatformPart(HWND window, HDC dc, const wchar_t* className, int part, int state, const TRect& rect) {
  if (!PlatformStylesInForce()) return false;
  const TPlatformBinding& binding = PlatformBinding();
  auto* open = binding.StylesEntry<HTHEME WINAPI(HWND, LPCWSTR)>(TStylesEntry::OpenThemeData);
  auto* draw = binding.StylesEntry<HRESULT WINAPI(HTHEME, HDC, int, int, const RECT*, const RECT*)>(
      TStylesEntry::DrawThemeBackground);
  auto* close = binding.StylesEntry<HRESULT WINAPI(HTHEME)>(TStylesEntry::CloseThemeData);
  return DrawPartRemembered(dc, className, part, state, rect, [&] {
    HTHEME theme = open(window, className);
    if (!theme) return false;
    const RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
    const bool drawn = SUCCEEDED(draw(theme, dc, part, state, &r, nullptr));
    close(theme);
    return drawn;
  });
}

}  // namespace kestrune
