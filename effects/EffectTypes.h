#pragma once
// The shapes every effect procedure and the engine agree on: the three kinds
// of procedure, the displacement cell and the rotation of a pattern.
#include <cstdint>

namespace kestrune {

class TteBitmap;
class TteAnimationRec;

enum class TteRotation { krNone, krRotate90, krRotate180, krRotate270 };

// What a procedure produces; the value is the stored byte.
enum class TteProcKind : std::uint8_t { pkFade = 0, pkSlide = 1, pkManual = 2 };

// One cell of a displacement grid: the cell of the to-picture (SrcX, SrcY)
// whose pixels this cell shows, and how opaquely (0 shows nothing new).
struct TteSlideCell {
  std::uint8_t Alpha = 0;
  std::int16_t SrcX = 0;
  std::int16_t SrcY = 0;
};

// All three are called with the progress 0..100; larger values count as 100.
// Mask and Cells are row-major Width x Height buffers, cleared before each call.
using TteFadeProc = void (*)(std::uint8_t* Mask, std::int32_t Width, std::int32_t Height, std::uint8_t Progress);
using TteSlideProc = void (*)(TteSlideCell* Cells, std::int32_t Width, std::int32_t Height, std::uint8_t Progress);
using TteManualProc = void (*)(TteBitmap& Work, TteBitmap& ToBitmap, const TteAnimationRec& Rec,
                               std::uint8_t Progress);

}  // namespace kestrune
