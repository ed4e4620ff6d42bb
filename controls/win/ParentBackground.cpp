/*
 * Keeps a process-wide registry of background painters keyed by parent class, so a control can
 * paint its parent's background into its own device context. DrawParentBackground runs the
 * parent's painter with the viewport shifted to parent client coordinates, or lets the parent
 * paint itself when none is found. The theme-bounds helpers place a control where the theme puts a
 * named object.
 */
#include "controls/win/ParentBackground.h"

#include "controls/ControlGeometry.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/TeControl.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/Messages.h"
#include "framework/win/ControlStateScope.h"
#include "framework/win/Notebook.h"
#include "framework/win/ScrollBox.h"

namespace kestrune {

// A function-local static, so the registry exists before any registration made during start-up.
TClassRegistry<TteBackgroundPainter>& BackgroundPainters() {
  static TClassRegistry<TteBackgroundPainter> registry;
  return registry;
}

void RegisterBackgroundPainter(TClass cls, TteBackgroundPainter painter) {
  BackgroundPainters().Register(cls, std::move(painter));
}

const TteBackgroundPainter* FindBackgroundPainter(const TWinControl& parent) {
  return BackgroundPainters().Find(parent.ClassType());
}

namespace {

// A themed control paints its border and client for the child.
void PaintThemedControlBackground(TCanvas& canvas, const TteBackgroundRequest& request) {
  request.Parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Handle()), 1);
}

// A page of a notebook shows the notebook's colour.
void PaintNotebookPageBackground(TCanvas& canvas, const TteBackgroundRequest& request) {
  auto* page = dynamic_cast<TPage*>(request.Parent);
  // Without a notebook there is no colour to show, and the canvas is left untouched.
  if (!page || !page->Notebook()) return;
  canvas.Brush().SetColor(page->Notebook()->Color());
  canvas.Brush().SetStyle(TBrushStyle::bsSolid);
  canvas.FillRect(request.Rect);
}

// The parent paints what lies behind control itself. A windowless control
// gets it through a bitmap of its size, copied to dc at its corner.
void PaintParentItself(TWinControl& parent, TControl& control, HDC dc) {
  if (dynamic_cast<TWinControl*>(&control)) {
    parent.PaintBackgroundFor(control, dc);
    return;
  }
  TMemoryDC memory(::CreateCompatibleDC(dc));
  TBitmapHandle bitmap(::CreateCompatibleBitmap(dc, control.Width(), control.Height()));
  // Without memory for the bitmap, the parent paints into dc directly instead.
  if (!memory || !bitmap) {
    parent.PaintBackgroundFor(control, dc);
    return;
  }
  TSelectedObject selected(memory.get(), bitmap.get());
  parent.PaintBackgroundFor(control, memory.get());
  ::BitBlt(dc, 0, 0, control.Width(), control.Height(), memory.get(), 0, 0, SRCCOPY);
}

// Looks for an exact class match, unlike FindBackgroundPainter, which would also answer with a
// base class's painter.
bool HasPainterFor(TClass cls) {
  const auto& registry = BackgroundPainters();
  for (std::size_t i = 0; i < registry.Count(); ++i) {
    if (registry.ClassAt(i) == cls) return true;
  }
  return false;
}

}  // namespace

void RegisterStandardBackgroundPainters(std::initializer_list<TteBackgroundPainterEntry> formPainters) {
  // Guards the standard painters: a later call adds only form painters whose exact class has no
  // entry yet.
  static bool registered = false;
  if (registered) {
    // The form unit may start after something else registered the standard
    // painters: its painters still come in, once each.
    for (const TteBackgroundPainterEntry& entry : formPainters) {
      if (!HasPainterFor(entry.Class)) RegisterBackgroundPainter(entry.Class, entry.Painter);
    }
    return;
  }
  registered = true;
  RegisterBackgroundPainter(&TTeControl::StaticClassInfo(), &PaintThemedControlBackground);
  RegisterBackgroundPainter(&TPage::StaticClassInfo(), &PaintNotebookPageBackground);
  for (const TteBackgroundPainterEntry& entry : formPainters) RegisterBackgroundPainter(entry.Class, entry.Painter);
  RegisterBackgroundPainter(&TFrame::StaticClassInfo(), &PaintSeeThroughBackground);
}

void DrawParentBackground(TControl& control, HDC dc) {
  TWinControl* parent = control.Parent();
  if (!parent || !dc || control.Width() <= 0 || control.Height() <= 0) return;
  // Both scopes end on every return below, so the notice and the csPaintCopy flag are undone even
  // when the parent paints itself.
  TParentPaintingScope notice(control);
  TStateFlagScope copy(control, TControlStateFlag::csPaintCopy);
  const TteBackgroundPainter* painter = FindBackgroundPainter(*parent);
  if (!painter) {
    PaintParentItself(*parent, control, dc);
    return;
  }
  // Restores dc when the function returns, undoing the viewport shift below.
  TSavedDC saved(dc);
  // Shifting the origin by the control's position maps parent client points onto the control's
  // pixels: a control at (10, 20) with origin (0, 0) gets origin (-10, -20), so parent point (10,
  // 20) lands on dc's (0, 0).
  POINT origin{};
  ::GetViewportOrgEx(dc, &origin);
  ::SetViewportOrgEx(dc, origin.x - control.Left(), origin.y - control.Top(), nullptr);
  // A temporary canvas lent dc for the painter; the loan is destroyed first and gives the canvas
  // back its earlier handle.
  TCanvas canvas;
  TCanvasLoan loan(canvas, dc);
  const TRect bounds = control.BoundsRect();
  (*painter)(canvas, TteBackgroundRequest{bounds, bounds, &control, parent});
}

void ApplyThemeBounds(TControl& control, TteCustomThemeLink* themeLink, const std::string& objectName,
                      bool invalidate) {
  // Stays empty when no theme is found or ThemePlacedBounds gives nothing for the object.
  std::optional<TRect> placed;
  if (TteTheme* theme = GetTheme(themeLink)) {
    placed = ThemePlacedBounds(control.BoundsRect(), theme->GetObjectBounds(objectName));
  }
  if (placed) {
    control.SetBoundsRect(*placed);
  } else if (invalidate) {
    control.Invalidate();
  }
}

void TakeThemeObjectBounds(TControl& control, TteCustomThemeLink* themeLink, const std::string& objectName) {
  // Invalidated first, so the control repaints even when no theme or no usable bounds is found.
  control.Invalidate();
  TteTheme* theme = GetTheme(themeLink);
  if (!theme) return;
  const TRect bounds = theme->GetObjectBounds(objectName);
  // Empty bounds from the theme are ignored, leaving the control where it is.
  if (bounds.Width() > 0 && bounds.Height() > 0) control.SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

// A frame is as transparent as its children: its own parent's background.
void PaintSeeThroughBackground(TCanvas& canvas, const TteBackgroundRequest& request) {
  // The parent is passed as the control, so its own parent's painter, or that parent itself,
  // paints behind it.
  DrawParentBackground(*request.Parent, canvas.Handle());
}

}  // namespace kestrune
