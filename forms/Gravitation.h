#pragma once
// Snapping a dragged form to the desktop's edges and to other skinned forms,
// and carrying along the forms glued to it. Works on rectangles only: the
// window side lists the forms and moves them.
#include <cstdint>
#include <vector>

#include "framework/core/Geometry.h"

namespace kestrune {

// Another visible form with an active skinning component.
struct TGravityForm {
  TRect Bounds;
  bool SnapToForms = false;  // its own Gravitation.SnapToForms
};

struct TGravityInput {
  bool Enabled = true;
  std::int32_t Size = 20;  // snapping distance g
  bool SnapToDesktop = true;
  bool SnapToForms = false;
  bool OwnedForm = false;
  bool CarryGlued = false;      // OwnedForm with a drag mode other than outline
  std::int32_t ShadowSize = 0;  // 0 without shadow
  TRect Desktop;                // the parent's client area or the work area
  TRect DragRect;               // the outline during an outline drag, else the form's bounds
  std::vector<TGravityForm> Others;  // in the screen's form order
};

struct TGlueMove {
  std::size_t Index = 0;  // into TGravityInput::Others
  TRect Bounds;           // where that form goes
  constexpr bool operator==(const TGlueMove&) const = default;
};

struct TGravityResult {
  TRect Rect;                  // the proposed rectangle after snapping
  std::vector<TGlueMove> Glued;
};

// R is the proposed rectangle; every test is made on R (less the shadow),
// the moves add up on the result.
TGravityResult Gravitate(const TRect& proposed, const TGravityInput& input);

// Two rectangles share an edge line (no overlap test).
bool Touches(const TRect& c, const TRect& o);

}  // namespace kestrune
