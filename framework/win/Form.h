#pragma once
// TCustomForm / TForm: a top-level window built from a description or in code.
//
// A form's frame follows BorderStyle and BorderIcons; its size is stored as
// the client size, from which the window size is computed when the window is
// made; Position places it the first time it is shown. The application
// window owns every form without a parent. Closing the main form ends the
// application's message loop.
#include <windows.h>

#include <memory>
#include <vector>

#include "framework/win/Graphics.h"
#include "framework/win/Handles.h"
#include "framework/win/WinControl.h"

namespace kestrune {

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
const TEnumInfo& EnumTypeInfo(TFormBorderStyle);

enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
const TEnumInfo& EnumTypeInfo(TBorderIcon);
using TBorderIcons = TSet<TBorderIcon>;

enum class TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
const TEnumInfo& EnumTypeInfo(TPosition);

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
const TEnumInfo& EnumTypeInfo(TCloseAction);

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
const TEnumInfo& EnumTypeInfo(TWindowState);

// fsMDIForm: a frame whose client area is the platform's MDI client, where
// the fsMDIChild forms of the application live. fsStayOnTop: above every
// window that is not on top itself.
enum class TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
const TEnumInfo& EnumTypeInfo(TFormStyle);

// How an MDI frame's Tile lays its children out: one above the other
// (horizontal strips) or side by side.
enum class TTileMode { tbHorizontal, tbVertical };
const TEnumInfo& EnumTypeInfo(TTileMode);

// What a modal form answered: the platform's dialog button identifiers.
using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = IDOK;
inline constexpr TModalResult mrCancel = IDCANCEL;
inline constexpr TModalResult mrAbort = IDABORT;
inline constexpr TModalResult mrRetry = IDRETRY;
inline constexpr TModalResult mrIgnore = IDIGNORE;
inline constexpr TModalResult mrYes = IDYES;
inline constexpr TModalResult mrNo = IDNO;
inline constexpr TModalResult mrAll = mrNo + 1;
inline constexpr TModalResult mrNoToAll = mrAll + 1;
inline constexpr TModalResult mrYesToAll = mrNoToAll + 1;
using TCloseEvent = TEvent<TObject*, TCloseAction&>;
using TCloseQueryEvent = TEvent<TObject*, bool&>;
// (key message, handled): set handled to keep the key from the menu and the
// dialog keys.
using TShortCutEvent = TEvent<TMessage&, bool&>;

class TMainMenu;
class TMenuItem;

// The window styles a border style and its icons give.
struct TFormWindowStyle {
  DWORD Style = 0;
  DWORD ExStyle = 0;
};
TFormWindowStyle FormWindowStyle(TFormBorderStyle border, TBorderIcons icons);

class TCustomForm;
// The form a control is on (its topmost parent, when that is a form).
TCustomForm* GetParentForm(const TControl* control);

class TCustomForm : public TWinControl {
  KESTRUNE_CLASS(TCustomForm, TWinControl)
public:
  // An empty form (the form of code, with nothing read from a description).
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  static void DescribeProperties(TPropertyList& list);

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons value);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition value) { position_ = value; }

  void SetClientWidth(int value) override;
  void SetClientHeight(int value) override;
  int StoredClientWidth() const { return ClientWidth(); }
  int StoredClientHeight() const { return ClientHeight(); }

  TIcon& Icon() { return *icon_; }
  const TIcon& Icon() const { return *icon_; }
  void SetIcon(const TIcon& value);

  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int value) { pixelsPerInch_ = value; }
  int TextHeight() const { return textHeight_; }
  void SetTextHeight(int value) { textHeight_ = value; }
  bool OldCreateOrder() const { return oldCreateOrder_; }
  void SetOldCreateOrder(bool value) { oldCreateOrder_ = value; }

  void SetVisible(bool value) override;
  bool Showing() const override;
  void SetBounds(int left, int top, int width, int height) override;
  // Shows the form and brings it to the front.
  void Show();
  // Asks OnCloseQuery, then OnClose; the main form's close ends the
  // application's loop.
  void Close();
  // Frees the form from the application's message loop once the messages
  // now waiting have been handled, never inside the form's own window
  // procedure (safe from the form's own handlers and hooks).
  void Release();

  // ---- modal forms (ModalLoop.cpp)
  // Shows the form with every other window of the program disabled, handles
  // messages until ModalResult is set (a button's ModalResult, Close: mrCancel),
  // then hides it, enables the others again and answers the result.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult value) { modalResult_ = value; }
  bool Modal() const { return modal_; }

  // ---- focus (FocusNavigation.cpp)
  // The control that has the focus while the form is active.
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  // Makes control the active one and the form active.
  void FocusControl(TWinControl* control);
  void SetFocus() override;
  // The form's window is the active one.
  bool Active() const;
  // A window of the form got the focus: exit and enter notices, then the
  // focus-change notice to every control. False when a handler moved the
  // focus on.
  bool SetFocusedControl(TWinControl* control);
  // control (being removed, or hidden) gives up the focus it holds.
  void DefocusControl(TWinControl* control, bool removing);
  // The form sees its controls' keys first.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool value) { keyPreview_ = value; }
  void MouseWheelHandler(TMessage& message) override;
  // A key going down (a CN_KEYDOWN message) offered to the chained
  // handlers, then to OnShortCut, then to Menu's shortcuts, before the
  // dialog keys; true when one took it.
  virtual bool IsShortCut(TMessage& message);
  // Handlers that get the form's shortcut keys before OnShortCut (a
  // skinning component's menu bar), in the order added; each names the
  // object it belongs to, which takes its handlers out before it goes.
  void AddShortCutHandler(const TObject* owner, TShortCutEvent handler);
  void RemoveShortCutHandlers(const TObject* owner);

  // ---- menu bar (FormMenu.cpp)
  // The menu bar; cleared when that menu is freed. A main menu is the bar of
  // one form: set on another form, it leaves this one. An MDI child's menu
  // merges into its frame's bar while the child is active; a menu with
  // AutoMerge on a form other than the main form merges into the main form's
  // bar while the form shows. Neither shows a bar of its own.
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* value);
  // MDI frame: the item of Menu under which the MDI client lists the
  // children (the active one checked; choosing one activates it); cleared
  // when the item is freed.
  TMenuItem* WindowMenu() const { return windowMenu_; }
  void SetWindowMenu(TMenuItem* value);

  // ---- window state, style, translucency (FormState.cpp)
  TWindowState WindowState() const;
  void SetWindowState(TWindowState value);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle value);
  // The whole window drawn with AlphaBlendValue's opacity (0-255).
  bool AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(bool value);
  int AlphaBlendValue() const { return alphaBlendValue_; }
  void SetAlphaBlendValue(int value);
  // Pixels of TransparentColorValue are see-through.
  bool TransparentColor() const { return transparentColor_; }
  void SetTransparentColor(bool value);
  TColor TransparentColorValue() const { return transparentColorValue_; }
  void SetTransparentColorValue(TColor value);
  // MDI: the platform's MDI client window of an fsMDIForm, its children.
  HWND ClientHandle() const { return clientHandle_; }
  int MDIChildCount() const;
  TCustomForm* MDIChildren(int index) const;
  TCustomForm* ActiveMDIChild() const;
  // MDI frame: the children arranged by the MDI client, or the next or the
  // previous child activated. Nothing on other forms.
  void Cascade();
  void Tile();
  void ArrangeIcons();
  void Next();
  void Previous();
  TTileMode TileMode() const { return tileMode_; }
  void SetTileMode(TTileMode value) { tileMode_ = value; }

  bool HasParent() const override { return Parent() != nullptr; }

  // Runs OnCreate; called once the form's description has been read.
  virtual void DoCreate();

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TShortCutEvent OnShortCut;

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  // Runs OnDestroy while the form is whole; then its window and components go.
  void BeforeDestruction() override;
  // The limits of a drag-resize (Constraints); override or hook to change them.
  virtual void WMGetMinMaxInfo(TMessage& message);
  // Runs OnClose; the action decides what Close does next.
  virtual void DoClose(TCloseAction& action);
  void DefWndProc(TMessage& message) override;
  // An MDI frame's client takes what the aligned controls leave.
  void AlignControls(TControl* control, TRect& rect) override;
  void DestroyWnd() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  virtual bool CloseQuery();
  // Puts the form where Position says; done once, before it is first shown.
  void ApplyPosition();

private:
  void ApplyIcon();
  void IconChanged(TObject*);
  void ApplyClientSize();
  bool DispatchFormMessage(TMessage& message);
  void WMActivate(TMessage& message);
  void CMDialogKey(TMessage& message);
  void WMSize(TMessage& message);
  void SetWindowFocus();
  void ChooseFirstActiveControl();
  // Ends a modal loop's turn: asks CloseQuery and OnClose.
  void CloseModal();
  void ApplyLayeredAttributes();
  void ApplyStayOnTop();
  int ShowCommand() const;
  void CreateMDIClient();
  void SendToMDIClient(UINT msg, WPARAM wParam, LPARAM lParam);
  // MDI child: the frame it lives in (or will); null for other forms.
  TCustomForm* MDIFrame() const;
  // The bar this form's menu merges into, or null (see Menu).
  TMainMenu* MenuMergeTarget() const;
  bool ShowsMenuBar() const;
  void AttachMenu();
  void DetachMenu();
  // This form's menu merged into (or taken out of) MenuMergeTarget.
  void MergeMenu(bool merge);
  // MDI frame: the bar and its window list handed to the MDI client.
  void ApplyWindowMenu();
  void WMMDIActivate(TMessage& message);

  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TBorderIcons borderIcons_{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
  TPosition position_ = TPosition::poDesigned;
  std::unique_ptr<TIcon> icon_;
  int pixelsPerInch_ = 96;
  int textHeight_ = 13;
  bool oldCreateOrder_ = false;
  // A client size set before the window exists: the window is sized to it.
  bool clientWidthPending_ = false;
  bool clientHeightPending_ = false;
  int pendingClientWidth_ = 0;
  int pendingClientHeight_ = 0;
  bool positioned_ = false;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  TWinControl* activeControl_ = nullptr;
  TWinControl* focusedControl_ = nullptr;
  bool focusing_ = false;
  bool keyPreview_ = false;
  TWindowState windowState_ = TWindowState::wsNormal;
  TFormStyle formStyle_ = TFormStyle::fsNormal;
  bool alphaBlend_ = false;
  int alphaBlendValue_ = 255;
  bool transparentColor_ = false;
  TColor transparentColorValue_ = clBlack;
  HWND clientHandle_ = nullptr;
  TMainMenu* menu_ = nullptr;
  struct TShortCutHandler {
    const TObject* owner;
    TShortCutEvent handler;
  };
  std::vector<TShortCutHandler> shortCutHandlers_;
  TMenuItem* windowMenu_ = nullptr;
  TTileMode tileMode_ = TTileMode::tbHorizontal;
  // The MDI client keeps the last window list it was given: when the bar
  // shows none, it gets this one, which outlives the client.
  TMenuHandle spareWindowList_;
  bool windowListGiven_ = false;
};

class TForm : public TCustomForm {
  KESTRUNE_CLASS(TForm, TCustomForm)
public:
  using TCustomForm::TCustomForm;
};

}  // namespace kestrune
