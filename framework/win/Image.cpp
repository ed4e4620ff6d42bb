/*
 * TImage owns a TPicture whose change event calls back into the control. The control keeps the
 * picture's graphic in line with its Transparent setting and repaints on every setting or picture
 * change. DestRect turns Stretch, Proportional and Center into a target rectangle. Paint
 * stretch-draws the graphic into that rectangle.
 */
#include "framework/win/Image.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TImage)

TImage::TImage(TComponent* owner) : TGraphicControl(owner), picture_(std::make_unique<TPicture>()) {
  // Every change to the picture, such as loading or assigning another graphic, arrives in
  // PictureChanged.
  picture_->OnChange = TNotifyEvent::Bind<&TImage::PictureChanged>(this);
  SetBounds(0, 0, 105, 105);
}

TImage::~TImage() = default;

void TImage::DescribeProperties(TPropertyList& list) {
  // Picture is listed with a getter only; the cast picks the const overload of the pair.
  list.Object("Picture", static_cast<const TPicture& (TImage::*)() const>(&TImage::Picture));
  list.Bool("Stretch", &TImage::Stretch, &TImage::SetStretch).Default(false);
  list.Bool("Center", &TImage::Center, &TImage::SetCenter).Default(false);
  list.Bool("Transparent", &TImage::Transparent, &TImage::SetTransparent).Default(false);
  list.Bool("Proportional", &TImage::Proportional, &TImage::SetProportional).Default(false);
}

void TImage::SetStretch(bool value) {
  if (stretch_ == value) return;
  stretch_ = value;
  Changed();
}

void TImage::SetCenter(bool value) {
  if (center_ == value) return;
  center_ = value;
  Changed();
}

void TImage::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  // Pushed to the current graphic now; a graphic loaded later gets it in PictureChanged.
  if (TGraphic* graphic = picture_->Graphic()) graphic->SetTransparent(value);
  Changed();
}

void TImage::SetProportional(bool value) {
  if (proportional_ == value) return;
  proportional_ = value;
  Changed();
}

void TImage::PictureChanged(TObject*) {
  if (TGraphic* graphic = picture_->Graphic()) {
    // A newly loaded graphic takes the control's setting, not its own.
    if (graphic->Transparent() != transparent_) graphic->SetTransparent(transparent_);
  }
  Changed();
}

void TImage::Changed() { Invalidate(); }

TRect TImage::DestRect() const {
  int w = picture_->Width();
  int h = picture_->Height();
  const int cw = Width();
  const int ch = Height();
  // Under Proportional alone, a picture that already fits keeps its own size.
  bool scale = stretch_ || (proportional_ && (w > cw || h > ch));
  if (scale) {
    if (proportional_ && w > 0 && h > 0) {
      // The largest size of the picture's shape that fits; 64-bit products
      // keep huge pictures from overflowing.
      if (static_cast<long long>(cw) * h <= static_cast<long long>(ch) * w) {
        h = static_cast<int>(static_cast<long long>(h) * cw / w);
        w = cw;
      } else {
        w = static_cast<int>(static_cast<long long>(w) * ch / h);
        h = ch;
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  int x = center_ ? (cw - w) / 2 : 0;
  int y = center_ ? (ch - h) / 2 : 0;
  return Bounds(x, y, w, h);
}

void TImage::Paint() {
  TGraphic* graphic = picture_->Graphic();
  // With no graphic, or an empty one, the area is left unpainted.
  if (!graphic || graphic->Empty()) return;
  Canvas().StretchDraw(DestRect(), *graphic);
}

}  // namespace kestrune
