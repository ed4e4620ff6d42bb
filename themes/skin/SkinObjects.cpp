// The registry of skin object classes and the classes that add state
// colours and fonts, a place holder or roll settings to the base.
#include "themes/skin/SkinObjects.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TSeActiveObject)
KESTRUNE_IMPLEMENT_CLASS(TSeTextObject)
KESTRUNE_IMPLEMENT_CLASS(TSeLinkSkinObject)
KESTRUNE_IMPLEMENT_CLASS(TSeActiveSkinObject)
KESTRUNE_IMPLEMENT_CLASS(TSeColorButtonObject)
KESTRUNE_IMPLEMENT_CLASS(TSeRollPanelObject)

// --- Registry.

const std::vector<TClass>& SkinObjectClasses() {
  // Built on the first call and shared afterwards; C++ makes that one-time initialisation safe
  // even with concurrent first callers. This order is the one FindSkinObjectClass scans and
  // RegisterSkinObjectClasses registers in, 17 entries with TSeSkinObject first; a class missing
  // from this list is never found by name nor registered.
  static const std::vector<TClass> classes{
      &TSeSkinObject::StaticClassInfo(),          &TSeActiveObject::StaticClassInfo(),
      &TSeBitmapObject::StaticClassInfo(),        &TSeActiveBitmap::StaticClassInfo(),
      &TSeSystemButton::StaticClassInfo(),        &TSeButtonObject::StaticClassInfo(),
      &TSeTextObject::StaticClassInfo(),          &TSeLinkSkinObject::StaticClassInfo(),
      &TSeBitmapSkinObject::StaticClassInfo(),    &TSeFormBitmapSkinObject::StaticClassInfo(),
      &TSeSysButtonSkinObject::StaticClassInfo(), &TSeActiveSkinObject::StaticClassInfo(),
      &TSeColorButtonObject::StaticClassInfo(),   &TSeBitmapBoxObject::StaticClassInfo(),
      &TSeActiveBitmapBoxObject::StaticClassInfo(), &TSeButtonBitmapBoxObject::StaticClassInfo(),
      &TSeRollPanelObject::StaticClassInfo()};
  // The reference stays valid for the rest of the program, since it names the function-local
  // static.
  return classes;
}

TClass FindSkinObjectClass(std::string_view Name) {
  const auto& classes = SkinObjectClasses();
  // Linear scan comparing the exact ClassName, so case and spelling must match; the Se and Tw
  // substitutions of SkinObjectClassForRecord are not made here. If two entries shared a name, the
  // earlier one would win.
  auto it = std::find_if(classes.begin(), classes.end(), [Name](TClass c) { return c->ClassName() == Name; });
  return it == classes.end() ? nullptr : *it;
}

// A platform header may define RegisterClass as a macro; it is saved and undefined around the loop
// so the framework function is called, then restored for the code after it.
void RegisterSkinObjectClasses() {
#pragma push_macro("RegisterClass")
#undef RegisterClass
  for (TClass c : SkinObjectClasses()) RegisterClass(*c);
#pragma pop_macro("RegisterClass")
}

// --- TSeActiveObject.

bool TSeActiveObject::ShowsActive() const {
  // Either flag is enough: Active() set, or the current state counting as an active look.
  return Active() || IsActiveLookState(State());
}

const TSeFont& TSeActiveObject::GetFont() const {
  // Tested before ShowsActive so that a disabled object never shows ActiveFont, even with Active()
  // set.
  if (State() == kSeStateDisabled) return disabledFont_;
  return ShowsActive() ? activeFont_ : Font();
}

const TSeFont& TSeActiveObject::FontForState(TSeState S) const {
  // Checks only the given state, so the Active() flag that GetFont honours plays no part here.
  if (IsHotOrFocused(S)) return activeFont_;
  if (S == kSeStateDisabled) return disabledFont_;
  return Font();
}

// With Active() set and the object disabled, this gives ActiveColor even though GetFont gives
// DisabledFont.
TColor TSeActiveObject::CurrentColor() const { return ShowsActive() ? activeColor_ : Color(); }

void TSeActiveObject::ForEachFont(const std::function<void(TSeFont&)>& Visit) {
  // Base fonts first, then this class's; any font added to the class must be visited here too, or
  // operations that walk every font skip it.
  inherited::ForEachFont(Visit);
  Visit(activeFont_);
  Visit(disabledFont_);
}

void TSeActiveObject::ForEachColor(const std::function<void(TColor&)>& Visit) {
  inherited::ForEachColor(Visit);
  Visit(activeColor_);
}

void TSeActiveObject::AssignProperties(const TSeSkinObject& Source) {
  // Base properties are always copied; this class's own only when Source is a TSeActiveObject or
  // derived from it, otherwise they keep their current values.
  inherited::AssignProperties(Source);
  if (const auto* s = dynamic_cast<const TSeActiveObject*>(&Source)) {
    activeColor_ = s->activeColor_;
    // Fonts are copied with Assign into the existing members, so property bindings to them stay
    // valid.
    activeFont_.Assign(s->activeFont_);
    disabledFont_.Assign(s->disabledFont_);
  }
}

void TSeActiveObject::DescribeProperties(TPropertyList& List) {
  using T = TSeActiveObject;
  // The clWhite default equals the field initialiser in the header; change both together.
  List.Color("ActiveColor", &T::ActiveColor, &T::SetActiveColor).Default(clWhite);
  List.Object("ActiveFont", &T::activeFont_);
  List.Object("DisabledFont", &T::disabledFont_);
}

// --- TSeTextObject.

const TSeFont& TSeTextObject::FontForState(TSeState S) const {
  // Exact state match; active or any other state falls back to the base font.
  switch (S) {
    case kSeStateHot: return fontHot_;
    case kSeStatePressed: return fontPressed_;
    case kSeStateFocused: return fontFocused_;
    case kSeStateDisabled: return fontDisabled_;
    default: return Font();
  }
}

void TSeTextObject::ForEachFont(const std::function<void(TSeFont&)>& Visit) {
  // Visit order hot, focused, pressed, disabled matches AssignProperties and DescribeProperties.
  inherited::ForEachFont(Visit);
  Visit(fontHot_);
  Visit(fontFocused_);
  Visit(fontPressed_);
  Visit(fontDisabled_);
}

void TSeTextObject::AssignProperties(const TSeSkinObject& Source) {
  inherited::AssignProperties(Source);
  if (const auto* s = dynamic_cast<const TSeTextObject*>(&Source)) {
    fontHot_.Assign(s->fontHot_);
    fontFocused_.Assign(s->fontFocused_);
    fontPressed_.Assign(s->fontPressed_);
    fontDisabled_.Assign(s->fontDisabled_);
  }
}

void TSeTextObject::DescribeProperties(TPropertyList& List) {
  List.Object("FontHot", &TSeTextObject::fontHot_);
  List.Object("FontFocused", &TSeTextObject::fontFocused_);
  List.Object("FontPressed", &TSeTextObject::fontPressed_);
  List.Object("FontDisabled", &TSeTextObject::fontDisabled_);
}

// --- TSeLinkSkinObject.

void TSeLinkSkinObject::Paint(TSeCanvas& Canvas) {
  // Nothing at all is drawn outside the design state, children included, nor when the canvas is
  // not paintable.
  if (State() != kSeStateDesign || !IsPaintable(Canvas)) return;
  const TRect& b = BoundsRect();
  Canvas.FillRect(b, clBlack);
  // Black fill, then white inset by one pixel, leaves a one-pixel black frame. The sums are done
  // in 64 bits and saturated, so Left at the 32-bit maximum stays there instead of wrapping.
  Canvas.FillRect({SaturateToInt32(std::int64_t{b.Left} + 1), SaturateToInt32(std::int64_t{b.Top} + 1),
                   SaturateToInt32(std::int64_t{b.Right} - 1), SaturateToInt32(std::int64_t{b.Bottom} - 1)},
                  clWhite);
  TSeFont font;
  font.SetName("Arial");
  font.SetColor(clBlack);
  font.SetStyle({TFontStyle::fsItalic});
  const std::u16string text = Utf8ToUtf16(linkControl_);
  const TSize extent = TextPainter().TextExtent(font, text);
  // Centres the text in 64-bit arithmetic. Left 10, width 100, text 40 wide: x = 10 + (100 - 40) /
  // 2 = 40. Text 120 wide gives x = 10 + (-20) / 2 = 0, left of the bounds.
  const std::int64_t x = b.Left + (b.Width64() - extent.Cx) / 2;
  const std::int64_t y = b.Top + (b.Height64() - extent.Cy) / 2;
  Canvas.WriteText(TextPainter(), x, y, b, font, clBlack, text);
}

void TSeLinkSkinObject::AssignProperties(const TSeSkinObject& Source) {
  inherited::AssignProperties(Source);
  // Copied only from another link object; other sources leave LinkControl as it is.
  if (const auto* s = dynamic_cast<const TSeLinkSkinObject*>(&Source)) linkControl_ = s->linkControl_;
}

void TSeLinkSkinObject::DescribeProperties(TPropertyList& List) {
  List.String("LinkControl", &TSeLinkSkinObject::LinkControl, &TSeLinkSkinObject::SetLinkControl).Default("");
}

// --- TSeActiveSkinObject.

const TSeFont& TSeActiveSkinObject::FontForState(TSeState S) const {
  // Only hot and focused get ActiveFont; pressed and disabled get the base font.
  return IsHotOrFocused(S) ? activeFont_ : Font();
}

// Follows the same rule as FontForState for the current state and ignores Active(), unlike
// TSeActiveObject.
TColor TSeActiveSkinObject::CurrentColor() const { return IsHotOrFocused(State()) ? activeColor_ : Color(); }

void TSeActiveSkinObject::ForEachFont(const std::function<void(TSeFont&)>& Visit) {
  inherited::ForEachFont(Visit);
  Visit(activeFont_);
}

void TSeActiveSkinObject::ForEachColor(const std::function<void(TColor&)>& Visit) {
  inherited::ForEachColor(Visit);
  Visit(activeColor_);
}

void TSeActiveSkinObject::AssignProperties(const TSeSkinObject& Source) {
  inherited::AssignProperties(Source);
  if (const auto* s = dynamic_cast<const TSeActiveSkinObject*>(&Source)) {
    activeColor_ = s->activeColor_;
    activeFont_.Assign(s->activeFont_);
  }
}

void TSeActiveSkinObject::DescribeProperties(TPropertyList& List) {
  List.Color("ActiveColor", &TSeActiveSkinObject::ActiveColor, &TSeActiveSkinObject::SetActiveColor)
      .Default(clWhite);
  List.Object("ActiveFont", &TSeActiveSkinObject::activeFont_);
}

// --- TSeColorButtonObject.

const TSeFont& TSeColorButtonObject::FontForState(TSeState S) const {
  switch (S) {
    case kSeStateHot: return hotFont_;
    case kSeStatePressed: return pressedFont_;
    case kSeStateFocused: return focusedFont_;
    case kSeStateDisabled: return disabledFont_;
    default: return Font();
  }
}

TColor TSeColorButtonObject::CurrentColor() const {
  // Exact state match as for fonts; an unlisted state shows the base Color().
  switch (State()) {
    case kSeStateHot: return hotColor_;
    case kSeStatePressed: return pressedColor_;
    case kSeStateFocused: return focusedColor_;
    case kSeStateDisabled: return disabledColor_;
    default: return Color();
  }
}

void TSeColorButtonObject::ForEachFont(const std::function<void(TSeFont&)>& Visit) {
  inherited::ForEachFont(Visit);
  Visit(hotFont_);
  Visit(pressedFont_);
  Visit(focusedFont_);
  Visit(disabledFont_);
}

void TSeColorButtonObject::ForEachColor(const std::function<void(TColor&)>& Visit) {
  inherited::ForEachColor(Visit);
  Visit(hotColor_);
  Visit(pressedColor_);
  Visit(focusedColor_);
  Visit(disabledColor_);
}

void TSeColorButtonObject::AssignProperties(const TSeSkinObject& Source) {
  // Each colour is copied with its font, pair by pair, only from a TSeColorButtonObject source.
  inherited::AssignProperties(Source);
  if (const auto* s = dynamic_cast<const TSeColorButtonObject*>(&Source)) {
    hotColor_ = s->hotColor_;
    hotFont_.Assign(s->hotFont_);
    pressedColor_ = s->pressedColor_;
    pressedFont_.Assign(s->pressedFont_);
    focusedColor_ = s->focusedColor_;
    focusedFont_.Assign(s->focusedFont_);
    disabledColor_ = s->disabledColor_;
    disabledFont_.Assign(s->disabledFont_);
  }
}

void TSeColorButtonObject::DescribeProperties(TPropertyList& List) {
  using T = TSeColorButtonObject;
  // Every state colour defaults to clWhite, matching the field initialisers.
  List.Color("HotColor", &T::HotColor, &T::SetHotColor).Default(clWhite);
  List.Object("HotFont", &T::hotFont_);
  List.Color("PressedColor", &T::PressedColor, &T::SetPressedColor).Default(clWhite);
  List.Object("PressedFont", &T::pressedFont_);
  List.Color("FocusedColor", &T::FocusedColor, &T::SetFocusedColor).Default(clWhite);
  List.Object("FocusedFont", &T::focusedFont_);
  List.Color("DisabledColor", &T::DisabledColor, &T::SetDisabledColor).Default(clWhite);
  List.Object("DisabledFont", &T::disabledFont_);
}

// --- TSeRollPanelObject.

void TSeRollPanelObject::AssignProperties(const TSeSkinObject& Source) {
  inherited::AssignProperties(Source);
  // Copied only from another roll panel; other sources leave both values unchanged.
  if (const auto* s = dynamic_cast<const TSeRollPanelObject*>(&Source)) {
    rollKind_ = s->rollKind_;
    rollValue_ = s->rollValue_;
  }
}

void TSeRollPanelObject::DescribeProperties(TPropertyList& List) {
  // Defaults rkLeft and 0 equal the field initialisers in the header.
  List.Enum("RollKind", &TSeRollPanelObject::RollKind, &TSeRollPanelObject::SetRollKind)
      .Default(TSeRollKind::rkLeft);
  List.Int("RollValue", &TSeRollPanelObject::RollValue, &TSeRollPanelObject::SetRollValue).Default(0);
}

}  // namespace kestrune
