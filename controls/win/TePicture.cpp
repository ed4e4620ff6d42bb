/*
 * Ties a picture control to one named object of the current skin-file theme. Resolve looks the
 * object up and caches it with its theme, name and natural size. GetPicture renders the object
 * once into a held picture of that size, and Forget drops all of it. Theme notices drive Forget
 * and Resolve, and PaintControl checks on every paint that the cached object is still the one the
 * theme holds before stretching it over SkinObjectRect. The control is a theme client from
 * construction until destruction.
 */
#include "controls/win/TePicture.h"

#include "controls/PictureGeometry.h"
#include "controls/win/SkinObjectLookup.h"
#include "engine/ThemeManager.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/win/Graphics.h"
#include "themes/skin/SkinObject.h"
#include "themes/skin/win/SkinFileTheme.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTePicture)

namespace {

// Theme notice codes (WParam).
constexpr WPARAM kChangeStarts = 1;
constexpr WPARAM kChangeComplete = 2;
constexpr WPARAM kThemeRemoved = 4;
constexpr WPARAM kThemeUpdated = 5;

}  // namespace

TTePicture::TTePicture(TComponent* owner) : TTeCustomPicture(owner) {
  SetThemeObject("Picture");
  AddClient(*this);
}

TTePicture::~TTePicture() {
  RemoveClient(*this);
  // Clears the cached object and also releases the held picture made from it.
  Forget();
}

void TTePicture::SetThemeObject(const std::string& value) {
  // Keeping the same name skips the lookup and keeps the held picture.
  if (value == ThemeObject()) return;
  inherited::SetThemeObject(value);
  Resolve();
}

void TTePicture::SetThemeLink(TteCustomThemeLink* value) { inherited::SetThemeLink(value); }

void TTePicture::Loaded() {
  inherited::Loaded();
  ApplyPictureTransparency();
}

void TTePicture::Forget() {
  skinObject_ = nullptr;
  skinTheme_ = nullptr;
  skinObjectName_.clear();
  skinObjectSize_ = {};
  // The held picture was drawn from the old object, so it goes with it.
  SetHeldPicture(nullptr);
}

void TTePicture::Resolve() {
  // Forgetting first means a failed lookup leaves skinObject_ null, and GetPicture and
  // PaintControl then do nothing.
  Forget();
  TTeSkinFile* theme = SkinFileAtHand(ThemeLink());
  TSeSkinObject* object = FindSkinObject(theme, ThemeObject());
  if (!object) return;
  Remember(theme, object);
  // Builds the held picture now, at the size Remember just took from the skin.
  GetPicture();
}

void TTePicture::Remember(TTeSkinFile* theme, TSeSkinObject* object) {
  skinObject_ = object;
  skinTheme_ = theme;
  skinObjectName_ = ThemeObject();
  skinObjectSize_ = SkinObjectSize(*theme, skinObjectName_, *object);
}

void TTePicture::ResolveReplaced() {
  if (!skinObject_) return;
  // The theme is compared first: only the theme at hand is known to live.
  if (SkinFileAtHand(ThemeLink()) != skinTheme_ || FindSkinObject(skinTheme_, skinObjectName_) != skinObject_) {
    Resolve();
  }
}

void TTePicture::ThemeChanged(const TMessage& message) {
  switch (message.WParam) {
    case kChangeStarts:
    case kThemeRemoved:
      Forget();
      break;
    case kChangeComplete:
    case kThemeUpdated:
      Resolve();
      break;
    default:
      // Other notice codes change nothing, so no repaint is asked for.
      return;
  }
  Invalidate();
}

TPicture* TTePicture::GetPicture() {
  if (!skinObject_) return nullptr;
  // The held picture is reused until Forget or PaintControl drops it.
  if (TPicture* held = HeldPicture()) return held;
  const std::int32_t width = skinObjectSize_.Cx;
  const std::int32_t height = skinObjectSize_.Cy;
  if (!IsPictureSize(width, height)) return nullptr;
  auto picture = std::make_unique<TPicture>();
  TBitmap& bitmap = picture->Bitmap();
  bitmap.SetSize(width, height);
  const TRect whole{0, 0, width, height};
  // The object is painted at its own size here; PaintControl sets its bounds back to the client
  // rectangle before each paint.
  skinObject_->SetBounds(whole);
  TTeSkinFile::PaintObject(bitmap.Canvas(), *skinObject_, whole);
  SetHeldPicture(std::move(picture));
  return HeldPicture();
}

TRect TTePicture::SkinObjectRect() const { return ClientRect(); }

void TTePicture::PaintControl() {
  inherited::PaintControl();
  ResolveReplaced();
  if (ThemeLink()) {
    TTeSkinFile* theme = SkinFileAtHand(ThemeLink());
    if (TSeSkinObject* found = FindSkinObject(theme, ThemeObject())) {
      // A different object makes the held picture stale; the same object keeps it, and Remember
      // refreshes the cached name and size.
      if (found != skinObject_) SetHeldPicture(nullptr);
      Remember(theme, found);
    }
  }
  if (!skinObject_) return;
  const TRect rect = SkinObjectRect();
  // A zero-width or zero-height client area has nothing to paint on.
  if (rect.IsEmpty()) return;
  skinObject_->SetBounds(rect);
  TTeSkinFile::PaintObject(Canvas(), *skinObject_, skinObject_->BoundsRect());
}

}  // namespace kestrune
