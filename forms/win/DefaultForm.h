#pragma once
// TTeDefaultForm and TTeForm: the skinning component a form carries to get a
// themed frame.
//
// The component is a window hook on its owning form. It tells the platform
// how wide the frame's margins are (WM_NCCALCSIZE), answers the platform's hit
// tests itself (WM_NCHITTEST), runs the caption buttons, the system menu and
// the caption drag with its own mouse handling, and paints the frame. The
// form's client area keeps its ordinary controls.
//
// TTeDefaultForm draws a plain frame from the platform's metrics. TTeForm
// asks the theme in force (its ThemeLink's, else the current one) for every
// geometric answer and every picture whenever that theme has a window object
// for the form's window kind; without one it falls back to the plain frame,
// so a form keeps a working frame whatever the theme does.
//
// Coordinates called "window coordinates" are relative to the window's
// top-left corner: a screen point minus the window's top-left on the screen.
#include <windows.h>

#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ThemeRecords.h"
#include "forms/FormOptions.h"
#include "forms/FormTypes.h"
#include "forms/FrameGeometry.h"
#include "forms/win/FormBuffers.h"
#include "forms/win/Hooks.h"
#include "forms/win/ScreenCapture.h"
#include "framework/core/AlignLayout.h"
#include "framework/core/Event.h"
#include "framework/core/Geometry.h"
#include "framework/core/ShiftState.h"
#include "framework/win/Canvas.h"
#include "framework/win/Form.h"
#include "framework/win/Handles.h"

namespace kestrune {

class TMDIFrameSkin;
class TMenuItem;
class TPopupMenu;
class TTeItem;
class TTeMenuBar;
class TTeScrollBar;
class TTimer;
class TIcon;
class TteBitmap;
class TteCustomThemeLink;
class TteTheme;
class TStyleParts;
class TFormStates;
class TFormStateMachine;

// Called before a window action with CallDefault true; false cancels it.
using TTeFormActionEvent = TEvent<TObject*, bool&>;
// An action event asked before its action: false when a handler cancelled.
bool ActionAllowed(const TTeFormActionEvent& event, TObject* sender);
// (sender, device context, rectangle): the background a child asked for
// while DisabledNCArea is set.
using TPaintBackground = TEvent<TObject*, HDC, const TRect&>;

// The platform metrics the plain frame is measured with (and whether the
// platform's visual style is in force); read at start-up and again on
// WM_THEMECHANGED.
TPlainFrameMetrics ReadPlainFrameMetrics();

class TTeDefaultForm : public TTeHook {
  KESTRUNE_CLASS(TTeDefaultForm, TTeHook)
  friend class TFormStates;

public:
  explicit TTeDefaultForm(TComponent* owner);
  ~TTeDefaultForm() override;

  static void DescribeProperties(TPropertyList& list);

  // ---- published properties
  TTeAnimation& Animation() { return *animation_; }
  const TTeAnimation& Animation() const { return *animation_; }
  TTeBlending& Blending() { return *blending_; }
  const TTeBlending& Blending() const { return *blending_; }
  TTeBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TTeBorderIcons value);
  TTeBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TTeBorderStyle value);
  // The form's caption (its window text); a write repaints the frame.
  std::u16string Caption() const;
  void SetCaption(const std::u16string& value);
  TTeDragging& Dragging() { return *dragging_; }
  const TTeDragging& Dragging() const { return *dragging_; }
  TTeGravitation& Gravitation() { return *gravitation_; }
  const TTeGravitation& Gravitation() const { return *gravitation_; }
  TSizeConstraints& Constraints() { return *constraints_; }
  const TSizeConstraints& Constraints() const { return *constraints_; }
  // The themed menu bar that gets the form's shortcut keys first and takes
  // the keyboard's menu activation (Alt with a letter); none by default,
  // cleared when the bar is freed.
  TTeMenuBar* MenuBar() const { return menuBar_; }
  void SetMenuBar(TTeMenuBar* value);
  // The item under which an MDI frame lists its children when it opens.
  TTeItem* WindowMenu() const { return windowMenu_; }
  void SetWindowMenu(TTeItem* value);
  TTePopupMenuOptions& SystemMenuOptions() { return *systemMenuOptions_; }
  const TTePopupMenuOptions& SystemMenuOptions() const { return *systemMenuOptions_; }
  TPopupMenu* SystemMenuLink() const { return systemMenuLink_; }
  void SetSystemMenuLink(TPopupMenu* value);
  bool SystemMenuLinkMerge() const { return systemMenuLinkMerge_; }
  void SetSystemMenuLinkMerge(bool value) { systemMenuLinkMerge_ = value; }
  bool SystemMenuLinkMergeAtFirst() const { return systemMenuLinkMergeAtFirst_; }
  void SetSystemMenuLinkMergeAtFirst(bool value) { systemMenuLinkMergeAtFirst_ = value; }
  TTePopupMenuOptions& TrayMenuOptions() { return *trayMenuOptions_; }
  const TTePopupMenuOptions& TrayMenuOptions() const { return *trayMenuOptions_; }
  TPopupMenu* TrayMenuLink() const { return trayMenuLink_; }
  void SetTrayMenuLink(TPopupMenu* value);
  bool MinimizeApplication() const { return minimizeApplication_; }
  void SetMinimizeApplication(bool value) { minimizeApplication_ = value; }
  TTeFormPerformance Performance() const { return performance_; }
  void SetPerformance(TTeFormPerformance value) { performance_ = value; }
  TTeShadow& Shadow() { return *shadow_; }
  const TTeShadow& Shadow() const { return *shadow_; }
  bool StayOnTop() const { return stayOnTop_; }
  void SetStayOnTop(bool value);
  bool StretchBackground() const { return stretchBackground_; }
  void SetStretchBackground(bool value) { stretchBackground_ = value; }
  TTeWindowState WindowState() const { return windowState_; }
  void SetWindowState(TTeWindowState value);
  // The state before the last change (kwsNormal when none) and the normal
  // bounds taken when the form left kwsNormal.
  TTeWindowState PreviousState() const;
  const TRect& SavedBounds() const;
  // The hidden top-level window the tray icon's clicks come to.
  HWND UtilityWindow();
  bool TrayIconShown() const;
  UINT TrayIconId() const;
  bool DisabledNCArea() const { return disabledNCArea_; }
  void SetDisabledNCArea(bool value);

  TNotifyEvent OnFormShown;
  TNotifyEvent OnCreate;
  TNotifyEvent OnPaint;
  TTeFormActionEvent OnClose;
  TTeFormActionEvent OnMinimize;
  TTeFormActionEvent OnMaximize;
  TTeFormActionEvent OnRollup;
  TTeFormActionEvent OnMinToTray;
  TNotifyEvent OnResize;
  TPaintBackground OnPaintBackground;

  // ---- the frame's state
  // The window kind every theme operation gets, from BorderStyle.
  TteWindowSubclass WindowKind() const { return WindowKindOfStyle(borderStyle_); }
  // The description of the window handed to the theme, made afresh.
  TteWindowInfo WindowInfo() const;
  // The form size without shadow and the window size with it (from the last
  // real size change).
  TPoint FormSize() const { return formSize_; }
  TPoint WindowSize() const { return windowSize_; }
  bool FrameActive() const { return mouse_.FrameActive; }
  TFrameArea PressedArea() const { return mouse_.Pressed; }
  TFrameArea HotArea() const { return mouse_.Hot; }
  bool DragActive() const { return mouse_.Dragging; }
  // The outline on the screen during an outline drag, empty otherwise.
  const TRect& Outline() const { return outline_; }
  bool OutlineDragging() const { return outlineDrag_; }
  // The look a caption button is drawn with (normal, hot, pressed, inactive).
  TFrameButtonLook ButtonLook(TFrameArea button) const;
  // Frame painting switched on (off during outline drags and region renewal).
  bool PaintingEnabled() const { return paintingEnabled_; }
  void SetPaintingEnabled(bool value) { paintingEnabled_ = value; }
  // The platform metrics in force.
  const TPlainFrameMetrics& Metrics() const { return metrics_; }
  // A small copy of the window icon, or none.
  HICON WindowIcon() const { return windowIcon_.get(); }
  // The system menu being shown, or none.
  TPopupMenu* SystemMenu() const { return systemMenu_.get(); }
  // The screen under the window that blending and the shadow show through
  // (screen coordinates), empty while neither is on.
  const TRect& CaptureRect() const { return capture_.Rect(); }
  // While a show animation prepares its picture the form paints into it.
  bool CaptureMode() const { return capturePicture_ != nullptr; }
  // A show animation of this form is playing.
  bool ShowAnimating() const { return showSlot_ >= 0; }
  // The picture a show animation ends on, for the window at screenRect
  // (picture of the window's size): the screen under it captured anew, frame
  // and client painted into the picture as an active frame, the outside of
  // the window's shape keyed out, the children drawn.
  void ComposeShowPicture(TteBitmap& picture, const TRect& screenRect);
  // An MDI frame's client skinning, or none.
  TMDIFrameSkin* MDIFrameSkin() const { return mdiFrame_.get(); }

  // ---- operations other parts use
  // Keeps the client size while the frame's margins change.
  void RelayoutFrame();
  // Paints the whole frame now (the region argument is not used).
  void RepaintFrame(HRGN region = nullptr);
  // Virtual so that forms that are not top-level windows of their own (MDI
  // children) act through the platform's MDI client instead.
  virtual void DoClose();
  virtual void DoMaximize();
  virtual void DoMinimize();
  virtual void DoRollup();
  virtual void DoMinimizeToTray();
  virtual void DoRestore();
  virtual void DoHelp();
  void ShowSystemMenu();
  // Sets the form's bounds within its tracking limits, then lets pending
  // paint messages through so the window follows the mouse.
  void SetBoundsLimited(const TRect& bounds);
  // The client background painted into a device context for part of the
  // form, as the popup menus ask after covering it; rect in client
  // coordinates.
  void PaintBackgroundPart(HDC dc, const TRect& rect);
  // The background behind a child control, as the form painter asks for it:
  // rect in client coordinates, dc with its origin at the client's.
  void PaintBackgroundRequest(HDC dc, const TRect& rect);

  // Attaches or detaches the hook; outside loading also lays the frame out
  // again and repaints the form.
  void SetActive(bool value) override;
  // On a new or re-created window: renews the client-area device context,
  // the layout and the region.
  void ControlHooked() override;

  // ---- the slots, in order after the hook's
  // 1. Gives back the client-area device context.
  void ControlUnhooked() override;
  // 2. Renews the window region.
  virtual void UpdateRegion();
  // 3. The window shape; none for a plain rectangle.
  virtual TRegionHandle CreateRegion();
  // 4. A new item for the system menu.
  virtual TMenuItem* CreateMenuItem(TComponent* owner);
  // 5. A border icon's button in window coordinates; empty when the icon is
  // not in BorderIcons or has no place.
  virtual TRect GetButtonRect(TTeBorderIcon icon);
  // 6. The client rectangle in window coordinates.
  virtual TRect GetClientArea();
  // 7. The screen rectangle of the rolled-up window.
  virtual TRect GetRollupRect();
  // 8. The minimised caption bar.
  virtual TRect GetMinimizedRect();
  // 9. The area a maximised window fills.
  virtual TRect GetWorkArea();
  // 10., 11. Size limits.
  virtual TPoint GetMaxTrackSize();
  virtual TPoint GetMinTrackSize();
  // 12. A themed scroll bar for an MDI client, owned by owner.
  virtual TTeScrollBar* CreateScrollBar(TComponent* owner);
  // 13. The MDI client's size grip, empty otherwise.
  virtual TRect GetSizeGripRect();
  // 14.-16. Painting.
  virtual void PaintSizeGrip(TCanvas& canvas);
  virtual void PaintFrame(TCanvas& canvas);
  virtual void PaintClientBackground();
  // 17. The frame area of a point in window coordinates.
  virtual TFrameArea HitTest(int x, int y);

  void AfterMessage(TMessage& message, bool& handled) override;
  // Runs a show animation a WM_WINDOWPOSCHANGING asked for after the hook is
  // done with the message: the animation handles messages, and a component
  // destroyed meanwhile must not be touched after.
  void BeforeMessage(TMessage& message, bool& handled) override;
  void Dispatch(TMessage& message) override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void BeforeDestruction() override;
  // The theme is asked for answers (TTeForm: when it has the window object).
  virtual bool ThemeAvailable() { return false; }
  bool Loading() const;
  bool Designing() const;
  // Attached to the form at the end of loading.
  bool Attached() const { return attached_; }
  // The monitor's work area (the whole monitor with StayOnTop).
  TRect MonitorArea() const;
  // The form this component skins, or none.
  TCustomForm* OwnerForm() const;
  // The window of the form, or none.
  HWND FormWindow() const;
  // Screen point to window coordinates.
  TPoint ScreenToWindow(TPoint screen) const;
  TPoint WindowOrigin() const;
  // The form's height less its client height.
  int NonClientHeight() const;

  // Plain frame geometry (no theme).
  TRect PlainFrameClientArea() const;
  TRect PlainFrameButtonRect(TTeBorderIcon icon);
  TFrameArea PlainFrameHitTest(int x, int y);
  TFrameArea SizeGripHitTest(int x, int y);

  // Reads the platform's caption fonts the plain frame writes with.
  void ReadCaptionFonts();
  // The plain frame: with the platform's visual style when one is in force,
  // else drawn classic.
  void PaintPlainFrame(TCanvas& canvas);
  // The caption band of a frame painted straight onto a window is composed
  // off-screen, so the caption does not flicker.
  bool ComposesCaptionBand() const { return performance_ == TTeFormPerformance::ksfpNoBuffer; }

  // The client-area device context held while hooked, in a canvas.
  TCanvas& ClientCanvas() { return *clientCanvas_; }
  // The state shown by a form whose platform window keeps its own state
  // (an MDI child): frame buttons and hit tests follow it.
  void FollowWindowState(TTeWindowState value) { windowState_ = value; }
  // The platform border style the form is given for BorderStyle.
  virtual TFormBorderStyle MirroredBorderStyle() const;

private:
  // Frame mouse handling (window coordinates).
  void FrameMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void FrameMouseMove(TShiftState shift, int x, int y);
  void FrameMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void DragStep(int x, int y);
  void DragStepTo(int x, int y, bool outline);
  // Gravitation applied to a proposed rectangle; the forms glued to this
  // one are carried along.
  TRect Gravitate(const TRect& proposed);
  // The area snapped to: the parent's client area, else the work area.
  TRect SnapArea() const;
  // The outline drag (frame painting off until the release).
  void BeginOutlineDrag();
  void EndOutlineDrag(int x, int y);
  void CancelOutlineDrag();
  void DrawOutline(const TRect& r);
  void EraseOutline();
  static void XorOutline(const TRect& r);
  void EndDrag();
  void CancelFrameMouse();
  void ReleaseFrameCapture();
  // With DisabledNCArea the frame's windowless controls get their own mouse
  // messages: the windowless control at a window point, and the handing-on.
  TControl* WindowlessControlAt(TPoint windowPoint) const;
  // A window point in the client coordinates of the form's real client area.
  TPoint WindowToClient(TPoint windowPoint) const;
  void SendToControl(TControl& control, UINT msg, WPARAM keys, TPoint windowPoint) const;
  void SetHotArea(TFrameArea area);
  void ActOnArea(TFrameArea area);

  // Message handlers.
  void WMNCCalcSize(TMessage& message);
  void WMNCHitTest(TMessage& message);
  void WMNCMouse(TMessage& message);
  void WMClientMouse(TMessage& message);
  void WMSetCursor(TMessage& message);
  void WMNCActivate(TMessage& message);
  void WMActivate(TMessage& message);
  void WMSysCommand(TMessage& message);
  void WMWindowPosChanging(TMessage& message);
  void WMCaptureLost(TMessage& message);
  void WMThemeChanged(TMessage& message);
  void WMFrameChanged(TMessage& message);
  void WMNCPaint(TMessage& message);
  void WMPrint(TMessage& message);
  void WMPaint(TMessage& message);
  void WMEraseBkgnd(TMessage& message);
  void CMPaintFrame(TMessage& message);
  void AfterSetText(TMessage& message);
  void ApplyStateMessage(TMessage& message);
  void InvalidateFrameControls();

  // Painting through the buffers.
  bool FrameNeedsBitmap() const;
  TFormSurface FrameSurface(TPoint size);
  TFormSurface ClientSurface(TPoint size);
  void PaintFrameOn(HDC dc, const TRect& client);
  void PaintFrameStripByStrip(HDC dc, const TRect& client);
  void PaintFrameOnBitmap(TteBitmap& surface, const TRect& client);
  // CreateRegion, with the shadow's copy of it.
  TRegionHandle WindowShapeRegion();
  // The client background on dc with the client canvas pointed at it.
  void PaintClientOn(HDC dc);
  // The client background of part (client coordinates) into target,
  // through the buffer Performance asks for.
  void PaintClientInto(HDC target, const TRect& part);
  void PaintClientContents();
  // The erase-background handling: dc, else the client-area device context.
  void EraseBackground(HDC dc);
  // On the frame bitmap over the capture: the shadow before the frame, the
  // frame's strips made translucent after it.
  void PaintShadow(TteBitmap& surface);
  void BlendFrame(TteBitmap& surface);
  // The client background painted on a bitmap made translucent over the
  // capture; part in client coordinates.
  void BlendClient(TteBitmap& surface, const TRect& part);
  // The erase-background handling in capture mode: into the show picture.
  void EraseIntoShowPicture();

  // Blending and shadow: the screen under the window, read incrementally.
  bool CapturesScreen() const;
  void OptionsChanged(TObject* sender);
  // The screen rectangle a window-position change gives the window.
  TRect NewWindowRect(const WINDOWPOS& pos) const;
  void CaptureScreen(const TRect& screenRect);
  void ForgetCapture();
  // The capture when it covers the window, else read now.
  const TteBitmap* CaptureOfWindow();
  // The show animation (steps in FormShowAnimation.cpp).
  void RunShowAnimation(WINDOWPOS& pos);
  void StopShowAnimation();
  void PaintShowPicture(TteBitmap& picture);
  std::vector<TRect> ShowShape();
  // Plain frame pieces.
  void PaintPlainCaptionBand(HDC dc, const TRect& band, const TStyleParts* style);
  void PaintPlainButtons(HDC dc, const TStyleParts* style);
  std::int32_t DisabledAreaHitCode(TPoint windowPoint);

  // Window states: the machine's action with the form's situation in its
  // flags, the state mirrored afterwards.
  void RunStateAction(const std::function<void(TFormStateMachine&)>& action);

  // Attaching and the system menu.
  void AttachToOwner();
  void AttachMDIClient();
  // The form's shortcut chain asks the menu bar first.
  void MenuBarShortCut(TMessage& message, bool& handled);
  void MirrorOntoForm();
  void HoverTick(TObject* sender);
  void BuildWindowIcon();
  void PopupSystemMenu();
  void BuildSystemMenu(TPopupMenu& menu);
  void SystemMenuItemClick(TObject* sender);
  void MergedMenuItemClick(TObject* sender);

  std::unique_ptr<TTeAnimation> animation_;
  std::unique_ptr<TTeBlending> blending_;
  std::unique_ptr<TTeDragging> dragging_;
  std::unique_ptr<TTeGravitation> gravitation_;
  std::unique_ptr<TSizeConstraints> constraints_;
  std::unique_ptr<TTePopupMenuOptions> systemMenuOptions_;
  std::unique_ptr<TTePopupMenuOptions> trayMenuOptions_;
  std::unique_ptr<TTeShadow> shadow_;
  TTeBorderIcons borderIcons_;
  TTeBorderStyle borderStyle_ = TTeBorderStyle::kbsStandard;
  TPopupMenu* systemMenuLink_ = nullptr;
  TPopupMenu* trayMenuLink_ = nullptr;
  bool systemMenuLinkMerge_ = false;
  bool systemMenuLinkMergeAtFirst_ = false;
  bool minimizeApplication_ = true;
  TTeFormPerformance performance_ = TTeFormPerformance::ksfpNoBuffer;
  bool stayOnTop_ = false;
  bool stretchBackground_ = false;
  TTeWindowState windowState_ = TTeWindowState::kwsNormal;
  std::unique_ptr<TFormStates> states_;
  bool disabledNCArea_ = false;
  TTeItem* windowMenu_ = nullptr;
  TTeMenuBar* menuBar_ = nullptr;
  // The form whose shortcut chain holds this component's handler.
  TCustomForm* shortCutForm_ = nullptr;
  std::unique_ptr<TMDIFrameSkin> mdiFrame_;

  // Frame state.
  TPoint formSize_;
  TPoint windowSize_;
  TFrameMouse mouse_;
  TShiftState buttonsHeld_;
  TPoint dragAnchor_;
  TPoint lastDragPoint_;
  // Frame paints that reached the window: a drag step whose move already
  // repainted the frame at the new place need not paint it again.
  std::uint32_t framePaints_ = 0;
  bool outlineDrag_ = false;
  TRect outline_;
  TRect dragRect_;
  bool captured_ = false;
  // The windowless control a press went to (DisabledNCArea), until release.
  TControl* capturedControl_ = nullptr;
  TPoint systemMenuPos_;
  bool paintingEnabled_ = true;
  std::unique_ptr<TCanvas> clientCanvas_;
  std::unique_ptr<TteBitmap> persistentBuffer_;
  // Set while a child's request for the background behind it is answered.
  bool backgroundRequest_ = false;
  TRect requestRect_;
  TFontHandle captionFont_;
  TFontHandle smallCaptionFont_;
  HDC clientDC_ = nullptr;
  HWND clientDCWindow_ = nullptr;
  std::unique_ptr<TPopupMenu> systemMenu_;
  bool systemMenuShowing_ = false;
  std::unique_ptr<TTimer> hoverTimer_;
  TIconHandle windowIcon_;
  TPlainFrameMetrics metrics_;
  // The caption style bits taken off the window after a caption change,
  // put back by WM_TESKIN_FRAMECHANGED.
  LONG_PTR captionBitsRemoved_ = 0;
  bool attached_ = false;
  // The client size a re-layout keeps across the window being made anew.
  std::optional<TPoint> keepClient_;
  bool shown_ = false;
  // Blending, shadow and the show animation.
  TScreenCapture capture_;
  TteBitmap* capturePicture_ = nullptr;
  bool showRequested_ = false;
  TRect showRect_;
  int showSlot_ = -1;
  int showDepth_ = 0;
  // Cleared when the component goes: a show animation's message handling
  // may outlive it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class TTeForm : public TTeDefaultForm {
  KESTRUNE_CLASS(TTeForm, TTeDefaultForm)
public:
  explicit TTeForm(TComponent* owner);
  ~TTeForm() override;

  static void DescribeProperties(TPropertyList& list);

  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);
  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(const std::string& value);

  // The theme in force: the link's, else the current one; none without.
  TteTheme* Theme() const;

  TRegionHandle CreateRegion() override;
  TRect GetButtonRect(TTeBorderIcon icon) override;
  TRect GetClientArea() override;
  void PaintSizeGrip(TCanvas& canvas) override;
  void PaintFrame(TCanvas& canvas) override;
  void PaintClientBackground() override;
  TFrameArea HitTest(int x, int y) override;

  void Dispatch(TMessage& message) override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void BeforeDestruction() override;
  // The theme has a window object for the window kind and ThemeObject.
  bool ThemeAvailable() override;

  // The object name the theme answers for: ThemeObject, or "default" when
  // the current theme has no object of that name.
  const std::string& ObjectNameInForce();

private:
  void ThemeChanged(TMessage& message);
  void ThemeLinkChanged(TMessage& message);
  // The theme's window, and with the caption its caption and buttons, for
  // the piece of the window (window coordinates) at the canvas's origin.
  void PaintThemeFrame(TCanvas& canvas, const TRect& piece, bool withCaption);
  void PaintComposedPiece(TCanvas& canvas, const TRect& piece, bool withCaption, int slot);
  void ThemeReferenceChanged();

  TteCustomThemeLink* themeLink_ = nullptr;
  std::string themeObject_ = "default";
  // The frame's strips composed without a buffer: caption band, left, right
  // and bottom.
  std::array<std::unique_ptr<TteBitmap>, 4> stripBuffers_;
};

void RegisterFormSkinClasses();

// The icon a window shows (its small icon, else its large one, else the
// application's, else the platform's default); not a copy: never destroyed.
HICON WindowIconSource(HWND window);

// The form painter, for the parent-background registry: the background of
// form behind rect (client coordinates) into dc, whose origin is the
// client's. A form carrying an active skinning component paints it through
// that component; otherwise, and for a requester being designed, the form's
// Color fills rect.
void PaintFormBackground(TCustomForm& form, const TControl& requester, HDC dc, const TRect& rect);

}  // namespace kestrune
