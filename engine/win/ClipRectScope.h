#pragma once
#include <windows.h>

#include "framework/core/Geometry.h"
#include "framework/win/Handles.h"

namespace kestrune {

// Drawing on a DC kept to one rectangle for a while; the DC's own clipping
// comes back afterwards. An empty rectangle keeps the clipping as it is.
class TClipRectScope {
public:
  TClipRectScope(HDC DC, const TRect& Rect) : dc_(Rect.IsEmpty() ? nullptr : DC) {
    if (!dc_) return;
    saved_.reset(::CreateRectRgn(0, 0, 0, 0));
    hadRegion_ = saved_ && ::GetClipRgn(dc_, saved_.get()) == 1;
    ::IntersectClipRect(dc_, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
  }
  ~TClipRectScope() {
    if (dc_) ::SelectClipRgn(dc_, hadRegion_ ? saved_.get() : nullptr);
  }
  TClipRectScope(const TClipRectScope&) = delete;
  TClipRectScope& operator=(const TClipRectScope&) = delete;

private:
  HDC dc_;
  TRegionHandle saved_;
  bool hadRegion_ = false;
};

}  // namespace kestrune
