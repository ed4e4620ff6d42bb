/*
 * Builds the 16 x 16 masked image list for the form buttons, once per process, from bitmap
 * resources in the executable module, in the order of kResources.
 */
#include "forms/win/FormImages.h"

#include <windows.h>

#include "framework/core/Colors.h"
#include "framework/win/Graphics.h"
#include "framework/win/Handles.h"

namespace kestrune {

namespace {

constexpr int kImageSide = 16;

constexpr const wchar_t* kResources[] = {L"TE_FORM_CLOSE",  L"TE_FORM_MINIMIZE", L"TE_FORM_MAXIMIZE",
                                         L"TE_FORM_RESTORE", L"TE_FORM_ROLLUP",   L"TE_FORM_TRAY"};

// The resource's top-left 16 x 16 pixels (the minimise image is stored
// 17 x 17) added with magenta see-through.
void AddResourceImage(TCustomImageList& list, const wchar_t* name) {
  TBitmapHandle source(static_cast<HBITMAP>(
      ::LoadImageW(::GetModuleHandleW(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  if (!source) return;
  TBitmap image;
  image.SetSize(kImageSide, kImageSide);
  TMemoryDC sourceDC(::CreateCompatibleDC(nullptr));
  TSelectedObject selected(sourceDC.get(), source.get());
  ::BitBlt(image.Canvas().Handle(), 0, 0, kImageSide, kImageSide, sourceDC.get(), 0, 0, SRCCOPY);
  // Pixels in clFuchsia become the see-through part of the mask.
  list.AddMasked(image, clFuchsia);
}

}  // namespace

TCustomImageList& FormButtonImages() {
  static TImageList images(nullptr);
  // The static initializer fills the list on the first call only; later calls return it as it is,
  // and a resource that failed to load is not tried again.
  static const bool loaded = [] {
    images.SetSize(kImageSide, kImageSide);
    images.SetMasked(true);
    for (const wchar_t* name : kResources) AddResourceImage(images, name);
    return true;
  }();
  (void)loaded;
  return images;
}

}  // namespace kestrune
