#include "bitmap/TteBitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "framework/core/ClassInfo.h"
#include "framework/core/Exceptions.h"

namespace kestrune {
namespace {

// Live bitmaps by device context. Only surfaces with a DC are entered; the
// plain-memory surface has none.
std::unordered_map<void*, TteBitmap*>& Registry() {
  static std::unordered_map<void*, TteBitmap*> registry;
  return registry;
}

void Register(TteBitmap& bitmap) {
  if (void* dc = bitmap.DC()) Registry()[dc] = &bitmap;
}

void Unregister(const TteBitmap& bitmap) {
  if (void* dc = bitmap.DC()) {
    auto& registry = Registry();
    auto it = registry.find(dc);
    if (it != registry.end() && it->second == &bitmap) registry.erase(it);
  }
}

TteBitmapConversions& Conversions() {
  static TteBitmapConversions conversions;
  return conversions;
}

// |value| without the overflow of INT32_MIN, which is then out of every
// accepted range.
std::int64_t AbsoluteSide(std::int32_t value) { return std::llabs(static_cast<std::int64_t>(value)); }

}  // namespace

KESTRUNE_IMPLEMENT_CLASS(TteBitmap)

TteBitmapConversions SetBitmapConversions(TteBitmapConversions Value) {
  return std::exchange(Conversions(), Value);
}

TteBitmap* FindBitmapByDC(void* DC) {
  if (!DC) return nullptr;
  auto& registry = Registry();
  auto it = registry.find(DC);
  return it == registry.end() ? nullptr : it->second;
}

// Touching the registry here makes it older than every bitmap, so it is still
// there when a long-lived (static) bitmap unregisters at exit.
TteBitmap::TteBitmap() { Registry(); }

TteBitmap::~TteBitmap() {
  Unregister(*this);
  canvasHook_.reset();  // the canvas lets go of the DC before the DC goes
}

void* TteBitmap::Handle() const { return surface_ ? surface_->Handle() : nullptr; }
void* TteBitmap::DC() const { return surface_ ? surface_->DC() : nullptr; }

void TteBitmap::SetCanvasHook(std::unique_ptr<TteBitmapCanvasHook> Hook) {
  canvasHook_ = std::move(Hook);
  if (canvasHook_ && DC()) canvasHook_->Rebind(DC());
}

void TteBitmap::SetSize(std::int32_t W, std::int32_t H) {
  const std::int64_t width = AbsoluteSide(W);
  const std::int64_t height = AbsoluteSide(H);
  if (width == 0 || height == 0) return;
  if (width == width_ && height == height_) return;
  // The new surface is made before the old one is let go, so a refused size
  // or a platform failure leaves the bitmap as it was.
  if (!IsAcceptedBitmapSize(width, height)) throw EOutOfResources(kCantAllocateDib);
  const auto w = static_cast<std::int32_t>(width);
  const auto h = static_cast<std::int32_t>(height);
  ReplaceSurface(CreateBitmapSurface(w, h), w, h);
}

void TteBitmap::ReplaceSurface(std::unique_ptr<TteBitmapSurface> Surface, std::int32_t W, std::int32_t H) {
  Unregister(*this);
  surface_ = std::move(Surface);
  bits_ = surface_ ? surface_->Bits() : nullptr;
  width_ = surface_ ? W : 0;
  height_ = surface_ ? H : 0;
  Register(*this);
  if (canvasHook_) canvasHook_->Rebind(DC());
}

TteColor TteBitmap::Pixels(std::int32_t X, std::int32_t Y) const {
  return !Empty() && Contains(X, Y) ? *PixelPtr(X, Y) : 0;
}

void TteBitmap::SetPixels(std::int32_t X, std::int32_t Y, TteColor C) {
  if (!Empty() && Contains(X, Y)) *PixelPtr(X, Y) = C;
}

void TteBitmap::Assign(const TteBitmap& Source) {
  if (&Source == this || Source.Empty()) return;
  SetSize(Source.width_, Source.height_);
  std::memcpy(bits_, Source.bits_, static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * sizeof(TteColor));
  name_ = Source.name_;
  transparent_ = Source.transparent_;
  alphaBlend_ = Source.alphaBlend_;
}

void TteBitmap::Assign(const TPersistent& Source) {
  if (const auto* bitmap = dynamic_cast<const TteBitmap*>(&Source)) return Assign(*bitmap);
  if (Conversions().AssignFrom && Conversions().AssignFrom(*this, Source)) return;
  inherited::Assign(Source);
}

void TteBitmap::AssignTo(TPersistent& Dest) const {
  if (Conversions().AssignTo && Conversions().AssignTo(*this, Dest)) return;
  inherited::AssignTo(Dest);
}

}  // namespace kestrune
