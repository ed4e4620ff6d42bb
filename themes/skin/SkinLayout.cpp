// Laying out skin objects. Skin files give any bounds, so the remainder
// rectangle and every placement are worked in 64 bits and saturated to the
// 32-bit range when a child takes them.
#include <cstdint>

#include "themes/skin/SkinObject.h"

namespace kestrune {
namespace {

// The remainder of the parent's rectangle as the edge passes carve it, kept wide so repeated sums
// cannot overflow.
struct TRect64 {
  std::int64_t Left = 0;
  std::int64_t Top = 0;
  std::int64_t Right = 0;
  std::int64_t Bottom = 0;
};

TRect Saturated(std::int64_t Left, std::int64_t Top, std::int64_t Right, std::int64_t Bottom) {
  return {SaturateToInt32(Left), SaturateToInt32(Top), SaturateToInt32(Right), SaturateToInt32(Bottom)};
}

TRect Saturated(const TRect64& R) { return Saturated(R.Left, R.Top, R.Right, R.Bottom); }

// Children stacked against an edge of the remainder, which shrinks by each.
void PlaceVertical(TSeSkinObject& Child, TRect64& R, bool AtTop) {
  // The child keeps its height and takes the remainder's width. Example: remainder from Top 0 to
  // Bottom 100 and a 20-high child at the top: the child gets 0 to 20 and Top becomes 20. Nothing
  // stops Top passing Bottom; SetBounds then flattens the rect.
  const std::int64_t height = Child.BoundsRect().Height64();
  if (AtTop) {
    Child.SetBounds(Saturated(R.Left, R.Top, R.Right, R.Top + height));
    R.Top += height;
  } else {
    Child.SetBounds(Saturated(R.Left, R.Bottom - height, R.Right, R.Bottom));
    R.Bottom -= height;
  }
}

void PlaceHorizontal(TSeSkinObject& Child, TRect64& R, bool AtLeft) {
  const std::int64_t width = Child.BoundsRect().Width64();
  if (AtLeft) {
    Child.SetBounds(Saturated(R.Left, R.Top, R.Left + width, R.Bottom));
    R.Left += width;
  } else {
    Child.SetBounds(Saturated(R.Right - width, R.Top, R.Right, R.Bottom));
    R.Right -= width;
  }
}

void PlaceCentered(TSeSkinObject& Child, const TRect64& R) {
  const std::int64_t width = Child.BoundsRect().Width64();
  const std::int64_t height = Child.BoundsRect().Height64();
  // Odd differences truncate toward zero: a remainder 101 wide and a child 40 wide puts the child
  // at Left + 30.
  const std::int64_t left = R.Left + (R.Right - R.Left - width) / 2;
  const std::int64_t top = R.Top + (R.Bottom - R.Top - height) / 2;
  Child.SetBounds(Saturated(left, top, left + width, top + height));
}

void FitTextWidth(TSeSkinObject& Child) {
  // The width becomes the text extent in the child's font plus both text margins.
  const std::int64_t width = std::int64_t{Child.TextPainter().TextExtent(Child.GetFont(), Child.Text()).Cx} +
                             Child.TextMarginLeft() + Child.TextMarginRight();
  Child.SetWidth(SaturateToInt32(width));
}

}  // namespace

// An unchanged rect returns before Realign, so its children stay as they are. During Realign
// oldBounds_ holds the previous rect, which the anchored children need to work out the shift;
// afterwards it equals bounds_, so a direct Realign sees no change.
void TSeSkinObject::SetBounds(const TRect& R) {
  TRect taken = R;
  // A negative width or height becomes 0.
  if (taken.Right < taken.Left) taken.Right = taken.Left;
  if (taken.Bottom < taken.Top) taken.Bottom = taken.Top;
  if (taken == bounds_) return;
  oldBounds_ = bounds_;
  bounds_ = taken;
  Realign();
  oldBounds_ = bounds_;
}

void TSeSkinObject::Realign() {
  // Passes over the visible children in child order: MostTop/MostBottom, then MostLeft/MostRight,
  // then Top/Bottom, then Left/Right, each carving r. Then text widths, centring in what remains,
  // client, all, and last the anchored children.
  TRect64 r{bounds_.Left, bounds_.Top, bounds_.Right, bounds_.Bottom};
  auto forVisible = [this](auto&& Visit) {
    // Placing a child never adds or removes children, so indices stay valid.
    for (std::size_t i = 0; i < children_.size(); ++i) {
      if (children_[i]->Visible()) Visit(*children_[i]);
    }
  };
  auto forVisibleReversed = [this](auto&& Visit) {
    for (std::size_t i = children_.size(); i-- > 0;) {
      if (children_[i]->Visible()) Visit(*children_[i]);
    }
  };

  forVisible([&](TSeSkinObject& c) {
    if (c.Align() == TSeAlign::saMostTop) PlaceVertical(c, r, true);
    else if (c.Align() == TSeAlign::saMostBottom) PlaceVertical(c, r, false);
  });
  forVisible([&](TSeSkinObject& c) {
    if (c.Align() == TSeAlign::saMostLeft) PlaceHorizontal(c, r, true);
    else if (c.Align() == TSeAlign::saMostRight) PlaceHorizontal(c, r, false);
  });
  forVisible([&](TSeSkinObject& c) {
    if (c.Align() == TSeAlign::saTop) PlaceVertical(c, r, true);
    else if (c.Align() == TSeAlign::saBottom) PlaceVertical(c, r, false);
  });
  forVisible([&](TSeSkinObject& c) {
    if (c.Align() == TSeAlign::saLeft) PlaceHorizontal(c, r, true);
    else if (c.Align() == TSeAlign::saRight) PlaceHorizontal(c, r, false);
  });
  // saText children only get a width; they take no part of the remainder.
  forVisibleReversed([&](TSeSkinObject& c) {
    if (c.Align() == TSeAlign::saText) FitTextWidth(c);
  });
  forVisibleReversed([&](TSeSkinObject& c) {
    if (c.Align() == TSeAlign::saCenter) PlaceCentered(c, r);
  });
  forVisible([&](TSeSkinObject& c) {
    // Every saClient child gets the same remainder, so several of them overlap.
    if (c.Align() == TSeAlign::saClient) c.SetBounds(Saturated(r));
  });
  // Placed over the object's own rectangle: its children share the top-level
  // object's coordinates.
  forVisible([&](TSeSkinObject& c) {
    if (c.Align() == TSeAlign::saAll) c.SetBounds(bounds_);
  });

  const std::int64_t left = bounds_.Left;
  const std::int64_t top = bounds_.Top;
  const std::int64_t width = bounds_.Width64();
  const std::int64_t height = bounds_.Height64();
  const std::int64_t oldLeft = oldBounds_.Left;
  const std::int64_t oldTop = oldBounds_.Top;
  const std::int64_t oldWidth = oldBounds_.Width64();
  const std::int64_t oldHeight = oldBounds_.Height64();
  // The anchored children's bounds are still relative to the old parent rect, which is how the
  // shifts below are computed.
  forVisible([&](TSeSkinObject& c) {
    const TRect& cb = c.BoundsRect();
    const std::int64_t cw = cb.Width64();
    const std::int64_t ch = cb.Height64();
    switch (c.Align()) {
      case TSeAlign::saTopRightAngle:
        // Pinned to the top-right corner at its own size, whatever the old bounds were.
        c.SetBounds(Saturated(left + width - cw, top, left + width, top + ch));
        break;
      case TSeAlign::saTopLeft:
        // An old width of 0 leaves saTopLeft and saTopRight children where they are.
        if (oldWidth > 0) {
          const std::int64_t l = left + cb.Left - oldLeft;
          const std::int64_t t = top + cb.Top - oldTop;
          c.SetBounds(Saturated(l, t, l + cw, t + ch));
        }
        break;
      case TSeAlign::saTopRight:
        if (oldWidth > 0) {
          // Example: the old rect starts at 0 and is 100 wide, the child's left is 90; the new
          // rect starts at 0 and is 150 wide, so the new left is 0 + 150 + 90 - 0 - 100 = 140.
          const std::int64_t l = left + width + cb.Left - oldLeft - oldWidth;
          const std::int64_t t = top + cb.Top - oldTop;
          c.SetBounds(Saturated(l, t, l + cw, t + ch));
        }
        break;
      case TSeAlign::saBottomLeft: {
        // Written directly: the child's own children stay where they are.
        const std::int64_t t = cb.Top + height - oldHeight;
        c.bounds_ = Saturated(cb.Left, t, cb.Left + cw, t + ch);
        break;
      }
      case TSeAlign::saBottomRight: {
        // Moves with the bottom-right corner, so a Realign with unchanged
        // bounds leaves it where it is.
        const std::int64_t l = oldWidth > 0 ? left + width + cb.Left - oldLeft - oldWidth : cb.Left;
        const std::int64_t t = cb.Top + height - oldHeight;
        c.SetBounds(Saturated(l, t, l + cw, t + ch));
        break;
      }
      default:
        break;
    }
  });
}

void TSeSkinObject::RealignAll() {
  // The parent goes first, then each child down the tree, so every level is laid out again even
  // where its bounds did not change.
  Realign();
  for (auto& child : children_) child->RealignAll();
}

}  // namespace kestrune
