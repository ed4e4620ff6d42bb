/*
 * Declares the skin object classes that extend TSeSkinObject, and the registry that lists them
 * after TSeSkinObject for lookup by exact name and for registration with the framework. Each class
 * adds colours, fonts, bitmap links or roll settings and overrides the base's hooks for them.
 * GetFont, FontForState, CurrentColor or CurrentBitmap pick the look from the object's state.
 * ForEachFont, ForEachColor and ForEachBitmapLink visit the added members, AssignProperties copies
 * them, and the static DescribeProperties publishes them by name with defaults that match the
 * field initialisers. The classes form three branches under TSeSkinObject: TSeBitmapObject with
 * its button subclasses, TSeBitmapSkinObject with the form, caption-button and box subclasses, and
 * classes that only change colours and fonts.
 */
#pragma once
// The skin object classes besides TSeSkinObject, in registry order, and the
// registry itself. Each adds published properties and a look by state.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bitmap/BitmapList.h"
#include "framework/core/ClassInfo.h"
#include "themes/skin/SkinObject.h"

namespace kestrune {

// Active, hot, pressed or focused: ActiveColor and ActiveFont; disabled:
// DisabledFont.
class TSeActiveObject : public TSeSkinObject {
  KESTRUNE_CLASS(TSeActiveObject, TSeSkinObject)
public:
  using TSeSkinObject::TSeSkinObject;
  // Plain member access; the getters and setters are what DescribeProperties binds ActiveColor to,
  // so a rename here must be matched there.
  TColor ActiveColor() const { return activeColor_; }
  void SetActiveColor(TColor Value) { activeColor_ = Value; }
  const TSeFont& ActiveFont() const { return activeFont_; }
  // Copies into the existing font with Assign instead of replacing it, so the published ActiveFont
  // property, bound to the member itself, keeps pointing at a live object; every font setter in
  // this header works the same way.
  void SetActiveFont(const TSeFont& Value) { activeFont_.Assign(Value); }
  const TSeFont& DisabledFont() const { return disabledFont_; }
  void SetDisabledFont(const TSeFont& Value) { disabledFont_.Assign(Value); }

  // Disabled is tested first, so a disabled object gets DisabledFont even while Active() is true;
  // otherwise ActiveFont when ShowsActive holds, else the base font.
  const TSeFont& GetFont() const override;
  // Answers for a given state without consulting Active(), so for the current state it can differ
  // from GetFont: an object that is active but in a plain state gets the base font here and
  // ActiveFont from GetFont.
  const TSeFont& FontForState(TSeState S) const override;
  // There is no disabled colour: with Active() set, a disabled object keeps ActiveColor while
  // GetFont returns DisabledFont.
  TColor CurrentColor() const override;
  static void DescribeProperties(TPropertyList& List);

protected:
  void ForEachFont(const std::function<void(TSeFont&)>& Visit) override;
  void ForEachColor(const std::function<void(TColor&)>& Visit) override;
  void AssignProperties(const TSeSkinObject& Source) override;

private:
  // Active() or an active-look state; the one test GetFont and CurrentColor share, so changing it
  // moves both the font and the colour.
  bool ShowsActive() const;
  // Default clWhite must stay equal to the Default given for ActiveColor in DescribeProperties.
  TColor activeColor_ = clWhite;
  TSeFont activeFont_;
  TSeFont disabledFont_;
};

// A bitmap drawn in nine parts (corners, edges, centre) by the margins.
class TSeBitmapObject : public TSeSkinObject {
  KESTRUNE_CLASS(TSeBitmapObject, TSeSkinObject)
public:
  using TSeSkinObject::TSeSkinObject;
  const TteBitmapLink& Bitmap() const { return bitmap_; }
  void SetBitmap(const TteBitmapLink& Value) { bitmap_.Assign(Value); }
  TscTileStyle TileStyle() const { return tileStyle_; }
  void SetTileStyle(TscTileStyle Value) { tileStyle_ = Value; }
  TscTileStyle BorderTileStyle() const { return borderTileStyle_; }
  void SetBorderTileStyle(TscTileStyle Value) { borderTileStyle_ = Value; }
  bool MaskedBorder() const { return maskedBorder_; }
  void SetMaskedBorder(bool Value) { maskedBorder_ = Value; }
  bool MaskedAngles() const { return maskedAngles_; }
  void SetMaskedAngles(bool Value) { maskedAngles_ = Value; }

  // The link drawing uses now; subclasses choose by state.
  virtual const TteBitmapLink& CurrentBitmap() const { return bitmap_; }
  void Paint(TSeCanvas& Canvas) override;
  static void DescribeProperties(TPropertyList& List);

protected:
  void ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) override;
  // Always engaged and equal to Margins(), so the mask uses the same nine-part split as the
  // drawing; TSeBitmapSkinObject returns zero margins instead.
  std::optional<TRect> MaskMargins() const override { return Margins(); }
  void AssignProperties(const TSeSkinObject& Source) override;
  // Declared for the base's outline handling; the bitmap branches each give their own answer.
  bool HasPictureOutline() const override;
  // The picture (nine parts) alone, without text and children.
  void PaintPicture(TSeCanvas& Canvas, const TteBitmapLink& Link);

private:
  TteBitmapLink bitmap_;
  TscTileStyle tileStyle_ = TscTileStyle::tsTile;
  TscTileStyle borderTileStyle_ = TscTileStyle::tsTile;
  // Both masking flags start true, so a freshly made object masks its border and corners until the
  // skin says otherwise.
  bool maskedBorder_ = true;
  bool maskedAngles_ = true;
};

// ActiveBitmap when active, hot, pressed or focused and set; ActiveFont when
// hot or focused.
class TSeActiveBitmap : public TSeBitmapObject {
  KESTRUNE_CLASS(TSeActiveBitmap, TSeBitmapObject)
public:
  using TSeBitmapObject::TSeBitmapObject;
  const TteBitmapLink& ActiveBitmap() const { return activeBitmap_; }
  void SetActiveBitmap(const TteBitmapLink& Value) { activeBitmap_.Assign(Value); }
  const TSeFont& ActiveFont() const { return activeFont_; }
  void SetActiveFont(const TSeFont& Value) { activeFont_.Assign(Value); }

  // Falls back to Bitmap when ActiveBitmap is unset, so a skin may give only the normal bitmap and
  // still draw in every state.
  const TteBitmapLink& CurrentBitmap() const override;
  // The font and bitmap rules differ: the bitmap follows active, hot, pressed and focused, while
  // ActiveFont is used only when hot or focused.
  const TSeFont& GetFont() const override;
  const TSeFont& FontForState(TSeState S) const override;
  static void DescribeProperties(TPropertyList& List);

protected:
  // Adds ActiveFont after the base fonts; adding a font member without visiting it here leaves it
  // out of every walk over the object's fonts.
  void ForEachFont(const std::function<void(TSeFont&)>& Visit) override;
  void ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) override;
  void AssignProperties(const TSeSkinObject& Source) override;

private:
  TteBitmapLink activeBitmap_;
  TSeFont activeFont_;
};

// Whether a caption button with Action shows in window state S (0, 2, 3, 4);
// none for the other states, which leave visibility alone.
std::optional<bool> CaptionButtonVisibleInState(TSeAction Action, TSeState S);
// Whether the shown-button set B (with the window in state S) shows a caption
// button with Action; none for actions no bit names.
std::optional<bool> CaptionButtonShown(TSeAction Action, TSeState S, TteWindowButtons B);

// A caption button of a bitmap frame.
class TSeSystemButton : public TSeActiveBitmap {
  KESTRUNE_CLASS(TSeSystemButton, TSeActiveBitmap)
public:
  // The only class here with its own constructor rather than the inherited ones; Owner may be
  // null.
  explicit TSeSystemButton(TComponent* Owner = nullptr);
  TSeAction Action() const { return action_; }
  void SetAction(TSeAction Value) { action_ = Value; }
  const TteBitmapLink& BitmapHot() const { return bitmapHot_; }
  void SetBitmapHot(const TteBitmapLink& Value) { bitmapHot_.Assign(Value); }
  const TteBitmapLink& BitmapPressed() const { return bitmapPressed_; }
  void SetBitmapPressed(const TteBitmapLink& Value) { bitmapPressed_.Assign(Value); }
  // The button's own press state (kSePress...), set by the theme.
  TSeButtonPress Press() const { return press_; }
  void SetPress(TSeButtonPress Value) { press_ = Value; }

  // Overridden together with SetButtons, so both the window state and the shown-button set are
  // seen by the button.
  void SetState(TSeState Value) override;
  void SetButtons(TteWindowButtons Value) override;
  // Engaged even when action_ is sbaNone, so callers get an action from every system button.
  std::optional<TSeAction> ButtonAction() const override { return action_; }
  // Picks among Bitmap, BitmapHot, BitmapPressed and ActiveBitmap; callers should use this rather
  // than read a link directly.
  const TteBitmapLink& CurrentBitmap() const override;
  void Paint(TSeCanvas& Canvas) override;
  static void DescribeProperties(TPropertyList& List);

protected:
  // Must visit BitmapHot and BitmapPressed as well as the inherited links, or code walking all
  // links of the object misses them.
  void ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) override;
  void AssignProperties(const TSeSkinObject& Source) override;

private:
  TSeAction action_ = TSeAction::sbaNone;
  TteBitmapLink bitmapHot_;
  TteBitmapLink bitmapPressed_;
  TSeButtonPress press_ = kSePressNormal;
  bool paintingHot_ = false;
};

// Bitmap by state: focused, hot, disabled, pressed, each only when set.
class TSeButtonObject : public TSeBitmapObject {
  KESTRUNE_CLASS(TSeButtonObject, TSeBitmapObject)
public:
  using TSeBitmapObject::TSeBitmapObject;
  const TteBitmapLink& BitmapHot() const { return bitmapHot_; }
  void SetBitmapHot(const TteBitmapLink& Value) { bitmapHot_.Assign(Value); }
  const TteBitmapLink& BitmapFocused() const { return bitmapFocused_; }
  void SetBitmapFocused(const TteBitmapLink& Value) { bitmapFocused_.Assign(Value); }
  const TteBitmapLink& BitmapPressed() const { return bitmapPressed_; }
  void SetBitmapPressed(const TteBitmapLink& Value) { bitmapPressed_.Assign(Value); }
  const TteBitmapLink& BitmapDisabled() const { return bitmapDisabled_; }
  void SetBitmapDisabled(const TteBitmapLink& Value) { bitmapDisabled_.Assign(Value); }

  // Tries the state-specific links in the order given above the class and ends with Bitmap, so an
  // unset link falls through rather than drawing nothing.
  const TteBitmapLink& CurrentBitmap() const override;
  static void DescribeProperties(TPropertyList& List);

protected:
  void ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) override;
  void AssignProperties(const TSeSkinObject& Source) override;

private:
  TteBitmapLink bitmapHot_;
  TteBitmapLink bitmapFocused_;
  TteBitmapLink bitmapPressed_;
  TteBitmapLink bitmapDisabled_;
};

// Font by state: hot, pressed, focused, disabled.
class TSeTextObject : public TSeSkinObject {
  KESTRUNE_CLASS(TSeTextObject, TSeSkinObject)
public:
  using TSeSkinObject::TSeSkinObject;
  const TSeFont& FontHot() const { return fontHot_; }
  void SetFontHot(const TSeFont& Value) { fontHot_.Assign(Value); }
  const TSeFont& FontFocused() const { return fontFocused_; }
  void SetFontFocused(const TSeFont& Value) { fontFocused_.Assign(Value); }
  const TSeFont& FontPressed() const { return fontPressed_; }
  void SetFontPressed(const TSeFont& Value) { fontPressed_.Assign(Value); }
  const TSeFont& FontDisabled() const { return fontDisabled_; }
  void SetFontDisabled(const TSeFont& Value) { fontDisabled_.Assign(Value); }

  // Delegates to FontForState with the current state, so here the two always agree, unlike
  // TSeActiveObject whose GetFont also honours Active().
  const TSeFont& GetFont() const override { return FontForState(State()); }
  const TSeFont& FontForState(TSeState S) const override;
  static void DescribeProperties(TPropertyList& List);

protected:
  void ForEachFont(const std::function<void(TSeFont&)>& Visit) override;
  void AssignProperties(const TSeSkinObject& Source) override;

private:
  TSeFont fontHot_;
  TSeFont fontFocused_;
  TSeFont fontPressed_;
  TSeFont fontDisabled_;
};

// A place holder for a control, drawn only in the design state (1).
class TSeLinkSkinObject : public TSeSkinObject {
  KESTRUNE_CLASS(TSeLinkSkinObject, TSeSkinObject)
public:
  using TSeSkinObject::TSeSkinObject;
  const std::string& LinkControl() const { return linkControl_; }
  void SetLinkControl(const std::string& Value) { linkControl_ = Value; }

  // Draws a black one-pixel frame on white with LinkControl centred in black italic Arial; outside
  // the design state it draws nothing at all, not even children.
  void Paint(TSeCanvas& Canvas) override;
  static void DescribeProperties(TPropertyList& List);

protected:
  void AssignProperties(const TSeSkinObject& Source) override;

private:
  // Held as UTF-8 and converted to UTF-16 only when painted.
  std::string linkControl_;
};

// A bitmap tiled, stretched or centred over the bounds, then the text; its
// children are not drawn.
class TSeBitmapSkinObject : public TSeSkinObject {
  KESTRUNE_CLASS(TSeBitmapSkinObject, TSeSkinObject)
public:
  using TSeSkinObject::TSeSkinObject;
  const TteBitmapLink& Bitmap() const { return bitmap_; }
  void SetBitmap(const TteBitmapLink& Value) { bitmap_.Assign(Value); }
  TscTileStyle TileStyle() const { return tileStyle_; }
  void SetTileStyle(TscTileStyle Value) { tileStyle_ = Value; }

  // A separate virtual from TSeBitmapObject::CurrentBitmap, since the two branches do not share a
  // base below TSeSkinObject; a subclass of this branch overrides this one.
  virtual const TteBitmapLink& CurrentBitmap() const { return bitmap_; }
  void Paint(TSeCanvas& Canvas) override;
  static void DescribeProperties(TPropertyList& List);

protected:
  void ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) override;
  // An engaged all-zero rectangle, unlike TSeBitmapObject, which passes its margins.
  std::optional<TRect> MaskMargins() const override { return TRect{}; }
  void AssignProperties(const TSeSkinObject& Source) override;
  bool HasPictureOutline() const override;

private:
  TteBitmapLink bitmap_;
  TscTileStyle tileStyle_ = TscTileStyle::tsTile;
};

// InactiveBitmap when not active and set.
class TSeFormBitmapSkinObject : public TSeBitmapSkinObject {
  KESTRUNE_CLASS(TSeFormBitmapSkinObject, TSeBitmapSkinObject)
public:
  using TSeBitmapSkinObject::TSeBitmapSkinObject;
  const TteBitmapLink& InactiveBitmap() const { return inactiveBitmap_; }
  void SetInactiveBitmap(const TteBitmapLink& Value) { inactiveBitmap_.Assign(Value); }

  // Uses InactiveBitmap only when the object is not active and that link is set; otherwise Bitmap.
  const TteBitmapLink& CurrentBitmap() const override;
  static void DescribeProperties(TPropertyList& List);

protected:
  void ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) override;
  void AssignProperties(const TSeSkinObject& Source) override;

private:
  TteBitmapLink inactiveBitmap_;
};

// A caption button on a bitmap skin object: Bitmap, BitmapHover, BitmapDown
// by its press state.
class TSeSysButtonSkinObject : public TSeBitmapSkinObject {
  KESTRUNE_CLASS(TSeSysButtonSkinObject, TSeBitmapSkinObject)
public:
  using TSeBitmapSkinObject::TSeBitmapSkinObject;
  TSeAction Action() const { return action_; }
  void SetAction(TSeAction Value) { action_ = Value; }
  const TteBitmapLink& BitmapHover() const { return bitmapHover_; }
  void SetBitmapHover(const TteBitmapLink& Value) { bitmapHover_.Assign(Value); }
  const TteBitmapLink& BitmapDown() const { return bitmapDown_; }
  void SetBitmapDown(const TteBitmapLink& Value) { bitmapDown_.Assign(Value); }
  const std::string& RollPanel() const { return rollPanel_; }
  void SetRollPanel(const std::string& Value) { rollPanel_ = Value; }
  // The press state drives CurrentBitmap: Bitmap, BitmapHover or BitmapDown, as the class comment
  // gives.
  TSeButtonPress Press() const { return press_; }
  void SetPress(TSeButtonPress Value) { press_ = Value; }

  void SetState(TSeState Value) override;
  void SetButtons(TteWindowButtons Value) override;
  // Engaged for every object of this class, including action sbaNone, as in TSeSystemButton.
  std::optional<TSeAction> ButtonAction() const override { return action_; }
  const TteBitmapLink& CurrentBitmap() const override;
  void Paint(TSeCanvas& Canvas) override;
  static void DescribeProperties(TPropertyList& List);

protected:
  // Visits BitmapHover and BitmapDown besides the inherited Bitmap.
  void ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) override;
  void AssignProperties(const TSeSkinObject& Source) override;

private:
  TSeAction action_ = TSeAction::sbaNone;
  TteBitmapLink bitmapHover_;
  TteBitmapLink bitmapDown_;
  // A name kept as text; this class only stores, copies and publishes it.
  std::string rollPanel_;
  TSeButtonPress press_ = kSePressNormal;
};

// Hot or focused: ActiveColor and ActiveFont.
class TSeActiveSkinObject : public TSeSkinObject {
  KESTRUNE_CLASS(TSeActiveSkinObject, TSeSkinObject)
public:
  using TSeSkinObject::TSeSkinObject;
  TColor ActiveColor() const { return activeColor_; }
  void SetActiveColor(TColor Value) { activeColor_ = Value; }
  const TSeFont& ActiveFont() const { return activeFont_; }
  void SetActiveFont(const TSeFont& Value) { activeFont_.Assign(Value); }

  // Same delegation as TSeTextObject: GetFont and FontForState always agree for the current state.
  const TSeFont& GetFont() const override { return FontForState(State()); }
  const TSeFont& FontForState(TSeState S) const override;
  // Checks only State(), not Active(), so an active object in a plain state shows Color().
  TColor CurrentColor() const override;
  static void DescribeProperties(TPropertyList& List);

protected:
  void ForEachFont(const std::function<void(TSeFont&)>& Visit) override;
  void ForEachColor(const std::function<void(TColor&)>& Visit) override;
  void AssignProperties(const TSeSkinObject& Source) override;

private:
  TColor activeColor_ = clWhite;
  TSeFont activeFont_;
};

// Colour and font by state: hot, pressed, focused, disabled.
class TSeColorButtonObject : public TSeSkinObject {
  KESTRUNE_CLASS(TSeColorButtonObject, TSeSkinObject)
public:
  using TSeSkinObject::TSeSkinObject;
  TColor HotColor() const { return hotColor_; }
  void SetHotColor(TColor Value) { hotColor_ = Value; }
  const TSeFont& HotFont() const { return hotFont_; }
  void SetHotFont(const TSeFont& Value) { hotFont_.Assign(Value); }
  TColor PressedColor() const { return pressedColor_; }
  void SetPressedColor(TColor Value) { pressedColor_ = Value; }
  const TSeFont& PressedFont() const { return pressedFont_; }
  void SetPressedFont(const TSeFont& Value) { pressedFont_.Assign(Value); }
  TColor FocusedColor() const { return focusedColor_; }
  void SetFocusedColor(TColor Value) { focusedColor_ = Value; }
  const TSeFont& FocusedFont() const { return focusedFont_; }
  void SetFocusedFont(const TSeFont& Value) { focusedFont_.Assign(Value); }
  TColor DisabledColor() const { return disabledColor_; }
  void SetDisabledColor(TColor Value) { disabledColor_ = Value; }
  const TSeFont& DisabledFont() const { return disabledFont_; }
  void SetDisabledFont(const TSeFont& Value) { disabledFont_.Assign(Value); }

  // Font and colour are both chosen by the exact current state; every other state, active ones
  // included, gets the base font and colour.
  const TSeFont& GetFont() const override { return FontForState(State()); }
  const TSeFont& FontForState(TSeState S) const override;
  TColor CurrentColor() const override;
  static void DescribeProperties(TPropertyList& List);

protected:
  void ForEachFont(const std::function<void(TSeFont&)>& Visit) override;
  void ForEachColor(const std::function<void(TColor&)>& Visit) override;
  void AssignProperties(const TSeSkinObject& Source) override;

private:
  // All four state colours start as clWhite, matching their Default in DescribeProperties; change
  // both together.
  TColor hotColor_ = clWhite;
  TSeFont hotFont_;
  TColor pressedColor_ = clWhite;
  TSeFont pressedFont_;
  TColor focusedColor_ = clWhite;
  TSeFont focusedFont_;
  TColor disabledColor_ = clWhite;
  TSeFont disabledFont_;
};

// Nine parts from the object's own corner, without children.
class TSeBitmapBoxObject : public TSeBitmapSkinObject {
  KESTRUNE_CLASS(TSeBitmapBoxObject, TSeBitmapSkinObject)
public:
  using TSeBitmapSkinObject::TSeBitmapSkinObject;
  TscTileStyle BorderTileStyle() const { return borderTileStyle_; }
  void SetBorderTileStyle(TscTileStyle Value) { borderTileStyle_ = Value; }

  // Draws the nine parts with its own border tiling instead of TSeBitmapSkinObject's single tiled,
  // stretched or centred picture.
  void Paint(TSeCanvas& Canvas) override;
  static void DescribeProperties(TPropertyList& List);

protected:
  void AssignProperties(const TSeSkinObject& Source) override;

private:
  TscTileStyle borderTileStyle_ = TscTileStyle::tsTile;
};

// FocusedBitmap when hot or focused and set.
class TSeActiveBitmapBoxObject : public TSeBitmapBoxObject {
  KESTRUNE_CLASS(TSeActiveBitmapBoxObject, TSeBitmapBoxObject)
public:
  using TSeBitmapBoxObject::TSeBitmapBoxObject;
  const TteBitmapLink& FocusedBitmap() const { return focusedBitmap_; }
  void SetFocusedBitmap(const TteBitmapLink& Value) { focusedBitmap_.Assign(Value); }

  // Hot or focused with FocusedBitmap set gives FocusedBitmap; anything else gives Bitmap.
  const TteBitmapLink& CurrentBitmap() const override;
  static void DescribeProperties(TPropertyList& List);

protected:
  void ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) override;
  void AssignProperties(const TSeSkinObject& Source) override;

private:
  TteBitmapLink focusedBitmap_;
};

// Bitmap by state as TSeButtonObject.
class TSeButtonBitmapBoxObject : public TSeBitmapBoxObject {
  KESTRUNE_CLASS(TSeButtonBitmapBoxObject, TSeBitmapBoxObject)
public:
  using TSeBitmapBoxObject::TSeBitmapBoxObject;
  const TteBitmapLink& HotBitmap() const { return hotBitmap_; }
  void SetHotBitmap(const TteBitmapLink& Value) { hotBitmap_.Assign(Value); }
  const TteBitmapLink& FocusedBitmap() const { return focusedBitmap_; }
  void SetFocusedBitmap(const TteBitmapLink& Value) { focusedBitmap_.Assign(Value); }
  const TteBitmapLink& PressedBitmap() const { return pressedBitmap_; }
  void SetPressedBitmap(const TteBitmapLink& Value) { pressedBitmap_.Assign(Value); }
  const TteBitmapLink& DisabledBitmap() const { return disabledBitmap_; }
  void SetDisabledBitmap(const TteBitmapLink& Value) { disabledBitmap_.Assign(Value); }

  // Falls back to Bitmap for a state whose link is unset, as TSeButtonObject does.
  const TteBitmapLink& CurrentBitmap() const override;
  static void DescribeProperties(TPropertyList& List);

protected:
  // Visits the four state links besides Bitmap.
  void ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) override;
  void AssignProperties(const TSeSkinObject& Source) override;

private:
  TteBitmapLink hotBitmap_;
  TteBitmapLink focusedBitmap_;
  TteBitmapLink pressedBitmap_;
  TteBitmapLink disabledBitmap_;
};

// Holds a roll kind and a 32-bit roll value, published as RollKind and RollValue; it overrides no
// painting or look hook, so it draws as a plain skin object.
class TSeRollPanelObject : public TSeSkinObject {
  KESTRUNE_CLASS(TSeRollPanelObject, TSeSkinObject)
public:
  using TSeSkinObject::TSeSkinObject;
  TSeRollKind RollKind() const { return rollKind_; }
  void SetRollKind(TSeRollKind Value) { rollKind_ = Value; }
  std::int32_t RollValue() const { return rollValue_; }
  // Any 32-bit value is stored as given; the setter checks no range.
  void SetRollValue(std::int32_t Value) { rollValue_ = Value; }
  static void DescribeProperties(TPropertyList& List);

protected:
  void AssignProperties(const TSeSkinObject& Source) override;

private:
  // Defaults rkLeft and 0 match the Defaults in DescribeProperties.
  TSeRollKind rollKind_ = TSeRollKind::rkLeft;
  std::int32_t rollValue_ = 0;
};

// The 17 object classes in registry order (TSeSkinObject first).
const std::vector<TClass>& SkinObjectClasses();
// The class registered under exactly Name (case-sensitive), or null.
TClass FindSkinObjectClass(std::string_view Name);
// Also registers the classes with the framework's class registry.
void RegisterSkinObjectClasses();

}  // namespace kestrune
