#pragma once
// The off-screen surfaces skinned forms paint through: the process-wide
// shared buffer and a per-paint surface that is either a borrowed bitmap
// (shared or persistent) or one of its own, freed when the paint ends.
#include <windows.h>

#include <memory>

#include "bitmap/TteBitmap.h"
#include "framework/core/Geometry.h"
#include "framework/win/Canvas.h"

namespace kestrune {

// The buffer shared by every form and themed control of the process: the
// screen plus 500 pixels each way, sized on first use.
TteBitmap& SharedPaintBuffer();
// Where SharedPaintBuffer comes from, so that the themed controls' own
// buffer can be the one shared; null puts the form unit's back.
using TSharedBufferSource = TteBitmap& (*)();
void SetSharedPaintBufferSource(TSharedBufferSource source);

// A surface that could not be had (too large, out of resources) is empty:
// the caller paints without a buffer then.
class TFormSurface {
public:
  // No surface: paint without a buffer.
  TFormSurface() = default;
  // The shared buffer when it holds width x height, else a bitmap of its own
  // for this paint (a window across monitors, a screen grown since).
  static TFormSurface Shared(int width, int height);
  // The bitmap, grown to width x height first when smaller.
  static TFormSurface Borrowed(TteBitmap& bitmap, int width, int height);
  static TFormSurface Own(int width, int height);

  explicit operator bool() const { return bitmap_ != nullptr; }
  TteBitmap& Bitmap() { return *bitmap_; }
  HDC DC() const { return static_cast<HDC>(bitmap_->DC()); }
  bool OwnsBitmap() const { return own_ != nullptr; }

private:
  explicit TFormSurface(TteBitmap& bitmap) : bitmap_(&bitmap) {}
  explicit TFormSurface(std::unique_ptr<TteBitmap> own) : bitmap_(own.get()), own_(std::move(own)) {}
  TteBitmap* bitmap_ = nullptr;
  std::unique_ptr<TteBitmap> own_;
};

// A canvas bound to a device context for one drawing, unbound when it goes.
class TScopedCanvas {
public:
  explicit TScopedCanvas(HDC dc) { canvas_.SetHandle(dc); }
  ~TScopedCanvas() { canvas_.SetHandle(nullptr); }
  TScopedCanvas(const TScopedCanvas&) = delete;
  TScopedCanvas& operator=(const TScopedCanvas&) = delete;
  TCanvas& operator*() { return canvas_; }

private:
  TCanvas canvas_;
};

// Copies the frame round client from source to the same places in target,
// as four strips, so the client area is never touched.
void CopyFrameStrips(HDC source, HDC target, TPoint windowSize, const TRect& client);

}  // namespace kestrune
