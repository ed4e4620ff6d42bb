/*
 * Turns a picture control into a divider. The constructor sets the "Divider" skin object, the
 * alignment for the default orientation, and AutoSize. The size taken for a picture and the skin
 * rectangle inside the client area both come from the shared divider geometry, given Space and
 * Orientation, so sizing and painting agree.
 */
#include "controls/win/TeDivider.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeDivider)

TTeDivider::TTeDivider(TComponent* owner) : TTePicture(owner) {
  SetThemeObject("Divider");
  SetAlign(DividerAlign(orientation_));
  SetAutoSize(true);
}

TTeDivider::~TTeDivider() = default;

void TTeDivider::DescribeProperties(TPropertyList& list) {
  list.Enum("Align", &TTeDivider::Align, &TTeDivider::SetAlign).Default(TAlign::alTop);
  list.Bool("AutoSize", &TTeDivider::AutoSize, &TTeDivider::SetAutoSize).Default(true);
  list.Enum("Orientation", &TTeDivider::Orientation, &TTeDivider::SetOrientation)
      .Default(TTeDividerOrientation::sdHorizontal);
  list.Int("Space", &TTeDivider::Space, &TTeDivider::SetSpace).NoDefault();
}

void TTeDivider::SetOrientation(TTeDividerOrientation value) {
  // Returning on an unchanged value means SetAlign is not called, so an Align set by hand survives
  // a repeated assignment of the same orientation.
  if (orientation_ == value) return;
  orientation_ = value;
  SetAlign(DividerAlign(value));
}

std::optional<TSize> TTeDivider::SizeForPicture(TSize picture) const {
  return DividerSize(picture, space_, orientation_);
}

TRect TTeDivider::SkinObjectRect() const {
  const TRect client = ClientRect();
  return DividerClientRect(client.Width(), client.Height(), space_, orientation_);
}

}  // namespace kestrune
