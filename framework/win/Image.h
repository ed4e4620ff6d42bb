#pragma once
// TImage: a windowless control that shows a picture.
#include <memory>

#include "framework/win/Graphics.h"
#include "framework/win/GraphicControl.h"

namespace kestrune {

class TImage : public TGraphicControl {
  KESTRUNE_CLASS(TImage, TGraphicControl)
public:
  explicit TImage(TComponent* owner);
  ~TImage() override;

  static void DescribeProperties(TPropertyList& list);

  TPicture& Picture() { return *picture_; }
  const TPicture& Picture() const { return *picture_; }
  void SetPicture(const TPicture& value) { picture_->Assign(value); }

  // Fill the control with the picture (else it keeps its own size).
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  // Put the picture in the middle of the control.
  bool Center() const { return center_; }
  void SetCenter(bool value);
  // Draw the picture's transparent parts as holes.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  // Keep the picture's aspect ratio when it is scaled, and shrink a picture
  // larger than the control even without Stretch.
  bool Proportional() const { return proportional_; }
  void SetProportional(bool value);

  // Where the picture is drawn, in the control's coordinates.
  TRect DestRect() const;

protected:
  void Paint() override;

private:
  void PictureChanged(TObject*);
  void Changed();

  std::unique_ptr<TPicture> picture_;
  bool stretch_ = false;
  bool center_ = false;
  bool transparent_ = false;
  bool proportional_ = false;
};

}  // namespace kestrune
