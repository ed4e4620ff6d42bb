#pragma once
// TTeMessage: the settings of the library's themed message boxes: the form
// options of their skinned frame (show animation, translucency, shadow,
// moving), their border icons, fonts, place and a few looks. One instance
// exists from start-up (GlobalMessage); a component with Global set takes
// its place for as long as it lives or stays global, the last one set first.
#include <memory>
#include <vector>

#include "forms/FormOptions.h"
#include "forms/FormTypes.h"
#include "framework/core/Component.h"
#include "framework/win/Canvas.h"
#include "framework/win/Form.h"

namespace kestrune {

class TTeMessage : public TComponent {
  KESTRUNE_CLASS(TTeMessage, TComponent)
public:
  explicit TTeMessage(TComponent* owner);
  ~TTeMessage() override;

  static void DescribeProperties(TPropertyList& list);

  TTeAnimation& Animation() { return *animation_; }
  const TTeAnimation& Animation() const { return *animation_; }
  TTeBlending& Blending() { return *blending_; }
  const TTeBlending& Blending() const { return *blending_; }
  TTeShadow& Shadow() { return *shadow_; }
  const TTeShadow& Shadow() const { return *shadow_; }
  TTeDragging& Dragging() { return *dragging_; }
  const TTeDragging& Dragging() const { return *dragging_; }
  TTeBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TTeBorderIcons value) { borderIcons_ = value; }
  TFont& ButtonFont() { return *buttonFont_; }
  const TFont& ButtonFont() const { return *buttonFont_; }
  TFont& MessageFont() { return *messageFont_; }
  const TFont& MessageFont() const { return *messageFont_; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition value) { position_ = value; }
  bool ShowButtonGlyph() const { return showButtonGlyph_; }
  void SetShowButtonGlyph(bool value) { showButtonGlyph_ = value; }
  bool ShowIconImage() const { return showIconImage_; }
  void SetShowIconImage(bool value) { showIconImage_ = value; }
  bool ShowHints() const { return showHints_; }
  void SetShowHints(bool value) { showHints_ = value; }
  bool StayOnTop() const { return stayOnTop_; }
  void SetStayOnTop(bool value) { stayOnTop_ = value; }
  bool Global() const { return global_; }
  void SetGlobal(bool value);

private:
  std::unique_ptr<TTeAnimation> animation_;
  std::unique_ptr<TTeBlending> blending_;
  std::unique_ptr<TTeShadow> shadow_;
  std::unique_ptr<TTeDragging> dragging_;
  TTeBorderIcons borderIcons_{TTeBorderIcon::kbiClose, TTeBorderIcon::kbiSystemMenu};
  std::unique_ptr<TFont> buttonFont_;
  std::unique_ptr<TFont> messageFont_;
  TPosition position_ = TPosition::poScreenCenter;
  bool showButtonGlyph_ = true;
  bool showIconImage_ = true;
  bool showHints_ = false;
  bool stayOnTop_ = false;
  bool global_ = false;
};

// The instance made at start-up.
TTeMessage& GlobalMessage();
// The settings the themed boxes use now: the last component made global
// that is still alive and global, else the start-up instance.
TTeMessage& MessageSettings();

// Makes TTeMessage known to descriptions by its class name.
void RegisterMessageClasses();

}  // namespace kestrune
