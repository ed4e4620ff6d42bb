#include "framework/win/GraphicsClasses.h"

#include "framework/core/ClassInfo.h"
#include "framework/win/Canvas.h"
#include "framework/win/Graphics.h"
#include "framework/win/JpegImage.h"

namespace kestrune {

// Pictures in descriptions name their graphic class ("TBitmap"), so the
// graphic classes must be findable by name before any description is read.
void RegisterGraphicsClasses() {
  RegisterClasses<TFont, TPen, TBrush, TPicture, TBitmap, TIcon, TJPEGImage>();
}

}  // namespace kestrune
