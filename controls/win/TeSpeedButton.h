#pragma once
// TTeSpeedButton: the themed tool-bar button without a window. It latches
// in a group (GroupIndex, AllowAllUp), repeats its click while held
// (AllowTimer: 400 ms to the first, then every 100 ms), and can carry a
// chevron area on its right. Its states and their changes are the portable
// TTeSpeedButtonModel; latching goes through all of the parent's children,
// with a window or not.
#include <memory>
#include <string>

#include "controls/ButtonBehaviour.h"
#include "controls/ButtonLayout.h"
#include "controls/ButtonStates.h"
#include "controls/ButtonTypes.h"
#include "controls/win/ButtonImages.h"
#include "bitmap/TteBitmap.h"
#include "controls/win/TeGraphicControl.h"
#include "framework/win/Graphics.h"

namespace kestrune {

class TPopupMenu;
class TTimer;
class TteCustomThemeLink;
class TteTheme;

class TTeSpeedButton : public TTeGraphicControl {
  KESTRUNE_CLASS(TTeSpeedButton, TTeGraphicControl)
public:
  static constexpr int kChevronWidth = 14;

  explicit TTeSpeedButton(TComponent* owner);
  ~TTeSpeedButton() override;

  static void DescribeProperties(TPropertyList& list);

  std::u16string Caption() const { return GetText(); }
  void SetCaption(const std::u16string& value) { SetText(value); }
  bool Down() const { return model_.Down; }
  void SetDown(bool value);
  int GroupIndex() const { return model_.GroupIndex; }
  void SetGroupIndex(int value);
  bool AllowAllUp() const { return model_.AllowAllUp; }
  void SetAllowAllUp(bool value) { model_.AllowAllUp = value; }
  bool AllowTimer() const { return allowTimer_; }
  void SetAllowTimer(bool value) { allowTimer_ = value; }
  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  TTeButtonLayout Layout() const { return layout_; }
  void SetLayout(TTeButtonLayout value);
  int Margin() const { return margin_; }
  void SetMargin(int value);
  int Spacing() const { return spacing_; }
  void SetSpacing(int value);
  bool ShowCaption() const { return showCaption_; }
  void SetShowCaption(bool value);
  bool ShowChevron() const { return showChevron_; }
  void SetShowChevron(bool value);
  // The glyph strip: setting copies it, and a strip whose width is a
  // positive multiple of its height sets NumGlyphs (cells: up, disabled,
  // down, latched).
  const TBitmap& Glyph() const { return glyph_; }
  void SetGlyph(const TBitmap& value);
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int value);
  bool ShowGlyph() const { return showGlyph_; }
  void SetShowGlyph(bool value);
  bool BlackAndWhiteGlyph() const { return blackAndWhiteGlyph_; }
  void SetBlackAndWhiteGlyph(bool value);
  // Without the theme's tool-bar object: whether the parent shows around the
  // face and content (else the button is first filled with Color).
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  // The glyph's source while Glyph is empty: ImageIndex of Images, or
  // ImageHotIndex while hot and ImageDisabledIndex while disabled when set.
  TCustomImageList* Images() const { return images_.Images(); }
  void SetImages(TCustomImageList* value);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int value) { SetImageField(imageIndex_, value); }
  int ImageHotIndex() const { return imageHotIndex_; }
  void SetImageHotIndex(int value) { SetImageField(imageHotIndex_, value); }
  int ImageDisabledIndex() const { return imageDisabledIndex_; }
  void SetImageDisabledIndex(int value) { SetImageField(imageDisabledIndex_, value); }
  TTeChevronPos MenuPosition() const { return menuPosition_; }
  void SetMenuPosition(TTeChevronPos value) { menuPosition_ = value; }
  // Shown below the button after a click.
  TPopupMenu* DropDownMenu() const { return dropDownMenu_; }
  void SetDropDownMenu(TPopupMenu* value);
  // Shown when a press of the chevron area ends, where MenuPosition and the
  // menu's alignment say.
  TPopupMenu* ChevronMenu() const { return chevronMenu_; }
  void SetChevronMenu(TPopupMenu* value);
  // The points, in the button's client coordinates, the two menus open at.
  TPoint DropDownMenuPoint() const;
  TPoint ChevronMenuPoint() const;
  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);

  // Down is not written while an action supplies it.
  bool IsDownStored() const;

  TTeSpeedState ButtonState() const { return model_.State; }
  // The repeat timer runs (only while a press with AllowTimer lasts).
  bool Repeating() const { return repeat_.Running(); }
  // One tick of the repeat timer, as the timer gives it.
  void RepeatTick();

  TNotifyEvent OnChevronClick;

  void Click() override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void PaintControl() override;
  virtual TRect GetButtonRect() const;
  virtual TRect GetChevronRect() const;
  // The action's checked state (as Down) and image index too.
  void ActionChange(TObject* sender, bool checkDefaults) override;
  // After the action's values, the theme's bounds for the object.
  void Loaded() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
  bool HasThemeObject() const;
  TTeSpeedLook Look() const;
  TTeSpeedContent Content();
  void DrawClassic();
  void DrawBackground();
  bool DrawPlatform();
  void DrawContent();
  void DrawGlyphAt(const TRect& rect, TteTheme* theme);
  int ShownImageIndex() const;
  bool ShowsCaptionText(const std::u16string& caption) const;
  TSize GlyphCell() const;
  void SetImageField(int& field, int value);
  void ImagesChanged(TObject*) { Invalidate(); }
  void DrawCaptionAt(const TRect& rect, TteTheme* theme);
  void DrawChevronArrow();
  bool DrawThemeSpinPart(TTeSpinCaption part);
  // A small triangle in the button-text colour (shadow when disabled),
  // pointing as part says (down for no spin part), centred in box.
  void DrawArrow(const TRect& box, TTeSpinCaption part);
  // A press that ended without acting: timer stopped, resting look back.
  void CancelPress();
  void StopRepeat();
  void LatchGroup();
  void OnRepeatTimer(TObject*) { RepeatTick(); }
  void PopupAt(TPopupMenu* menu, TPoint at);

  TTeSpeedButtonModel model_;
  TTeRepeatTimer repeat_;
  std::unique_ptr<TTimer> timer_;
  bool allowTimer_ = false;
  bool flat_ = true;
  TTeButtonLayout layout_ = TTeButtonLayout::blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
  bool showCaption_ = true;
  bool showChevron_ = false;
  TTeChevronPos menuPosition_ = TTeChevronPos::dmpBottom;
  TBitmap glyph_;
  int numGlyphs_ = 1;
  bool showGlyph_ = true;
  bool blackAndWhiteGlyph_ = false;
  bool transparent_ = false;
  TButtonImages images_{*this, TNotifyEvent::Bind<&TTeSpeedButton::ImagesChanged>(this)};
  int imageIndex_ = -1;
  int imageHotIndex_ = -1;
  int imageDisabledIndex_ = -1;
  // The image-list glyph and the theme's picture of the paint under way.
  TBitmap imageGlyph_;
  TteBitmap glyphPicture_;
  TPopupMenu* dropDownMenu_ = nullptr;
  TPopupMenu* chevronMenu_ = nullptr;
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;
};

}  // namespace kestrune
