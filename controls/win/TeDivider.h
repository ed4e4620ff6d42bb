#pragma once
// TTeDivider: a line drawn from the skin object "Divider", docked by its
// orientation (top, left, or not at all), with Space pixels kept free across
// the line on each side.
#include <cstdint>
#include <optional>

#include "controls/PictureGeometry.h"
#include "controls/win/TePicture.h"

namespace kestrune {

class TTeDivider : public TTePicture {
  KESTRUNE_CLASS(TTeDivider, TTePicture)
public:
  explicit TTeDivider(TComponent* owner);
  ~TTeDivider() override;

  static void DescribeProperties(TPropertyList& list);

  TTeDividerOrientation Orientation() const { return orientation_; }
  void SetOrientation(TTeDividerOrientation value);
  std::uint8_t Space() const { return space_; }
  // Takes effect at the next size adjustment or paint.
  void SetSpace(std::uint8_t value) { space_ = value; }

protected:
  std::optional<TSize> SizeForPicture(TSize picture) const override;
  TRect SkinObjectRect() const override;

private:
  TTeDividerOrientation orientation_ = TTeDividerOrientation::sdHorizontal;
  std::uint8_t space_ = 0;
};

}  // namespace kestrune
