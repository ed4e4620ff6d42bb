#pragma once
// The arithmetic of a skinned form's window geometry that needs no window:
// tracking limits, the rolled-up and minimized rectangles, a rectangle put
// within limits, and the plan a WM_WINDOWPOSCHANGING follows. Sizes are
// worked in 64 bits; nothing here overflows whatever the input.
#include <cstdint>

#include "forms/FormTypes.h"
#include "framework/core/Geometry.h"

namespace kestrune {

// No window side is larger than this; a position change asking for more is
// cut to it before anything the size of the window is allocated.
inline constexpr std::int32_t kMaxWindowSide = 32767;
// The narrowest a skinned form may be made.
inline constexpr std::int32_t kMinTrackWidth = 140;

// The work area's size, per axis replaced by a nonzero constraint.
TPoint MaxTrackSize(const TRect& workArea, TPoint constraintMax);
// (140, non-client height), per axis replaced by a nonzero constraint.
TPoint MinTrackSize(std::int32_t nonClientHeight, TPoint constraintMin);
// The width and height enlarged to a nonzero minimum and shrunk to a nonzero
// maximum; the top-left corner kept.
TRect LimitBounds(const TRect& bounds, TPoint minTrack, TPoint maxTrack);
// The form's left, top and width with the non-client height.
TRect RollupRect(const TRect& bounds, std::int32_t nonClientHeight);
// A bar of the minimized width and the non-client height at the left of the
// area's bottom edge.
TRect MinimizedRect(const TRect& area, std::int32_t minimizedWidth, std::int32_t nonClientHeight);

// A position change as the platform proposes it.
struct TWindowPosChange {
  std::int32_t Cx = 0;
  std::int32_t Cy = 0;
  bool NoSize = false;
  bool NoMove = false;
  bool FrameChanged = false;
  bool ShowWindow = false;
};

// The form as the change finds it.
struct TWindowPosForm {
  TTeWindowState State = TTeWindowState::kwsNormal;
  TPoint MaxTrack;
  TPoint MinTrack;
  TPoint FormSize;
  TPoint WindowSize;  // the form size plus any shadow
  bool Blending = false;
  std::int32_t ShadowSize = 0;  // 0 while no shadow is drawn
  bool StatePending = false;
};

// What the form does about it.
struct TWindowPosPlan {
  std::int32_t Cx = 0;
  std::int32_t Cy = 0;
  bool Resized = false;       // the form and window sizes below are new
  TPoint FormSize;
  TPoint WindowSize;
  bool RepaintFrame = false;
  bool Capture = false;       // capture the screen under the new rectangle
  bool UpdateRegion = false;
  bool ShowAnimation = false; // forget the capture, capture anew, animate
  bool NoCopyBits = false;
};

TWindowPosPlan PlanWindowPosChange(const TWindowPosChange& change, const TWindowPosForm& form);

}  // namespace kestrune
