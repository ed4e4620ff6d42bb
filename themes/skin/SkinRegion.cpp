// Regions: the row-band form of TSeRegion, the outline of skin objects and
// hit tests.
#include "themes/skin/SkinRegion.h"

#include <algorithm>
#include <cmath>

#include "bitmap/BitmapSurface.h"

#include "themes/skin/SkinObject.h"

namespace kestrune {
namespace {

// Corner ellipses larger than any screen are held at this size, so that a
// skin's margins cannot make a rounded outline cost a row per unit.
constexpr std::int64_t kMaxRoundCorner = 8192;
// Picture outlines are looked for over at most this many pixels (one object
// of 2048 x 2048: frames are made of edge objects far smaller than the window,
// and the time a mask takes grows with its area), drawn in strips of at most
// kOutlineStripPixels.
constexpr std::int64_t kMaxOutlinePixels = std::int64_t{2048} * 2048;
constexpr std::int64_t kOutlineStripPixels = std::int64_t{1} << 20;

}  // namespace

TSeRegion::TSeRegion(std::vector<TRect> Rects) { Normalize(std::move(Rects)); }

TSeRegion TSeRegion::FromRect(const TRect& R) { return TSeRegion(std::vector<TRect>{R}); }

TSeRegion TSeRegion::RoundRect(const TRect& Bounds, std::int32_t EllipseWidth, std::int32_t EllipseHeight) {
  if (Bounds.IsEmpty()) return {};
  const std::int64_t width = Bounds.Width64();
  const std::int64_t height = Bounds.Height64();
  const std::int64_t ew = std::min({std::int64_t{std::max(EllipseWidth, 0)}, width, kMaxRoundCorner});
  const std::int64_t eh = std::min({std::int64_t{std::max(EllipseHeight, 0)}, height, kMaxRoundCorner});
  if (ew < 2 || eh < 2) return FromRect(Bounds);
  const double rx = static_cast<double>(ew) / 2.0;
  const double ry = static_cast<double>(eh) / 2.0;
  const std::int64_t cornerRows = eh / 2;
  std::vector<TRect> rects;
  rects.reserve(static_cast<std::size_t>(cornerRows * 2 + 1));
  // Row i from the top (and from the bottom): inset by where the ellipse
  // crosses the row's middle.
  auto inset = [&](std::int64_t row) {
    const double dy = (ry - (static_cast<double>(row) + 0.5)) / ry;
    const double dx = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    return static_cast<std::int64_t>(std::llround(rx - dx));
  };
  for (std::int64_t row = 0; row < cornerRows; ++row) {
    const std::int64_t in = inset(row);
    const std::int64_t left = Bounds.Left + in;
    const std::int64_t right = Bounds.Right - in;
    rects.push_back({SaturateToInt32(left), SaturateToInt32(Bounds.Top + row), SaturateToInt32(right),
                     SaturateToInt32(Bounds.Top + row + 1)});
    rects.push_back({SaturateToInt32(left), SaturateToInt32(Bounds.Bottom - row - 1), SaturateToInt32(right),
                     SaturateToInt32(Bounds.Bottom - row)});
  }
  rects.push_back({Bounds.Left, SaturateToInt32(Bounds.Top + cornerRows), Bounds.Right,
                   SaturateToInt32(Bounds.Bottom - cornerRows)});
  return TSeRegion(std::move(rects));
}

TRect TSeRegion::BoundsRect() const {
  if (rects_.empty()) return {};
  TRect r = rects_.front();
  for (const TRect& x : rects_) {
    r.Left = std::min(r.Left, x.Left);
    r.Top = std::min(r.Top, x.Top);
    r.Right = std::max(r.Right, x.Right);
    r.Bottom = std::max(r.Bottom, x.Bottom);
  }
  return r;
}

bool TSeRegion::Contains(TPoint P) const {
  return std::any_of(rects_.begin(), rects_.end(), [P](const TRect& r) { return r.Contains(P); });
}

void TSeRegion::Union(const TSeRegion& Other) {
  if (Other.rects_.empty()) return;
  std::vector<TRect> all = rects_;
  all.insert(all.end(), Other.rects_.begin(), Other.rects_.end());
  Normalize(std::move(all));
}

void TSeRegion::Intersect(const TRect& R) {
  std::vector<TRect> cut;
  cut.reserve(rects_.size());
  for (const TRect& x : rects_) cut.push_back(Intersection(x, R));
  Normalize(std::move(cut));
}

void TSeRegion::Offset(std::int32_t Dx, std::int32_t Dy) {
  std::vector<TRect> moved;
  moved.reserve(rects_.size());
  for (const TRect& x : rects_) {
    moved.push_back({SaturateToInt32(std::int64_t{x.Left} + Dx), SaturateToInt32(std::int64_t{x.Top} + Dy),
                     SaturateToInt32(std::int64_t{x.Right} + Dx), SaturateToInt32(std::int64_t{x.Bottom} + Dy)});
  }
  Normalize(std::move(moved));
}

void TSeRegion::Normalize(std::vector<TRect> Rects) {
  std::erase_if(Rects, [](const TRect& r) { return r.IsEmpty(); });
  rects_.clear();
  if (Rects.empty()) return;
  std::sort(Rects.begin(), Rects.end(), [](const TRect& a, const TRect& b) { return a.Top < b.Top; });
  // Band edges: every top and bottom.
  std::vector<std::int32_t> edges;
  edges.reserve(Rects.size() * 2);
  for (const TRect& r : Rects) {
    edges.push_back(r.Top);
    edges.push_back(r.Bottom);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  std::vector<const TRect*> active;
  std::vector<std::pair<std::int32_t, std::int32_t>> spans;
  std::vector<std::pair<std::int32_t, std::int32_t>> previous;
  std::int32_t previousBottom = 0;
  std::size_t previousStart = 0;  // first rect of the previous band in rects_
  std::size_t next = 0;
  for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
    const std::int32_t top = edges[e];
    const std::int32_t bottom = edges[e + 1];
    while (next < Rects.size() && Rects[next].Top <= top) active.push_back(&Rects[next++]);
    std::erase_if(active, [top](const TRect* r) { return r->Bottom <= top; });
    spans.clear();
    for (const TRect* r : active) spans.emplace_back(r->Left, r->Right);
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<std::int32_t, std::int32_t>> merged;
    for (const auto& s : spans) {
      if (!merged.empty() && s.first <= merged.back().second) {
        merged.back().second = std::max(merged.back().second, s.second);
      } else {
        merged.push_back(s);
      }
    }
    if (merged.empty()) {
      previous.clear();
      continue;
    }
    if (merged == previous && previousBottom == top) {
      for (std::size_t i = previousStart; i < rects_.size(); ++i) rects_[i].Bottom = bottom;
    } else {
      previousStart = rects_.size();
      for (const auto& s : merged) rects_.push_back({s.first, top, s.second, bottom});
      previous = std::move(merged);
    }
    previousBottom = bottom;
  }
}

// --- Outlines of skin objects.

TSeRegion TSeSkinObject::GetRegion() {
  const TSeSkinObject* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  TSeRegion region;
  if (!visible_ || kind_ == TSeKind::skTranparentOnly || kind_ == TSeKind::skTranparent ||
      kind_ == TSeKind::skNoMask || bounds_.Width64() <= 0 || bounds_.Height64() <= 0) {
    return region;
  }
  if (children_.empty() || drawIfOwner_ || !masked_) {
    region = GetOwnRegion();
  } else {
    for (auto& child : children_) {
      if (child->Visible()) region.Union(child->GetRegion());
    }
  }
  region.Intersect(root->bounds_);
  return region;
}

TSeRegion TSeSkinObject::GetOwnRegion() {
  if (kind_ == TSeKind::skRoundMask) {
    // The platform's rounded rectangle leaves out its right and bottom edge;
    // this one covers the bounds, as that one does made a pixel larger.
    return TSeRegion::RoundRect(bounds_, marginLeft_, marginTop_);
  }
  if (!HasPictureOutline()) return TSeRegion::FromRect(bounds_);
  // Only the part inside the top-level object is drawn and masked.
  const TSeSkinObject* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  const TRect part = Intersection(bounds_, root->bounds_);
  if (part.IsEmpty()) return {};
  const std::int64_t width = part.Width64();
  if (width * part.Height64() > kMaxOutlinePixels || width > kMaxBitmapSide) {
    // Larger than any window: no holes are looked for, the part stays whole.
    return TSeRegion::FromRect(part);
  }
  // Drawn in strips of rows, so the mask never needs more than a strip's memory.
  const std::int64_t rowsPerStrip =
      std::clamp<std::int64_t>(kOutlineStripPixels / width, 1, kMaxBitmapSide);
  std::vector<TRect> rects;
  TteBitmap mask;
  for (std::int64_t top = part.Top; top < part.Bottom; top += rowsPerStrip) {
    const std::int64_t rows = std::min<std::int64_t>(rowsPerStrip, part.Bottom - top);
    mask.SetSize(static_cast<std::int32_t>(width), static_cast<std::int32_t>(rows));
    mask.Fill(kTransparentKey);
    TSeCanvas canvas(mask, {}, -std::int64_t{part.Left}, -top);
    canvas.DrawingOutline = true;
    Paint(canvas);
    const std::vector<TRect> strip = mask.GetRegionRects(part.Left, static_cast<std::int32_t>(top));
    rects.insert(rects.end(), strip.begin(), strip.end());
  }
  return TSeRegion(std::move(rects));
}

TSeSkinObject* TSeSkinObject::ObjectAtPoint(TPoint P) {
  if (!visible_ || !bounds_.Contains(P) || kind_ == TSeKind::skTranparent) return nullptr;
  for (std::size_t i = children_.size(); i-- > 0;) {
    if (TSeSkinObject* found = children_[i]->ObjectAtPoint(P)) return found;
  }
  return this;
}

}  // namespace kestrune
