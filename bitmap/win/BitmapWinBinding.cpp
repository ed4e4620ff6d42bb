#include "bitmap/win/BitmapWinBinding.h"

#include "bitmap/TteBitmap.h"
#include "bitmap/win/BitmapConversions.h"
#include "bitmap/win/DibSurface.h"
#include "bitmap/win/SystemColours.h"

namespace kestrune {

void RegisterBitmapWinBinding() {
  SetBitmapSurfaceFactory(CreateDibSurface);
  InstallSystemColours();
  SetBitmapConversions({AssignFromPlatform, AssignToPlatform});
}

}  // namespace kestrune
