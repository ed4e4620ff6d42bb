#include "forms/Gravitation.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace kestrune {

namespace {

using std::int64_t;

struct TOffset {
  int64_t Dx = 0;
  int64_t Dy = 0;
};

bool Near(int64_t a, int64_t b, int64_t g) { return std::llabs(a - b) < g; }

TRect Inflate(const TRect& r, std::int32_t by) {
  return {SaturateToInt32(int64_t{r.Left} - by), SaturateToInt32(int64_t{r.Top} - by),
          SaturateToInt32(int64_t{r.Right} + by), SaturateToInt32(int64_t{r.Bottom} + by)};
}

bool Intersects(const TRect& a, const TRect& b) {
  return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) && std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

TRect Moved(const TRect& r, int64_t dx, int64_t dy) {
  return {SaturateToInt32(r.Left + dx), SaturateToInt32(r.Top + dy), SaturateToInt32(r.Right + dx),
          SaturateToInt32(r.Bottom + dy)};
}

// The move that puts side a1 on b1 when they are closer than g, else a2 on
// b2; none when neither pair is that close.
std::optional<int64_t> Snap(int64_t a1, int64_t b1, int64_t a2, int64_t b2, int64_t g) {
  if (Near(a1, b1, g)) return b1 - a1;
  if (Near(a2, b2, g)) return b2 - a2;
  return std::nullopt;
}

void SnapToDesktop(const TRect& r, const TRect& d, int64_t g, TOffset& offset) {
  offset.Dx += Snap(r.Left, d.Left, r.Right, d.Right, g).value_or(0);
  offset.Dy += Snap(r.Top, d.Top, r.Bottom, d.Bottom, g).value_or(0);
}

// Beside o the tops line up, else the bottoms; above or below it the left
// edges, else the right ones.
void SnapToForm(const TRect& r, const TRect& o, int64_t g, TOffset& offset) {
  if (auto dx = Snap(r.Left, o.Right, r.Right, o.Left, g)) {
    offset.Dx += *dx;
    offset.Dy += Snap(r.Top, o.Top, r.Bottom, o.Bottom, g).value_or(0);
  }
  if (auto dy = Snap(r.Top, o.Bottom, r.Bottom, o.Top, g)) {
    offset.Dy += *dy;
    offset.Dx += Snap(r.Left, o.Left, r.Right, o.Right, g).value_or(0);
  }
}

}  // namespace

bool Touches(const TRect& c, const TRect& o) {
  return c.Left == o.Right || c.Right == o.Left || c.Top == o.Bottom || c.Bottom == o.Top;
}

TGravityResult Gravitate(const TRect& proposed, const TGravityInput& input) {
  TGravityResult result{proposed, {}};
  if (!input.Enabled) return result;
  const int64_t g = input.Size;
  TRect r = proposed;
  if (input.ShadowSize > 0) {
    r.Right = SaturateToInt32(int64_t{r.Right} - input.ShadowSize);
    r.Bottom = SaturateToInt32(int64_t{r.Bottom} - input.ShadowSize);
  }
  TOffset offset;
  if (input.SnapToDesktop) SnapToDesktop(r, input.Desktop, g, offset);
  const TRect& c = input.DragRect;
  if (input.SnapToForms) {
    const TRect reach = Inflate(c, input.Size);
    for (const TGravityForm& other : input.Others) {
      const TRect& o = other.Bounds;
      // A form already glued to this one travels with it (below), it does
      // not pull it.
      if (input.OwnedForm && Touches(c, o) && Intersects(c, Inflate(o, input.Size))) continue;
      if (Intersects(reach, o)) SnapToForm(r, o, g, offset);
    }
  }
  result.Rect = Moved(proposed, offset.Dx, offset.Dy);
  if (input.OwnedForm && input.CarryGlued) {
    const int64_t dx = int64_t{result.Rect.Left} - c.Left;
    const int64_t dy = int64_t{result.Rect.Top} - c.Top;
    for (std::size_t i = 0; i < input.Others.size(); ++i) {
      const TGravityForm& other = input.Others[i];
      if (other.SnapToForms && Touches(c, other.Bounds)) result.Glued.push_back({i, Moved(other.Bounds, dx, dy)});
    }
  }
  return result;
}

}  // namespace kestrune
