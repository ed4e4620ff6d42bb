// TTeDefaultForm: moving and sizing with the frame's own mouse handling,
// gravitation toward the desktop's edges and other skinned forms, and the
// outline (XOR) drag.
#include "forms/DragStep.h"
#include "forms/Gravitation.h"
#include "forms/win/DefaultForm.h"
#include "framework/win/Form.h"

namespace kestrune {

namespace {

// A visible form of the thread other than self with an active skinning
// component, and that component.
struct TSkinnedForm {
  TCustomForm* Form = nullptr;
  TTeDefaultForm* Skin = nullptr;
};

struct TSkinnedSearch {
  HWND self;
  std::vector<TSkinnedForm> found;
};

TTeDefaultForm* ActiveSkinOf(TCustomForm& form) {
  for (int i = 0; i < form.ComponentCount(); ++i) {
    auto* skin = dynamic_cast<TTeDefaultForm*>(form.Components(i));
    if (skin && skin->Active()) return skin;
  }
  return nullptr;
}

BOOL CALLBACK CollectSkinned(HWND window, LPARAM search) {
  auto* s = reinterpret_cast<TSkinnedSearch*>(search);
  if (window == s->self || !::IsWindowVisible(window)) return TRUE;
  auto* form = dynamic_cast<TCustomForm*>(TWinControl::FromHandle(window));
  if (!form) return TRUE;
  if (TTeDefaultForm* skin = ActiveSkinOf(*form)) s->found.push_back({form, skin});
  return TRUE;
}

// In the platform's z order, the order the screen lists its forms in.
std::vector<TSkinnedForm> OtherSkinnedForms(HWND self) {
  TSkinnedSearch search{self, {}};
  ::EnumThreadWindows(::GetCurrentThreadId(), &CollectSkinned, reinterpret_cast<LPARAM>(&search));
  return std::move(search.found);
}

}  // namespace

TRect TTeDefaultForm::SnapArea() const {
  HWND window = FormWindow();
  if (window && (::GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)) {
    if (HWND parent = ::GetParent(window)) {
      RECT client{};
      ::GetClientRect(parent, &client);
      return Rect(client.left, client.top, client.right, client.bottom);
    }
  }
  return MonitorArea();
}

TRect TTeDefaultForm::Gravitate(const TRect& proposed) {
  const TTeGravitation& g = *gravitation_;
  if (!g.Enabled()) return proposed;
  TCustomForm* form = OwnerForm();
  TGravityInput input;
  input.Enabled = true;
  input.Size = g.Size();
  input.SnapToDesktop = g.SnapToDesktop();
  input.SnapToForms = g.SnapToForms();
  input.OwnedForm = g.OwnedForm();
  input.CarryGlued = g.OwnedForm() && dragging_->DragMode() != TTeFormDragMode::kfdmBorder;
  input.ShadowSize = shadow_->DrawnSize();
  input.Desktop = SnapArea();
  input.DragRect = outlineDrag_ ? outline_ : (form ? form->BoundsRect() : proposed);
  std::vector<TSkinnedForm> others;
  if (input.SnapToForms || input.CarryGlued) {
    others = OtherSkinnedForms(FormWindow());
    for (const TSkinnedForm& other : others) {
      input.Others.push_back({other.Form->BoundsRect(), other.Skin->Gravitation().SnapToForms()});
    }
  }
  const TGravityResult result = kestrune::Gravitate(proposed, input);
  for (const TGlueMove& move : result.Glued) {
    if (move.Index < others.size()) others[move.Index].Skin->SetBoundsLimited(move.Bounds);
  }
  return result.Rect;
}

void TTeDefaultForm::DragStep(int x, int y) { DragStepTo(x, y, dragging_->DragMode() == TTeFormDragMode::kfdmBorder); }

void TTeDefaultForm::DragStepTo(int x, int y, bool outline) {
  TCustomForm* form = OwnerForm();
  if (!form) return;
  TDragState state;
  state.Pressed = mouse_.Pressed;
  state.Anchor = dragAnchor_;
  state.Last = lastDragPoint_;
  state.Outline = outline;
  state.Moveable = dragging_->Moveable();
  state.Sizeable = dragging_->Sizeable();
  state.State = windowState_;
  state.MinTrack = GetMinTrackSize();
  const TDragResult step =
      kestrune::DragStep(form->BoundsRect(), {x, y}, state, [this](const TRect& r) { return Gravitate(r); });
  if (outline) {
    DrawOutline(step.Rect);
  } else {
    const TFrameArea hot = mouse_.Hot;
    const std::uint32_t paints = framePaints_;
    SetBoundsLimited(step.Rect);
    mouse_.Hot = HitTest(x, y);
    // The move's paint (SetBoundsLimited pumps it) drew this frame already
    // unless the mouse is over another part now; a blended or shadowed frame
    // costs a whole composition.
    if (mouse_.Hot != hot || framePaints_ == paints) RepaintFrame();
  }
  lastDragPoint_ = step.Last;
}

// ---- the outline

void TTeDefaultForm::XorOutline(const TRect& r) {
  if (r.IsEmpty()) return;
  TWindowDC screen = TWindowDC::Client(nullptr);
  if (!screen) return;
  TPenHandle pen(::CreatePen(PS_INSIDEFRAME, 2, RGB(255, 255, 255)));
  TSelectedObject selectPen(screen.get(), pen.get());
  TSelectedObject selectBrush(screen.get(), ::GetStockObject(NULL_BRUSH));
  const int mode = ::SetROP2(screen.get(), R2_XORPEN);
  ::Rectangle(screen.get(), r.Left, r.Top, r.Right, r.Bottom);
  ::SetROP2(screen.get(), mode);
}

void TTeDefaultForm::DrawOutline(const TRect& r) {
  if (windowState_ == TTeWindowState::kwsMaximized) return;
  dragRect_ = r;
  XorOutline(outline_);
  XorOutline(r);
  outline_ = r;
}

void TTeDefaultForm::EraseOutline() {
  XorOutline(outline_);
  outline_ = {};
}

void TTeDefaultForm::BeginOutlineDrag() {
  outlineDrag_ = true;
  outline_ = {};
  paintingEnabled_ = false;
}

// The release: the window takes the outline's place.
void TTeDefaultForm::EndOutlineDrag(int x, int y) {
  if (!outlineDrag_) return;
  if (TCustomForm* form = OwnerForm()) Gravitate(form->BoundsRect());
  EraseOutline();
  outlineDrag_ = false;
  paintingEnabled_ = true;
  // The window has not moved since the press: every side is measured from
  // the anchor, as the outline's were.
  lastDragPoint_ = dragAnchor_;
  DragStepTo(x, y, false);
  RepaintFrame();
  if (TCustomForm* form = OwnerForm()) form->Invalidate();
}

// The mouse went elsewhere: the outline must not stay on the screen, nor
// the frame unpainted.
void TTeDefaultForm::CancelOutlineDrag() {
  if (!outlineDrag_) return;
  EraseOutline();
  outlineDrag_ = false;
  paintingEnabled_ = true;
  RepaintFrame();
  if (TCustomForm* form = OwnerForm()) form->Invalidate();
}

}  // namespace kestrune
