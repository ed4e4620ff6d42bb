#pragma once
// The parent-background mechanism: a control looks transparent by first
// painting, into its own device context, whatever its parent would paint
// behind it. A parent class registers a painter for that (the most derived
// registered class of a parent answers); a parent without one paints itself.
//
// Registration order at start-up: RegisterStandardBackgroundPainters puts the
// themed control's painter and the notebook page's first, then the forms'
// painters the form-skinning unit hands it, then the frame's.
#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "controls/ClassRegistry.h"
#include "framework/core/Geometry.h"
#include "framework/win/Canvas.h"
#include "framework/win/WinControl.h"

namespace kestrune {

class TteCustomThemeLink;

// What a painter is asked for: the requesting control's bounds in its
// parent (the area to paint and the clip), the control and the parent. The
// canvas's origin is the parent's client (0, 0).
struct TteBackgroundRequest {
  TRect Rect;
  TRect ClipRect;
  TControl* Control = nullptr;
  TWinControl* Parent = nullptr;
};

using TteBackgroundPainter = std::function<void(TCanvas& canvas, const TteBackgroundRequest& request)>;

struct TteBackgroundPainterEntry {
  TClass Class;
  TteBackgroundPainter Painter;
};

// The process's registry.
TClassRegistry<TteBackgroundPainter>& BackgroundPainters();
// Appends a (class, painter) pair.
void RegisterBackgroundPainter(TClass cls, TteBackgroundPainter painter);
// The painter of the most derived registered class parent is an instance of
// (the earliest of that class); null when none qualifies.
const TteBackgroundPainter* FindBackgroundPainter(const TWinControl& parent);
// Once per process: the themed control's painter, the notebook page's, then
// formPainters in their order, then the frame's.
void RegisterStandardBackgroundPainters(std::initializer_list<TteBackgroundPainterEntry> formPainters = {});

// Paints control's parent's background into dc (control's coordinates): for
// a control with a parent and a positive size. A windowless control hears
// CM_TEPARENTPAINTING 1 before and 0 after; the control is painted as a copy
// meanwhile; the device context's state is restored on every path.
void DrawParentBackground(TControl& control, HDC dc);

// Places control where the theme in force (the link's, else the current
// one) puts ObjectName; when the theme prescribes nothing, invalidates it if
// asked.
void ApplyThemeBounds(TControl& control, TteCustomThemeLink* themeLink, const std::string& objectName,
                      bool invalidate);

// Invalidates control and gives it exactly the bounds the theme in force
// gives objectName, when they are not empty.
void TakeThemeObjectBounds(TControl& control, TteCustomThemeLink* themeLink, const std::string& objectName);

// A painter that shows the parent's own parent's background: for containers
// as transparent as their children (frames, see-through panels).
void PaintSeeThroughBackground(TCanvas& canvas, const TteBackgroundRequest& request);

}  // namespace kestrune
