#pragma once
// A sheet of frames: one row per effect, one column per progress value, each
// frame scaled to a thumbnail, between two pictures of the same size.
#include <cstdint>
#include <string>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "effects/AnimationRec.h"

namespace kestrune::preview {

struct TSheetLayout {
  int Frames = 6;          // progress 0 .. 100 in equal steps
  int ThumbWidth = 160;    // height follows the pictures' aspect
  int Gap = 4;
  TteColor Ground = 0xFF202020;
};

// Draws every effect's frames into Sheet (resized). Rec supplies rotation,
// resolution and tiles; its Effect is replaced per row.
void RenderSheet(const std::vector<std::string>& Effects, const TteBitmap& From, const TteBitmap& To,
                 TteAnimationRec& Rec, const TSheetLayout& Layout, TteBitmap& Sheet);

// The progress of frame Index of Count: 0 .. 100 in equal steps.
int FrameProgress(int Index, int Count);

}  // namespace kestrune::preview
