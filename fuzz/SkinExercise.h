#pragma once
// What every skin fuzz target does with the objects it read: lays them out,
// draws them in several states, takes their outlines and hit-tests them, on
// a small canvas and at the bounds the skin gave, checking what must hold.
#include <cstdint>

#include "bitmap/TteBitmap.h"
#include "fuzz/Require.h"
#include "themes/skin/SkinObject.h"

namespace kestrune::fuzz {

inline void ExerciseSkinObject(TSeSkinObject& Object) {
  TteBitmap canvas;
  canvas.SetSize(64, 48);
  // Outlines are taken once the object has a window's size: at the skin's own
  // bounds a mask may cover millions of pixels, which is time, not a finding.
  auto drawAndProbe = [&](bool withOutline) {
    Object.RealignAll();
    for (TSeState state : {kSeStateNormal, kSeStateMaximized, kSeStateHot, kSeStatePressed, kSeStateDisabled}) {
      Object.SetState(state);
      Object.SetActive(state != kSeStateDisabled);
      Object.Draw(canvas, {});
    }
    Object.Draw(canvas, Rect(5, 5, 20, 20));
    const TSeRegion region = withOutline ? Object.GetRegion() : TSeRegion();
    const TRect& bounds = Object.BoundsRect();
    if (!region.Empty()) {
      const TRect outline = region.BoundsRect();
      Require(outline.Left >= bounds.Left && outline.Top >= bounds.Top && outline.Right <= bounds.Right &&
              outline.Bottom <= bounds.Bottom);
    }
    for (std::int32_t y = 0; y < 48; y += 7) {
      for (std::int32_t x = 0; x < 64; x += 7) {
        if (TSeSkinObject* hit = Object.ObjectAtPoint({x, y})) Require(hit->BoundsRect().Contains({x, y}));
      }
    }
  };
  drawAndProbe(false);
  Object.SetBounds(Rect(0, 0, 64, 48));
  drawAndProbe(true);
  Object.ChangeHue(30);
  Object.SetButtons({TteWindowButton::kwbClose, TteWindowButton::kwbMinimize});
  (void)Object.FindKind(TSeKind::skClient);
  (void)Object.FindAction(TSeAction::sbaClose);
  (void)Object.FindChild("Title");
}

}  // namespace kestrune::fuzz
