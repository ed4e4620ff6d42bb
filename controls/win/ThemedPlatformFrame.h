#pragma once
// The frame of a platform control (a memo, a list view) drawn by the library
// in the window's non-client area: the theme's frame takes the place of the
// platform's border, its client rectangle decides where the platform's
// client area lies, and the platform's own scroll bars keep their place
// inside it (the in-place bars cover them).
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "framework/core/Geometry.h"
#include "framework/core/Message.h"
#include "framework/win/Canvas.h"
#include "framework/win/WinControl.h"

namespace kestrune {

class TTeSubScrollBar;

struct TThemedFrameLook {
  // Nothing of the library's: the platform's own border stays.
  bool Drawn = false;
  // The client area within the whole window (0, 0, width, height); none
  // keeps the platform's border widths.
  std::function<std::optional<TRect>(const TRect& whole)> ClientRect;
  // Paints the whole window; only the border part reaches the screen.
  std::function<void(TCanvas& canvas, const TRect& whole)> Paint;
};

// The platform visual style's part over the whole window; where the style
// has none, the platform's sunken edge.
void PaintStyleBorder(HWND window, TCanvas& canvas, const TRect& whole, const wchar_t* className, int part, int state);

// What the platform's border styles take on each side (left, top, right,
// bottom as widths).
TRect PlatformBorderWidths(HWND window);

// From the host's Dispatch: WM_NCCALCSIZE and WM_NCPAINT of a drawn look;
// inherited is the host's own handling. True when the message was handled.
bool DispatchThemedFrame(HWND window, const TThemedFrameLook& look, TMessage& message,
                         const std::function<void(TMessage&)>& inherited);

// The look changed: the client area is laid out again and the frame painted.
void RefreshThemedFrame(HWND window);

// What a themed platform control keeps of its window: the frame its look
// asks for and the in-place bars over the platform's bars, made with the
// window and gone with it, on the control's parent.
class TThemedPlatformFrame {
public:
  using TLookSource = std::function<TThemedFrameLook()>;
  TThemedPlatformFrame(TWinControl& host, TLookSource look);
  ~TThemedPlatformFrame();
  TThemedPlatformFrame(const TThemedPlatformFrame&) = delete;
  TThemedPlatformFrame& operator=(const TThemedPlatformFrame&) = delete;

  TTeSubScrollBar* InplaceBars() const { return bars_.get(); }

  // From the host's CreateWnd, after the window is made.
  void WindowCreated();
  // From the host's DestroyWnd, before the window goes.
  void WindowDestroying();
  // From the host's SetParent, after the parent changed.
  void ParentChanged();
  // From the host's Dispatch before its own handling: the frame messages of
  // the host's look; true when handled.
  bool Dispatch(TMessage& message, const std::function<void(TMessage&)>& inherited);
  // Laid out and painted anew (another theme, another frame width).
  void Refresh();
  // Painted anew (another state).
  void Repaint();

private:
  TWinControl& host_;
  TLookSource look_;
  std::unique_ptr<TTeSubScrollBar> bars_;
};

}  // namespace kestrune
