/*
 * Makes pixel surfaces through one replaceable process-wide factory, by default zero-filled plain
 * memory. CreateBitmapSurface checks the size, calls the factory, and turns a null surface or null
 * pixels into EOutOfResources.
 */
#include "bitmap/BitmapSurface.h"

#include <new>

#include "framework/core/Exceptions.h"

namespace kestrune {
namespace {

class TteMemorySurface final : public TteBitmapSurface {
public:
  // The () value-initialises the pixels, so each starts at 0 as Bits promises.
  explicit TteMemorySurface(std::size_t pixelCount) : pixels_(new TteColor[pixelCount]()) {}
  TteColor* Bits() override { return pixels_.get(); }
  void* Handle() const override { return nullptr; }
  void* DC() const override { return nullptr; }

private:
  std::unique_ptr<TteColor[]> pixels_;
};

std::unique_ptr<TteBitmapSurface> CreateMemorySurface(std::int32_t width, std::int32_t height) {
  try {
    return std::make_unique<TteMemorySurface>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  } catch (const std::bad_alloc&) {
    // Allocation failure becomes the same exception any factory raises.
    throw EOutOfResources(kCantAllocateDib);
  }
}

TteBitmapSurfaceFactory& CurrentFactory() {
  // A function-local static, so the default exists at first use.
  static TteBitmapSurfaceFactory factory = CreateMemorySurface;
  return factory;
}

}  // namespace

TteBitmapSurfaceFactory SetBitmapSurfaceFactory(TteBitmapSurfaceFactory Factory) {
  TteBitmapSurfaceFactory previous = std::move(CurrentFactory());
  // Returning the previous factory lets a caller restore it later.
  CurrentFactory() = Factory ? std::move(Factory) : TteBitmapSurfaceFactory(CreateMemorySurface);
  return previous;
}

std::unique_ptr<TteBitmapSurface> CreateBitmapSurface(std::int32_t Width, std::int32_t Height) {
  if (!IsAcceptedBitmapSize(Width, Height)) throw EOutOfResources(kCantAllocateDib);
  auto surface = CurrentFactory()(Width, Height);
  if (!surface || !surface->Bits()) throw EOutOfResources(kCantAllocateDib);
  return surface;
}

}  // namespace kestrune
