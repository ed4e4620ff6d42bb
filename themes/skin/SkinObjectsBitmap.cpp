// The nine-part bitmap object and the classes that pick its bitmap by state,
// among them the caption button of bitmap frames.
#include "framework/core/Properties.h"
#include "themes/skin/SkinNinePart.h"
#include "themes/skin/SkinObjects.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TSeBitmapObject)
KESTRUNE_IMPLEMENT_CLASS(TSeActiveBitmap)
KESTRUNE_IMPLEMENT_CLASS(TSeSystemButton)
KESTRUNE_IMPLEMENT_CLASS(TSeButtonObject)

namespace {

}  // namespace

// --- TSeBitmapObject.

bool TSeBitmapObject::HasPictureOutline() const { return Kind() != TSeKind::skClient && Masked(); }

// Builds a nine-part look from the two tile styles and the link's per-part mask flags, then paints
// the link cut by Margins() into the rectangle FigureRect derives from the bounds, the link's
// rectangle and the centre style. The bitmap is dereferenced unchecked, so only a valid link may
// be passed, as Paint ensures.
void TSeBitmapObject::PaintPicture(TSeCanvas& Canvas, const TteBitmapLink& Link) {
  const TteBitmap& bitmap = *Link.Bitmap();
  TSeNinePartLook look;
  look.Center = tileStyle_;
  look.Border = borderTileStyle_;
  look.CenterMode = MaskedMode(bitmap, Link.MaskedCenter());
  look.BorderMode = MaskedMode(bitmap, Link.MaskedBorder());
  look.CornerMode = MaskedMode(bitmap, Link.MaskedCorner());
  // All four corners share one mode here; the box object instead masks the top-left corner by its
  // own Masked().
  look.TopLeftMode = look.CornerMode;
  PaintNineParts(Canvas, FigureRect(BoundsRect(), Link.Rect(), tileStyle_), Link, Margins(), look);
}

// Round-mask objects paint nothing, their outline coming from RoundRect in GetOwnRegion, and
// mask-only objects paint only in the outline pass. The picture goes first, the text over it, and
// Realign runs before the children are painted on top.
void TSeBitmapObject::Paint(TSeCanvas& Canvas) {
  if (!IsPaintable(Canvas) || Kind() == TSeKind::skRoundMask) return;
  if (Kind() == TSeKind::skMaskOnly && !Canvas.DrawingOutline) return;
  const TteBitmapLink& link = CurrentBitmap();
  const bool noMargins = Margins() == TRect{};
  // Without margins a bitmap object with no colour draws as a plain object.
  if (!link.IsValid() || (noMargins && Color() == clNone)) {
    PaintPlain(Canvas);
    return;
  }
  PaintPicture(Canvas, link);
  PaintText(Canvas);
  Realign();
  PaintChildren(Canvas);
}

void TSeBitmapObject::ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) { Visit(bitmap_); }

// The base properties are always copied; this class's link, tile styles and mask flags are copied
// only when Source is a TSeBitmapObject or derives from one, and otherwise keep their values.
// Every AssignProperties in these files follows this pattern.
void TSeBitmapObject::AssignProperties(const TSeSkinObject& Source) {
  inherited::AssignProperties(Source);
  if (const auto* s = dynamic_cast<const TSeBitmapObject*>(&Source)) {
    bitmap_.Assign(s->bitmap_);
    tileStyle_ = s->tileStyle_;
    borderTileStyle_ = s->borderTileStyle_;
    maskedBorder_ = s->maskedBorder_;
    maskedAngles_ = s->maskedAngles_;
  }
}

void TSeBitmapObject::DescribeProperties(TPropertyList& List) {
  using T = TSeBitmapObject;
  List.Object("Bitmap", &T::bitmap_);
  List.Enum("TileStyle", &T::TileStyle, &T::SetTileStyle).Default(TscTileStyle::tsTile);
  List.Enum("BorderTileStyle", &T::BorderTileStyle, &T::SetBorderTileStyle).Default(TscTileStyle::tsTile);
  List.Bool("MaskedBorder", &T::MaskedBorder, &T::SetMaskedBorder).Default(true);
  List.Bool("MaskedAngles", &T::MaskedAngles, &T::SetMaskedAngles).Default(true);
}

// --- TSeActiveBitmap.

const TteBitmapLink& TSeActiveBitmap::CurrentBitmap() const {
  // The ternary binds after ||, so either the Active flag or an active-look state sends the choice
  // through FirstValid between activeBitmap_ and Bitmap(); every other case uses Bitmap() alone.
  return Active() || IsActiveLookState(State()) ? FirstValid(activeBitmap_, Bitmap()) : Bitmap();
}

const TSeFont& TSeActiveBitmap::GetFont() const { return FontForState(State()); }

const TSeFont& TSeActiveBitmap::FontForState(TSeState S) const {
  // This is a different test from CurrentBitmap's: an active object whose state is neither hot nor
  // focused draws its active bitmap with the plain Font().
  return IsHotOrFocused(S) ? activeFont_ : Font();
}

void TSeActiveBitmap::ForEachFont(const std::function<void(TSeFont&)>& Visit) {
  inherited::ForEachFont(Visit);
  Visit(activeFont_);
}

// Inherited links are visited first, then this class's, so a visitor reaches every link the object
// holds.
void TSeActiveBitmap::ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) {
  inherited::ForEachBitmapLink(Visit);
  Visit(activeBitmap_);
}

void TSeActiveBitmap::AssignProperties(const TSeSkinObject& Source) {
  inherited::AssignProperties(Source);
  if (const auto* s = dynamic_cast<const TSeActiveBitmap*>(&Source)) {
    activeBitmap_.Assign(s->activeBitmap_);
    activeFont_.Assign(s->activeFont_);
  }
}

void TSeActiveBitmap::DescribeProperties(TPropertyList& List) {
  List.Object("ActiveBitmap", &TSeActiveBitmap::activeBitmap_);
  List.Object("ActiveFont", &TSeActiveBitmap::activeFont_);
}

// --- Caption-button visibility.

std::optional<bool> CaptionButtonVisibleInState(TSeAction Action, TSeState S) {
  using enum TSeAction;
  // A true or false result sets visibility; any other state gives nullopt and leaves it alone. For
  // example sbaRestore is hidden in kSeStateNormal and shown in kSeStateMaximized, sbaMaximize the
  // other way round, and sbaRollDown shows only when rolled up.
  switch (S) {
    case kSeStateNormal:
    case kSeStateMaximized:
      return !(Action == sbaRollDown || (Action == sbaRestore && S == kSeStateNormal) ||
               (Action == sbaMaximize && S == kSeStateMaximized));
    case kSeStateMinimized:
      return !(Action == sbaMinimize || Action == sbaMaximize || Action == sbaRollUp || Action == sbaRollDown);
    case kSeStateRolledUp:
      return !(Action == sbaRestore || Action == sbaRollUp);
    default:
      return std::nullopt;
  }
}

// sbaRestore checks kwbRestoreMax while maximized and kwbRestoreMin in any other state; actions
// not listed, sbaNone among them, return nullopt.
std::optional<bool> CaptionButtonShown(TSeAction Action, TSeState S, TteWindowButtons B) {
  using enum TSeAction;
  using W = TteWindowButton;
  switch (Action) {
    case sbaClose: return B.Contains(W::kwbClose);
    case sbaHelp: return B.Contains(W::kwbHelp);
    case sbaMinimize: return B.Contains(W::kwbMinimize);
    case sbaMaximize: return B.Contains(W::kwbMaximize);
    case sbaRestore: return B.Contains(S == kSeStateMaximized ? W::kwbRestoreMax : W::kwbRestoreMin);
    case sbaRollUp: return B.Contains(W::kwbRollup);
    case sbaRollDown: return B.Contains(W::kwbRolldown);
    case sbaTray: return B.Contains(W::kwbTray);
    case sbaSysMenu: return B.Contains(W::kwbSysMenu);
    default: return std::nullopt;
  }
}

// --- TSeSystemButton.

TSeSystemButton::TSeSystemButton(TComponent* Owner) : TSeActiveBitmap(Owner) { SetKind(TSeKind::skSysButton); }

// Visibility here follows the state alone, so it can undo SetButtons: a close button hidden for
// lack of kwbClose shows again on SetState(kSeStateNormal). Whichever of the two runs last wins.
void TSeSystemButton::SetState(TSeState Value) {
  inherited::SetState(Value);
  if (auto visible = CaptionButtonVisibleInState(action_, Value)) SetVisible(*visible);
}

void TSeSystemButton::SetButtons(TteWindowButtons Value) {
  inherited::SetButtons(Value);
  if (auto shown = CaptionButtonShown(action_, State(), Value)) SetVisible(*shown);
}

// paintingHot_ is set only during Paint's hot pass, and bitmapHot_ then wins outright; a pressed
// button takes bitmapPressed_ only while Active, otherwise the TSeActiveBitmap choice applies.
const TteBitmapLink& TSeSystemButton::CurrentBitmap() const {
  if (paintingHot_) return bitmapHot_;
  if (Active() && press_ == kSePressDown) return FirstValid(bitmapPressed_, inherited::CurrentBitmap());
  return inherited::CurrentBitmap();
}

void TSeSystemButton::Paint(TSeCanvas& Canvas) {
  // The window icon is the theme's to draw.
  if (action_ == TSeAction::sbaSysMenu) return;
  // Inactive buttons give their children kSeStateDisabled, hot ones kSeStateHot and pressed ones
  // kSeStatePressed; in any other case the children keep their states.
  std::optional<TSeState> childState;
  if (!Active()) {
    childState = kSeStateDisabled;
  } else if (press_ == kSePressHot) {
    childState = kSeStateHot;
  } else if (press_ == kSePressDown) {
    childState = kSeStatePressed;
  }
  // Overridden states are restored by index after painting, so they last for this paint only; the
  // child list must not change meanwhile.
  std::vector<TSeState> saved;
  if (childState) {
    for (std::int32_t i = 0; i < ChildCount(); ++i) {
      saved.push_back(Children(i)->State());
      Children(i)->SetState(*childState);
    }
  }
  // The hot look is the hot bitmap drawn as an inactive button.
  if (Active() && press_ == kSePressHot && bitmapHot_.IsValid()) {
    // Active is cleared and paintingHot_ set only around the inherited paint, then both are put
    // back, so the button is still active afterwards.
    SetActive(false);
    paintingHot_ = true;
    inherited::Paint(Canvas);
    paintingHot_ = false;
    SetActive(true);
  } else {
    inherited::Paint(Canvas);
  }
  for (std::size_t i = 0; i < saved.size(); ++i) Children(static_cast<std::int32_t>(i))->SetState(saved[i]);
}

void TSeSystemButton::ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) {
  inherited::ForEachBitmapLink(Visit);
  Visit(bitmapHot_);
  Visit(bitmapPressed_);
}

void TSeSystemButton::AssignProperties(const TSeSkinObject& Source) {
  inherited::AssignProperties(Source);
  if (const auto* s = dynamic_cast<const TSeSystemButton*>(&Source)) {
    action_ = s->action_;
    bitmapHot_.Assign(s->bitmapHot_);
    bitmapPressed_.Assign(s->bitmapPressed_);
    press_ = s->press_;
  }
}

// With the default sbaNone, CaptionButtonShown returns nullopt, so window buttons never change
// this button's visibility; SetState still can.
void TSeSystemButton::DescribeProperties(TPropertyList& List) {
  using T = TSeSystemButton;
  List.Enum("Action", &T::Action, &T::SetAction).Default(TSeAction::sbaNone);
  List.Object("BitmapHot", &T::bitmapHot_);
  List.Object("BitmapPressed", &T::bitmapPressed_);
}

// --- TSeButtonObject.

const TteBitmapLink& TSeButtonObject::CurrentBitmap() const {
  // The choice rests on State() alone, through ButtonStateBitmap over Bitmap() and the four state
  // links; the Active flag is not consulted.
  return ButtonStateBitmap(State(), Bitmap(), bitmapHot_, bitmapFocused_, bitmapPressed_, bitmapDisabled_);
}

void TSeButtonObject::ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) {
  inherited::ForEachBitmapLink(Visit);
  Visit(bitmapHot_);
  Visit(bitmapFocused_);
  Visit(bitmapPressed_);
  Visit(bitmapDisabled_);
}

void TSeButtonObject::AssignProperties(const TSeSkinObject& Source) {
  inherited::AssignProperties(Source);
  if (const auto* s = dynamic_cast<const TSeButtonObject*>(&Source)) {
    bitmapHot_.Assign(s->bitmapHot_);
    bitmapFocused_.Assign(s->bitmapFocused_);
    bitmapPressed_.Assign(s->bitmapPressed_);
    bitmapDisabled_.Assign(s->bitmapDisabled_);
  }
}

void TSeButtonObject::DescribeProperties(TPropertyList& List) {
  List.Object("BitmapHot", &TSeButtonObject::bitmapHot_);
  List.Object("BitmapFocused", &TSeButtonObject::bitmapFocused_);
  List.Object("BitmapPressed", &TSeButtonObject::bitmapPressed_);
  List.Object("BitmapDisabled", &TSeButtonObject::bitmapDisabled_);
}

}  // namespace kestrune
