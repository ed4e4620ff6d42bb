/*
 * Implements the persisted option groups of a skinned form: blending, shadow, gravitation,
 * dragging, animation and the form options that hold some of them. Each setter stores through
 * Update and calls Changed only on a real change, and Changed fires OnChange with the object
 * itself. Assign copies from an object of the same type and notifies once; any other source goes
 * to the inherited Assign. TTeFormOptions binds its blending, shadow and animation parts' OnChange
 * to PartChanged, so a change in any of them is reported as a change of the options.
 */
#include "forms/FormOptions.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeBlending)
KESTRUNE_IMPLEMENT_CLASS(TTeShadow)
KESTRUNE_IMPLEMENT_CLASS(TTeGravitation)
KESTRUNE_IMPLEMENT_CLASS(TTeDragging)
KESTRUNE_IMPLEMENT_CLASS(TTeAnimation)
KESTRUNE_IMPLEMENT_CLASS(TTeFormOptions)
KESTRUNE_IMPLEMENT_CLASS(TTePopupMenuOptions)

namespace {

// Stores value into field; true when it changed.
template <typename T>
bool Update(T& field, const T& value) {
  // Equal values are not assigned and return false, so setters raise no notice for them.
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

// ---- TTeBlending

void TTeBlending::DescribeProperties(TPropertyList& list) {
  list.Bool("Enabled", &TTeBlending::Enabled, &TTeBlending::SetEnabled).Default(false);
  list.Int("Value", &TTeBlending::Value, &TTeBlending::SetValue).Default(kDefaultValue);
}

void TTeBlending::Assign(const TPersistent& source) {
  // Fields are copied directly past the setters, and Changed fires once even when nothing
  // differed.
  if (auto* other = dynamic_cast<const TTeBlending*>(&source)) {
    enabled_ = other->enabled_;
    value_ = other->value_;
    Changed();
    return;
  }
  inherited::Assign(source);
}

void TTeBlending::SetEnabled(bool value) {
  if (Update(enabled_, value)) Changed();
}

void TTeBlending::SetValue(std::int32_t value) {
  // The value is clamped to 0 to 255 before comparing, so 300 stores 255, and gives no notice if
  // 255 was already set.
  if (Update(value_, std::clamp<std::int32_t>(value, 0, 255))) Changed();
}

void TTeBlending::Changed() { OnChange(this); }

// ---- TTeShadow

void TTeShadow::DescribeProperties(TPropertyList& list) {
  list.Bool("Enabled", &TTeShadow::Enabled, &TTeShadow::SetEnabled).Default(false);
  list.Int("Size", &TTeShadow::Size, &TTeShadow::SetSize).Default(kDefaultSize);
}

void TTeShadow::Assign(const TPersistent& source) {
  if (auto* other = dynamic_cast<const TTeShadow*>(&source)) {
    enabled_ = other->enabled_;
    size_ = other->size_;
    Changed();
    return;
  }
  inherited::Assign(source);
}

void TTeShadow::SetEnabled(bool value) {
  if (Update(enabled_, value)) Changed();
}

void TTeShadow::SetSize(std::int32_t value) {
  // Size is clamped to 0 to kMaxSize.
  bool changed = Update(size_, std::clamp<std::int32_t>(value, 0, kMaxSize));
  // Update comes first in the expression so it always runs; a size of zero or less also turns the
  // shadow off, and one notice covers both changes.
  if (value <= 0) changed = Update(enabled_, false) || changed;
  if (changed) Changed();
}

void TTeShadow::Changed() { OnChange(this); }

// ---- TTeGravitation

void TTeGravitation::DescribeProperties(TPropertyList& list) {
  list.Bool("Enabled", &TTeGravitation::Enabled, &TTeGravitation::SetEnabled).Default(true);
  list.Int("Size", &TTeGravitation::Size, &TTeGravitation::SetSize).Default(kDefaultSize);
  list.Bool("SnapToForms", &TTeGravitation::SnapToForms, &TTeGravitation::SetSnapToForms).Default(false);
  list.Bool("SnapToDesktop", &TTeGravitation::SnapToDesktop, &TTeGravitation::SetSnapToDesktop).Default(true);
  // OwnedForm is registered with NoDefault, unlike the other properties.
  list.Bool("OwnedForm", &TTeGravitation::OwnedForm, &TTeGravitation::SetOwnedForm).NoDefault();
}

void TTeGravitation::Assign(const TPersistent& source) {
  if (auto* other = dynamic_cast<const TTeGravitation*>(&source)) {
    enabled_ = other->enabled_;
    size_ = other->size_;
    Changed();
    return;
  }
  inherited::Assign(source);
}

void TTeGravitation::SetEnabled(bool value) {
  if (Update(enabled_, value)) Changed();
}
void TTeGravitation::SetSize(std::int32_t value) {
  // Size is clamped to kMinSize to kMaxSize before comparing.
  if (Update(size_, std::clamp(value, kMinSize, kMaxSize))) Changed();
}
void TTeGravitation::SetSnapToForms(bool value) {
  if (Update(snapToForms_, value)) Changed();
}
void TTeGravitation::SetSnapToDesktop(bool value) {
  if (Update(snapToDesktop_, value)) Changed();
}
void TTeGravitation::SetOwnedForm(bool value) {
  if (Update(ownedForm_, value)) Changed();
}

void TTeGravitation::Changed() { OnChange(this); }

// ---- TTeDragging

void TTeDragging::DescribeProperties(TPropertyList& list) {
  list.Bool("Moveable", &TTeDragging::Moveable, &TTeDragging::SetMoveable).Default(true);
  list.Bool("Sizeable", &TTeDragging::Sizeable, &TTeDragging::SetSizeable).Default(true);
  // The drag mode defaults to full dragging.
  list.Enum("DragMode", &TTeDragging::DragMode, &TTeDragging::SetDragMode).Default(TTeFormDragMode::kfdmFullDrag);
}

void TTeDragging::Assign(const TPersistent& source) {
  if (auto* other = dynamic_cast<const TTeDragging*>(&source)) {
    moveable_ = other->moveable_;
    sizeable_ = other->sizeable_;
    dragMode_ = other->dragMode_;
    Changed();
    return;
  }
  inherited::Assign(source);
}

void TTeDragging::SetMoveable(bool value) {
  if (Update(moveable_, value)) Changed();
}
void TTeDragging::SetSizeable(bool value) {
  if (Update(sizeable_, value)) Changed();
}
void TTeDragging::SetDragMode(TTeFormDragMode value) {
  if (Update(dragMode_, value)) Changed();
}

void TTeDragging::Changed() { OnChange(this); }

// ---- TTeAnimation

TTeAnimation::TTeAnimation() : rec_(std::make_unique<TteAnimationRec>(nullptr)) {}
TTeAnimation::~TTeAnimation() = default;

void TTeAnimation::DescribeProperties(TPropertyList& list) {
  list.Enum("Direction", &TTeAnimation::Direction, &TTeAnimation::SetDirection).Default(TTeDirection::kdNone);
  list.String("EffectKind", &TTeAnimation::EffectKind, &TTeAnimation::SetEffectKind)
      .StoredIf(&TTeAnimation::IsEffectKindStored);
  list.Bool("Enabled", &TTeAnimation::Enabled, &TTeAnimation::SetEnabled).Default(false);
  list.Int("Resolution", &TTeAnimation::Resolution, &TTeAnimation::SetResolution).Default(1);
  list.Int("TileCount", &TTeAnimation::TileCount, &TTeAnimation::SetTileCount).Default(1);
  list.Int("Time", &TTeAnimation::Time, &TTeAnimation::SetTime).Default(TteAnimationRec::kDefaultTime);
}

void TTeAnimation::Assign(const TPersistent& source) {
  if (auto* other = dynamic_cast<const TTeAnimation*>(&source)) {
    // The record copies itself, and one notice follows whatever changed.
    rec_->Assign(*other->rec_);
    Changed();
    return;
  }
  inherited::Assign(source);
}

TTeDirection TTeAnimation::Direction() const {
  // Each rotation maps to the direction of the same angle; krNone gives kdNone.
  switch (rec_->Rotation()) {
    case TteRotation::krRotate90:
      return TTeDirection::kdRotate90;
    case TteRotation::krRotate180:
      return TTeDirection::kdRotate180;
    case TteRotation::krRotate270:
      return TTeDirection::kdRotate270;
    case TteRotation::krNone:
      break;
  }
  return TTeDirection::kdNone;
}

void TTeAnimation::SetDirection(TTeDirection value) {
  // Any direction other than the three rotations sets no rotation; an unchanged rotation returns
  // without a notice.
  TteRotation rotation = TteRotation::krNone;
  if (value == TTeDirection::kdRotate90) rotation = TteRotation::krRotate90;
  if (value == TTeDirection::kdRotate180) rotation = TteRotation::krRotate180;
  if (value == TTeDirection::kdRotate270) rotation = TteRotation::krRotate270;
  if (rotation == rec_->Rotation()) return;
  rec_->SetRotation(rotation);
  Changed();
}

void TTeAnimation::SetEffectKind(const std::string& value) {
  if (value == rec_->Effect()) return;
  rec_->SetEffect(value);
  Changed();
}

// The effect is stored only when it is not kRandomEffectName.
bool TTeAnimation::IsEffectKindStored() const { return rec_->Effect() != kRandomEffectName; }

void TTeAnimation::SetEnabled(bool value) {
  if (value == rec_->Enabled()) return;
  rec_->SetEnabled(value);
  Changed();
}

void TTeAnimation::SetResolution(std::int32_t value) {
  std::int32_t before = rec_->Resolution();
  // The record applies its own limits, so comparing before and after avoids a notice when it
  // rejects the value or keeps the old one.
  rec_->SetResolution(value);
  if (rec_->Resolution() != before) Changed();
}

void TTeAnimation::SetTileCount(std::int32_t value) {
  std::int32_t before = rec_->TileCount();
  rec_->SetTileCount(value);
  if (rec_->TileCount() != before) Changed();
}

void TTeAnimation::SetTime(std::int32_t value) {
  std::int32_t before = rec_->Time();
  rec_->SetTime(value);
  if (rec_->Time() != before) Changed();
}

void TTeAnimation::Changed() { OnChange(this); }

// ---- TTeFormOptions

TTeFormOptions::TTeFormOptions() {
  // Gravitation and dragging are not bound here; only these three parts report through
  // PartChanged.
  blending_.OnChange = TNotifyEvent::Bind<&TTeFormOptions::PartChanged>(this);
  shadow_.OnChange = TNotifyEvent::Bind<&TTeFormOptions::PartChanged>(this);
  animation_.OnChange = TNotifyEvent::Bind<&TTeFormOptions::PartChanged>(this);
}

void TTeFormOptions::DescribeProperties(TPropertyList& list) {
  // The cast picks the const getter for the object property.
  list.Object("Blending", static_cast<const TTeBlending& (TTeFormOptions::*)() const>(&TTeFormOptions::Blending));
  list.Object("Shadow", static_cast<const TTeShadow& (TTeFormOptions::*)() const>(&TTeFormOptions::Shadow));
  list.Object("Animation", static_cast<const TTeAnimation& (TTeFormOptions::*)() const>(&TTeFormOptions::Animation));
}

void TTeFormOptions::Assign(const TPersistent& source) {
  if (auto* other = dynamic_cast<const TTeFormOptions*>(&source)) {
    // One notice for the whole copy, not one per part.
    TNotifyEvent saved = std::exchange(OnChange, TNotifyEvent{});
    blending_.Assign(other->blending_);
    shadow_.Assign(other->shadow_);
    animation_.Assign(other->animation_);
    OnChange = saved;
    OnChange(this);
    return;
  }
  inherited::Assign(source);
}

// The part passed in is ignored; the notice always names the options object.
void TTeFormOptions::PartChanged(TObject*) { OnChange(this); }

}  // namespace kestrune
