#pragma once
// TTeSpeedButton: the themed tool-bar button without a window. It latches
// in a group (GroupIndex, AllowAllUp), repeats its click while held
// (AllowTimer: 400 ms to the first, then every 100 ms), and can carry a
// chevron area on its right. Its states and their changes are the portable
// TTeSpeedButtonModel; latching goes through all of the parent's children,
// with a window or not.
#include <memory>
#include <string>

#include "controls/ButtonBehaviour.h"
#include "controls/ButtonLayout.h"
#include "controls/ButtonTypes.h"
#include "controls/win/TeGraphicControl.h"

namespace kestrune {

class TTimer;
class TteCustomThemeLink;
class TteTheme;

class TTeSpeedButton : public TTeGraphicControl {
  KESTRUNE_CLASS(TTeSpeedButton, TTeGraphicControl)
public:
  static constexpr int kChevronWidth = 14;

  explicit TTeSpeedButton(TComponent* owner);
  ~TTeSpeedButton() override;

  static void DescribeProperties(TPropertyList& list);

  std::u16string Caption() const { return GetText(); }
  void SetCaption(const std::u16string& value) { SetText(value); }
  bool Down() const { return model_.Down; }
  void SetDown(bool value);
  int GroupIndex() const { return model_.GroupIndex; }
  void SetGroupIndex(int value);
  bool AllowAllUp() const { return model_.AllowAllUp; }
  void SetAllowAllUp(bool value) { model_.AllowAllUp = value; }
  bool AllowTimer() const { return allowTimer_; }
  void SetAllowTimer(bool value) { allowTimer_ = value; }
  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  TTeButtonLayout Layout() const { return layout_; }
  void SetLayout(TTeButtonLayout value);
  int Margin() const { return margin_; }
  void SetMargin(int value);
  int Spacing() const { return spacing_; }
  void SetSpacing(int value);
  bool ShowCaption() const { return showCaption_; }
  void SetShowCaption(bool value);
  bool ShowChevron() const { return showChevron_; }
  void SetShowChevron(bool value);
  TTeChevronPos MenuPosition() const { return menuPosition_; }
  void SetMenuPosition(TTeChevronPos value) { menuPosition_ = value; }
  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);

  TTeSpeedState ButtonState() const { return model_.State; }
  // The repeat timer runs (only while a press with AllowTimer lasts).
  bool Repeating() const { return repeat_.Running(); }
  // One tick of the repeat timer, as the timer gives it.
  void RepeatTick();

  TNotifyEvent OnChevronClick;

  void Click() override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void PaintControl() override;
  virtual TRect GetButtonRect() const;
  virtual TRect GetChevronRect() const;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
  bool HasThemeObject() const;
  TTeSpeedLook Look() const;
  TTeSpeedContent Content();
  void DrawClassic();
  bool DrawPlatform();
  void DrawContent();
  void DrawCaptionAt(const TRect& rect, TteTheme* theme);
  void DrawChevronArrow();
  // A press that ended without acting: timer stopped, resting look back.
  void CancelPress();
  void StopRepeat();
  void LatchGroup();
  void OnRepeatTimer(TObject*) { RepeatTick(); }

  TTeSpeedButtonModel model_;
  TTeRepeatTimer repeat_;
  std::unique_ptr<TTimer> timer_;
  bool allowTimer_ = false;
  bool flat_ = true;
  TTeButtonLayout layout_ = TTeButtonLayout::blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
  bool showCaption_ = true;
  bool showChevron_ = false;
  TTeChevronPos menuPosition_ = TTeChevronPos::dmpBottom;
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;
};

}  // namespace kestrune
