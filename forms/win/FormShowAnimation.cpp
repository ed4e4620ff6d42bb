// TTeDefaultForm: the animated transition from the screen to the form as the
// window is shown. The form paints into a picture of the window (capture
// mode) before the platform shows it; the effect engine then plays the
// screen's capture over to that picture on the screen.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "effects/win/EffectsWin.h"
#include "forms/ShadowBlend.h"
#include "forms/win/DefaultForm.h"
#include "framework/win/Application.h"
#include "platform/PlatformBinding.h"

namespace kestrune {

namespace {

// The rectangles of a region, in the region's coordinates.
std::vector<TRect> RegionRects(HRGN region) {
  std::vector<TRect> rects;
  const DWORD bytes = ::GetRegionData(region, 0, nullptr);
  if (bytes < sizeof(RGNDATAHEADER)) return rects;
  std::vector<unsigned char> data(bytes);
  auto* header = reinterpret_cast<RGNDATA*>(data.data());
  if (::GetRegionData(region, bytes, header) != bytes) return rects;
  const auto* r = reinterpret_cast<const RECT*>(header->Buffer);
  const DWORD count = std::min<DWORD>(header->rdh.nCount, (bytes - sizeof(RGNDATAHEADER)) / sizeof(RECT));
  rects.reserve(count);
  for (DWORD i = 0; i < count; ++i) rects.push_back(Rect(r[i].left, r[i].top, r[i].right, r[i].bottom));
  return rects;
}

// A canvas on the screen's device context for the transition's frames.
class TScreenCanvas {
public:
  TScreenCanvas() : dc_(::GetDC(nullptr)) { canvas_.SetHandle(dc_); }
  ~TScreenCanvas() {
    canvas_.SetHandle(nullptr);
    if (dc_) ::ReleaseDC(nullptr, dc_);
  }
  TScreenCanvas(const TScreenCanvas&) = delete;
  TScreenCanvas& operator=(const TScreenCanvas&) = delete;
  explicit operator bool() const { return dc_ != nullptr; }
  TCanvas* Canvas() { return &canvas_; }

private:
  HDC dc_;
  TCanvas canvas_;
};

void RepaintScreenUnder(const TRect& screenRect) {
  const RECT r{screenRect.Left, screenRect.Top, screenRect.Right, screenRect.Bottom};
  ::RedrawWindow(nullptr, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

}  // namespace

void TTeDefaultForm::BeforeMessage(TMessage& message, bool& handled) {
  inherited::BeforeMessage(message, handled);
  if (message.Msg != WM_WINDOWPOSCHANGING || !showRequested_) return;
  showRequested_ = false;
  // Nothing of this component may be touched after: it can be gone.
  RunShowAnimation(*reinterpret_cast<WINDOWPOS*>(message.LParam));
}

std::vector<TRect> TTeDefaultForm::ShowShape() {
  TRegionHandle region = WindowShapeRegion();
  if (!region) return {Rect(0, 0, formSize_.X, formSize_.Y)};
  return RegionRects(region.get());
}

// The form's children at the client area's place in the picture.
void TTeDefaultForm::PaintShowPicture(TteBitmap& picture) {
  TCustomForm* form = OwnerForm();
  if (!form) return;
  const TRect client = GetClientArea();
  auto dc = static_cast<HDC>(picture.DC());
  TSavedDC saved(dc);
  ::OffsetViewportOrgEx(dc, client.Left, client.Top, nullptr);
  ::IntersectClipRect(dc, 0, 0, client.Width(), client.Height());
  form->PaintControls(dc);
  for (int i = 0; i < form->ControlCount(); ++i) {
    auto* child = dynamic_cast<TWinControl*>(form->Controls(i));
    if (child && child->Visible()) child->PaintTo(dc, child->Left(), child->Top());
  }
}

void TTeDefaultForm::ComposeShowPicture(TteBitmap& picture, const TRect& screenRect) {
  struct TCaptureMode {
    TteBitmap*& current;
    TteBitmap* outer;
    ~TCaptureMode() { current = outer; }
  } mode{capturePicture_, capturePicture_};
  capturePicture_ = &picture;
  ForgetCapture();
  CaptureScreen(screenRect);
  {
    struct TActiveFrame {
      bool& flag;
      bool previous;
      ~TActiveFrame() { flag = previous; }
    } active{mouse_.FrameActive, mouse_.FrameActive};
    mouse_.FrameActive = true;
    RepaintFrame();
    if (paintingEnabled_) EraseIntoShowPicture();
  }
  ::GdiFlush();
  KeyShowPicture(picture, ShowShape(), formSize_, shadow_->Size());
  PaintShowPicture(picture);
  ::GdiFlush();
}

void TTeDefaultForm::RunShowAnimation(WINDOWPOS& pos) {
  if (!animation_->Enabled() || Designing() || PlatformBinding().CompositionEnabled()) return;
  // The transition's ticks come through the message loop it handles.
  static const bool bound = (RegisterEffectsWinBinding(), true);
  (void)bound;
  const std::shared_ptr<bool> alive = alive_;
  Application().ProcessMessages();
  if (!*alive) return;
  HWND window = FormWindow();
  const TPoint size = windowSize_;
  const TRect screenRect = showRect_;
  if (!window || size.X <= 0 || size.Y <= 0 || screenRect.IsEmpty()) return;
  auto picture = std::make_unique<TteBitmap>();
  picture->SetSize(size.X, size.Y);
  if (picture->Empty()) return;
  // One show per form animates; one shown again meanwhile only paints its
  // picture, the first one's slot and pictures left alone.
  const bool nested = showDepth_ > 0;
  // The window is really being shown now: the first transition ends.
  if (nested && showSlot_ >= 0) StopAnimation(showSlot_, false);
  TteBitmap* outer = capturePicture_;
  capturePicture_ = picture.get();
  ++showDepth_;
  auto leaveCaptureMode = [&] {
    if (!*alive) return;
    capturePicture_ = outer;
    --showDepth_;
  };
  try {
    ComposeShowPicture(*picture, screenRect);
    if (!nested && capture_.Bitmap()) {
      // The engine draws from its own copy: the form's capture is renewed by
      // every move while the transition plays.
      TteBitmap from;
      from.Assign(*capture_.Bitmap());
      TScreenCanvas screen;
      const int slot = screen ? ReserveAnimationSlot() : -1;
      if (slot >= 0) {
        showSlot_ = slot;
        StartAnimation(screen.Canvas(), screenRect.Left, screenRect.Top, &from, picture.get(), animation_->Rec(),
                       slot);
        WaitAnimation(slot);
        ReleaseAnimationSlot(slot);
        if (!*alive) return;
        showSlot_ = -1;
        TCustomForm* form = OwnerForm();
        if (form && !form->Visible()) {
          // Hidden meanwhile, before the platform showed it: it stays hidden,
          // and the transition's last frame leaves the screen.
          pos.flags &= ~SWP_SHOWWINDOW;
          RepaintScreenUnder(screenRect);
        }
      }
    }
  } catch (...) {
    leaveCaptureMode();
    throw;
  }
  leaveCaptureMode();
}

void TTeDefaultForm::StopShowAnimation() {
  if (showSlot_ < 0) return;
  const int slot = showSlot_;
  StopAnimation(slot, false);
  RepaintScreenUnder(showRect_);
}

}  // namespace kestrune
