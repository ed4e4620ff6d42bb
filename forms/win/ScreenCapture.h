#pragma once
// The screen under a window, kept for the window's translucency and shadow:
// a moved window reads from the screen only the parts it newly covers, the
// rest comes from the picture it had (there the screen shows the window).
// A margin round the window is read with them, so that the small steps of a
// drag find what they uncover already held: each read of the screen makes
// the platform bring the screen up to date first, which costs far more than
// the read.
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
  // The picture of Rect() alone, or none.
  const TteBitmap* Bitmap() const { return bitmap_.get(); }
  // Screen coordinates; empty without a picture.
  const TRect& Rect() const { return rect_; }

private:
  // The held surroundings moved to cover screenRect; false when they cannot.
  bool UpdateSurround(const TRect& screenRect);
  void MoveInPlace(const TRect& screenRect);
  // The picture of rect cut from the surroundings.
  bool CutFromSurround(const TRect& rect);

  // What was read of the screen: the window's rectangle and the margin.
  std::unique_ptr<TteBitmap> surround_;
  TRect surroundRect_;
  std::unique_ptr<TteBitmap> bitmap_;
  TRect rect_;
};

// Copies the screen's rect into bitmap at (x, y).
void ReadScreen(TteBitmap& bitmap, int x, int y, const TRect& screenRect);

}  // namespace kestrune
