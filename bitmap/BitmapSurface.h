#pragma once
// Where a TteBitmap's pixels live. The portable default is plain memory with
// no platform handles; the Win32 binding installs at start-up a factory whose
// surfaces are a top-down 32-bit device-independent section selected into a
// memory device context, so that platform drawing writes into the same pixels.
#include <cstdint>
#include <functional>
#include <memory>

#include "bitmap/TteColor.h"
#include "framework/core/PictureLimits.h"

namespace kestrune {

// Failure messages of surface creation, raised as EOutOfResources.
inline constexpr const char* kCantAllocateDib = "Can't allocate the DIB handle";
inline constexpr const char* kCantCreateCompatibleDC = "Can't create compatible DC";
inline constexpr const char* kCantSelectObjectIntoDC = "Can't select an object into DC";

// Largest bitmap accepted: the pictures' limit, the same for every reader.
inline constexpr std::int32_t kMaxBitmapSide = kMaxPictureSide;
inline constexpr std::int64_t kMaxBitmapPixels = kMaxPicturePixels;

// True for sizes the factory may be asked for.
constexpr bool IsAcceptedBitmapSize(std::int64_t Width, std::int64_t Height) {
  return IsAcceptedPictureSize(Width, Height);
}

class TteBitmapSurface {
public:
  virtual ~TteBitmapSurface() = default;
  // Width * Height pixels, rows top to bottom without padding, all 0 when new.
  virtual TteColor* Bits() = 0;
  // The platform bitmap and the device context it is selected into; null
  // where the platform has none.
  virtual void* Handle() const = 0;
  virtual void* DC() const = 0;
};

// Makes a surface of an accepted size or throws EOutOfResources with one of
// the three messages above; never returns null.
using TteBitmapSurfaceFactory =
    std::function<std::unique_ptr<TteBitmapSurface>(std::int32_t Width, std::int32_t Height)>;

// Installs the process-wide factory and returns the one it replaces; an empty
// factory restores the plain-memory default.
TteBitmapSurfaceFactory SetBitmapSurfaceFactory(TteBitmapSurfaceFactory Factory);
std::unique_ptr<TteBitmapSurface> CreateBitmapSurface(std::int32_t Width, std::int32_t Height);

}  // namespace kestrune
