#pragma once
// One running transition, without the clock or the screen: the settings it
// started with, the effect, the cell buffers and the work picture, and how
// one frame at a given progress is composed into the work picture.
#include <cstdint>
#include <memory>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "effects/AnimationRec.h"
#include "effects/EffectRegistry.h"
#include "framework/core/Geometry.h"

namespace kestrune {

// The alpha bytes of Picture's pixels inside DstRect from the W x H Mask
// stretched over DstRect (16.16 fixed point); colours are kept. Nothing for
// an empty DstRect or one that misses the picture.
void StretchMaskToAlpha(TteBitmap& Picture, const TRect& DstRect, const std::uint8_t* Mask, std::int32_t W,
                        std::int32_t H);
// Every pixel whose colour is the transparency key gets alpha 0.
void ClearKeyAlpha(TteBitmap& Picture);
// A procedure's buffer P (H x W for 90 and 270 degrees, else W x H) turned
// into Mask (W x H).
void RotateIntoMask(const std::uint8_t* P, std::uint8_t* Mask, std::int32_t W, std::int32_t H, TteRotation Rotation);

class TteTransition {
public:
  // The transition from From to To with Rec's settings as they are now, or
  // null when the start is refused: an empty picture, an unknown effect or an
  // item without a procedure. A work picture or buffer that cannot be made
  // throws EOutOfResources. Both pictures must outlive the transition.
  static std::unique_ptr<TteTransition> Create(const TteBitmap& From, TteBitmap& To, const TteAnimationRec& Rec);

  // The progress after Clock milliseconds: round(Clock / Time x 100), at most 100.
  int ProgressAt(double Clock) const;
  // The from-picture, then the frame at progress P, in Work.
  void ComposeFrame(int P);
  // Work with the whole to-picture over it.
  void ComposeFinal();

  const TteBitmap& Work() const { return work_; }
  // Size of the effect's buffer in cells.
  std::int32_t W() const { return w_; }
  std::int32_t H() const { return h_; }
  const TteAnimationRec& Settings() const { return settings_; }
  // The effect; null for the bitmap-guided effect.
  const TteProcItem* Proc() const { return proc_; }
  bool BitmapGuided() const { return bitmapGuided_; }
  const std::vector<std::uint8_t>& Mask() const { return mask_; }

private:
  TteTransition(const TteBitmap& From, TteBitmap& To, const TteAnimationRec& Rec, const TteProcItem* Proc,
                bool BitmapGuided);
  void AllocateBuffers();
  void LoadGuide(const TteAnimationRec& Rec);
  void MaskFrame(int P);
  void BitmapFrame(int P);
  void SlideFrame(int P);
  void ManualFrame(int P);
  void ApplyMask();
  struct TteTile {
    std::int64_t Left;
    std::int64_t Top;
    std::int64_t W;
    std::int64_t H;
  };
  // A cell in the picture's grid (the procedure's turned by the rotation).
  struct TteGridCell {
    std::uint8_t Alpha;
    std::int32_t SX;
    std::int32_t SY;
  };
  // False when some cell is partly see-through.
  bool OrientCells();
  void DrawTileCells(const TteTile& Tile);
  void ResolveTile(const TteTile& Tile);
  void CopyCellPixels(const TteGridCell& Cell, std::int64_t I, std::int64_t J, const TteTile& Tile);

  const TteBitmap& from_;
  TteBitmap& to_;
  TteAnimationRec settings_{nullptr};
  const TteProcItem* proc_ = nullptr;
  bool bitmapGuided_ = false;
  std::int32_t w_ = 0;
  std::int32_t h_ = 0;
  TteBitmap work_;
  std::vector<std::uint8_t> mask_;
  std::vector<std::uint8_t> mask2_;
  std::vector<TteSlideCell> cells_;
  std::vector<TteGridCell> grid_;
};

}  // namespace kestrune
