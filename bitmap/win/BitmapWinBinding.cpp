/*
 * Installs the Win32 parts of TteBitmap: its section surface factory, the system colours and the
 * conversions.
 */
#include "bitmap/win/BitmapWinBinding.h"

#include "bitmap/TteBitmap.h"
#include "bitmap/win/BitmapConversions.h"
#include "bitmap/win/DibSurface.h"
#include "framework/win/Canvas.h"

namespace kestrune {

void RegisterBitmapWinBinding() {
  SetBitmapSurfaceFactory(CreateDibSurface);
  InstallPlatformSysColors();
  SetBitmapConversions({AssignFromPlatform, AssignToPlatform});
}

void NeedBitmapWinBinding() {
  // A function-local static runs the registration once, even when several threads make the first
  // call together.
  static const bool bound = (RegisterBitmapWinBinding(), true);
  (void)bound;
}

}  // namespace kestrune
