// TTeDefaultForm and TTeForm: painting the frame and the client background
// through the buffer Performance asks for, the answer to CM_TEPAINTFRAME, the
// background behind child controls and the window's shape.
#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "engine/WindowFrameLayout.h"
#include "engine/win/ThemeLookup.h"
#include "forms/win/DefaultForm.h"
#include "forms/win/MDIFrameSkin.h"
#include "framework/core/SysColors.h"
#include "framework/win/GraphicControl.h"

namespace kestrune {

namespace {

// The border icons in the order their buttons are drawn.
constexpr TTeBorderIcon kPaintOrder[] = {TTeBorderIcon::kbiClose,   TTeBorderIcon::kbiSystemMenu,
                                         TTeBorderIcon::kbiMinimize, TTeBorderIcon::kbiMaximize,
                                         TTeBorderIcon::kbiHelp,     TTeBorderIcon::kbiRollup,
                                         TTeBorderIcon::kbiTray};

void ExcludeClip(HDC dc, const TRect& r) { ::ExcludeClipRect(dc, r.Left, r.Top, r.Right, r.Bottom); }

// The part of the device context a drawing can reach, in its logical
// coordinates: empty for an empty clip, all of the plane where it cannot tell.
TRect ClipBoxOf(HDC dc) {
  RECT box{};
  switch (::GetClipBox(dc, &box)) {
    case NULLREGION: return TRect{};
    case SIMPLEREGION:
    case COMPLEXREGION: return Rect(box.left, box.top, box.right, box.bottom);
    default: return Rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
  }
}

bool Meets(const TRect& a, const TRect& b) { return !Intersection(a, b).IsEmpty(); }

// Where a small icon centred in rect lands (it may reach past a small rect).
TRect CentredIconPlace(const TRect& rect) {
  const int width = ::GetSystemMetrics(SM_CXSMICON);
  const int height = ::GetSystemMetrics(SM_CYSMICON);
  return Bounds(rect.Left + (rect.Width() - width) / 2, rect.Top + (rect.Height() - height) / 2, width, height);
}

void DrawIconCentred(HDC dc, HICON icon, const TRect& rect) {
  if (!icon || rect.IsEmpty()) return;
  const TRect place = CentredIconPlace(rect);
  ::DrawIconEx(dc, place.Left, place.Top, icon, place.Width(), place.Height(), 0, nullptr, DI_NORMAL);
}

// The canvas's device context pointed elsewhere for a while.
class TCanvasRedirect {
public:
  TCanvasRedirect(TCanvas& canvas, HDC dc)
      : canvas_(canvas), previous_(canvas.HandleAllocated() ? canvas.Handle() : nullptr) {
    canvas_.SetHandle(dc);
  }
  ~TCanvasRedirect() { canvas_.SetHandle(previous_); }
  TCanvasRedirect(const TCanvasRedirect&) = delete;
  TCanvasRedirect& operator=(const TCanvasRedirect&) = delete;

private:
  TCanvas& canvas_;
  HDC previous_;
};

// The viewport origin moved by (dx, dy) for a while.
class TOriginShift {
public:
  TOriginShift(HDC dc, int dx, int dy) : dc_(dc) { ::OffsetViewportOrgEx(dc, dx, dy, &previous_); }
  ~TOriginShift() { ::SetViewportOrgEx(dc_, previous_.x, previous_.y, nullptr); }
  TOriginShift(const TOriginShift&) = delete;
  TOriginShift& operator=(const TOriginShift&) = delete;

private:
  HDC dc_;
  POINT previous_{};
};

// A flag set for a while, put back also on an exception.
class TFlagScope {
public:
  TFlagScope(bool& flag, bool value) : flag_(flag), previous_(flag) { flag_ = value; }
  ~TFlagScope() { flag_ = previous_; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

private:
  bool& flag_;
  bool previous_;
};

bool IsDeviceContext(HDC dc) {
  switch (::GetObjectType(dc)) {
    case OBJ_DC:
    case OBJ_MEMDC: return true;
    default: return false;
  }
}

}  // namespace

// ---- the frame

bool TTeDefaultForm::FrameNeedsBitmap() const { return blending_->Enabled() || shadow_->Drawn(); }

TFormSurface TTeDefaultForm::FrameSurface(TPoint size) {
  switch (performance_) {
    case TTeFormPerformance::ksfpSharedBuffer: return TFormSurface::Shared(size.X, size.Y);
    case TTeFormPerformance::ksfpNoBuffer:
      // Forced by blending or the shadow: kept from paint to paint, as a
      // window dragged with either repaints at every step.
      if (!FrameNeedsBitmap()) break;
      [[fallthrough]];
    case TTeFormPerformance::ksfpPersistentBuffer:
      if (!persistentBuffer_) persistentBuffer_ = std::make_unique<TteBitmap>();
      return TFormSurface::Borrowed(*persistentBuffer_, size.X, size.Y);
    case TTeFormPerformance::ksfpDoubleBuffer: break;
  }
  return TFormSurface::Own(size.X, size.Y);
}

void TTeDefaultForm::RepaintFrame(HRGN) {
  if (!paintingEnabled_) return;
  HWND window = FormWindow();
  if (!window || !Attachment()) return;
  const TPoint size = windowSize_;
  if (size.X <= 0 || size.Y <= 0) return;
  const TRect client = GetClientArea();
  if (client == Rect(0, 0, size.X, size.Y) && !shadow_->Drawn()) return;
  if (capturePicture_) {
    // The show animation's picture is the surface; the screen is left alone.
    PaintFrameOnBitmap(*capturePicture_, client);
    return;
  }
  TWindowDC dc = disabledNCArea_ ? TWindowDC::Client(window) : TWindowDC::Whole(window);
  if (!dc) return;
  const bool direct = performance_ == TTeFormPerformance::ksfpNoBuffer && !FrameNeedsBitmap();
  TFormSurface surface = direct ? TFormSurface() : FrameSurface(size);
  ++framePaints_;
  if (!surface) {
    // Straight onto the window (also when no buffer could be had).
    PaintFrameOn(dc.get(), client);
    return;
  }
  PaintFrameOnBitmap(surface.Bitmap(), client);
  CopyFrameStrips(surface.DC(), dc.get(), size, client);
}

// The shadow first, the frame over it, the frame made translucent.
void TTeDefaultForm::PaintFrameOnBitmap(TteBitmap& surface, const TRect& client) {
  if (shadow_->Drawn()) PaintShadow(surface);
  if (!blending_->Enabled()) {
    PaintFrameOn(static_cast<HDC>(surface.DC()), client);
    return;
  }
  // The theme's see-through pieces blend onto the bitmap while it is so
  // marked; the mark goes afterwards whatever happens.
  struct TBlendMark {
    TteBitmap& bitmap;
    bool previous;
    ~TBlendMark() { bitmap.SetAlphaBlend(previous); }
  } mark{surface, surface.AlphaBlend()};
  surface.SetAlphaBlend(true);
  PaintFrameOn(static_cast<HDC>(surface.DC()), client);
  surface.SetAlphaBlend(mark.previous);
  BlendFrame(surface);
}

void TTeDefaultForm::PaintFrameOn(HDC dc, const TRect& client) {
  if (::GetObjectType(dc) == OBJ_MEMDC) {
    PaintFrameStripByStrip(dc, client);
    return;
  }
  TSavedDC saved(dc);
  ExcludeClip(dc, client);
  TScopedCanvas canvas(dc);
  PaintFrame(*canvas);
}

// Round the client a clip is several rectangles, and each theme piece drawn
// onto a bitmap through such a clip costs many times one drawn through a
// single rectangle: a bitmap gets the frame strip by strip instead.
void TTeDefaultForm::PaintFrameStripByStrip(HDC dc, const TRect& client) {
  const TRect window = Rect(0, 0, windowSize_.X, windowSize_.Y);
  for (const TRect& strip : FrameStrips(window, Intersection(client, window))) {
    if (strip.IsEmpty()) continue;
    TSavedDC saved(dc);
    ::IntersectClipRect(dc, strip.Left, strip.Top, strip.Right, strip.Bottom);
    TScopedCanvas canvas(dc);
    PaintFrame(*canvas);
  }
}

void TTeDefaultForm::PaintFrame(TCanvas& canvas) { PaintPlainFrame(canvas); }

// ---- the client background

TFormSurface TTeDefaultForm::ClientSurface(TPoint size) { return FrameSurface(size); }

void TTeDefaultForm::PaintClientContents() {
  if (disabledNCArea_) {
    // The frame is the client's background; the windowless controls paint
    // over it themselves and are kept clear of it.
    HDC dc = clientCanvas_->Handle();
    TSavedDC saved(dc);
    if (!backgroundRequest_) {
      if (TCustomForm* form = OwnerForm()) {
        for (int i = 0; i < form->ControlCount(); ++i) {
          TControl* child = form->Controls(i);
          if (dynamic_cast<TGraphicControl*>(child) && child->Visible()) ExcludeClip(dc, child->BoundsRect());
        }
      }
    }
    PaintFrame(*clientCanvas_);
    return;
  }
  if (OnPaint && !Loading()) {
    OnPaint(this);
  } else {
    PaintClientBackground();
  }
}

void TTeDefaultForm::PaintClientOn(HDC dc) {
  TCanvasRedirect redirect(*clientCanvas_, dc);
  PaintClientContents();
}

void TTeDefaultForm::PaintClientInto(HDC target, const TRect& part) {
  TCustomForm* form = OwnerForm();
  if (!form || part.IsEmpty()) return;
  const TPoint size{form->ClientWidth(), form->ClientHeight()};
  if (size.X <= 0 || size.Y <= 0) return;
  const bool direct = performance_ == TTeFormPerformance::ksfpNoBuffer && !blending_->Enabled();
  TFormSurface surface = direct ? TFormSurface() : ClientSurface(size);
  if (!surface) {
    TSavedDC saved(target);
    ::IntersectClipRect(target, part.Left, part.Top, part.Right, part.Bottom);
    PaintClientOn(target);
    return;
  }
  {
    TSavedDC saved(surface.DC());
    ::IntersectClipRect(surface.DC(), part.Left, part.Top, part.Right, part.Bottom);
    PaintClientOn(surface.DC());
  }
  if (blending_->Enabled()) {
    ::GdiFlush();
    BlendClient(surface.Bitmap(), part);
  }
  ::BitBlt(target, part.Left, part.Top, part.Width(), part.Height(), surface.DC(), part.Left, part.Top, SRCCOPY);
}

void TTeDefaultForm::PaintClientBackground() {
  TCustomForm* form = OwnerForm();
  if (!form || !clientCanvas_->HandleAllocated()) return;
  clientCanvas_->Brush().SetColor(form->Color());
  clientCanvas_->FillRect(Rect(0, 0, form->ClientWidth(), form->ClientHeight()));
}

// The grip the MDI client shows between its scroll bars, on a canvas whose
// origin is the window's top-left corner.
void TTeDefaultForm::PaintSizeGrip(TCanvas& canvas) {
  const TRect grip = GetSizeGripRect();
  if (grip.IsEmpty() || !canvas.HandleAllocated()) return;
  RECT r{grip.Left, grip.Top, grip.Right, grip.Bottom};
  ::FillRect(canvas.Handle(), &r, ::GetSysColorBrush(COLOR_BTNFACE));
  ::DrawFrameControl(canvas.Handle(), &r, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

void TTeDefaultForm::WMEraseBkgnd(TMessage& message) {
  // lParam is never read: any process may send any value. Partial paints
  // come through PaintBackgroundPart.
  message.Result = 1;
  MarkHandled();
  // A maximized MDI child covers the frame's client: nothing to paint.
  if (mdiFrame_ && mdiFrame_->ChildMaximized()) return;
  EraseBackground(reinterpret_cast<HDC>(message.WParam));
}

void TTeDefaultForm::EraseBackground(HDC dc) {
  TCustomForm* form = OwnerForm();
  if (!form) return;
  if (!dc) dc = clientDC_;
  if (!dc) return;
  if (backgroundRequest_ && disabledNCArea_ && OnPaintBackground) {
    OnPaintBackground(this, dc, requestRect_);
    return;
  }
  if (!paintingEnabled_) return;
  if (capturePicture_ && !backgroundRequest_) {
    EraseIntoShowPicture();
    return;
  }
  PaintClientInto(dc, backgroundRequest_ ? requestRect_ : Rect(0, 0, form->ClientWidth(), form->ClientHeight()));
}

void TTeDefaultForm::EraseIntoShowPicture() {
  TCustomForm* form = OwnerForm();
  if (!form || !capturePicture_) return;
  const TRect client = GetClientArea();
  auto dc = static_cast<HDC>(capturePicture_->DC());
  TSavedDC saved(dc);
  TOriginShift shift(dc, client.Left, client.Top);
  ::IntersectClipRect(dc, 0, 0, client.Width(), client.Height());
  PaintClientInto(dc, Rect(0, 0, form->ClientWidth(), form->ClientHeight()));
}

void TTeDefaultForm::PaintBackgroundPart(HDC dc, const TRect& rect) {
  if (!dc || !paintingEnabled_ || !OwnerForm()) return;
  PaintClientInto(dc, rect);
}

void TTeDefaultForm::PaintBackgroundRequest(HDC dc, const TRect& rect) {
  if (!dc) return;
  TFlagScope request(backgroundRequest_, true);
  requestRect_ = rect;
  EraseBackground(dc);
}

void TTeDefaultForm::WMPaint(TMessage&) {
  // The form paints its contents itself (beginning the paint when the
  // message carries no device context); the component only tells when the
  // form was first shown.
  if (shown_) return;
  shown_ = true;
  OnFormShown(this);
}

// CM_TEPAINTFRAME: frame and client background into a device context of
// this process at an offset, drawn as an active frame.
void TTeDefaultForm::CMPaintFrame(TMessage& message) {
  auto dc = reinterpret_cast<HDC>(message.LParam);
  message.Result = 0;
  if (!dc || !IsDeviceContext(dc)) return;
  const int dx = static_cast<std::int16_t>(LOWORD(message.WParam));
  const int dy = static_cast<std::int16_t>(HIWORD(message.WParam));
  TFlagScope active(mouse_.FrameActive, true);
  TSavedDC saved(dc);
  const TRect client = GetClientArea();
  {
    TOriginShift shift(dc, dx, dy);
    TScopedCanvas canvas(dc);
    PaintFrame(*canvas);
  }
  {
    TOriginShift shift(dc, dx + client.Left, dy + client.Top);
    TSavedDC clip(dc);
    ::IntersectClipRect(dc, 0, 0, client.Width(), client.Height());
    PaintClientOn(dc);
  }
  message.Result = 1;
  MarkHandled();
}

// A copy of the window (PaintTo, a print) shows this frame, not the
// platform's: the frame is painted here and what else was asked for goes on
// to the form without the non-client part.
void TTeDefaultForm::WMPrint(TMessage& message) {
  auto dc = reinterpret_cast<HDC>(message.WParam);
  if (!(message.LParam & PRF_NONCLIENT) || !Attachment() || !dc || !IsDeviceContext(dc)) return;
  HWND window = FormWindow();
  if (!window || ((message.LParam & PRF_CHECKVISIBLE) && !::IsWindowVisible(window))) return;
  if (windowSize_.X > 0 && windowSize_.Y > 0) PaintFrameOn(dc, GetClientArea());
  message.LParam &= ~static_cast<LPARAM>(PRF_NONCLIENT);
}

void PaintFormBackground(TCustomForm& form, const TControl& requester, HDC dc, const TRect& rect) {
  if (!dc || rect.IsEmpty()) return;
  if (!requester.ComponentState().Contains(TComponentState::csDesigning)) {
    for (int i = 0; i < form.ComponentCount(); ++i) {
      auto* skin = dynamic_cast<TTeDefaultForm*>(form.Components(i));
      if (skin && skin->Active()) {
        skin->PaintBackgroundRequest(dc, rect);
        return;
      }
    }
  }
  TBrushHandle brush(::CreateSolidBrush(ColorToRGB(form.Color())));
  const RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
  ::FillRect(dc, &r, brush.get());
}

// ---- the window's shape

void TTeDefaultForm::UpdateRegion() {
  HWND window = FormWindow();
  if (!window) return;
  if (performance_ == TTeFormPerformance::ksfpPersistentBuffer) {
    // The window's size exactly: a window that shrank gives memory back.
    if (!persistentBuffer_ || persistentBuffer_->Width() != windowSize_.X ||
        persistentBuffer_->Height() != windowSize_.Y) {
      persistentBuffer_ = std::make_unique<TteBitmap>();
    }
    TFormSurface::Borrowed(*persistentBuffer_, windowSize_.X, windowSize_.Y);
  }
  {
    TFlagScope painting(paintingEnabled_, false);
    TRegionHandle region = WindowShapeRegion();
    if (region) {
      if (::SetWindowRgn(window, region.get(), TRUE)) region.release();
    } else {
      ::SetWindowRgn(window, nullptr, TRUE);
    }
  }
  OnResize(this);
}

// The form's shape, with the shadow a copy of it moved by the shadow's size
// (the shadow lies inside the window); none for a plain rectangle without one.
TRegionHandle TTeDefaultForm::WindowShapeRegion() {
  TRegionHandle region = CreateRegion();
  const int s = shadow_->DrawnSize();
  if (s <= 0 || windowState_ == TTeWindowState::kwsMaximized) return region;
  if (!region) region.reset(::CreateRectRgn(0, 0, formSize_.X, formSize_.Y));
  if (!region) return region;
  TRegionHandle shifted(::CreateRectRgn(0, 0, 0, 0));
  if (!shifted || ::CombineRgn(shifted.get(), region.get(), nullptr, RGN_COPY) == ERROR) return region;
  ::OffsetRgn(shifted.get(), s, s);
  ::CombineRgn(region.get(), region.get(), shifted.get(), RGN_OR);
  return region;
}

// ---- with a theme

TRegionHandle TTeForm::CreateRegion() {
  if (!ThemeAvailable()) return inherited::CreateRegion();
  return Theme()->GetWindowRegion(WindowKind(), Rect(0, 0, FormSize().X, FormSize().Y), ObjectNameInForce());
}

void TTeForm::PaintThemeFrame(TCanvas& canvas, const TRect& piece, bool withCaption) {
  TteTheme& theme = *Theme();
  const std::string& name = ObjectNameInForce();
  const TteWindowSubclass kind = WindowKind();
  // The theme draws the window as if its top-left corner were at minus the
  // piece's: the piece's own pixels land at the canvas's origin.
  const int dx = -piece.Left;
  const int dy = -piece.Top;
  TteWindowInfo info = WindowInfo();
  info.Rect = Rect(dx, dy, dx + FormSize().X, dy + FormSize().Y);
  if (!withCaption) info.PaintRect = Rect(0, 0, piece.Width(), piece.Height());
  theme.DrawWindow(kind, canvas, info, name);
  if (!withCaption) return;
  // What the canvas's clip keeps out is not drawn at all (a buffered frame
  // is painted strip by strip: the caption and its buttons meet one strip).
  const TRect visible = ClipBoxOf(canvas.Handle());
  const TRect caption = theme.GetWindowCaptionRect(kind, info, name);
  if (!caption.IsEmpty() && Meets(caption, visible)) theme.DrawWindowCaption(kind, canvas, caption, info, name);
  for (TTeBorderIcon icon : kPaintOrder) {
    if (!BorderIcons().Contains(icon)) continue;
    const auto button = ButtonKindOfIcon(icon, WindowState());
    if (!button) continue;
    // The places from the same (moved) description of the window.
    const TRect r = theme.GetWindowButtonRect(kind, info, *button, name);
    if (icon == TTeBorderIcon::kbiSystemMenu) {
      if (Meets(CentredIconPlace(r), visible)) DrawIconCentred(canvas.Handle(), WindowIcon(), r);
      continue;
    }
    if (!Meets(r, visible)) continue;
    const auto state = static_cast<std::uint8_t>(ButtonLook(AreaOfIcon(icon)));
    theme.DrawWindowButton(kind, canvas, WindowButtonInfo(r, *button, state), name);
  }
}

// One piece of the frame composed on a bitmap of its size (kept for the
// next paint: the strips round a window are small) and copied.
void TTeForm::PaintComposedPiece(TCanvas& canvas, const TRect& piece, bool withCaption, int slot) {
  if (piece.IsEmpty()) return;
  std::unique_ptr<TteBitmap>& kept = stripBuffers_[static_cast<std::size_t>(slot)];
  if (!kept || kept->Width() != piece.Width() || kept->Height() != piece.Height()) kept = std::make_unique<TteBitmap>();
  TFormSurface surface = TFormSurface::Borrowed(*kept, piece.Width(), piece.Height());
  if (!surface) {
    TSavedDC saved(canvas.Handle());
    ::IntersectClipRect(canvas.Handle(), piece.Left, piece.Top, piece.Right, piece.Bottom);
    PaintThemeFrame(canvas, Rect(0, 0, 0, 0), withCaption);
    return;
  }
  // See-through pixels of the theme show the same (nothing) at every paint.
  surface.Bitmap().Fill(TteColor{0});
  {
    TScopedCanvas pieceCanvas(surface.DC());
    PaintThemeFrame(*pieceCanvas, piece, withCaption);
  }
  ::BitBlt(canvas.Handle(), piece.Left, piece.Top, piece.Width(), piece.Height(), surface.DC(), 0, 0, SRCCOPY);
}

void TTeForm::PaintFrame(TCanvas& canvas) {
  if (!ThemeAvailable()) {
    inherited::PaintFrame(canvas);
    return;
  }
  const TPoint size = FormSize();
  if (!ComposesCaptionBand()) {
    PaintThemeFrame(canvas, Rect(0, 0, size.X, size.Y), true);
    return;
  }
  // Without a buffer the caption band is composed off-screen so that it
  // does not flicker; the rest of the frame is composed strip by strip too,
  // as blending the theme's pieces onto a window reads the window back,
  // which costs far more than drawing them into bitmaps of the strips' size.
  const TRect client = GetClientArea();
  const int band = std::clamp(client.Top, 0, size.Y);
  const int bottom = std::clamp(client.Bottom, band, size.Y);
  PaintComposedPiece(canvas, Rect(0, 0, size.X, band), true, 0);
  PaintComposedPiece(canvas, Rect(0, band, client.Left, bottom), false, 1);
  PaintComposedPiece(canvas, Rect(client.Right, band, size.X, bottom), false, 2);
  PaintComposedPiece(canvas, Rect(0, bottom, size.X, size.Y), false, 3);
}

void TTeForm::PaintClientBackground() {
  if (!ThemeAvailable()) {
    inherited::PaintClientBackground();
    return;
  }
  TCustomForm* form = OwnerForm();
  if (!form) return;
  const TRect whole = Rect(0, 0, form->ClientWidth(), form->ClientHeight());
  Theme()->DrawWindowClient(WindowKind(), ClientCanvas(), whole, ObjectNameInForce());
}

void TTeForm::PaintSizeGrip(TCanvas& canvas) {
  if (!ThemeAvailable()) {
    inherited::PaintSizeGrip(canvas);
    return;
  }
  const TRect grip = GetSizeGripRect();
  if (grip.IsEmpty()) return;
  Theme()->DrawWindowGripper(WindowKind(), canvas, GripperInfo(grip, true), ObjectNameInForce());
}

}  // namespace kestrune
