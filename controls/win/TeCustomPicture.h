#pragma once
// TTeCustomPicture: a windowless control that shows a picture it holds,
// over its parent's background (Transparent) or over its colour. With
// AutoSize it takes the picture's size; without a picture it keeps its own.
#include <memory>
#include <optional>

#include "controls/win/TeExtraGraphicControl.h"

namespace kestrune {

class TPicture;

class TTeCustomPicture : public TTeExtraGraphicControl {
  KESTRUNE_CLASS(TTeCustomPicture, TTeExtraGraphicControl)
public:
  explicit TTeCustomPicture(TComponent* owner);
  ~TTeCustomPicture() override;

  static void DescribeProperties(TPropertyList& list);

  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  // (Spelled so in descriptions.) The held picture's graphic's transparency.
  bool TranparentPicture() const { return tranparentPicture_; }
  void SetTranparentPicture(bool value);

  // The picture's size (a divider adds its margins); the bounds stay
  // without a picture.
  void AdjustSize() override;
  void Loaded() override;

  // The picture shown; here the one held (none at first).
  virtual TPicture* GetPicture();

protected:
  void PaintControl() override;
  // The size the control takes for a picture of this size.
  virtual std::optional<TSize> SizeForPicture(TSize picture) const;
  TPicture* HeldPicture() const { return picture_.get(); }
  void SetHeldPicture(std::unique_ptr<TPicture> picture);
  void ApplyPictureTransparency();

private:
  std::unique_ptr<TPicture> picture_;
  bool transparent_ = true;
  bool tranparentPicture_ = false;
};

}  // namespace kestrune
