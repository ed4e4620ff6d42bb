/*
 * Puts a themed vertical and horizontal scroll bar beside one platform window and keeps them in
 * step with it. The constructor makes both bars, points them at the window, hooks the window's
 * procedure and places the bars on the window's parent. It then synchronizes them with the window.
 * Every hooked message goes to the bars before and after the window's own handling. The hook is
 * removed when this object is destroyed or the window receives WM_NCDESTROY.
 */
#include "controls/win/TeSubScrollBar.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeSubScrollBar)

TTeSubScrollBar::TTeSubScrollBar(TComponent* owner, HWND control, const TTeScrollBarFactory& factory)
    : TComponent(owner), control_(control) {
  // Both bars are owned by this component. Notification clears a pointer once a bar is freed, and
  // ForEachBar skips cleared ones.
  vertical_ = new TTeInplaceScrollBar(this, factory);
  horizontal_ = new TTeInplaceScrollBar(this, factory);
  horizontal_->ScrollBar().SetOrientation(TTeScrollOrientation::ksoHorizontal);
  ForEachBar([&](TTeInplaceScrollBar& bar) {
    bar.SetControl(control);
    bar.SetSubScrollBar(this);
  });
  // The hook is installed only after both bars know the window and this object, so the first
  // relayed message finds them ready.
  link_ = TSubclass(control, TWndMethod::Bind<&TTeSubScrollBar::ControlMessage>(this));
  // A control that does not clip its siblings would paint its own bars over
  // the themed ones whenever it redraws its frame.
  const LONG_PTR style = ::GetWindowLongPtrW(control, GWL_STYLE);
  if (!(style & WS_CLIPSIBLINGS)) ::SetWindowLongPtrW(control, GWL_STYLE, style | WS_CLIPSIBLINGS);
  // The bars are placed on the window's parent before they synchronize with it.
  ParentChanged();
  ForEachBar([](TTeInplaceScrollBar& bar) { bar.Synchronize(); });
}

TTeSubScrollBar::~TTeSubScrollBar() {
  *alive_ = false;
  Detach();
}

void TTeSubScrollBar::ParentChanged() {
  if (Detached()) return;
  ForEachBar([](TTeInplaceScrollBar& bar) { bar.PlaceOnControlParent(); });
}

void TTeSubScrollBar::Detach() { link_.Remove(); }

void TTeSubScrollBar::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  if (component == vertical_) vertical_ = nullptr;
  if (component == horizontal_) horizontal_ = nullptr;
}

void TTeSubScrollBar::ControlMessage(TMessage& message) {
  const UINT msg = message.Msg;
  // Theme messages, and every message while designing or destroying, go straight to the window
  // without reaching the bars.
  const bool follow = msg != WM_TETHEMECHANGE && msg != WM_TETHEMELINK &&
                      !ComponentState().Contains(TComponentState::csDesigning) &&
                      !ComponentState().Contains(TComponentState::csDestroying);
  if (follow) ForEachBar([&](TTeInplaceScrollBar& bar) { bar.ControlMessage(message, false); });
  // The copy keeps the flag readable even if this object is destroyed inside CallPrevious.
  const std::shared_ptr<bool> alive = alive_;
  link_.CallPrevious(message);
  if (!*alive) return;
  if (msg == WM_NCDESTROY) {
    Detach();
    return;
  }
  if (!follow) return;
  ForEachBar([&](TTeInplaceScrollBar& bar) { bar.ControlMessage(message, true); });
  if (msg == WM_WINDOWPOSCHANGED) {
    const auto* pos = reinterpret_cast<const WINDOWPOS*>(message.LParam);
    // When the window's z-order changed, the bars are raised again so the window does not cover
    // them.
    if (pos && !(pos->flags & SWP_NOZORDER)) ForEachBar([](TTeInplaceScrollBar& bar) { bar.BringToFront(); });
  }
}

}  // namespace kestrune
