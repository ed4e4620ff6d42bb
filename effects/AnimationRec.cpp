/*
 * Implements the transition settings component and a replaceable guide-picture binding. The
 * binding lives in a function-local static and by default makes a TteBitmap and stretch-draws it.
 * Bitmap() makes the guide the first time it is asked for, with whatever binding is installed
 * then, so a binding installed later leaves an existing guide's type unchanged. The setters clamp,
 * Assign copies fields raw, and DescribeProperties publishes them.
 */
#include "effects/AnimationRec.h"

#include <algorithm>

#include "bitmap/TteBitmap.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TteAnimationRec)

const TEnumInfo& EnumTypeInfo(TteRotation) {
  static const TEnumInfo info("TteRotation", {"krNone", "krRotate90", "krRotate180", "krRotate270"});
  return info;
}

namespace {

std::unique_ptr<TPersistent> CreatePortableGuide() { return std::make_unique<TteBitmap>(); }

void StretchPortableGuide(const TPersistent& Guide, TteBitmap& Target) {
  const auto* picture = dynamic_cast<const TteBitmap*>(&Guide);
  // A guide of another binding's type, or an empty guide or target, leaves Target untouched.
  if (!picture || picture->Empty() || Target.Empty()) return;
  picture->Draw(Target, Rect(0, 0, Target.Width(), Target.Height()), Rect(0, 0, picture->Width(), picture->Height()));
}

TteGuidePictureBinding& Binding() {
  static TteGuidePictureBinding binding{CreatePortableGuide, StretchPortableGuide};
  return binding;
}

}  // namespace

TteGuidePictureBinding SetGuidePictureBinding(TteGuidePictureBinding Value) {
  TteGuidePictureBinding old = Binding();
  Binding() = Value;
  return old;
}

const TteGuidePictureBinding& GuidePictureBinding() { return Binding(); }

TteAnimationRec::TteAnimationRec(TComponent* Owner) : TComponent(Owner) {}

TPersistent& TteAnimationRec::Bitmap() const {
  // bitmap_ is mutable, so the const getter can create it.
  if (!bitmap_) bitmap_ = Binding().Create();
  return *bitmap_;
}

TteAnimationRec::~TteAnimationRec() = default;

void TteAnimationRec::Assign(const TPersistent& Source) {
  const auto* other = dynamic_cast<const TteAnimationRec*>(&Source);
  // Sources of any other type go to the base class.
  if (!other) return inherited::Assign(Source);
  Bitmap().Assign(other->Bitmap());
  enabled_ = other->enabled_;
  time_ = other->time_;
  resolution_ = other->resolution_;
  tileCount_ = other->tileCount_;
  effect_ = other->effect_;
  rotation_ = other->rotation_;
}

// 0 becomes 1 and 15 becomes 10.
void TteAnimationRec::SetResolution(std::int32_t Value) { resolution_ = std::clamp(Value, 1, 10); }

void TteAnimationRec::SetTileCount(std::int32_t Value) { tileCount_ = std::clamp(Value, 1, 20); }

// 30 becomes 50, 12000 becomes 9000, and 400 stays.
void TteAnimationRec::SetTime(std::int32_t Value) { time_ = Value <= 50 ? 50 : std::min(Value, 9000); }

void RegisterEffectsClasses() { RegisterClasses<TteAnimationRec>(); }

void TteAnimationRec::DescribeProperties(TPropertyList& List) {
  // Published with a getter only; the guide picture is changed through the object it returns.
  List.Object("Bitmap", &TteAnimationRec::Bitmap);
  List.String("Effect", &TteAnimationRec::Effect, &TteAnimationRec::SetEffect);
  List.Bool("Enabled", &TteAnimationRec::Enabled, &TteAnimationRec::SetEnabled).Default(false);
  List.Int("Resolution", &TteAnimationRec::Resolution, &TteAnimationRec::SetResolution).Default(1);
  List.Enum("Rotation", &TteAnimationRec::Rotation, &TteAnimationRec::SetRotation).Default(TteRotation::krNone);
  List.Int("TileCount", &TteAnimationRec::TileCount, &TteAnimationRec::SetTileCount).Default(1);
  // These defaults match the member initialisers; Effect is given no default, though it starts as
  // the random-selection name.
  List.Int("Time", &TteAnimationRec::Time, &TteAnimationRec::SetTime).Default(kDefaultTime);
}

}  // namespace kestrune
