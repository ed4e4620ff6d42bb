// Layout of a parent's children: alignment in the class library's order,
// anchors, size limits and automatic size. The arithmetic lives in the core
// (AlignLayout.h); this file moves the real controls.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "framework/win/Control.h"
#include "framework/win/WinControl.h"

namespace kestrune {

// ---- the child's side

void TControl::SetAlign(TAlign value) {
  if (align_ == value) return;
  TAlign old = align_;
  align_ = value;
  // A child that stops being aligned keeps where it is and remembers it.
  if (value == TAlign::alNone) UpdateAnchorRules();
  if (old != TAlign::alNone || value != TAlign::alNone) RequestAlign();
}

void TControl::SetAnchors(TAnchors value) {
  if (anchors_ == value) return;
  anchors_ = value;
  // The rules are recorded from the current bounds, so the new anchors hold the control where it
  // sits now.
  UpdateAnchorRules();
}

void TControl::SetAutoSize(bool value) {
  if (autoSize_ == value) return;
  autoSize_ = value;
  // Only turning it on resizes at once; turning it off keeps the current size.
  if (value) AdjustSize();
}

void TControl::AdjustSize() { SetBounds(left_, top_, width_, height_); }

void TControl::ConstraintsChanged(TObject*) {
  // The current size goes through the new limits at once.
  SetBounds(left_, top_, width_, height_);
}

void TControl::RequestAlign() {
  if (parent_) parent_->AlignControl(this);
}

void TControl::UpdateAnchorRules() {
  // Rules are not re-recorded while layout itself moves the control (anchorMove_), without a
  // parent to measure against, or while loading.
  if (anchorMove_ || !parent_ || ComponentState().Contains(TComponentState::csLoading)) return;
  TRect client = parent_->ClientRect();
  anchorRules_ = RecordAnchorRules(anchors_, BoundsRect(), {client.Width(), client.Height()});
}

void TControl::SetBoundsFromLayout(const TRect& bounds) {
  // std::exchange keeps the outer value for nested layout moves, and the catch restores it too, so
  // a throwing move does not leave rule recording switched off.
  bool previous = std::exchange(anchorMove_, true);
  try {
    SetBoundsRect(bounds);
  } catch (...) {
    anchorMove_ = previous;
    throw;
  }
  anchorMove_ = previous;
}

bool TControl::ShowHint() const {
  // While parentShowHint_ is set the answer comes from up the parent chain.
  if (parentShowHint_ && parent_) return parent_->ShowHint();
  return showHint_;
}

void TControl::SetShowHint(bool value) {
  showHint_ = value;
  // An explicit value stops following the parent.
  parentShowHint_ = false;
}

// ---- the parent's side

namespace {

// Moves the real children for the core's arrangement; the parent's own
// choices for alCustom children come in as functions.
class TControlAlignSite : public TAlignSite {
public:
  using TCustomPosition = std::function<void(TControl*, TRect&, TRect&)>;
  using TCustomOrder = std::function<bool(TControl*, TControl*)>;
  // children_ is a reference, so the vector passed in must outlive the site, as aligned does in
  // AlignControls.
  TControlAlignSite(const std::vector<TControl*>& children, TCustomPosition position, TCustomOrder order)
      : children_(children), position_(std::move(position)), order_(std::move(order)) {}

  TRect PlaceControl(std::size_t index, const TRect& requested) override {
    TControl* child = children_[index];
    child->SetBoundsFromLayout(requested);
    // Returns the child's bounds after the move, not the requested rectangle.
    return child->BoundsRect();
  }
  void CustomAlignPosition(std::size_t index, TRect& bounds, TRect& alignRect) override {
    position_(children_[index], bounds, alignRect);
  }
  bool CustomAlignInsertBefore(std::size_t first, std::size_t second) override {
    return order_(children_[first], children_[second]);
  }

private:
  const std::vector<TControl*>& children_;
  TCustomPosition position_;
  TCustomOrder order_;
};

}  // namespace

void TWinControl::Loaded() {
  inherited::Loaded();
  FixupTabList();
  Realign();
}

// A null control means no particular child asked for the alignment.
void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::DisableAlign() { ++alignLevel_; }

void TWinControl::EnableAlign() {
  // Extra EnableAlign calls do not take the count below zero.
  if (alignLevel_ > 0) --alignLevel_;
  if (alignLevel_ == 0 && alignmentNeeded_) Realign();
}

void TWinControl::AlignControl(TControl* control) {
  if (ComponentState().Contains(TComponentState::csDestroying)) return;
  // While alignment is disabled or the parent is loading, the request is only recorded;
  // EnableAlign, or Loaded through Realign, performs it later.
  if (alignLevel_ != 0 || ComponentState().Contains(TComponentState::csLoading)) {
    alignmentNeeded_ = true;
    return;
  }
  // Disabling around the pass makes requests from children moved during it only set
  // alignmentNeeded_; that flag is then cleared and the level lowered directly instead of through
  // EnableAlign, so no second pass starts.
  DisableAlign();
  try {
    TRect rect = ClientRect();
    AdjustClientRect(rect);
    AlignControls(control, rect);
  } catch (...) {
    alignmentNeeded_ = false;
    --alignLevel_;
    throw;
  }
  alignmentNeeded_ = false;
  --alignLevel_;
  // The children now sit where they belong: a self-sizing parent follows them.
  if (AutoSize() && !autoSizing_) {
    autoSizing_ = true;
    try {
      AdjustSize();
    } catch (...) {
      autoSizing_ = false;
      throw;
    }
    autoSizing_ = false;
  }
}

void TWinControl::AlignControls(TControl* control, TRect& rect) {
  // Anchored children move first, against the current client size, before the aligned ones are
  // arranged.
  AlignAnchoredControls();
  std::vector<TControl*> aligned;
  std::vector<TAlignEntry> entries;
  std::ptrdiff_t moved = -1;
  for (TControl* child : controls_) {
    if (!child->Visible() || child->Align() == TAlign::alNone) continue;
    // moved is the index, among the aligned children, of the one that asked, or -1 when none did
    // or it is hidden or unaligned.
    if (child == control) moved = static_cast<std::ptrdiff_t>(aligned.size());
    aligned.push_back(child);
    entries.push_back({child->Align(), child->BoundsRect()});
  }
  if (entries.empty()) return;
  TControlAlignSite site(
      aligned,
      [this](TControl* child, TRect& bounds, TRect& alignRect) {
        int left = bounds.Left;
        int top = bounds.Top;
        int width = bounds.Width();
        int height = bounds.Height();
        CustomAlignPosition(child, left, top, width, height, alignRect);
        bounds = Bounds(left, top, width, height);
      },
      [this](TControl* first, TControl* second) { return CustomAlignInsertBefore(first, second); });
  ArrangeAligned(entries, rect, site, moved);
}

void TWinControl::AlignAnchoredControls() {
  TRect client = ClientRect();
  TSize size{client.Width(), client.Height()};
  // A handler of a move may change the children: walk a copy.
  std::vector<TControl*> children = controls_;
  for (TControl* child : children) {
    // Aligned children and those with the default anchors are left out.
    if (child->Align() != TAlign::alNone || child->Anchors() == kDefaultAnchors) continue;
    // A child removed by an earlier move's handler is skipped.
    if (std::find(controls_.begin(), controls_.end(), child) == controls_.end()) continue;
    child->SetBoundsFromLayout(AnchoredBounds(child->Anchors(), child->AnchorRules(), child->BoundsRect(), size));
  }
}

// Default hook: the alCustom child's proposed bounds stay unchanged.
void TWinControl::CustomAlignPosition(TControl* control, int& newLeft, int& newTop, int& newWidth, int& newHeight,
                                      TRect& alignRect) {
  (void)control;
  (void)newLeft;
  (void)newTop;
  (void)newWidth;
  (void)newHeight;
  (void)alignRect;
}

// Default order: no custom child is put before another.
bool TWinControl::CustomAlignInsertBefore(TControl* control1, TControl* control2) {
  (void)control1;
  (void)control2;
  return false;
}

bool TWinControl::CanAutoSize(int& newWidth, int& newHeight) {
  std::vector<TAlignEntry> entries;
  for (TControl* child : controls_) {
    if (child->Visible()) entries.push_back({child->Align(), child->BoundsRect()});
  }
  // Without visible children the sizes passed in are left as they are.
  if (entries.empty()) return false;
  TSize extent = AutoSizeExtent(entries);
  // The frame around the client area comes on top.
  TRect client = ClientRect();
  // A control 200 wide with a 184-wide client area has a 16-pixel frame, so an extent of 300 gives
  // 316.
  newWidth = extent.Cx + (Width() - client.Width());
  newHeight = extent.Cy + (Height() - client.Height());
  return true;
}

void TWinControl::BoundsChanged(bool resized) {
  // Only a size change alters the client area, so a plain move does not realign.
  if (resized) Realign();
  TControl::BoundsChanged(resized);
}

void TWinControl::WMWindowPosChanging(TMessage& message) {
  auto* pos = reinterpret_cast<WINDOWPOS*>(message.LParam);
  // The size Windows proposes is clamped to the constraints before default processing sees it; a
  // move without a size change, or a window being destroyed, is left alone.
  if (pos && !(pos->flags & SWP_NOSIZE) && !ComponentState().Contains(TComponentState::csDestroying)) {
    TSize size = ConstrainSize({pos->cx, pos->cy}, Constraints().Limits());
    pos->cx = size.Cx;
    pos->cy = size.Cy;
  }
  DefWndProc(message);
}

}  // namespace kestrune
