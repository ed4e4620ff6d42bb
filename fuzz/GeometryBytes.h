#pragma once
// The geometry fuzz targets' reader and the promises every geometry answer
// keeps.
#include <cstddef>
#include <cstdint>

#include "framework/core/Geometry.h"
#include "fuzz/ByteReader.h"

namespace kestrune::fuzz {

using TBytes = TByteReader;

inline bool WellFormed(const TRect& r) { return r.Left <= r.Right && r.Top <= r.Bottom; }

inline bool Inside(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

}  // namespace kestrune::fuzz
