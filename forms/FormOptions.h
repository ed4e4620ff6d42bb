#pragma once
// The option objects of the form-skinning component: published sub-objects
// holding data only (what the options do belongs to the component). Each
// setter clamps as its property says and fires OnChange when the value
// changed; Assign copies what its class copies and fires OnChange once.
#include <cstdint>
#include <memory>
#include <string>

#include "effects/AnimationRec.h"
#include "forms/FormTypes.h"
#include "framework/core/Event.h"
#include "framework/core/Persistent.h"

namespace kestrune {

class TPropertyList;

// Frame translucency: opacity 0..255.
class TTeBlending : public TPersistent {
  KESTRUNE_CLASS(TTeBlending, TPersistent)
public:
  static constexpr std::int32_t kDefaultValue = 150;
  TTeBlending() = default;
  static void DescribeProperties(TPropertyList& list);
  void Assign(const TPersistent& source) override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  std::int32_t Value() const { return value_; }
  // Below 0 becomes 0, above 255 becomes 255.
  void SetValue(std::int32_t value);

  TNotifyEvent OnChange;

private:
  void Changed();
  bool enabled_ = false;
  std::int32_t value_ = kDefaultValue;
};

// Drop shadow: size in pixels, at most 20.
class TTeShadow : public TPersistent {
  KESTRUNE_CLASS(TTeShadow, TPersistent)
public:
  static constexpr std::int32_t kDefaultSize = 4;
  static constexpr std::int32_t kMaxSize = 20;
  TTeShadow() = default;
  static void DescribeProperties(TPropertyList& list);
  void Assign(const TPersistent& source) override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  std::int32_t Size() const { return size_; }
  // Clamped to 0..20; a value of 0 or less also switches the shadow off.
  void SetSize(std::int32_t value);
  // Whether a shadow is drawn: Enabled with a size above 0, whatever order
  // the two were set in (Enabled set after a size of 0 draws nothing).
  bool Drawn() const { return enabled_ && size_ > 0; }
  // The size the window grows by: Size while drawn, else 0.
  std::int32_t DrawnSize() const { return Drawn() ? size_ : 0; }

  TNotifyEvent OnChange;

private:
  void Changed();
  bool enabled_ = false;
  std::int32_t size_ = kDefaultSize;
};

// Edge snapping. Assign copies Enabled and Size only: the snap targets
// belong to the form they were set on.
class TTeGravitation : public TPersistent {
  KESTRUNE_CLASS(TTeGravitation, TPersistent)
public:
  static constexpr std::int32_t kDefaultSize = 20;
  static constexpr std::int32_t kMinSize = 1;
  static constexpr std::int32_t kMaxSize = 50;
  TTeGravitation() = default;
  static void DescribeProperties(TPropertyList& list);
  void Assign(const TPersistent& source) override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Snapping distance in pixels, clamped to 1..50.
  std::int32_t Size() const { return size_; }
  void SetSize(std::int32_t value);
  bool SnapToForms() const { return snapToForms_; }
  void SetSnapToForms(bool value);
  bool SnapToDesktop() const { return snapToDesktop_; }
  void SetSnapToDesktop(bool value);
  // Carry the forms glued to this one along when it moves.
  bool OwnedForm() const { return ownedForm_; }
  void SetOwnedForm(bool value);

  TNotifyEvent OnChange;

private:
  void Changed();
  bool enabled_ = true;
  std::int32_t size_ = kDefaultSize;
  bool snapToForms_ = false;
  bool snapToDesktop_ = true;
  bool ownedForm_ = false;
};

// Moving and sizing.
class TTeDragging : public TPersistent {
  KESTRUNE_CLASS(TTeDragging, TPersistent)
public:
  TTeDragging() = default;
  static void DescribeProperties(TPropertyList& list);
  void Assign(const TPersistent& source) override;

  bool Moveable() const { return moveable_; }
  void SetMoveable(bool value);
  bool Sizeable() const { return sizeable_; }
  void SetSizeable(bool value);
  TTeFormDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TTeFormDragMode value);

  TNotifyEvent OnChange;

private:
  void Changed();
  bool moveable_ = true;
  bool sizeable_ = true;
  TTeFormDragMode dragMode_ = TTeFormDragMode::kfdmFullDrag;
};

// The show animation: every property lives in a transition record, whose
// setters clamp Resolution, TileCount and Time.
class TTeAnimation : public TPersistent {
  KESTRUNE_CLASS(TTeAnimation, TPersistent)
public:
  TTeAnimation();
  ~TTeAnimation() override;
  static void DescribeProperties(TPropertyList& list);
  void Assign(const TPersistent& source) override;

  // kdRotate90/180/270 rotate; every other value reads back as kdNone.
  TTeDirection Direction() const;
  void SetDirection(TTeDirection value);
  const std::string& EffectKind() const { return rec_->Effect(); }
  void SetEffectKind(const std::string& value);
  bool IsEffectKindStored() const;
  bool Enabled() const { return rec_->Enabled(); }
  void SetEnabled(bool value);
  std::int32_t Resolution() const { return rec_->Resolution(); }
  void SetResolution(std::int32_t value);
  std::int32_t TileCount() const { return rec_->TileCount(); }
  void SetTileCount(std::int32_t value);
  std::int32_t Time() const { return rec_->Time(); }
  void SetTime(std::int32_t value);

  const TteAnimationRec& Rec() const { return *rec_; }

  TNotifyEvent OnChange;

private:
  void Changed();
  std::unique_ptr<TteAnimationRec> rec_;
};

// Blending, Shadow and Animation together (a form's or a popup menu's);
// OnChange follows any of them being assigned or changed.
class TTeFormOptions : public TPersistent {
  KESTRUNE_CLASS(TTeFormOptions, TPersistent)
public:
  TTeFormOptions();
  static void DescribeProperties(TPropertyList& list);
  void Assign(const TPersistent& source) override;

  TTeBlending& Blending() { return blending_; }
  const TTeBlending& Blending() const { return blending_; }
  void SetBlending(const TTeBlending& value) { blending_.Assign(value); }
  TTeShadow& Shadow() { return shadow_; }
  const TTeShadow& Shadow() const { return shadow_; }
  void SetShadow(const TTeShadow& value) { shadow_.Assign(value); }
  TTeAnimation& Animation() { return animation_; }
  const TTeAnimation& Animation() const { return animation_; }
  void SetAnimation(const TTeAnimation& value) { animation_.Assign(value); }

  TNotifyEvent OnChange;

private:
  void PartChanged(TObject* sender);
  TTeBlending blending_;
  TTeShadow shadow_;
  TTeAnimation animation_;
};

// The options of a popup menu the form shows (system menu, tray menu).
class TTePopupMenuOptions : public TTeFormOptions {
  KESTRUNE_CLASS(TTePopupMenuOptions, TTeFormOptions)
public:
  TTePopupMenuOptions() = default;
};

}  // namespace kestrune
