#pragma once
// TTePicture: shows the object of a skin-file theme named by ThemeObject
// ("Picture" at first), stretched over its client rectangle. Under any other
// theme it shows only what lies behind it (or its colour).
//
// The object belongs to the theme's working skin, which goes away before a
// theme change completes and is made anew by every update of the theme:
// the control lets go of it on the first notice of a change and looks it
// up again when the change is complete or the theme was updated. Its
// picture (the object drawn at its own size) is rebuilt then too.
#include <memory>
#include <optional>
#include <string>

#include "controls/win/TeCustomPicture.h"

namespace kestrune {

class TSeSkinObject;
class TTeSkinFile;

class TTePicture : public TTeCustomPicture {
  KESTRUNE_CLASS(TTePicture, TTeCustomPicture)
public:
  explicit TTePicture(TComponent* owner);
  ~TTePicture() override;

  // A new name shows its object at once, not only after the next theme
  // change.
  void SetThemeObject(const std::string& value) override;
  void SetThemeLink(TteCustomThemeLink* value) override;
  void Loaded() override;
  // The skin object drawn at its own size; none without a skin object or
  // for one whose size no picture can have.
  TPicture* GetPicture() override;

  // The object drawn now (not owned; none under other themes).
  TSeSkinObject* SkinObject() const { return skinObject_; }

protected:
  void ThemeChanged(const TMessage& message) override;
  void PaintControl() override;
  // Where the object is stretched: the whole client rectangle here.
  virtual TRect SkinObjectRect() const;

private:
  // The object of the skin-file theme at hand, and a picture made from it.
  void Resolve();
  void Forget();
  void Remember(TTeSkinFile* theme, TSeSkinObject* object);
  // A theme update this control did not hear of (hidden controls are not
  // told of updates) may have replaced the object: it is looked up again.
  void ResolveReplaced();

  TSeSkinObject* skinObject_ = nullptr;
  std::string skinObjectName_;
  // The object's size as the skin gives it, the picture's size.
  TSize skinObjectSize_;
  // The theme the object came from, to see that it still holds it.
  TTeSkinFile* skinTheme_ = nullptr;
};

}  // namespace kestrune
