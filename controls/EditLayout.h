#pragma once
// Where a single-line edit's characters stand: the caret position nearest
// a point, how far the text scrolls to keep the caret in view, and where an
// aligned text starts. Widths come as running right edges of UTF-16 units
// (ends[i]: the right edge of unit i from the start of the measured run),
// as the platform's partial text extents give them.
#include <span>

#include "framework/core/Alignment.h"

namespace kestrune {

// The unit boundary (0..ends.size()) nearest to x; a point right of the
// middle of a unit goes after it.
int EditBoundaryAt(std::span<const int> ends, int x);

// For a run of units that ends at the caret: the first unit from which the
// rest of the run (to the caret) fits in width. ends.size() when not even
// one unit fits.
int EditFitStart(std::span<const int> ends, int width);

// The left offset of a text textWidth wide in a box boxWidth wide; a text
// too wide for its box starts at the left whatever the alignment, so that
// its start (and the caret at it) stays visible.
int EditAlignOffset(TAlignment alignment, int textWidth, int boxWidth);

}  // namespace kestrune
