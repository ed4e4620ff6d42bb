#pragma once
// The bevels and border of a control drawn without a theme: the settings with
// their rules (a bevel kind sets both cuts; setting a cut directly drops the
// kind), the colours of each cut, and the one-pixel lines that draw them.
#include <optional>
#include <vector>

#include "controls/ControlTypes.h"
#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"

namespace kestrune {

// The cut a bevel kind gives both bevels; kbkNone gives none (the cuts stay).
std::optional<TTeBevelCut> BevelCutOfKind(TTeBevelKind kind);

// The colours of one bevel: left and top edge, right and bottom edge.
struct TTeBevelColors {
  TColor TopLeft = clNone;
  TColor BottomRight = clNone;
  constexpr bool operator==(const TTeBevelColors&) const = default;
};
TTeBevelColors BevelColors(TTeBevelCut cut, bool outer);

class TTeBevelSettings {
public:
  TTeBevelCut BevelInner() const { return inner_; }
  TTeBevelCut BevelOuter() const { return outer_; }
  TTeBevelKind BevelKind() const { return kind_; }
  TTeBevelSides BevelSides() const { return sides_; }
  int BevelWidth() const { return bevelWidth_; }
  int BorderWidth() const { return borderWidth_; }
  // A cut set directly is no longer the kind's.
  void SetBevelInner(TTeBevelCut value);
  void SetBevelOuter(TTeBevelCut value);
  void SetBevelKind(TTeBevelKind value);
  void SetBevelSides(TTeBevelSides value) { sides_ = value; }
  // A negative width would grow the control outwards past its own window:
  // read as 0.
  void SetBevelWidth(int value);
  void SetBorderWidth(int value);

  // How far the bevels reach in on each side in BevelSides.
  int BevelSize() const;

  bool operator==(const TTeBevelSettings&) const = default;

private:
  TTeBevelCut inner_ = TTeBevelCut::kbvLowered;
  TTeBevelCut outer_ = TTeBevelCut::kbvLowered;
  TTeBevelKind kind_ = TTeBevelKind::kbkNone;
  TTeBevelSides sides_ = kAllBevelSides;
  int bevelWidth_ = 0;
  int borderWidth_ = 0;
};

// One line of a bevel or border, in drawing order.
struct TTeBevelLine {
  TRect Rect;
  TColor Color = clNone;
  bool operator==(const TTeBevelLine&) const = default;
};

// The lines that draw the bevels and border inside bounds: the outer bevel,
// then the inner one, BevelWidth times each (left and top lines in the first
// colour, right and bottom in the second, moving the sides in BevelSides in
// by a pixel each time), then BorderWidth frames in borderColor. Lines that
// would fall outside what is left of bounds are dropped.
std::vector<TTeBevelLine> BevelLines(const TRect& bounds, const TTeBevelSettings& settings, TColor borderColor);

}  // namespace kestrune
