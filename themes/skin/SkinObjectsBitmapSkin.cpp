// The bitmap skin classes: one bitmap over the bounds (or in nine parts for
// the box classes), the text, and no children.
#include "framework/core/Properties.h"
#include "themes/skin/SkinNinePart.h"
#include "themes/skin/SkinObjects.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TSeBitmapSkinObject)
KESTRUNE_IMPLEMENT_CLASS(TSeFormBitmapSkinObject)
KESTRUNE_IMPLEMENT_CLASS(TSeSysButtonSkinObject)
KESTRUNE_IMPLEMENT_CLASS(TSeBitmapBoxObject)
KESTRUNE_IMPLEMENT_CLASS(TSeActiveBitmapBoxObject)
KESTRUNE_IMPLEMENT_CLASS(TSeButtonBitmapBoxObject)

namespace {

// Returns false for unpaintable or round-mask objects and, outside the outline pass, for mask-only
// ones, which paint only when GetOwnRegion's canvas has DrawingOutline set. It is the same gate
// TSeBitmapObject::Paint applies.
bool ShowsPicture(const TSeSkinObject& Object, const TSeCanvas& Canvas) {
  if (!Object.IsPaintable(Canvas) || Object.Kind() == TSeKind::skRoundMask) return false;
  return Object.Kind() != TSeKind::skMaskOnly || Canvas.DrawingOutline;
}

// The tile styles a box's centre knows; the others tile.
TscTileStyle BoxCenterStyle(TscTileStyle Style) {
  return Style == TscTileStyle::tsStretch || Style == TscTileStyle::tsCenter ? Style : TscTileStyle::tsTile;
}

}  // namespace

// --- TSeBitmapSkinObject.

bool TSeBitmapSkinObject::HasPictureOutline() const { return Kind() != TSeKind::skClient; }

// Unlike TSeBitmapObject there is no plain fallback and no children: with an invalid link, or a
// tile style other than tile, stretch or centre, only the text is painted.
void TSeBitmapSkinObject::Paint(TSeCanvas& Canvas) {
  if (!ShowsPicture(*this, Canvas)) return;
  const TteBitmapLink& link = CurrentBitmap();
  const bool drawn = tileStyle_ == TscTileStyle::tsTile || tileStyle_ == TscTileStyle::tsStretch ||
                     tileStyle_ == TscTileStyle::tsCenter;
  if (link.IsValid() && drawn) {
    // The whole bounds are filled from the link's source rectangle in the chosen style, masked by
    // the link's centre flag.
    PaintPart(Canvas, BoundsRect(), *link.Bitmap(), link.Rect(), tileStyle_,
              MaskedMode(*link.Bitmap(), link.MaskedCenter()));
  }
  PaintText(Canvas);
}

void TSeBitmapSkinObject::ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) { Visit(bitmap_); }

// The tile style, like the link, is copied only from another TSeBitmapSkinObject.
void TSeBitmapSkinObject::AssignProperties(const TSeSkinObject& Source) {
  inherited::AssignProperties(Source);
  if (const auto* s = dynamic_cast<const TSeBitmapSkinObject*>(&Source)) {
    bitmap_.Assign(s->bitmap_);
    tileStyle_ = s->tileStyle_;
  }
}

void TSeBitmapSkinObject::DescribeProperties(TPropertyList& List) {
  List.Object("Bitmap", &TSeBitmapSkinObject::bitmap_);
  List.Enum("TileStyle", &TSeBitmapSkinObject::TileStyle, &TSeBitmapSkinObject::SetTileStyle)
      .Default(TscTileStyle::tsTile);
}

// --- TSeFormBitmapSkinObject.

const TteBitmapLink& TSeFormBitmapSkinObject::CurrentBitmap() const {
  // This is the reverse of TSeActiveBitmap: an active form uses Bitmap() alone, while an inactive
  // one picks between inactiveBitmap_ and Bitmap() through FirstValid.
  return Active() ? Bitmap() : FirstValid(inactiveBitmap_, Bitmap());
}

void TSeFormBitmapSkinObject::ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) {
  inherited::ForEachBitmapLink(Visit);
  Visit(inactiveBitmap_);
}

void TSeFormBitmapSkinObject::AssignProperties(const TSeSkinObject& Source) {
  inherited::AssignProperties(Source);
  if (const auto* s = dynamic_cast<const TSeFormBitmapSkinObject*>(&Source)) inactiveBitmap_.Assign(s->inactiveBitmap_);
}

void TSeFormBitmapSkinObject::DescribeProperties(TPropertyList& List) {
  List.Object("InactiveBitmap", &TSeFormBitmapSkinObject::inactiveBitmap_);
}

// --- TSeSysButtonSkinObject.

void TSeSysButtonSkinObject::SetState(TSeState Value) {
  // The same visibility rules as TSeSystemButton apply, and the later of SetState and SetButtons
  // decides.
  inherited::SetState(Value);
  if (auto visible = CaptionButtonVisibleInState(action_, Value)) SetVisible(*visible);
}

void TSeSysButtonSkinObject::SetButtons(TteWindowButtons Value) {
  inherited::SetButtons(Value);
  if (auto shown = CaptionButtonShown(action_, State(), Value)) SetVisible(*shown);
}

const TteBitmapLink& TSeSysButtonSkinObject::CurrentBitmap() const {
  // Only the press state chooses, with no Active test, unlike TSeSystemButton: hot picks between
  // bitmapHover_ and Bitmap(), down between bitmapDown_ and Bitmap(), and any other press state
  // uses Bitmap().
  if (press_ == kSePressHot) return FirstValid(bitmapHover_, Bitmap());
  if (press_ == kSePressDown) return FirstValid(bitmapDown_, Bitmap());
  return Bitmap();
}

void TSeSysButtonSkinObject::Paint(TSeCanvas& Canvas) {
  // The window icon is the theme's to draw.
  if (action_ == TSeAction::sbaSysMenu) return;
  inherited::Paint(Canvas);
}

void TSeSysButtonSkinObject::ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) {
  inherited::ForEachBitmapLink(Visit);
  Visit(bitmapHover_);
  Visit(bitmapDown_);
}

// The roll panel name and the press state are copied along with the action and the two bitmaps.
void TSeSysButtonSkinObject::AssignProperties(const TSeSkinObject& Source) {
  inherited::AssignProperties(Source);
  if (const auto* s = dynamic_cast<const TSeSysButtonSkinObject*>(&Source)) {
    action_ = s->action_;
    bitmapHover_.Assign(s->bitmapHover_);
    bitmapDown_.Assign(s->bitmapDown_);
    rollPanel_ = s->rollPanel_;
    press_ = s->press_;
  }
}

void TSeSysButtonSkinObject::DescribeProperties(TPropertyList& List) {
  using T = TSeSysButtonSkinObject;
  List.Enum("Action", &T::Action, &T::SetAction).Default(TSeAction::sbaNone);
  List.Object("BitmapHover", &T::bitmapHover_);
  List.Object("BitmapDown", &T::bitmapDown_);
  List.String("RollPanel", &T::RollPanel, &T::SetRollPanel).Default("");
}

// --- TSeBitmapBoxObject.

void TSeBitmapBoxObject::Paint(TSeCanvas& Canvas) {
  // The box is drawn in nine parts over the bounds themselves, cut by Margins(), rather than over
  // a FigureRect; as in TSeBitmapSkinObject, the text is painted even without a valid link.
  if (!ShowsPicture(*this, Canvas)) return;
  const TteBitmapLink& link = CurrentBitmap();
  if (link.IsValid()) {
    const TteBitmap& bitmap = *link.Bitmap();
    TSeNinePartLook look;
    // Only stretch and centre reach the centre unchanged; every other style tiles there, so a
    // style the single-bitmap Paint skips still draws in a box.
    look.Center = BoxCenterStyle(TileStyle());
    look.Border = borderTileStyle_;
    look.CenterMode = MaskedMode(bitmap, link.MaskedCenter());
    // The edges and corners share the link's centre mask flag; only the top-left corner follows
    // the object's own Masked().
    look.BorderMode = look.CenterMode;
    look.CornerMode = look.CenterMode;
    look.TopLeftMode = MaskedMode(bitmap, Masked());
    PaintNineParts(Canvas, BoundsRect(), link, Margins(), look);
  }
  PaintText(Canvas);
}

void TSeBitmapBoxObject::AssignProperties(const TSeSkinObject& Source) {
  inherited::AssignProperties(Source);
  if (const auto* s = dynamic_cast<const TSeBitmapBoxObject*>(&Source)) borderTileStyle_ = s->borderTileStyle_;
}

void TSeBitmapBoxObject::DescribeProperties(TPropertyList& List) {
  List.Enum("BorderTileStyle", &TSeBitmapBoxObject::BorderTileStyle, &TSeBitmapBoxObject::SetBorderTileStyle)
      .Default(TscTileStyle::tsTile);
}

// --- TSeActiveBitmapBoxObject.

const TteBitmapLink& TSeActiveBitmapBoxObject::CurrentBitmap() const {
  // Hot or focused states pick between focusedBitmap_ and Bitmap() through FirstValid; all other
  // states use Bitmap().
  return IsHotOrFocused(State()) ? FirstValid(focusedBitmap_, Bitmap()) : Bitmap();
}

void TSeActiveBitmapBoxObject::ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) {
  inherited::ForEachBitmapLink(Visit);
  Visit(focusedBitmap_);
}

void TSeActiveBitmapBoxObject::AssignProperties(const TSeSkinObject& Source) {
  inherited::AssignProperties(Source);
  if (const auto* s = dynamic_cast<const TSeActiveBitmapBoxObject*>(&Source)) focusedBitmap_.Assign(s->focusedBitmap_);
}

void TSeActiveBitmapBoxObject::DescribeProperties(TPropertyList& List) {
  List.Object("FocusedBitmap", &TSeActiveBitmapBoxObject::focusedBitmap_);
}

// --- TSeButtonBitmapBoxObject.

const TteBitmapLink& TSeButtonBitmapBoxObject::CurrentBitmap() const {
  // This is the same selection as TSeButtonObject, made over this class's hot, focused, pressed
  // and disabled links.
  return ButtonStateBitmap(State(), Bitmap(), hotBitmap_, focusedBitmap_, pressedBitmap_, disabledBitmap_);
}

void TSeButtonBitmapBoxObject::ForEachBitmapLink(const std::function<void(TteBitmapLink&)>& Visit) {
  inherited::ForEachBitmapLink(Visit);
  Visit(hotBitmap_);
  Visit(focusedBitmap_);
  Visit(pressedBitmap_);
  Visit(disabledBitmap_);
}

void TSeButtonBitmapBoxObject::AssignProperties(const TSeSkinObject& Source) {
  inherited::AssignProperties(Source);
  if (const auto* s = dynamic_cast<const TSeButtonBitmapBoxObject*>(&Source)) {
    hotBitmap_.Assign(s->hotBitmap_);
    focusedBitmap_.Assign(s->focusedBitmap_);
    pressedBitmap_.Assign(s->pressedBitmap_);
    disabledBitmap_.Assign(s->disabledBitmap_);
  }
}

// These property names put the state first, unlike TSeButtonObject's BitmapHot and the rest, so
// the two classes are not read from the same keys.
void TSeButtonBitmapBoxObject::DescribeProperties(TPropertyList& List) {
  using T = TSeButtonBitmapBoxObject;
  List.Object("HotBitmap", &T::hotBitmap_);
  List.Object("FocusedBitmap", &T::focusedBitmap_);
  List.Object("PressedBitmap", &T::pressedBitmap_);
  List.Object("DisabledBitmap", &T::disabledBitmap_);
}

}  // namespace kestrune
