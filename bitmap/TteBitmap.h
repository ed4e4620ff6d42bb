#pragma once
// TteBitmap: a 32-bit picture with straight alpha whose pixels the library
// addresses directly. Its memory comes from a TteBitmapSurface (see
// BitmapSurface.h), which on Windows is also a device context that platform
// text and frame drawing can write into.
//
// Where each part lives:
//   TteBitmap.cpp      life cycle, SetSize, pixel access, Assign, the DC registry
//   BitmapStream.cpp   LoadFromStream / SaveToStream
//   BitmapDraw.cpp     Draw, Tile, DrawUnder
//   BitmapPixelOps.cpp Fill, FillRect, SetAlpha, CheckingAlphaBlend,
//                      CheckingTransparent, FlipVert, ChangeBrightness, ChangeHue
//   BitmapRegion.cpp   GetRegionRects
//   bitmap/win/        drawing onto device contexts and canvases, the platform
//                      region, LoadFromResource, Assign/AssignTo with the
//                      framework's pictures and the clipboard
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/BitmapSurface.h"
#include "bitmap/TteColor.h"
#include "framework/core/Geometry.h"
#include "framework/core/Persistent.h"
#include "framework/core/Stream.h"

namespace kestrune {

// Lets the platform binding keep a canvas on a bitmap without the portable
// core knowing what a canvas is. The bitmap owns the hook, tells it when its
// device context is replaced and frees it before the surface goes.
class TteBitmapCanvasHook {
public:
  virtual ~TteBitmapCanvasHook() = default;
  virtual void Rebind(void* DC) = 0;
};

class TteBitmap;

// How bitmaps copy from and to the platform's picture types (bitmap, picture,
// clipboard): the platform binding installs these; each answers whether it
// handled the pair.
struct TteBitmapConversions {
  bool (*AssignFrom)(TteBitmap& Target, const TPersistent& Source) = nullptr;
  bool (*AssignTo)(const TteBitmap& Source, TPersistent& Dest) = nullptr;
};
// Installs the conversions and returns those they replace.
TteBitmapConversions SetBitmapConversions(TteBitmapConversions Conversions);

// Bitmaps are registered by address: they are neither copied nor moved (copy
// the pixels with Assign).
class TteBitmap : public TPersistent {
  KESTRUNE_CLASS(TteBitmap, TPersistent)
public:
  TteBitmap();
  ~TteBitmap() override;

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  // First pixel of the top row; rows are Width() pixels apart. Null while empty.
  TteColor* Bits() { return bits_; }
  const TteColor* Bits() const { return bits_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string Value) { name_ = std::move(Value); }
  // The pixels carry partial alpha: drawing blends. Wins over Transparent.
  bool AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(bool Value) { alphaBlend_ = Value; }
  // The pixels carry the transparency key: drawing skips key pixels.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool Value) { transparent_ = Value; }

  // Platform bitmap and device context (null on the plain-memory surface).
  void* Handle() const;
  void* DC() const;
  TteBitmapSurface* Surface() const { return surface_.get(); }
  TteBitmapCanvasHook* CanvasHook() const { return canvasHook_.get(); }
  void SetCanvasHook(std::unique_ptr<TteBitmapCanvasHook> Hook);

  // Sizes are taken by absolute value. A zero side or the current size changes
  // nothing (pixels kept); otherwise the pixels are replaced by new ones, all 0.
  // Sizes beyond kMaxBitmapSide / kMaxBitmapPixels, and surface failures,
  // throw EOutOfResources and leave the bitmap as it was.
  void SetSize(std::int32_t W, std::int32_t H);
  bool Empty() const { return surface_ == nullptr; }
  // Unchecked addressing for the row routines.
  TteColor* PixelPtr(std::int32_t X, std::int32_t Y) { return bits_ + Offset(X, Y); }
  const TteColor* PixelPtr(std::int32_t X, std::int32_t Y) const { return bits_ + Offset(X, Y); }
  TteColor* ScanLine(std::int32_t Y) { return PixelPtr(0, Y); }
  const TteColor* ScanLine(std::int32_t Y) const { return PixelPtr(0, Y); }
  // Checked access: 0 outside the bitmap, writes outside ignored.
  TteColor Pixels(std::int32_t X, std::int32_t Y) const;
  void SetPixels(std::int32_t X, std::int32_t Y, TteColor C);
  bool Contains(std::int32_t X, std::int32_t Y) const {
    return X >= 0 && Y >= 0 && X < width_ && Y < height_;
  }

  // Copies size, pixels, name and both flags. An empty source leaves this
  // bitmap unchanged.
  void Assign(const TteBitmap& Source);
  // Another TteBitmap as above; the platform's pictures through the installed
  // conversions; anything else is an EConvertError.
  void Assign(const TPersistent& Source) override;
  // Throws EReadError on a malformed or short entry and then keeps its
  // earlier state. Flags are not stored: the reader decides them.
  void LoadFromStream(TStream& Stream);
  void SaveToStream(TStream& Stream) const;

  // --- Drawing with Self as the source (BitmapDraw.cpp). The source's flags
  // choose copy, key or blend. The X, Y forms draw SrcRect (or the whole
  // bitmap) unscaled; the rectangle form stretches SrcRect into DstRect.
  void Draw(TteBitmap& Target, std::int32_t X, std::int32_t Y) const;
  void Draw(TteBitmap& Target, std::int32_t X, std::int32_t Y, const TRect& SrcRect) const;
  void Draw(TteBitmap& Target, const TRect& DstRect, const TRect& SrcRect) const;
  // SrcRect repeated over DstRect; with a non-empty ClipRect, tiles missing
  // it are skipped.
  void Tile(TteBitmap& Target, const TRect& DstRect, const TRect& SrcRect) const;
  void Tile(TteBitmap& Target, const TRect& DstRect, const TRect& SrcRect, const TRect& ClipRect) const;
  // Source's SrcRect composited beneath this bitmap's pixels at (X, Y).
  void DrawUnder(const TteBitmap& Source, std::int32_t X, std::int32_t Y, const TRect& SrcRect);
  // The same with this bitmap's pixels first given Alpha where Source lands.
  void DrawUnder(const TteBitmap& Source, std::int32_t X, std::int32_t Y, const TRect& SrcRect, std::uint8_t Alpha);

  // --- Whole-bitmap pixel operations (BitmapPixelOps.cpp).
  void Fill(TteColor Color);
  void FillRect(const TRect& Rect, TteColor Color);
  void SetAlpha(std::uint8_t Alpha);
  void SetAlpha(std::uint8_t Alpha, const TRect& Rect);
  void CheckingAlphaBlend();
  void CheckingTransparent(TteColor Color);
  void FlipVert();
  void ChangeBrightness(int Delta);
  void ChangeHue(int Delta);

  // --- The non-key pixels as row runs moved by (X, Y), for shaping windows
  // (BitmapRegion.cpp). Empty for an empty bitmap.
  std::vector<TRect> GetRegionRects(std::int32_t X, std::int32_t Y) const;

protected:
  // Into the platform's pictures through the installed conversions.
  void AssignTo(TPersistent& Dest) const override;

private:
  std::ptrdiff_t Offset(std::int32_t X, std::int32_t Y) const {
    return static_cast<std::ptrdiff_t>(Y) * width_ + X;
  }
  void ReplaceSurface(std::unique_ptr<TteBitmapSurface> Surface, std::int32_t W, std::int32_t H);

  std::unique_ptr<TteBitmapSurface> surface_;
  TteColor* bits_ = nullptr;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::string name_;
  bool alphaBlend_ = false;
  bool transparent_ = false;
  std::unique_ptr<TteBitmapCanvasHook> canvasHook_;
};

// The live bitmap whose DC this is, or null (also for a null DC). Lets drawing
// onto a device context become pixel work when the DC belongs to a TteBitmap.
TteBitmap* FindBitmapByDC(void* DC);

}  // namespace kestrune
