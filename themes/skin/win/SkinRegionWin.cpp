/*
 * Turns a skin region into a platform region handle, built from its rectangles and bounds, or no
 * handle when the region is empty.
 */
#include "themes/skin/win/SkinRegionWin.h"

#include "bitmap/win/BitmapDrawDC.h"

namespace kestrune {

TRegionHandle PlatformRegion(const TSeRegion& Region) {
  if (Region.Empty()) return {};
  return RegionFromRects(Region.Rects(), Region.BoundsRect());
}

}  // namespace kestrune
