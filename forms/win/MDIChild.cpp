#include "forms/win/MDIChild.h"

#include "forms/menus/win/MenuBar.h"
#include "framework/core/ClassInfo.h"
#include "framework/win/Form.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeCustomMDIChild)
KESTRUNE_IMPLEMENT_CLASS(TTeMDIChild)

TTeCustomMDIChild::TTeCustomMDIChild(TComponent* owner) : TTePlatformStateForm(owner) {
  SetBorderStyle(TTeBorderStyle::kbsStandard);
  SetBorderIcons(TTeBorderIcons{TTeBorderIcon::kbiClose, TTeBorderIcon::kbiSystemMenu, TTeBorderIcon::kbiMinimize,
                                TTeBorderIcon::kbiMaximize});
  SetPerformance(TTeFormPerformance::ksfpNoBuffer);
}

TTeCustomMDIChild::~TTeCustomMDIChild() { BeginDestruction(); }

// The skin may go before its window does (a form freeing its components
// first): the bar looks again then too.
void TTeCustomMDIChild::BeforeDestruction() {
  TellFrameMenuBar();
  inherited::BeforeDestruction();
}

TFormBorderStyle TTeCustomMDIChild::MirroredBorderStyle() const { return TFormBorderStyle::bsSizeToolWin; }

HWND TTeCustomMDIChild::MDIClient() const {
  HWND window = FormWindow();
  return window && (::GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_MDICHILD) ? ::GetParent(window) : nullptr;
}

// ---- actions through the MDI client

void TTeCustomMDIChild::DoMaximize() {
  HWND window = FormWindow();
  HWND client = MDIClient();
  if (!window || !client) return;
  if (::IsZoomed(window)) {
    DoRestore();
    return;
  }
  if (!ActionAllowed(OnMaximize, this)) return;
  ::SendMessageW(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(window), 0);
}

void TTeCustomMDIChild::DoMinimize() {
  HWND window = FormWindow();
  if (!window || !MDIClient()) return;
  if (::IsIconic(window)) {
    DoRestore();
    return;
  }
  if (!ActionAllowed(OnMinimize, this)) return;
  // The window's own procedure minimizes an MDI child within its client.
  ::SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void TTeCustomMDIChild::DoRestore() {
  HWND window = FormWindow();
  HWND client = MDIClient();
  if (!window || !client) return;
  ::SendMessageW(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(window), 0);
}

TRect TTeCustomMDIChild::GetWorkArea() {
  HWND client = MDIClient();
  if (!client) return inherited::GetWorkArea();
  RECT area{};
  ::GetClientRect(client, &area);
  const TRect frame = GetClientArea();
  const TPoint size = FormSize();
  return Rect(area.left - frame.Left, area.top - frame.Top, area.right + (size.X - frame.Right),
              area.bottom + (size.Y - frame.Bottom));
}

// ---- messages

void TTeCustomMDIChild::Dispatch(TMessage& message) {
  // The MDI client fits a maximized child to its own size with the
  // platform's frame margins: the themed margins are the ones to put
  // outside.
  if (message.Msg == WM_WINDOWPOSCHANGING && message.LParam) {
    auto& pos = *reinterpret_cast<WINDOWPOS*>(message.LParam);
    HWND window = FormWindow();
    if (window && ::IsZoomed(window) && !(pos.flags & SWP_NOSIZE) && MDIClient()) {
      const TRect area = GetWorkArea();
      pos.x = area.Left;
      pos.y = area.Top;
      pos.cx = area.Width();
      pos.cy = area.Height();
      pos.flags &= ~static_cast<UINT>(SWP_NOMOVE);
    }
  }
  inherited::Dispatch(message);
}

// ---- the frame's menu bar

void TTeCustomMDIChild::PlatformStateChanged() {
  inherited::PlatformStateChanged();
  TellFrameMenuBar();
}

void TTeCustomMDIChild::AfterMessage(TMessage& message, bool& handled) {
  inherited::AfterMessage(message, handled);
  if (message.Msg == WM_MDIACTIVATE || message.Msg == WM_DESTROY) TellFrameMenuBar();
}

void TTeCustomMDIChild::TellFrameMenuBar() const {
  HWND client = MDIClient();
  if (client) PostMDIButtonsUpdate(dynamic_cast<TCustomForm*>(TWinControl::FromHandle(::GetParent(client))));
}

}  // namespace kestrune
