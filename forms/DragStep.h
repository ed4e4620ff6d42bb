#pragma once
// One step of moving or sizing a skinned form with its own mouse handling:
// the rectangle the form takes for a pointer position, in window
// coordinates of the press (the anchor) and of the previous step.
#include <functional>

#include "forms/FormTypes.h"
#include "forms/FrameGeometry.h"
#include "framework/core/Geometry.h"

namespace kestrune {

struct TDragState {
  TFrameArea Pressed = TFrameArea::kfaClient;
  TPoint Anchor;
  TPoint Last;
  bool Outline = false;  // outline (XOR) dragging: the form stays put until the release
  bool Moveable = true;
  bool Sizeable = true;
  TTeWindowState State = TTeWindowState::kwsNormal;
  TPoint MinTrack;  // the narrowest and lowest the form may become
};

struct TDragResult {
  TRect Rect;
  bool Changed = false;
  TPoint Last;  // the previous drag point for the next step
};

// Snapping applied to a moved rectangle (the form's gravitation).
using TDragGravity = std::function<TRect(const TRect&)>;

// From the form's bounds and the pointer at (x, y): the caption moves the
// whole rectangle (not when maximized, then snapped); an edge or corner
// moves its sides (only when sizeable, normal or in the notification area),
// never below the minimum size.
TDragResult DragStep(const TRect& bounds, TPoint point, const TDragState& state, const TDragGravity& gravity);

}  // namespace kestrune
