/*
 * Splits a text alignment into its row (value mod 3) and column (value div 3), rebuilds an
 * alignment from the two, mirrors it, and uses the parts to offset a measured rectangle inside a
 * target one.
 */
#include "engine/TextPlacement.h"

#include <cstdint>

namespace kestrune {
namespace {

// The offset of a span of length Measured in one of length Available.
std::int64_t Offset(std::int64_t Available, std::int64_t Measured, int Step) {
  const std::int64_t difference = Available - Measured;
  // Step is a row or a column. 0 keeps the start, 1 takes half the slack and 2 takes all of it.
  // With Available 100 and Measured 30, the middle offset is 35.
  switch (Step) {
    case 0: return 0;
    case 1: return difference / 2;
    default: return difference;
  }
}

}  // namespace

TteTextRow RowOf(TteTextAlignment Alignment) {
  return static_cast<TteTextRow>(static_cast<std::uint8_t>(Alignment) % 3);
}

TteTextColumn ColumnOf(TteTextAlignment Alignment) {
  return static_cast<TteTextColumn>(static_cast<std::uint8_t>(Alignment) / 3 % 3);
}

TteTextAlignment AlignmentOf(TteTextRow Row, TteTextColumn Column) {
  // Inverse of RowOf and ColumnOf: the Middle row with the Right column gives 2 * 3 + 1 = 7.
  return static_cast<TteTextAlignment>(static_cast<std::uint8_t>(Column) * 3 + static_cast<std::uint8_t>(Row));
}

TteTextAlignment MirrorAlignment(TteTextAlignment Alignment) {
  if (ColumnOf(Alignment) != TteTextColumn::Left) return Alignment;
  return AlignmentOf(RowOf(Alignment), TteTextColumn::Right);
}

TRect PlaceMeasuredText(const TRect& Measured, const TRect& Rect, TteTextAlignment Alignment) {
  const std::int64_t dx = Offset(Rect.Width64(), Measured.Width64(), static_cast<int>(ColumnOf(Alignment)));
  const std::int64_t dy = Offset(Rect.Height64(), Measured.Height64(), static_cast<int>(RowOf(Alignment)));
  // Sums in 64 bits so that a large rect plus its offset cannot overflow before the result is
  // saturated.
  const std::int64_t left = std::int64_t{Rect.Left} + dx;
  const std::int64_t top = std::int64_t{Rect.Top} + dy;
  return {SaturateToInt32(left), SaturateToInt32(top), SaturateToInt32(left + Measured.Width64()),
          SaturateToInt32(top + Measured.Height64())};
}

}  // namespace kestrune
