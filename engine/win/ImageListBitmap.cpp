#include <windows.h>

#include "bitmap/TteBitmap.h"
#include "engine/win/Theme.h"
#include "framework/win/ImageList.h"

namespace kestrune {
namespace {

// The one result of ImageListBitmap. A bitmap touches the bitmap registry
// while it is made, so the registry outlives it at shutdown.
TteBitmap& SharedImageListBitmap() {
  static TteBitmap bitmap;
  return bitmap;
}

bool DrawsWithHoles(TCustomImageList& List) {
  return List.Masked() || List.DrawingStyle() == TDrawingStyle::dsTransparent;
}

}  // namespace

const TteBitmap* ImageListBitmap(TCustomImageList* ImageList, int Index, bool Enabled) {
  if (ImageList == nullptr || Index < 0 || Index >= ImageList->Count()) return nullptr;
  if (ImageList->Width() <= 0 || ImageList->Height() <= 0) return nullptr;
  TteBitmap& bitmap = SharedImageListBitmap();
  bitmap.SetSize(ImageList->Width(), ImageList->Height());
  const bool holes = DrawsWithHoles(*ImageList);
  bitmap.Fill(holes ? kTransparentKey : 0);
  bitmap.SetAlphaBlend(false);
  bitmap.SetTransparent(holes);
  ImageList->Draw(static_cast<HDC>(bitmap.DC()), 0, 0, Index, Enabled);
  ::GdiFlush();
  // The platform leaves alpha as it finds it; the picture is opaque where drawn.
  bitmap.SetAlpha(255);
  return &bitmap;
}

}  // namespace kestrune
