#pragma once
// TTeControl: the base of every themed control that owns a window.
//
// A paint runs in a fixed order on the surface Performance picks (the window's
// device context, the process's shared buffer or a buffer of its own): the
// border outside the inner rectangle, the client inside it, then the
// windowless children; a buffer reaches the window last. All painting
// geometry comes from the recorded size (the size last set through SetBounds
// or announced by a window-position change), not the window's current one.
// The platform never erases a themed control: an erase-background request
// with a device context and a nonzero lParam paints border and client into
// that device context instead (how a windowless child gets this control's
// look behind it), and any other one does nothing.
#include <windows.h>

#include <memory>

#include "controls/Bevels.h"
#include "controls/ControlGeometry.h"
#include "controls/ControlTypes.h"
#include "controls/ScrollRange.h"
#include "framework/win/CustomControl.h"

namespace kestrune {

class TTeScrollBar;
class TteBitmap;

class TTeControl : public TCustomControl {
  KESTRUNE_CLASS(TTeControl, TCustomControl)
public:
  explicit TTeControl(TComponent* owner);
  ~TTeControl() override;

  static void DescribeProperties(TPropertyList& list);

  TTePerformance Performance() const { return performance_; }
  void SetPerformance(TTePerformance value);
  // Draw the border with the platform's visual style when one is in force.
  bool NativeBorder() const { return nativeBorder_; }
  void SetNativeBorder(bool value);
  // 0 none, 1 horizontal, 2 vertical, 3 both.
  int ScrollBars() const { return scrollBars_; }
  void SetScrollBars(int value);
  bool HasFocus() const { return hasFocus_; }

  TTeBevelCut BevelInner() const { return bevel_.BevelInner(); }
  void SetBevelInner(TTeBevelCut value);
  TTeBevelCut BevelOuter() const { return bevel_.BevelOuter(); }
  void SetBevelOuter(TTeBevelCut value);
  TTeBevelSides BevelSides() const { return bevel_.BevelSides(); }
  void SetBevelSides(TTeBevelSides value);
  TTeBevelKind BevelKind() const { return bevel_.BevelKind(); }
  void SetBevelKind(TTeBevelKind value);
  int BevelWidth() const { return bevel_.BevelWidth(); }
  void SetBevelWidth(int value);
  int BorderWidth() const { return bevel_.BorderWidth(); }
  void SetBorderWidth(int value);
  const TTeBevelSettings& Bevels() const { return bevel_; }

  int RecordedWidth() const { return recordedWidth_; }
  int RecordedHeight() const { return recordedHeight_; }
  // The inner rectangle less the scroll bars' strips.
  TRect GetClientRect() const;
  // The strips the themed scroll bars take.
  const TTeScrollBarLayout& ScrollBarLayout() const { return barLayout_; }
  // The themed scroll bars, from window creation on (none where ScrollBars
  // asks for none).
  TTeScrollBar* HorizontalScrollBar() const { return horizontalBar_; }
  TTeScrollBar* VerticalScrollBar() const { return verticalBar_; }
  // While a bar's WM_HSCROLL or WM_VSCROLL is handled: the bar's whole
  // 32-bit position (the message's high word holds only 16 bits). What the
  // handler sets here is the position the bar takes.
  std::int32_t ScrollingPosition() const { return scrollingPosition_; }
  void SetScrollingPosition(std::int32_t value) { scrollingPosition_ = value; }

  // The font a paint draws with, copied from Font at the start of each one.
  const TFont& PrivateFont() const { return privateFont_; }

  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;
  void Dispatch(TMessage& message) override;

protected:
  // Everything outside the inner rectangle: the scroll bars' corner, then
  // the platform's edit frame or the bevels and border.
  virtual void PaintBorder();
  // The inner rectangle; the base fills it with Color.
  virtual void PaintClient();
  // (0, 0, recorded size) inside border and bevels.
  virtual TRect GetInnerRect() const;
  // How thick a themed scroll bar is: the platform's thumb size.
  virtual int GetScrollBarSize() const;
  // One themed scroll bar owned by the control.
  virtual TTeScrollBar* CreateScrollBar();
  // After any bevel or border property changed.
  virtual void BorderChanged() {}
  // The part of the control PaintClient covers with opaque pixels whatever
  // lay there before (a theme image drawn as a copy, a solid fill). A paint
  // through the shared buffer does not key it first. Base: none, since a
  // derived PaintClient may leave pixels as they are.
  virtual TRect OpaqueClientRect() const { return TRect{}; }

  // Whatever a derived class asked for, the platform's scroll bars stay off.
  void CreateWindowHandle(const TCreateParams& params) override;
  // The eight steps: surface, font, inner rectangle, border, client,
  // windowless children, and the buffer to the window.
  void PaintHandler(HDC dc) override;
  // A change of size is recorded before the window takes it.
  void WMWindowPosChanging(TMessage& message) override;

private:
  void LayoutScrollBars();
  void RecreateScrollBars();
  void PlaceScrollBars();
  // A bar's request, passed on as WM_HSCROLL or WM_VSCROLL.
  void BarScrolled(TObject* sender, TTeScrollCode code, std::int32_t& position);
  void BevelSettingsChanged();
  void RecordSize(int width, int height);
  // Border, then client (clipped to the client rectangle when both bars
  // exist), on whatever Canvas is bound to.
  void PaintBorderAndClient(const TRect& inner);
  void PaintOn(HDC surface);
  void WMEraseBkgnd(TMessage& message);

  TTePerformance performance_ = TTePerformance::kspNoBuffer;
  bool nativeBorder_ = true;
  int scrollBars_ = 0;
  bool hasFocus_ = false;
  TTeBevelSettings bevel_;
  int recordedWidth_ = 0;
  int recordedHeight_ = 0;
  TTeScrollBarLayout barLayout_;
  TTeScrollBar* horizontalBar_ = nullptr;
  TTeScrollBar* verticalBar_ = nullptr;
  std::int32_t scrollingPosition_ = 0;
  TFont privateFont_;
  // The buffer a double-buffered paint draws on, kept from paint to paint.
  std::unique_ptr<TteBitmap> paintBuffer_;
};

}  // namespace kestrune
