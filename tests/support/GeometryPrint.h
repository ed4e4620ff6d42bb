#pragma once
// Rectangles in test failure messages as (left, top, right, bottom).
#include <ostream>

#include "framework/core/Geometry.h"

namespace kestrune {

inline void PrintTo(const TRect& r, std::ostream* out) {
  *out << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

}  // namespace kestrune
