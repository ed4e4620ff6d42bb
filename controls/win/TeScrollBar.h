#pragma once
// TTeScrollBar: the windowless themed scroll bar — two arrow buttons, a track
// and a thumb — drawn by the theme's scroll-bar operations when the theme has
// a scroll-bar object, else in the classic code-drawn look. Pointer presses
// repeat while held, the thumb drags, and every change goes through OnScroll,
// whose handler has the last word on the position.
#include <cstdint>
#include <memory>
#include <string>

#include "controls/ScrollGeometry.h"
#include "controls/ScrollRange.h"
#include "controls/ScrollTracker.h"
#include "controls/win/TeGraphicControl.h"
#include "framework/core/Event.h"

namespace kestrune {

class TTimer;
class TteCustomThemeLink;

const TEnumInfo& EnumTypeInfo(TTeScrollOrientation);

// (Sender, ScrollCode, var ScrollPos).
using TTeScrollEvent = TEvent<TObject*, TTeScrollCode, std::int32_t&>;

class TTeScrollBar : public TTeGraphicControl, private TTeScrollTarget {
  KESTRUNE_CLASS(TTeScrollBar, TTeGraphicControl)
public:
  explicit TTeScrollBar(TComponent* owner);
  ~TTeScrollBar() override;

  static void DescribeProperties(TPropertyList& list);

  TTeScrollOrientation Orientation() const { return orientation_; }
  void SetOrientation(TTeScrollOrientation value);
  std::int32_t Min() const { return range_.Min(); }
  void SetMin(std::int32_t value);
  std::int32_t Max() const { return range_.Max(); }
  void SetMax(std::int32_t value);
  std::int32_t Position() const { return range_.Position(); }
  void SetPosition(std::int32_t value);
  std::int32_t PageSize() const { return range_.PageSize(); }
  void SetPageSize(std::int32_t value);
  // Min, Max, PageSize and Position at once, as a mirrored platform bar
  // reports them: one by one, each setter's rule would meet a neighbour that
  // still has its old value.
  void SetRange(const TTeScrollRange& value);
  // Stored as given, read in 1..32767.
  std::int32_t SmallChange() const override { return EffectiveChange(smallChange_); }
  std::int32_t LargeChange() const override { return EffectiveChange(largeChange_); }
  // Plain stores: nothing repaints, and any value is kept.
  void SetSmallChange(std::int32_t value) { smallChange_ = value; }
  void SetLargeChange(std::int32_t value) { largeChange_ = value; }
  std::int32_t BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(std::int32_t value);
  bool ShowButtons() const { return showButtons_; }
  void SetShowButtons(bool value);
  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);

  // Width (vertical) or height (horizontal) := the thumb metric + 2 x BorderWidth.
  void AdjustThickness();
  void AutoScrollBackward(bool active) { tracker_.AutoScrollBackward(active); }
  void AutoScrollForward(bool active) { tracker_.AutoScrollForward(active); }
  // A navigation key (Page Up/Down, End, Home, arrows) as the bar's step;
  // other keys do nothing.
  void ScrollStep(WORD key);
  // The parts' places at the current size, border and range.
  TTeScrollGeometry Geometry() const override;
  const TTeScrollTracker& Tracker() const { return tracker_; }

  TTeScrollEvent OnScroll;
  TNotifyEvent OnChange;
  // Told from OnChange by a host that repaints the bar's place along with
  // its own: the bar asks for no repaint of its own for that change.
  void HostRepaints() { hostRepaints_ = true; }

  void Loaded() override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void PaintControl() override;
  virtual void DrawFirstButton();
  virtual void DrawSecondButton();
  virtual void DrawTrack();
  virtual void DrawThumb();
  virtual void DrawBackground();
  virtual void DrawFrame();

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseLeave() override;
  // One notch each: lines (SPI_GETWHEELSCROLLLINES) or a page, through OnScroll.
  bool DoMouseWheelUp(TShiftState shift, TPoint mousePos) override;
  bool DoMouseWheelDown(TShiftState shift, TPoint mousePos) override;

private:
  // TTeScrollTarget
  void Scroll(TTeScrollCode code, std::int32_t proposed) override;
  void Repaint() override { Invalidate(); }
  void RepeatAfterDelay() override;
  void RepeatAtInterval() override;
  void StopRepeat() override;

  void ApplyRangeChange(const TTeRangeChange& change);
  // While a description is read the range's values are kept as read: the
  // setters' rules would clamp each against the others still at defaults.
  TTeScrollRange::TValues* RangeBeingRead();
  // One range value: kept as read while loading, else through the range's rule.
  void SetRangeValue(std::int32_t TTeScrollRange::TValues::*field,
                     TTeRangeChange (TTeScrollRange::*setter)(std::int32_t), std::int32_t value);
  // Who draws: the theme's scroll-bar object, the platform's visual style,
  // or the classic code-drawn look; fixed at the start of each paint.
  enum class TLook { kTheme, kPlatformStyles, kClassic };
  TLook CurrentLook() const;
  std::wstring ClassicLookKey() const;
  void PaintLook();
  bool Vertical() const;
  // The theme's state of a button or the thumb.
  std::uint8_t ThemeState(bool pressed, bool hot) const;
  // The visual style's state offset (1 normal, 2 hot, 3 pressed, 4 disabled).
  int StylesState(bool pressed, bool hot) const;
  // False when the style could not draw it: the classic look stands in.
  bool DrawStylesPart(int part, int state, const TRect& rect);
  void DrawButton(const TRect& rect, bool first, TTeScrollPart part);
  void RepeatTimerTick(TObject*);
  void WheelNotch(bool back);
  TTimer& RepeatTimer();

  TTeScrollOrientation orientation_ = TTeScrollOrientation::ksoHorizontal;
  TTeScrollRange range_;
  // While a description is read: the values as read, reconciled in Loaded.
  TTeScrollRange::TValues readRange_;
  bool rangeRead_ = false;
  bool hostRepaints_ = false;
  // A left press is in progress (what a capture loss ends).
  bool leftPressed_ = false;
  std::int32_t smallChange_ = 1;
  std::int32_t largeChange_ = 1;
  std::int32_t borderWidth_ = 0;
  bool showButtons_ = true;
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;
  TTeScrollTracker tracker_{*this};
  std::unique_ptr<TTimer> repeatTimer_;
  TLook look_ = TLook::kClassic;
};

// Makes TTeScrollBar known to descriptions by its class name.
void RegisterScrollBarClasses();

}  // namespace kestrune
