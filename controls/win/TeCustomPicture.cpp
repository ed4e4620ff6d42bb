#include "controls/win/TeCustomPicture.h"

#include "controls/PictureGeometry.h"
#include "controls/win/ParentBackground.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/win/Graphics.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeCustomPicture)

TTeCustomPicture::TTeCustomPicture(TComponent* owner) : TTeExtraGraphicControl(owner) {}

TTeCustomPicture::~TTeCustomPicture() = default;

// A marker is the value a new control has, so that whatever differs from it
// is written and comes back when the description is read.
void TTeCustomPicture::DescribeProperties(TPropertyList& list) {
  list.Enum("Align", &TTeCustomPicture::Align, &TTeCustomPicture::SetAlign).Default(TAlign::alNone);
  list.Bool("AutoSize", &TTeCustomPicture::AutoSize, &TTeCustomPicture::SetAutoSize).Default(false);
  list.Bool("Transparent", &TTeCustomPicture::Transparent, &TTeCustomPicture::SetTransparent).Default(true);
  list.Bool("TranparentPicture", &TTeCustomPicture::TranparentPicture, &TTeCustomPicture::SetTranparentPicture)
      .NoDefault();
  // A new control has the button-face colour and does not follow its
  // parent's: both are always written (the colour while it is its own), so
  // that every value comes back.
  list.Color("Color", &TTeCustomPicture::Color, &TTeCustomPicture::SetColor)
      .NoDefault()
      .StoredIf(&TTeCustomPicture::IsColorStored);
  list.Bool("ParentColor", &TTeCustomPicture::ParentColor, &TTeCustomPicture::SetParentColor).NoDefault();
}

void TTeCustomPicture::SetTransparent(bool value) {
  transparent_ = value;
  Invalidate();
}

void TTeCustomPicture::SetTranparentPicture(bool value) {
  tranparentPicture_ = value;
  ApplyPictureTransparency();
}

void TTeCustomPicture::ApplyPictureTransparency() {
  TPicture* picture = GetPicture();
  if (picture && picture->Graphic()) picture->Graphic()->SetTransparent(tranparentPicture_);
}

void TTeCustomPicture::AdjustSize() {
  if (TPicture* picture = GetPicture()) {
    if (const std::optional<TSize> size = SizeForPicture({picture->Width(), picture->Height()})) {
      SetBounds(Left(), Top(), size->Cx, size->Cy);
    }
  }
  Invalidate();
}

std::optional<TSize> TTeCustomPicture::SizeForPicture(TSize picture) const {
  if (!IsPictureSize(picture.Cx, picture.Cy)) return std::nullopt;
  return picture;
}

void TTeCustomPicture::Loaded() {
  inherited::Loaded();
  if (AutoSize()) AdjustSize();
}

TPicture* TTeCustomPicture::GetPicture() { return picture_.get(); }

void TTeCustomPicture::SetHeldPicture(std::unique_ptr<TPicture> picture) { picture_ = std::move(picture); }

void TTeCustomPicture::PaintControl() {
  if (!transparent_) {
    inherited::PaintControl();
    return;
  }
  DrawParentBackground(*this, Canvas().Handle());
}

}  // namespace kestrune
