#pragma once
// Rectangles in test failure messages as (left, top, right, bottom), and as
// text in recorded calls.
#include <ostream>
#include <string>

#include "framework/core/Geometry.h"

namespace kestrune {

inline void PrintTo(const TRect& r, std::ostream* out) {
  *out << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

// " (left,top,right,bottom)", for recorded drawing calls.
inline std::string RectText(const TRect& r) {
  return " (" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom) + ")";
}

}  // namespace kestrune
