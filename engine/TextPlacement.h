#pragma once
// Where a theme puts a measured text inside its rectangle: the 3 x 3 grid of
// TteTextAlignment, and the mirroring of the left column for right-to-left
// reading.
#include "engine/ThemeRecords.h"
#include "framework/core/Geometry.h"

namespace kestrune {

enum class TteTextRow : std::uint8_t { Top, Middle, Bottom };
enum class TteTextColumn : std::uint8_t { Left, Center, Right };

TteTextRow RowOf(TteTextAlignment Alignment);
TteTextColumn ColumnOf(TteTextAlignment Alignment);
TteTextAlignment AlignmentOf(TteTextRow Row, TteTextColumn Column);
// The left column becomes the right one; the others stay.
TteTextAlignment MirrorAlignment(TteTextAlignment Alignment);
// Measured moved inside Rect by the alignment: no offset at the top or left,
// half the difference (truncated toward zero) in the middle or centre, the
// whole difference at the bottom or right. Differences are negative when the
// text is larger than Rect.
TRect PlaceMeasuredText(const TRect& Measured, const TRect& Rect, TteTextAlignment Alignment);

}  // namespace kestrune
