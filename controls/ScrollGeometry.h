#pragma once
// Where a scroll bar's parts lie — arrow buttons, track, thumb, page areas —
// from its size, border, the thumb metric and its range; which parts a point
// is on; and the position a thumb dragged to a coordinate stands for.
// Products and differences are taken in 64 bits and rounded exactly (to
// nearest, halves to even); only the coordinates returned are 32-bit.
#include <cstdint>

#include "controls/ScrollRange.h"
#include "framework/core/Geometry.h"
#include "framework/core/Set.h"

namespace kestrune {

enum class TTeScrollOrientation { ksoHorizontal, ksoVertical };

// The parts a point can be on; the page areas and the thumb lie on the track.
enum class TTeScrollPart { kspFirstButton, kspSecondButton, kspThumb, kspPageBack, kspPageForward };
using TTeScrollParts = TSet<TTeScrollPart>;

struct TTeScrollBarShape {
  TTeScrollOrientation Orientation = TTeScrollOrientation::ksoHorizontal;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t BorderWidth = 0;
  // The platform's vertical-thumb size: the button size and the thumb size
  // without a page.
  std::int32_t ThumbMetric = 0;
  bool ShowButtons = true;
};

class TTeScrollGeometry {
public:
  // Negative sizes, border and metric count as 0.
  TTeScrollGeometry(const TTeScrollBarShape& shape, const TTeScrollRange& range);

  const TTeScrollBarShape& Shape() const { return shape_; }
  const TTeScrollRange& Range() const { return range_; }

  std::int32_t ButtonSize() const;
  // Both buttons have their place whether or not they are shown.
  TRect FirstButtonRect() const;
  TRect SecondButtonRect() const;
  TRect TrackRect() const;
  // 0 when the thumb would not be shorter than the track: no thumb.
  std::int32_t ThumbSize() const;
  // The thumb's leading coordinate (top or left) for a position; one the
  // range cannot hold counts as the nearest it can.
  std::int32_t ThumbStartFor(std::int32_t position) const;
  TRect ThumbRect() const;
  TRect PageBackRect() const;
  TRect PageForwardRect() const;
  // A thumb with length and breadth; it is drawn only on an enabled bar.
  bool HasThumb() const;

  // The position for a thumb whose leading edge is at coordinate (y of a
  // vertical bar, x of a horizontal one); at least Min, at most
  // Max - PageSize + 1 (saturated to 32 bits).
  std::int32_t PositionFor(std::int64_t coordinate) const;
  // The leading coordinate of a thumb dragged by a point along the bar,
  // pressed dragOffset from the thumb's start: brought into the track.
  std::int64_t DragCoordinate(TPoint point, std::int32_t dragOffset) const;
  // The coordinate of a point along the bar.
  std::int32_t Along(TPoint point) const;

  // Every part whose rectangle holds the point (right and bottom edges
  // excluded); the thumb only when it exists.
  TTeScrollParts PartsAt(TPoint point) const;

private:
  bool Vertical() const { return shape_.Orientation == TTeScrollOrientation::ksoVertical; }
  std::int64_t Length() const;  // of the whole bar along it
  std::int64_t TrackStart() const;
  std::int64_t TrackEnd() const;
  std::int64_t TrackLength() const { return TrackEnd() - TrackStart(); }
  // A rectangle across the track's breadth from start to end along it.
  TRect AlongTrack(std::int64_t start, std::int64_t end) const;

  TTeScrollBarShape shape_;
  TTeScrollRange range_;
};

}  // namespace kestrune
