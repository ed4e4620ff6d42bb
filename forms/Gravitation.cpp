#include "forms/Gravitation.h"

#include <algorithm>
#include <cstdlib>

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

void SnapToDesktop(const TRect& r, const TRect& d, int64_t g, TOffset& offset) {
  if (Near(r.Left, d.Left, g)) {
    offset.Dx += int64_t{d.Left} - r.Left;
  } else if (Near(r.Right, d.Right, g)) {
    offset.Dx += int64_t{d.Right} - r.Right;
  }
  if (Near(r.Top, d.Top, g)) {
    offset.Dy += int64_t{d.Top} - r.Top;
  } else if (Near(r.Bottom, d.Bottom, g)) {
    offset.Dy += int64_t{d.Bottom} - r.Bottom;
  }
}

// Beside o: line up the tops, else the bottoms.
void AlignVertically(const TRect& r, const TRect& o, int64_t g, TOffset& offset) {
  if (Near(r.Top, o.Top, g)) {
    offset.Dy += int64_t{o.Top} - r.Top;
  } else if (Near(r.Bottom, o.Bottom, g)) {
    offset.Dy += int64_t{o.Bottom} - r.Bottom;
  }
}

// Above or below o: line up the left edges, else the right ones.
void AlignHorizontally(const TRect& r, const TRect& o, int64_t g, TOffset& offset) {
  if (Near(r.Left, o.Left, g)) {
    offset.Dx += int64_t{o.Left} - r.Left;
  } else if (Near(r.Right, o.Right, g)) {
    offset.Dx += int64_t{o.Right} - r.Right;
  }
}

void SnapToForm(const TRect& r, const TRect& o, int64_t g, TOffset& offset) {
  if (Near(r.Left, o.Right, g)) {
    offset.Dx += int64_t{o.Right} - r.Left;
    AlignVertically(r, o, g, offset);
  } else if (Near(r.Right, o.Left, g)) {
    offset.Dx += int64_t{o.Left} - r.Right;
    AlignVertically(r, o, g, offset);
  }
  if (Near(r.Top, o.Bottom, g)) {
    offset.Dy += int64_t{o.Bottom} - r.Top;
    AlignHorizontally(r, o, g, offset);
  } else if (Near(r.Bottom, o.Top, g)) {
    offset.Dy += int64_t{o.Top} - r.Bottom;
    AlignHorizontally(r, o, g, offset);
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
