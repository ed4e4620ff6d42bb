#include "bitmap/win/DibSurface.h"

#include <windows.h>

#include "framework/core/Exceptions.h"
#include "framework/win/Handles.h"

namespace kestrune {
namespace {

class TteDibSurface final : public TteBitmapSurface {
public:
  TteDibSurface(std::int32_t width, std::int32_t height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down: row 0 first in memory
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    section_.reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!section_ || !bits) throw EOutOfResources(kCantAllocateDib);
    bits_ = static_cast<TteColor*>(bits);
    dc_.reset(::CreateCompatibleDC(nullptr));
    if (!dc_) throw EOutOfResources(kCantCreateCompatibleDC);
    selection_ = TSelectedObject(dc_.get(), section_.get());
    if (!selection_) throw EOutOfResources(kCantSelectObjectIntoDC);
  }

  TteColor* Bits() override {
    // Platform drawing may still be queued; the caller is about to touch pixels.
    ::GdiFlush();
    return bits_;
  }
  void* Handle() const override { return section_.get(); }
  void* DC() const override { return dc_.get(); }

private:
  // Members end in reverse: the section is selected out, then the DC and the
  // section are deleted.
  TBitmapHandle section_;
  TMemoryDC dc_;
  TSelectedObject selection_;
  TteColor* bits_ = nullptr;
};

}  // namespace

std::unique_ptr<TteBitmapSurface> CreateDibSurface(std::int32_t Width, std::int32_t Height) {
  return std::make_unique<TteDibSurface>(Width, Height);
}

}  // namespace kestrune
