#pragma once
// The screen under a window, kept for the window's translucency and shadow:
// a moved window reads from the screen only the parts it newly covers, the
// rest comes from the picture it had (there the screen shows the window).
#include <windows.h>

#include <memory>

#include "bitmap/TteBitmap.h"
#include "framework/core/Geometry.h"

namespace kestrune {

class TScreenCapture {
public:
  // Captures screenRect; nothing when it is the rectangle held already.
  // False, the earlier capture kept, for an empty rectangle or one too large
  // to hold.
  bool Update(const TRect& screenRect);
  void Forget();
  // The picture, or none.
  const TteBitmap* Bitmap() const { return bitmap_.get(); }
  // Screen coordinates; empty without a picture.
  const TRect& Rect() const { return rect_; }

private:
  void MoveInPlace(const TRect& screenRect);

  std::unique_ptr<TteBitmap> bitmap_;
  TRect rect_;
};

// Copies the screen's rect into bitmap at (x, y).
void ReadScreen(TteBitmap& bitmap, int x, int y, const TRect& screenRect);

}  // namespace kestrune
