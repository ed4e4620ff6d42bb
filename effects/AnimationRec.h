#pragma once
// TteAnimationRec: the settings of one transition, a component that can be
// owned, named and stored with a form.
//
// Bitmap is the guide picture of the bitmap-guided effect. Its type is the
// platform's picture (installed by the platform binding, see
// SetGuidePictureBinding); without a binding it is a TteBitmap. Setting it
// copies the given picture (Assign), never takes ownership.
#include <cstdint>
#include <memory>
#include <string>

#include "effects/EffectTypes.h"
#include "framework/core/Component.h"

namespace kestrune {

class TEnumInfo;
const TEnumInfo& EnumTypeInfo(TteRotation);

// The display names of the two effects that are not registered procedures.
inline constexpr const char* kRandomEffectName = "[ RANDOM ] - Random selection";
inline constexpr const char* kBitmapEffectName = "[ BITMAP ] - Bitmap Animation";

// How the guide picture is made and turned into pixels.
struct TteGuidePictureBinding {
  // A new, empty guide picture.
  std::unique_ptr<TPersistent> (*Create)() = nullptr;
  // The guide stretched over the whole of Target, which is already sized;
  // an empty guide leaves Target as it is.
  void (*StretchInto)(const TPersistent& Guide, TteBitmap& Target) = nullptr;
};
// Installs a binding (before the first guide picture is used) and returns
// the one it replaces.
TteGuidePictureBinding SetGuidePictureBinding(TteGuidePictureBinding Binding);
const TteGuidePictureBinding& GuidePictureBinding();

class TteAnimationRec : public TComponent {
  KESTRUNE_CLASS(TteAnimationRec, TComponent)
public:
  static constexpr std::int32_t kDefaultTime = 400;

  explicit TteAnimationRec(TComponent* Owner);
  ~TteAnimationRec() override;

  // From another TteAnimationRec: the guide picture, then every setting as it
  // stands (no clamping). Anything else goes to the base.
  void Assign(const TPersistent& Source) override;

  // Made on first use, of the type the binding installed by then gives.
  TPersistent& Bitmap() const;
  void SetBitmap(const TPersistent& Value) { Bitmap().Assign(Value); }
  // Display name or bare name of the effect.
  const std::string& Effect() const { return effect_; }
  void SetEffect(const std::string& Value) { effect_ = Value; }
  // For callers deciding whether to animate; the engine never reads it.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool Value) { enabled_ = Value; }
  // Pixels per mask cell, 1..10.
  std::int32_t Resolution() const { return resolution_; }
  void SetResolution(std::int32_t Value);
  TteRotation Rotation() const { return rotation_; }
  void SetRotation(TteRotation Value) { rotation_ = Value; }
  // The pattern repeats TileCount x TileCount times, 1..20.
  std::int32_t TileCount() const { return tileCount_; }
  void SetTileCount(std::int32_t Value);
  // Duration in milliseconds, 50..9000.
  std::int32_t Time() const { return time_; }
  void SetTime(std::int32_t Value);

  static void DescribeProperties(TPropertyList& List);

private:
  mutable std::unique_ptr<TPersistent> bitmap_;
  std::string effect_ = kRandomEffectName;
  bool enabled_ = false;
  std::int32_t resolution_ = 1;
  TteRotation rotation_ = TteRotation::krNone;
  std::int32_t tileCount_ = 1;
  std::int32_t time_ = kDefaultTime;
};

// Registers TteAnimationRec for descriptions; calling it again does no harm.
void RegisterEffectsClasses();

}  // namespace kestrune
