#pragma once
// TTeSpinButton: two speed buttons stacked vertically that step an integer
// Position, optionally driving another control's text (Associate, polled
// every 400 ms for what the user typed there), with a drag strip between
// the buttons (EnabledSlider) that moves the position by Increment for each
// pixel the pointer travels from where it was pressed. Every step is worked
// out in 64 bits and saturated before the Min..Max clamp, so nothing wraps.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "controls/SpinSteps.h"
#include "controls/win/TeControl.h"
#include "framework/core/Event.h"

namespace kestrune {

class TBitmap;
class TTeSpinPartButton;
class TTimer;
class TteCustomThemeLink;

enum class TTeSpinAlign { saLeft, saRight };
const TEnumInfo& EnumTypeInfo(TTeSpinAlign);

// (Sender, var AllowChange)
using TTeSpinChangingEvent = TEvent<TObject*, bool&>;

class TTeSpinButton : public TTeControl {
  KESTRUNE_CLASS(TTeSpinButton, TTeControl)
public:
  static constexpr unsigned kPollInterval = 400;
  static constexpr int kAssociatedWidth = 15;

  explicit TTeSpinButton(TComponent* owner);
  ~TTeSpinButton() override;

  static void DescribeProperties(TPropertyList& list);

  TWinControl* Associate() const { return associate_; }
  void SetAssociate(TWinControl* value);
  TTeSpinAlign SpinAlign() const { return spinAlign_; }
  void SetSpinAlign(TTeSpinAlign value);
  std::int32_t Min() const { return limits_.Min; }
  void SetMin(std::int32_t value);
  std::int32_t Max() const { return limits_.Max; }
  void SetMax(std::int32_t value);
  std::int32_t Position() const { return position_; }
  void SetPosition(std::int32_t value);
  std::int32_t Increment() const { return increment_; }
  void SetIncrement(std::int32_t value) { increment_ = value; }
  bool EnabledSlider() const { return enabledSlider_; }
  void SetEnabledSlider(bool value);
  TBitmap& UpGlyph();
  void SetUpGlyph(const TBitmap* value);
  TBitmap& DownGlyph();
  void SetDownGlyph(const TBitmap* value);
  int UpNumGlyphs() const;
  void SetUpNumGlyphs(int value);
  int DownNumGlyphs() const;
  void SetDownNumGlyphs(int value);
  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);

  TNotifyEvent OnUpClick;
  TNotifyEvent OnDownClick;
  TTeSpinChangingEvent OnChanging;

  TTeSpinPartButton* UpButton() const { return upButton_; }
  TTeSpinPartButton* DownButton() const { return downButton_; }
  // The button Space clicks.
  TTeSpinPartButton* FocusedButton() const { return focusedButton_; }
  bool Sliding() const { return sliding_; }
  // The strip between the buttons the slider is pressed in.
  TRect SliderRect() const;
  // Whether the polling timer runs (while there is an associated control).
  bool Polling() const;
  // One tick of the polling timer, as the timer gives it.
  void PollTick();

  void SetBounds(int left, int top, int width, int height) override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  // The two buttons are made here, so that a derived spin button can give
  // other ones.
  virtual TTeSpinPartButton* CreateButton();
  void PaintClient() override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseLeave() override;

private:
  void LayoutButtons();
  void PlaceNextToAssociate();
  void WriteAssociate();
  void UpClicked(TObject*);
  void DownClicked(TObject*);
  void ButtonPressed(TObject* sender);
  void StepBy(std::int64_t count);
  void OnPollTimer(TObject*) { PollTick(); }

  TTeSpinPartButton* upButton_ = nullptr;
  TTeSpinPartButton* downButton_ = nullptr;
  TTeSpinPartButton* focusedButton_ = nullptr;
  std::unique_ptr<TTimer> pollTimer_;
  TWinControl* associate_ = nullptr;
  TTeSpinAlign spinAlign_ = TTeSpinAlign::saRight;
  TTeSpinLimits limits_;
  std::int32_t position_ = 0;
  std::int32_t increment_ = 1;
  bool enabledSlider_ = false;
  bool writing_ = false;
  bool sliding_ = false;
  std::int32_t slideStartY_ = 0;
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;
};

}  // namespace kestrune
