/*
 * Implements the two halves of one open pop-up level: TTePopupWindow, a bare topmost tool window
 * that owns a TTePopupView and a TTePopupForm skin, and TTePopupForm, which frames that window
 * with the theme's popup-menu object or, without one, a plain three-pixel edge. The window's
 * constructor builds the view and the skin, copies blending, shadow and animation from the
 * settings that all levels of one menu share, and watches the settings' owner form. When that form
 * is freed, the shared settings are marked Gone. SizeToContent measures the view and adds the
 * frame margins and the shadow. ShowAt then places and shows the window without activating it. The
 * skin paints the view straight onto its client canvas and answers activation messages so the
 * owner form's caption stays active.
 */
#include "forms/menus/win/PopupWindow.h"

#include <algorithm>

#include "engine/win/Theme.h"
#include "engine/win/ThemeLookup.h"
#include "engine/win/ThemePlainLooks.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Colors.h"
#include "platform/PlatformBinding.h"
#include "platform/PlatformVersion.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTePopupForm)
KESTRUNE_IMPLEMENT_CLASS(TTePopupWindow)

namespace {

// Width of the fallback frame that PaintFrame draws as three nested one-pixel edges, so the client
// starts 3 pixels in on every side.
constexpr int kPlainInset = 3;
// Smallest window size, used both as the skin's minimum track size and as a floor in SizeToContent
// before the shadow is added.
constexpr TPoint kMinPopupSize{10, 10};
constexpr int kPopupTag = 99;

// One pixel frame in two colours: top and left in the first, bottom and
// right in the second.
void Edge(HDC dc, const TRect& r, COLORREF topLeft, COLORREF bottomRight) {
  // Fills one rectangle with a solid colour: ExtTextOutW with ETO_OPAQUE and no text paints only
  // the background, which is why SetBkColor comes first.
  auto fill = [dc](const RECT& part, COLORREF color) {
    ::SetBkColor(dc, color);
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &part, nullptr, 0, nullptr);
  };
  // The four strips overlap at the corners, and bottom and right are drawn last, so the top-right
  // and bottom-left corner pixels end up in the second colour.
  fill({r.Left, r.Top, r.Right, r.Top + 1}, topLeft);
  fill({r.Left, r.Top, r.Left + 1, r.Bottom}, topLeft);
  fill({r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
  fill({r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
}

}  // namespace

bool PlatformShadowsMenus() {
  // Worked out once, on the first call, and then kept in a function-local static for the life of
  // the process.
  static const bool shadows = IsNT51OrLater(QueryPlatformVersion());
  return shadows;
}

// ---- the skin

TTePopupForm::TTePopupForm(TTePopupWindow* window) : TTeForm(window), window_(window) {
  SetBorderIcons({});
  SetBorderStyle(TTeBorderStyle::kbsNone);
  Dragging().SetMoveable(false);
  Dragging().SetSizeable(false);
  // With no buffering, BuffersClient stays false unless blending is on, so the view draws directly
  // onto the client canvas.
  SetPerformance(TTeFormPerformance::ksfpNoBuffer);
}

TRect TTePopupForm::MenuClientRect(const TRect& window) {
  TteTheme* theme = Theme();
  // The theme decides the margins only when it has a menu object under this skin's ThemeObject
  // name; otherwise each side is inset by kPlainInset, e.g. a 100x80 window gives the client
  // (3,3)-(97,77).
  if (theme && theme->HasMenuObject(TteMenuSubclass::kmscPopupMenu, ThemeObject())) {
    return theme->GetMenuClientRect(TteMenuSubclass::kmscPopupMenu, window, ThemeObject());
  }
  return Inset(window, kPlainInset, kPlainInset);
}

// Relative to the size the frame code measures margins against (also
// before the window has one), so the margins come out the same at any size.
TRect TTePopupForm::GetClientArea() {
  const TPoint size = FormSize();
  return MenuClientRect(Rect(0, 0, size.X, size.Y));
}

TPoint TTePopupForm::GetMinTrackSize() { return kMinPopupSize; }

TRegionHandle TTePopupForm::CreateRegion() { return {}; }

// Every point counts as client area, so no part of the frame can be grabbed to move or size the
// pop-up.
TFrameArea TTePopupForm::HitTest(int, int) { return TFrameArea::kfaClient; }

void TTePopupForm::PaintFrame(TCanvas& canvas) {
  const TPoint size = FormSize();
  const TRect whole = Rect(0, 0, size.X, size.Y);
  TteTheme* theme = Theme();
  // This is the same test as in MenuClientRect, so the drawn frame and the measured margins always
  // come from the same source.
  if (theme && theme->HasMenuObject(TteMenuSubclass::kmscPopupMenu, ThemeObject())) {
    theme->DrawMenu(TteMenuSubclass::kmscPopupMenu, canvas, whole, ThemeObject());
    return;
  }
  HDC dc = canvas.Handle();
  const COLORREF menu = ::GetSysColor(COLOR_MENU);
  // Visual styles give a shadow-coloured outline plus two rings of menu colour; classic gives a
  // raised edge (face and black outside, highlight and shadow inside) plus one ring; both are
  // three pixels wide, matching kPlainInset.
  if (Metrics().VisualStyle) {
    Edge(dc, whole, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
    Edge(dc, Inset(whole, 1, 1), menu, menu);
    Edge(dc, Inset(whole, 2, 2), menu, menu);
  } else {
    Edge(dc, whole, ::GetSysColor(COLOR_BTNFACE), RGB(0, 0, 0));
    Edge(dc, Inset(whole, 1, 1), ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    Edge(dc, Inset(whole, 2, 2), menu, menu);
  }
}

bool TTePopupForm::BuffersClient() const {
  // Any performance other than unbuffered, or blending over the screen behind, means the client is
  // composed on a buffer and repainted through RepaintClientPart instead of drawn directly.
  return Performance() != TTeFormPerformance::ksfpNoBuffer || Blending().Enabled();
}

void TTePopupForm::RepaintClientPart(const TRect& part) {
  if (ClientCanvas().HandleAllocated()) PaintBackgroundPart(ClientCanvas().Handle(), part);
}

TRect TTePopupForm::ClientRect() const {
  RECT r{};
  // Before the window has a handle this returns an empty rectangle, because r starts zeroed.
  if (window_->HandleAllocated()) ::GetClientRect(window_->Handle(), &r);
  return Rect(0, 0, r.right, r.bottom);
}

void TTePopupForm::PaintClientBackground() {
  if (!ClientCanvas().HandleAllocated()) return;
  // The whole client background is the view's own drawing; no theme background is painted under
  // it.
  window_->View().Draw(ClientCanvas());
}

void TTePopupForm::Dispatch(TMessage& message) {
  switch (message.Msg) {
    // A click never activates the pop-up; the case then falls through to re-assert the owner
    // form's active caption, just as WM_ACTIVATE does.
    case WM_MOUSEACTIVATE:
      message.Result = MA_NOACTIVATE;
      MarkHandled();
      [[fallthrough]];
    case WM_ACTIVATE:
      // The form the menu belongs to keeps its caption active.
      if (const TCustomForm* owner = window_->View().Settings().OwnerForm;
          owner && !window_->View().Settings().Gone && owner->HandleAllocated()) {
        ::SendMessageW(const_cast<TCustomForm*>(owner)->Handle(), WM_NCACTIVATE, 1, 0);
      }
      // Only WM_ACTIVATE still needs its result set here; neither message reaches the inherited
      // dispatch.
      if (message.Msg == WM_ACTIVATE) {
        message.Result = 0;
        MarkHandled();
      }
      return;
    default: inherited::Dispatch(message);
  }
}

// ---- the window

TTePopupWindow::TTePopupWindow(TTeItem* item, TTeItemView* parentView, TTeMenuSettingsPtr settings)
    : TForm(nullptr), settings_(std::move(settings)) {
  SetTag(kPopupTag);
  SetColor(clMenu);
  view_ = new TTePopupView(this, item, parentView, settings_);
  skin_ = new TTePopupForm(this);
  // A menu bar's pop-ups are first levels too.
  TakeOptions(parentView == nullptr || parentView->Horizontal());
  skin_->SetThemeLink(settings_->ThemeLink);
  skin_->SetThemeObject(settings_->PopupThemeObject);
  // Loaded runs only after the theme link and theme object are set, so whatever it sets up sees
  // them.
  skin_->Loaded();
  // The owner form is watched so that its freeing reaches Notification below.
  if (settings_->OwnerForm) {
    watched_ = settings_->OwnerForm;
    watched_->FreeNotification(this);
  }
}

TTePopupWindow::~TTePopupWindow() { BeginDestruction(); }

// The level shows through the skin's own blending, shadow and show
// animation, as any skinned form does.
void TTePopupWindow::TakeOptions(bool firstLevel) {
  const TTePopupMenuOptions& options = settings_->Options;
  skin_->Blending().Assign(options.Blending());
  // The shadow is copied only where the platform shadows its own menus; elsewhere the skin's
  // shadow is left as it was.
  if (PlatformShadowsMenus()) skin_->Shadow().Assign(options.Shadow());
  // Deeper levels animate only when the settings ask for every level; a menu bar's drop-downs
  // count as first levels (see the constructor).
  if (firstLevel || settings_->AnimateEveryLevel) skin_->Animation().Assign(options.Animation());
  // The platform animates windows itself while it composes the desktop.
  if (PlatformBinding().CompositionEnabled()) skin_->Animation().SetEnabled(false);
}

void TTePopupWindow::BeforeDestruction() {
  // Unregisters before the inherited teardown, so the owner form keeps no notification pointing at
  // this window.
  if (watched_) watched_->RemoveFreeNotification(this);
  watched_ = nullptr;
  inherited::BeforeDestruction();
}

void TTePopupWindow::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == TOperation::opRemove && component == watched_) {
    watched_ = nullptr;
    // Every level of the menu closes: the form it belongs to is gone.
    settings_->Gone = true;
    // Cleared so that Dispatch stops sending WM_NCACTIVATE to the freed form.
    settings_->OwnerForm = nullptr;
  }
}

void TTePopupWindow::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  // Removes every child, caption and sizing-frame style and forces WS_POPUP, leaving a bare
  // top-level window that the skin frames itself.
  params.Style = (params.Style & ~(WS_CHILD | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CAPTION | WS_THICKFRAME |
                                   WS_SYSMENU)) |
                 WS_POPUP;
  // Topmost so the level shows above its owner; as a tool window without WS_EX_APPWINDOW it gets
  // no taskbar button.
  params.ExStyle |= WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
  params.ExStyle &= ~static_cast<DWORD>(WS_EX_APPWINDOW);
}

TSize TTePopupWindow::SizeToContent() {
  const TSize content = view_->Layout();
  // A fixed 1000x1000 probe measures the frame margins: with the plain inset the client is
  // (3,3)-(997,997), so 3+3 is added on each axis and 120x60 content becomes 126x66.
  const TRect frame = Rect(0, 0, 1000, 1000);
  const TRect client = skin_->MenuClientRect(frame);
  TSize size{content.Cx + client.Left + (frame.Right - client.Right),
             content.Cy + client.Top + (frame.Bottom - client.Bottom)};
  // The minimum applies to the menu itself, before the shadow is added on top.
  size.Cx = std::max(size.Cx, kMinPopupSize.X);
  size.Cy = std::max(size.Cy, kMinPopupSize.Y);
  // The shadow lies inside the window, beside and below the menu.
  const int shadow = skin_->Shadow().DrawnSize();
  size.Cx += shadow;
  size.Cy += shadow;
  // The view may still adjust this size before it is returned.
  return view_->SizeToContent(size);
}

void TTePopupWindow::ShowAt(const TRect& bounds) {
  // SetBounds keeps the form's own bounds in step; SetWindowPos then shows the window topmost with
  // SWP_NOACTIVATE.
  SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  HWND window = Handle();
  ::SetWindowPos(window, HWND_TOPMOST, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // Only done when the menu asks for it, as a tray icon's menu does.
  if (settings_->Foreground) ::SetForegroundWindow(window);
  ::UpdateWindow(window);
}

}  // namespace kestrune
