/*
 * Keeps a skinned frame in step with a window whose minimize, maximize and restore the platform
 * carries out. The state read from IsIconic and IsZoomed is pushed into the frame on load, before
 * each position change and after each WM_SIZE; after WM_SIZE the frame is also repainted.
 * AfterMessage fills WM_GETMINMAXINFO from GetWorkArea once the base has answered it.
 */
#include "forms/win/PlatformStateForm.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTePlatformStateForm)

TTePlatformStateForm::TTePlatformStateForm(TComponent* owner) : TTeForm(owner) {}

TTePlatformStateForm::~TTePlatformStateForm() { BeginDestruction(); }

void TTePlatformStateForm::Loaded() {
  inherited::Loaded();
  FollowPlatformState();
}

TTeWindowState TTePlatformStateForm::PlatformState() const {
  HWND window = FormWindow();
  // Minimized is checked before maximized. Without a window, the state is always normal.
  if (window && ::IsIconic(window)) return TTeWindowState::kwsMinimized;
  if (window && ::IsZoomed(window)) return TTeWindowState::kwsMaximized;
  return TTeWindowState::kwsNormal;
}

void TTePlatformStateForm::FollowPlatformState() { FollowWindowState(PlatformState()); }

void TTePlatformStateForm::PlatformStateChanged() { RepaintFrame(); }

void TTePlatformStateForm::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_SYSCOMMAND:
      // The platform uses the low four bits of the command internally, so they are masked off
      // before comparing.
      switch (message.WParam & 0xFFF0) {
        case SC_MINIMIZE:
        case SC_MAXIMIZE:
        case SC_RESTORE:
          // Not handled: the window's own procedure carries them out.
          return;
        default: break;
      }
      break;
    case WM_WINDOWPOSCHANGING:
      // The size limits are those of the state the window is going into.
      FollowPlatformState();
      break;
    default: break;
  }
  inherited::Dispatch(message);
}

void TTePlatformStateForm::AfterMessage(TMessage& message, bool& handled) {
  inherited::AfterMessage(message, handled);
  switch (message.Msg) {
    case WM_GETMINMAXINFO:
      if (message.LParam) {
        auto& info = *reinterpret_cast<MINMAXINFO*>(message.LParam);
        const TRect area = GetWorkArea();
        info.ptMaxPosition = {area.Left, area.Top};
        info.ptMaxSize = {area.Width(), area.Height()};
        // The tracking limits only grow, so the work area can always be reached by dragging. For
        // example, a limit of 1280 with a 1920-wide area gives 1920.
        info.ptMaxTrackSize.x = std::max<LONG>(info.ptMaxTrackSize.x, area.Width());
        info.ptMaxTrackSize.y = std::max<LONG>(info.ptMaxTrackSize.y, area.Height());
      }
      break;
    case WM_SIZE:
      FollowPlatformState();
      PlatformStateChanged();
      break;
    default: break;
  }
}

}  // namespace kestrune
