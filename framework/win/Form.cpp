/*
 * Builds the top-level form: it turns the border style and icons into window styles, creates the
 * window, keeps a client size asked for before the window exists, sets the icon, places the form
 * when it is shown, and decides what closing does. A client size set without a window is first
 * stored as the window's size and flagged pending. CreateParams grows it by the predicted frame,
 * and ApplyClientSize then corrects it from what the window reports. Showing places the form once,
 * through positioned_. Close asks OnCloseQuery, then OnClose, and then hides, minimizes, releases
 * or ends the application. Dispatch routes close, minimize and menu-bar commands.
 */
#include "framework/win/Form.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/win/Application.h"
#include "framework/win/Menus.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TCustomForm)
KESTRUNE_IMPLEMENT_CLASS(TForm)

const TEnumInfo& EnumTypeInfo(TFormBorderStyle) {
  static const TEnumInfo info("TFormBorderStyle",
                              {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TBorderIcon) {
  static const TEnumInfo info("TBorderIcon", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TPosition) {
  static const TEnumInfo info("TPosition", {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
                                            "poScreenCenter", "poDesktopCenter", "poMainFormCenter",
                                            "poOwnerFormCenter"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TCloseAction) {
  static const TEnumInfo info("TCloseAction", {"caNone", "caHide", "caFree", "caMinimize"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TWindowState) {
  static const TEnumInfo info("TWindowState", {"wsNormal", "wsMinimized", "wsMaximized"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TFormStyle) {
  static const TEnumInfo info("TFormStyle", {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTileMode) {
  static const TEnumInfo info("TTileMode", {"tbHorizontal", "tbVertical"});
  return info;
}

// bsNone returns at once with a bare popup style, so none of the border icons, not even the system
// menu, is applied. For example, bsSizeable with the system menu, minimize and maximize icons
// gives WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, and a biHelp in
// the set would be dropped.
TFormWindowStyle FormWindowStyle(TFormBorderStyle border, TBorderIcons icons) {
  TFormWindowStyle s;
  bool toolWindow = false;
  switch (border) {
    case TFormBorderStyle::bsNone:
      s.Style = WS_POPUP;
      return s;
    case TFormBorderStyle::bsSingle:
      s.Style = WS_CAPTION;
      break;
    case TFormBorderStyle::bsSizeable:
      s.Style = WS_CAPTION | WS_THICKFRAME;
      break;
    case TFormBorderStyle::bsDialog:
      s.Style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
      s.ExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
      break;
    case TFormBorderStyle::bsToolWindow:
      s.Style = WS_CAPTION;
      s.ExStyle = WS_EX_TOOLWINDOW;
      toolWindow = true;
      break;
    case TFormBorderStyle::bsSizeToolWin:
      s.Style = WS_CAPTION | WS_THICKFRAME;
      s.ExStyle = WS_EX_TOOLWINDOW;
      toolWindow = true;
      break;
  }
  if (icons.Contains(TBorderIcon::biSystemMenu)) s.Style |= WS_SYSMENU;
  // Tool windows have no room for these buttons in their small caption.
  if (!toolWindow) {
    if (icons.Contains(TBorderIcon::biMinimize)) s.Style |= WS_MINIMIZEBOX;
    if (icons.Contains(TBorderIcon::biMaximize)) s.Style |= WS_MAXIMIZEBOX;
  }
  // The platform shows the help button only on a caption without those two.
  if (icons.Contains(TBorderIcon::biHelp) && !(s.Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) {
    s.ExStyle |= WS_EX_CONTEXTHELP;
  }
  return s;
}

// The icon's OnChange is bound to this form, so any change to the icon object reaches the window
// through ApplyIcon. A new form starts hidden, with its own font, the button face colour and a 320
// by 240 size.
TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner), icon_(std::make_unique<TIcon>()) {
  icon_->OnChange = TNotifyEvent::Bind<&TCustomForm::IconChanged>(this);
  SetVisible(false);
  SetParentFont(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 320, 240);
}

TCustomForm::~TCustomForm() { BeginDestruction(); }

// A throwing OnDestroy is reported rather than propagated, so the menu is still unmerged and the
// base teardown still runs.
void TCustomForm::BeforeDestruction() {
  try {
    OnDestroy(this);
  } catch (...) {
    Application().HandleException(this);
  }
  MergeMenu(false);
  // The window and the components go while the form is still whole: they
  // may reach back into it (as their parent or owner) on their way out.
  inherited::BeforeDestruction();
}

void TCustomForm::DescribeProperties(TPropertyList& list) {
  list.Reference("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
  list.Bool("AlphaBlend", &TCustomForm::AlphaBlend, &TCustomForm::SetAlphaBlend).Default(false);
  list.Int("AlphaBlendValue", &TCustomForm::AlphaBlendValue, &TCustomForm::SetAlphaBlendValue).Default(255);
  list.Enum("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle)
      .Default(TFormBorderStyle::bsSizeable);
  list.Set("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
      .Default({TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize});
  list.Int("ClientWidth", &TCustomForm::StoredClientWidth, &TCustomForm::SetClientWidth);
  list.Int("ClientHeight", &TCustomForm::StoredClientHeight, &TCustomForm::SetClientHeight);
  list.Enum("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle).Default(TFormStyle::fsNormal);
  list.Bool("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview).Default(false);
  list.Reference("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu);
  list.Enum("Position", &TCustomForm::Position, &TCustomForm::SetPosition).Default(TPosition::poDesigned);
  list.Enum("TileMode", &TCustomForm::TileMode, &TCustomForm::SetTileMode).Default(TTileMode::tbHorizontal);
  list.Bool("TransparentColor", &TCustomForm::TransparentColor, &TCustomForm::SetTransparentColor).Default(false);
  list.Color("TransparentColorValue", &TCustomForm::TransparentColorValue, &TCustomForm::SetTransparentColorValue)
      .Default(clBlack);
  list.Enum("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState)
      .Default(TWindowState::wsNormal);
  list.Reference("WindowMenu", &TCustomForm::WindowMenu, &TCustomForm::SetWindowMenu);
  // The cast picks the const overload of Icon. Only a getter is given, so the Icon object's
  // contents are described through it and it has no setter here.
  list.Object("Icon", static_cast<const TIcon& (TCustomForm::*)() const>(&TCustomForm::Icon));
  list.Bool("OldCreateOrder", &TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder).NoDefault();
  list.Int("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch);
  list.Int("TextHeight", &TCustomForm::TextHeight, &TCustomForm::SetTextHeight);
  list.Event("OnCreate", &TCustomForm::OnCreate);
  list.Event("OnDestroy", &TCustomForm::OnDestroy);
  list.Event("OnShow", &TCustomForm::OnShow);
  list.Event("OnHide", &TCustomForm::OnHide);
  list.Event("OnClose", &TCustomForm::OnClose);
  list.Event("OnCloseQuery", &TCustomForm::OnCloseQuery);
  list.Event("OnShortCut", &TCustomForm::OnShortCut);
}

// ---- frame

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
  // The frame's styles are fixed when the window is made, so a change recreates it. An unchanged
  // value returns first and costs no recreation.
  if (borderStyle_ == value) return;
  borderStyle_ = value;
  RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
  if (borderIcons_ == value) return;
  borderIcons_ = value;
  RecreateWnd();
}

void TCustomForm::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  TFormWindowStyle frame = FormWindowStyle(borderStyle_, borderIcons_);
  // This replaces the style the base class set rather than adding to it.
  params.Style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS | frame.Style;
  params.ExStyle = frame.ExStyle;
  if (Parent()) {
    // A form placed inside another control becomes a child window, so the popup bit from bsNone or
    // bsDialog is swapped for WS_CHILD.
    params.Style = (params.Style & ~WS_POPUP) | WS_CHILD;
  } else if (formStyle_ == TFormStyle::fsMDIChild) {
    TCustomForm* frame = MDIFrame();
    if (!frame || !frame->ClientHandle()) {
      throw EInvalidOperation("Cannot create form. No MDI forms are currently active");
    }
    // An MDI child's window lives inside the frame's client window, which must already exist, or
    // creation throws.
    params.WndParent = frame->ClientHandle();
    params.Style = (params.Style & ~WS_POPUP) | WS_CHILD;
    params.ExStyle |= WS_EX_MDICHILD;
  } else if (!params.WndParent) {
    // A top-level form with no owner window set is owned by the application's window.
    params.WndParent = Application().Handle();
  }
  if (formStyle_ == TFormStyle::fsStayOnTop && !Parent()) params.ExStyle |= WS_EX_TOPMOST;
  if (!Enabled()) params.Style |= WS_DISABLED;
  // The stored client size decides the window's size: the frame comes around it.
  if (clientWidthPending_ || clientHeightPending_) {
    RECT r{0, 0, Width(), Height()};
    ::AdjustWindowRectEx(&r, params.Style, FALSE, params.ExStyle);
    if (clientWidthPending_) params.Width = r.right - r.left;
    if (clientHeightPending_) params.Height = r.bottom - r.top;
  }
  // CW_USEDEFAULT is only meaningful for overlapped windows, so popup and child forms keep their
  // stored position and size.
  bool overlapped = !(params.Style & (WS_POPUP | WS_CHILD));
  if (overlapped && (position_ == TPosition::poDefault || position_ == TPosition::poDefaultPosOnly)) {
    params.X = CW_USEDEFAULT;
    params.Y = CW_USEDEFAULT;
  }
  if (overlapped && (position_ == TPosition::poDefault || position_ == TPosition::poDefaultSizeOnly)) {
    params.Width = CW_USEDEFAULT;
    params.Height = CW_USEDEFAULT;
  }
}

// The menu bar goes on first, then the MDI client, and only then is the client size corrected, so
// the correction sees the final client area. The window is shown last, after the icon and layering
// are set.
void TCustomForm::CreateWnd() {
  inherited::CreateWnd();
  // The bar goes on first: it takes its height from the window's client area.
  if (ShowsMenuBar()) menu_->SetWindowHandle(HandleIfAllocated());
  if (formStyle_ == TFormStyle::fsMDIForm) CreateMDIClient();
  ApplyClientSize();
  ApplyIcon();
  ApplyLayeredAttributes();
  if (Visible()) ::ShowWindow(HandleIfAllocated(), ShowCommand());
}

void TCustomForm::ApplyClientSize() {
  // The frame may differ from what AdjustWindowRectEx predicted (a menu, a
  // hook that draws its own frame): correct by what the window reports.
  if (!clientWidthPending_ && !clientHeightPending_) return;
  // For example, a pending width of 300 and a reported client width of 296 (a frame that came out
  // 4 wider than predicted) make SetClientWidth widen the window by 4. A dimension that is not
  // pending is re-set to its current client value, which changes nothing.
  int wantedWidth = clientWidthPending_ ? pendingClientWidth_ : ClientWidth();
  int wantedHeight = clientHeightPending_ ? pendingClientHeight_ : ClientHeight();
  // The flags are cleared first so that a later recreation does not apply this client size again.
  clientWidthPending_ = clientHeightPending_ = false;
  SetClientWidth(wantedWidth);
  SetClientHeight(wantedHeight);
}

void TCustomForm::SetClientWidth(int value) {
  if (HandleAllocated()) {
    SetWidth(Width() - ClientWidth() + value);
    return;
  }
  // The base SetBounds is called directly because the form's own override would clear the pending
  // flag whenever the width changes.
  TWinControl::SetBounds(Left(), Top(), value, Height());
  pendingClientWidth_ = value;
  clientWidthPending_ = true;
}

void TCustomForm::SetClientHeight(int value) {
  if (HandleAllocated()) {
    SetHeight(Height() - ClientHeight() + value);
    return;
  }
  TWinControl::SetBounds(Left(), Top(), Width(), value);
  pendingClientHeight_ = value;
  clientHeightPending_ = true;
}

// Only a changed dimension drops its pending flag, so a move or a change to the other dimension
// keeps a client size that was set earlier.
void TCustomForm::SetBounds(int left, int top, int width, int height) {
  // A window size set directly replaces a client size set before.
  if (!HandleAllocated()) {
    if (width != Width()) clientWidthPending_ = false;
    if (height != Height()) clientHeightPending_ = false;
  }
  TWinControl::SetBounds(left, top, width, height);
}

// ---- icon

void TCustomForm::SetIcon(const TIcon& value) { icon_->Assign(value); }

void TCustomForm::IconChanged(TObject*) { ApplyIcon(); }

namespace {
// The program's own icon (its MAINICON resource) in one size; shared, never
// destroyed. Null when the program has none.
HICON ProgramIcon(int metric) {
  int size = ::GetSystemMetrics(metric);
  return static_cast<HICON>(
      ::LoadImageA(::GetModuleHandleA(nullptr), "MAINICON", IMAGE_ICON, size, size, LR_SHARED));
}
}  // namespace

void TCustomForm::ApplyIcon() {
  HWND window = HandleIfAllocated();
  if (!window) return;
  // A captionless tool window (a menu level, a drop-down) shows its icon
  // nowhere, and handing one over costs the window system a conversion
  // that is a large part of such a window's opening time.
  const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
  const LONG_PTR exStyle = ::GetWindowLongPtrW(window, GWL_EXSTYLE);
  // WS_CAPTION is two style bits, so a caption counts only when both are present.
  if ((exStyle & WS_EX_TOOLWINDOW) && (style & WS_CAPTION) != WS_CAPTION) return;
  // A form without an icon of its own shows the program's.
  bool own = !icon_->Empty();
  HICON big = own ? icon_->Handle() : ProgramIcon(SM_CXICON);
  HICON small = own ? icon_->SmallHandle() : ProgramIcon(SM_CXSMICON);
  ::SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  ::SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

// ---- showing and closing

void TCustomForm::SetVisible(bool value) {
  // A value that is unchanged, or one read while loading, is only recorded: no window is created,
  // shown or hidden, and no OnShow or OnHide fires.
  if (value == Visible() || ComponentState().Contains(TComponentState::csLoading)) {
    TControl::SetVisible(value);
    return;
  }
  if (value) {
    // Showing needs the window, and it places the form before the window appears.
    HandleNeeded();
    ApplyPosition();
  }
  TControl::SetVisible(value);
  HWND window = HandleIfAllocated();
  if (!window) return;
  ::ShowWindow(window, value ? ShowCommand() : SW_HIDE);
  // An MDI child's menu follows its activation instead.
  if (formStyle_ != TFormStyle::fsMDIChild) MergeMenu(value);
  // OnShow fires after the window is shown and the menu is merged, and OnHide fires after hiding.
  if (value) {
    // The main form also shows the application's window, without activating it.
    if (Application().MainForm() == this) ::ShowWindow(Application().Handle(), SW_SHOWNOACTIVATE);
    OnShow(this);
  } else {
    OnHide(this);
  }
}

bool TCustomForm::Showing() const {
  HWND window = HandleIfAllocated();
  return Visible() && window && ::IsWindowVisible(window);
}

void TCustomForm::Show() {
  SetVisible(true);
  // Show also raises the form to the top of the z-order, which SetVisible alone does not do.
  if (HWND window = HandleIfAllocated()) ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void TCustomForm::ApplyPosition() {
  // Placement happens at most once per form, so later shows keep wherever the form was moved. For
  // poDesigned and the default positions the switch returns, with positioned_ already set.
  if (positioned_) return;
  positioned_ = true;
  TRect area;
  switch (position_) {
    case TPosition::poScreenCenter:
      area = Rect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
      break;
    case TPosition::poDesktopCenter: {
      int x = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
      int y = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
      area = Bounds(x, y, ::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
      break;
    }
    case TPosition::poMainFormCenter:
    case TPosition::poOwnerFormCenter: {
      TCustomForm* centre = Application().MainForm();
      if (position_ == TPosition::poOwnerFormCenter) {
        if (auto* owner = dynamic_cast<TCustomForm*>(Owner())) centre = owner;
      }
      // The form falls back to the screen when the form to centre on is missing, is this form
      // itself, or has no window yet.
      if (centre && centre != this && centre->HandleAllocated()) {
        area = centre->BoundsRect();
      } else {
        area = Rect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
      }
      break;
    }
    default:
      return;
  }
  // A form inside another control is never centred, although positioned_ is already set.
  if (Parent()) return;
  // For example, a 1920 by 1080 screen at 0,0 and a 320 by 240 form give a left of 800 and a top
  // of 420.
  SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2, Width(), Height());
}

void TCustomForm::DoClose(TCloseAction& action) { OnClose(this, action); }

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::Close() {
  // A modal form closes from its loop, which asks CloseQuery and OnClose.
  if (modal_) {
    // A modal form only sets its result here. Returning before CloseQuery keeps the handlers from
    // running twice.
    modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = TCloseAction::caHide;
  // The main form suggests caFree, but any action other than caNone that OnClose leaves in place
  // ends the application instead.
  if (Application().MainForm() == this) {
    action = TCloseAction::caFree;
  } else if (formStyle_ == TFormStyle::fsMDIChild) {
    // An MDI child cannot hide inside its frame: it goes down to an icon.
    action = borderIcons_.Contains(TBorderIcon::biMinimize) ? TCloseAction::caMinimize : TCloseAction::caNone;
  }
  DoClose(action);
  if (action == TCloseAction::caNone) return;
  if (Application().MainForm() == this) {
    Application().Terminate();
    return;
  }
  switch (action) {
    case TCloseAction::caHide:
      Hide();
      break;
    case TCloseAction::caMinimize:
      if (HWND window = HandleIfAllocated()) ::ShowWindow(window, SW_MINIMIZE);
      break;
    case TCloseAction::caFree:
      // Release hands the form to the application, which frees it there rather than inside this
      // call.
      Release();
      break;
    default:
      break;
  }
}

void TCustomForm::Release() { Application().ReleaseForm(*this); }

// Because the exception is swallowed after being reported, callers of DoCreate never see a throw
// from OnCreate.
void TCustomForm::DoCreate() {
  // A failing creation handler is reported; the form still opens.
  try {
    OnCreate(this);
  } catch (...) {
    Application().HandleException(this);
  }
}

void TCustomForm::Dispatch(TMessage& message) {
  // Form-specific handling in DispatchFormMessage gets the first turn, and a message it takes goes
  // no further.
  if (DispatchFormMessage(message)) return;
  switch (message.Msg) {
    case WM_CLOSE:
      // WM_CLOSE is routed through Close instead of the default handling, so the close query,
      // OnClose and the chosen action always apply.
      Close();
      return;
    case WM_SYSCOMMAND:
      // The main form hides with the application window, which carries the
      // taskbar button.
      if ((message.WParam & 0xFFF0) == SC_MINIMIZE && Application().MainForm() == this) {
        Application().Minimize();
        return;
      }
      inherited::Dispatch(message);
      return;
    case WM_COMMAND:
      // A command of the window's menu bar (not a control's notification).
      if (message.LParam == 0 && HIWORD(message.WParam) == 0 && DispatchMenuCommand(LOWORD(message.WParam))) return;
      inherited::Dispatch(message);
      return;
    default:
      inherited::Dispatch(message);
  }
}

}  // namespace kestrune
