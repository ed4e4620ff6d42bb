/*
 * Lays out a themed scroll bar from its shape and a TTeScrollRange. Buttons shrink to share a
 * short bar, and the track lies between the borders and the buttons. The thumb's size comes from
 * the page's share of the count, and its start from the position's share of the travel. Every
 * rectangle passes through AlongTrack, which clamps both axes into the bar so no rectangle is
 * reversed. PositionFor turns a drag coordinate back into a position, PartsAt hit-tests the same
 * rectangles, and every value is recomputed on each call.
 */
#include "controls/ScrollGeometry.h"

#include <algorithm>

namespace kestrune {

namespace {

// numerator / denominator + offset rounded to nearest, halves to even, for a
// numerator >= 0 and a denominator > 0; exact where a double would not be.
std::int64_t RoundedQuotientPlus(std::int64_t numerator, std::int64_t denominator, std::int64_t offset) {
  std::int64_t result = numerator / denominator + offset;
  const std::int64_t twiceRemainder = (numerator % denominator) * 2;
  // Example: 7 / 2 gives quotient 3, and twice the remainder equals the denominator with 3 odd, so
  // 4; 5 / 2 stays 2, which is even.
  if (twiceRemainder > denominator || (twiceRemainder == denominator && (result & 1) != 0)) ++result;
  return result;
}


}  // namespace

TTeScrollGeometry::TTeScrollGeometry(const TTeScrollBarShape& shape, const TTeScrollRange& range)
    : shape_(shape), range_(range) {
  // Negative widths, borders and metrics count as 0, so every length below is non-negative.
  shape_.Width = std::max(shape_.Width, 0);
  shape_.Height = std::max(shape_.Height, 0);
  shape_.BorderWidth = std::max(shape_.BorderWidth, 0);
  shape_.ThumbMetric = std::max(shape_.ThumbMetric, 0);
}

std::int64_t TTeScrollGeometry::Length() const { return Vertical() ? shape_.Height : shape_.Width; }

std::int32_t TTeScrollGeometry::ButtonSize() const {
  const std::int64_t room = Length() - 2 * std::int64_t{shape_.BorderWidth};
  // Buttons keep ThumbMetric when both fit, else they split the room. Example: length 30, border
  // 2, metric 17: room 26, so each button is 13.
  if (room >= 2 * std::int64_t{shape_.ThumbMetric}) return shape_.ThumbMetric;
  return static_cast<std::int32_t>(std::max<std::int64_t>(room / 2, 0));
}

TRect TTeScrollGeometry::AlongTrack(std::int64_t start, std::int64_t end) const {
  const std::int64_t breadth = Vertical() ? shape_.Width : shape_.Height;
  const std::int32_t acrossStart = SaturateToInt32(std::min<std::int64_t>(shape_.BorderWidth, breadth));
  const std::int32_t acrossEnd = std::max(acrossStart, SaturateToInt32(breadth - shape_.BorderWidth));
  // Borders wider than half the bar would put the second button before 0.
  const std::int32_t alongStart = SaturateToInt32(std::clamp<std::int64_t>(start, 0, Length()));
  const std::int32_t alongEnd = std::max(alongStart, SaturateToInt32(std::clamp<std::int64_t>(end, 0, Length())));
  if (Vertical()) return Rect(acrossStart, alongStart, acrossEnd, alongEnd);
  return Rect(alongStart, acrossStart, alongEnd, acrossEnd);
}

TRect TTeScrollGeometry::FirstButtonRect() const {
  const std::int64_t start = shape_.BorderWidth;
  return AlongTrack(start, start + ButtonSize());
}

TRect TTeScrollGeometry::SecondButtonRect() const {
  const std::int64_t end = Length() - shape_.BorderWidth;
  return AlongTrack(end - ButtonSize(), end);
}

// The track never leaves the bar, so neither can the thumb on it.
std::int64_t TTeScrollGeometry::TrackStart() const {
  // Capped at the bar's length, so wide borders and buttons cannot start the track past the end.
  const std::int64_t start = std::int64_t{shape_.BorderWidth} + (shape_.ShowButtons ? ButtonSize() : 0);
  return std::min(start, Length());
}

std::int64_t TTeScrollGeometry::TrackEnd() const {
  const std::int64_t end = Length() - shape_.BorderWidth - (shape_.ShowButtons ? ButtonSize() : 0);
  // Never before TrackStart, so a crowded bar gives an empty track rather than a reversed one.
  return std::clamp(end, TrackStart(), Length());
}

TRect TTeScrollGeometry::TrackRect() const { return AlongTrack(TrackStart(), TrackEnd()); }

std::int32_t TTeScrollGeometry::ThumbSize() const {
  const std::int64_t length = TrackLength();
  std::int64_t size = shape_.ThumbMetric;
  // Without a page the thumb has the fixed ThumbMetric size.
  if (range_.PageSize() > 0) {
    // Example: track 200, page 10, count 100 gives a thumb of 20.
    size = RoundedQuotientPlus(length * range_.PageSize(), range_.Count(), 0);
    // Never smaller than two thirds of ThumbMetric, rounded down: metric 17 gives at least 10.
    size = std::max<std::int64_t>(size, (shape_.ThumbMetric / 3) * 2);
  }
  // A thumb that would fill the whole track is dropped as size 0.
  return size < length ? static_cast<std::int32_t>(size) : 0;
}

std::int32_t TTeScrollGeometry::ThumbStartFor(std::int32_t position) const {
  const std::int64_t travel = range_.Travel();
  // With nothing to travel, the thumb sits at the start of the track.
  if (travel < 1) return SaturateToInt32(TrackStart());
  const std::int64_t thumb = ThumbSize();
  // A position past the last drag position pins the thumb to the end of the track.
  if (position > range_.LastDragPosition()) return SaturateToInt32(TrackEnd() - thumb);
  // A position the range cannot hold counts as its nearest; then the offset
  // is at most the travel and the product stays below 2^63.
  const std::int64_t offset = std::int64_t{range_.Clamped(position)} - range_.Min();
  // Example: Min 0, travel 90, track 10..210, thumb 20: position 45 gives 45 × 180 / 90 + 10 =
  // 100.
  return SaturateToInt32(RoundedQuotientPlus(offset * (TrackLength() - thumb), travel, TrackStart()));
}

TRect TTeScrollGeometry::ThumbRect() const {
  const std::int64_t start = ThumbStartFor(range_.Position());
  return AlongTrack(start, start + ThumbSize());
}

TRect TTeScrollGeometry::PageBackRect() const {
  return AlongTrack(TrackStart(), ThumbStartFor(range_.Position()));
}

TRect TTeScrollGeometry::PageForwardRect() const {
  return AlongTrack(std::int64_t{ThumbStartFor(range_.Position())} + ThumbSize(), TrackEnd());
}

// A zero-size thumb gives an empty rectangle, which means no thumb.
bool TTeScrollGeometry::HasThumb() const { return !ThumbRect().IsEmpty(); }

std::int32_t TTeScrollGeometry::PositionFor(std::int64_t coordinate) const {
  const std::int64_t span = TrackLength() - ThumbSize();
  const std::int64_t travel = range_.Travel();
  // An empty range has Min as its only drag position (not 0, which lies
  // beyond Max on a range below zero).
  std::int64_t position = range_.Min();
  if (span > 0 && travel >= 1) {
    const std::int64_t offset = std::clamp(coordinate, TrackStart(), TrackEnd()) - TrackStart();
    // The inverse of ThumbStartFor. Example: offset 90 over a span of 180 with travel 90 gives Min
    // + 45.
    position = RoundedQuotientPlus(offset * travel, span, range_.Min());
  }
  position = std::max<std::int64_t>(position, range_.Min());
  // Capped at LastDragPosition, the largest position a drag can reach.
  position = std::min(position, range_.LastDragPosition());
  return SaturateToInt32(position);
}

std::int32_t TTeScrollGeometry::Along(TPoint point) const { return Vertical() ? point.Y : point.X; }

std::int64_t TTeScrollGeometry::DragCoordinate(TPoint point, std::int32_t dragOffset) const {
  // dragOffset is where the pointer grabbed the thumb, so the thumb's start follows the track
  // rather than the pointer.
  return std::clamp(std::int64_t{Along(point)} - dragOffset, TrackStart(), TrackEnd());
}

TTeScrollParts TTeScrollGeometry::PartsAt(TPoint point) const {
  TTeScrollParts parts;
  // On a tiny bar the rectangles can overlap, so each one is tested and every hit is added.
  if (FirstButtonRect().Contains(point)) parts += TTeScrollPart::kspFirstButton;
  if (SecondButtonRect().Contains(point)) parts += TTeScrollPart::kspSecondButton;
  if (HasThumb() && ThumbRect().Contains(point)) parts += TTeScrollPart::kspThumb;
  if (PageBackRect().Contains(point)) parts += TTeScrollPart::kspPageBack;
  if (PageForwardRect().Contains(point)) parts += TTeScrollPart::kspPageForward;
  return parts;
}

}  // namespace kestrune
