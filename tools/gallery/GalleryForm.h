#pragma once
// TfGallery: every themed control on one skinned window, from its stored
// description; this class adds the theme switcher and the hue and
// brightness bars.
#include <string>
#include <vector>

#include "framework/win/Form.h"
#include "tools/gallery/GalleryThemes.h"

namespace kestrune {

class TTeThemeEngine;

class TfGallery : public TForm {
  KESTRUNE_CLASS(TfGallery, TForm)
public:
  explicit TfGallery(TComponent* owner);

  static void DescribeMethods(TMethodTable& table);

  void FormCreate(TObject* sender);

  // The visual-styles module offered (before the form is made).
  static void SetVisualStyle(std::string path) { visualStyle_ = std::move(path); }

  const std::vector<TGalleryTheme>& Themes() const { return themes_; }
  // Selects the switcher's entry of that name; false when there is none or
  // its theme could not be made current.
  bool SelectTheme(const std::string& name);
  void SetHue(int value);
  void SetBrightness(int value);
  TTeThemeEngine& Engine() const;

private:
  void AddCarriedSkins();
  // The list view's rows (its items are not part of a description).
  void FillListView();
  void ThemeComboChange(TObject* sender);
  void HueBarChange(TObject* sender);
  void BrightnessBarChange(TObject* sender);
  // With both shifts back at 0 the theme is chosen again: a zero shift on
  // its own is not passed on, and the theme would keep the last one.
  void ReselectWithoutShift();

  static inline std::string visualStyle_ = kDefaultVisualStyle;
  std::vector<TGalleryTheme> themes_;
  int selected_ = -1;
};

// The gallery's classes, the controls' and the themes', for its description.
void RegisterGalleryClasses();

}  // namespace kestrune
