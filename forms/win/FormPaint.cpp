// TTeDefaultForm and TTeForm: painting of the frame, the client background
// and the window shape, in their simplest form: the whole frame drawn
// straight onto the window, the client background onto the erase message's
// device context, the theme's region as the window's shape.
#include <windows.h>

#include "engine/win/ThemeLookup.h"
#include "forms/win/DefaultForm.h"
#include "framework/core/SysColors.h"

namespace kestrune {

namespace {

// The border icons in the order their buttons are drawn.
constexpr TTeBorderIcon kPaintOrder[] = {TTeBorderIcon::kbiClose,   TTeBorderIcon::kbiSystemMenu,
                                         TTeBorderIcon::kbiMinimize, TTeBorderIcon::kbiMaximize,
                                         TTeBorderIcon::kbiHelp,     TTeBorderIcon::kbiRollup,
                                         TTeBorderIcon::kbiTray};

void DrawIconCentred(HDC dc, HICON icon, const TRect& rect) {
  if (!icon || rect.IsEmpty()) return;
  const int width = ::GetSystemMetrics(SM_CXSMICON);
  const int height = ::GetSystemMetrics(SM_CYSMICON);
  ::DrawIconEx(dc, rect.Left + (rect.Width() - width) / 2, rect.Top + (rect.Height() - height) / 2, icon, width,
               height, 0, nullptr, DI_NORMAL);
}

}  // namespace

void TTeDefaultForm::ReadCaptionFonts() {}

void TTeDefaultForm::RepaintFrame(HRGN) {
  HWND window = FormWindow();
  if (!window || !Attachment() || !paintingEnabled_) return;
  const TRect client = GetClientArea();
  if (formSize_.X <= 0 || formSize_.Y <= 0) return;
  if (client == Rect(0, 0, formSize_.X, formSize_.Y)) return;
  TWindowDC dc = TWindowDC::Whole(window);
  if (!dc) return;
  TSavedDC saved(dc.get());
  ::ExcludeClipRect(dc.get(), client.Left, client.Top, client.Right, client.Bottom);
  TCanvas canvas;
  canvas.SetHandle(dc.get());
  try {
    PaintFrame(canvas);
  } catch (...) {
    canvas.SetHandle(nullptr);
    throw;
  }
  canvas.SetHandle(nullptr);
}

void TTeDefaultForm::PaintFrame(TCanvas& canvas) {
  if (borderStyle_ == TTeBorderStyle::kbsNone) return;
  HDC dc = canvas.Handle();
  const TRect window = Rect(0, 0, formSize_.X, formSize_.Y);
  const TRect client = GetClientArea();
  RECT whole{window.Left, window.Top, window.Right, window.Bottom};
  ::FillRect(dc, &whole, ::GetSysColorBrush(COLOR_BTNFACE));
  ::DrawEdge(dc, &whole, EDGE_RAISED, BF_RECT);
  if (client.Top > metrics_.FrameWidth + 1) {
    RECT band{client.Left, metrics_.FrameWidth + 1, client.Right, client.Top};
    ::FillRect(dc, &band, ::GetSysColorBrush(mouse_.FrameActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    const std::u16string caption = Caption();
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(mouse_.FrameActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    band.left += band.bottom - band.top + 2;
    ::DrawTextW(dc, reinterpret_cast<LPCWSTR>(caption.c_str()), static_cast<int>(caption.size()), &band,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  DrawIconCentred(dc, WindowIcon(), GetButtonRect(TTeBorderIcon::kbiSystemMenu));
  auto control = [&](TTeBorderIcon icon, UINT kind) {
    const TRect r = GetButtonRect(icon);
    if (r.IsEmpty()) return;
    RECT rc{r.Left, r.Top, r.Right, r.Bottom};
    UINT state = kind;
    if (ButtonLook(AreaOfIcon(icon)) == TFrameButtonLook::kblPressed) state |= DFCS_PUSHED;
    ::DrawFrameControl(dc, &rc, DFC_CAPTION, state);
  };
  control(TTeBorderIcon::kbiClose, DFCS_CAPTIONCLOSE);
  control(TTeBorderIcon::kbiMinimize, DFCS_CAPTIONMIN);
  control(TTeBorderIcon::kbiMaximize, DFCS_CAPTIONMAX);
  control(TTeBorderIcon::kbiHelp, DFCS_CAPTIONHELP);
}

void TTeDefaultForm::PaintClientBackground() {
  TCustomForm* form = OwnerForm();
  if (!form || !clientCanvas_->HandleAllocated()) return;
  clientCanvas_->Brush().SetColor(form->Color());
  clientCanvas_->FillRect(Rect(0, 0, form->ClientWidth(), form->ClientHeight()));
}

void TTeDefaultForm::PaintSizeGrip(TCanvas&) {}

TRegionHandle TTeDefaultForm::CreateRegion() { return {}; }

void TTeDefaultForm::UpdateRegion() {
  HWND window = FormWindow();
  if (!window) return;
  const bool painting = paintingEnabled_;
  paintingEnabled_ = false;
  try {
    TRegionHandle region = CreateRegion();
    if (region) {
      if (::SetWindowRgn(window, region.get(), TRUE)) region.release();
    } else {
      ::SetWindowRgn(window, nullptr, TRUE);
    }
  } catch (...) {
    paintingEnabled_ = painting;
    throw;
  }
  paintingEnabled_ = painting;
  OnResize(this);
}

void TTeDefaultForm::PaintBackgroundPart(HDC dc, const TRect& rect) {
  if (!dc) return;
  TSavedDC saved(dc);
  ::IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
  HDC own = clientCanvas_->HandleAllocated() ? clientCanvas_->Handle() : nullptr;
  clientCanvas_->SetHandle(dc);
  try {
    PaintClientBackground();
  } catch (...) {
    clientCanvas_->SetHandle(own);
    throw;
  }
  clientCanvas_->SetHandle(own);
}

void TTeDefaultForm::WMPaint(TMessage& message) {
  if (!shown_) {
    shown_ = true;
    OnFormShown(this);
  }
  (void)message;
}

void TTeDefaultForm::WMEraseBkgnd(TMessage& message) {
  // lParam is never read: any process may send any value.
  auto dc = reinterpret_cast<HDC>(message.WParam);
  if (!dc || !paintingEnabled_) return;
  TCustomForm* form = OwnerForm();
  if (!form) return;
  PaintBackgroundPart(dc, Rect(0, 0, form->ClientWidth(), form->ClientHeight()));
  message.Result = 1;
  MarkHandled();
}

void TTeDefaultForm::CMPaintFrame(TMessage& message) {
  auto dc = reinterpret_cast<HDC>(message.LParam);
  // Only a device context of this process is painted into.
  if (!dc || ::GetObjectType(dc) == 0) {
    message.Result = 0;
    return;
  }
  const int dx = static_cast<std::int16_t>(LOWORD(message.WParam));
  const int dy = static_cast<std::int16_t>(HIWORD(message.WParam));
  const bool active = mouse_.FrameActive;
  mouse_.FrameActive = true;
  TSavedDC saved(dc);
  try {
    POINT old{};
    ::OffsetViewportOrgEx(dc, dx, dy, &old);
    TCanvas canvas;
    canvas.SetHandle(dc);
    PaintFrame(canvas);
    canvas.SetHandle(nullptr);
    const TRect client = GetClientArea();
    ::OffsetViewportOrgEx(dc, client.Left, client.Top, nullptr);
    TCustomForm* form = OwnerForm();
    if (form) PaintBackgroundPart(dc, Rect(0, 0, client.Width(), client.Height()));
  } catch (...) {
    mouse_.FrameActive = active;
    throw;
  }
  mouse_.FrameActive = active;
  message.Result = 1;
  MarkHandled();
}

// ---- with a theme

TRegionHandle TTeForm::CreateRegion() {
  if (!ThemeAvailable()) return inherited::CreateRegion();
  return Theme()->GetWindowRegion(WindowKind(), Rect(0, 0, FormSize().X, FormSize().Y), ObjectNameInForce());
}

void TTeForm::PaintFrame(TCanvas& canvas) {
  if (!ThemeAvailable()) {
    inherited::PaintFrame(canvas);
    return;
  }
  TteTheme& theme = *Theme();
  const std::string& name = ObjectNameInForce();
  const TteWindowSubclass kind = WindowKind();
  const TteWindowInfo info = WindowInfo();
  theme.DrawWindow(kind, canvas, info, name);
  const TRect caption = theme.GetWindowCaptionRect(kind, info, name);
  if (!caption.IsEmpty()) theme.DrawWindowCaption(kind, canvas, caption, info, name);
  for (TTeBorderIcon icon : kPaintOrder) {
    if (!BorderIcons().Contains(icon)) continue;
    const TRect r = GetButtonRect(icon);
    if (icon == TTeBorderIcon::kbiSystemMenu) {
      DrawIconCentred(canvas.Handle(), WindowIcon(), r);
      continue;
    }
    const auto button = ButtonKindOfIcon(icon, WindowState());
    if (!button) continue;
    const auto state = static_cast<std::uint8_t>(ButtonLook(AreaOfIcon(icon)));
    theme.DrawWindowButton(kind, canvas, WindowButtonInfo(r, *button, state), name);
  }
}

void TTeForm::PaintClientBackground() {
  if (!ThemeAvailable()) {
    inherited::PaintClientBackground();
    return;
  }
  TCustomForm* form = OwnerForm();
  if (!form) return;
  Theme()->DrawWindowClient(WindowKind(), ClientCanvas(), Rect(0, 0, form->ClientWidth(), form->ClientHeight()),
                            ObjectNameInForce());
}

void TTeForm::PaintSizeGrip(TCanvas& canvas) { inherited::PaintSizeGrip(canvas); }

}  // namespace kestrune
