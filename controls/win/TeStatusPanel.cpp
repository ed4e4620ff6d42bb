/*
 * Sets a panel's fields, links the panel to its status bar and copies panels from other sources.
 * Each setter stores a value only when it differs, then asks the owning bar through PanelsChanged
 * either to repaint or to lay out and repaint. Width, MaxWidth, the two priorities and Framed
 * change geometry and so ask for a layout; the other fields ask only for a repaint. With no bar, a
 * panel just keeps its values. Assign finds the source's control again by name among the
 * components of this bar's owner.
 */
#include "controls/win/TeStatusPanel.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "controls/win/TeStatusBar.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StatusPanels.h"
#include "framework/core/StrUtils.h"
#include "framework/win/ImageList.h"
#include "framework/win/WinControl.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeStatusPanel)
KESTRUNE_IMPLEMENT_CLASS(TTeStatusPanels)

const TEnumInfo& EnumTypeInfo(TTeStatusPanelstyle) {
  static const TEnumInfo info("TTeStatusPanelstyle", {"psText", "psOwnerDraw"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeStatusGliphLayout) {
  static const TEnumInfo info("TTeStatusGliphLayout", {"sglGlyphLeft", "sglGlyphRight"});
  return info;
}

// Joins the collection only once its own fields are set: joining lays the
// bar's panels out, and a layout reading a half-made panel read garbage
// widths and a garbage control.
TTeStatusPanel::TTeStatusPanel(TCollection* collection) : TCollectionItem(nullptr) { SetCollection(collection); }

TTeStatusPanel::~TTeStatusPanel() {
  TControl* control = std::exchange(control_, nullptr);
  auto* windowed = dynamic_cast<TWinControl*>(control);
  // Only a window that is not being destroyed and already has a handle is reordered. control_ is
  // cleared before this, so the panel no longer refers to the control while it is moved.
  if (windowed && !windowed->ComponentState().Contains(TComponentState::csDestroying) &&
      windowed->HandleAllocated()) {
    ::SetWindowPos(windowed->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

// Each default here equals the field's initializer in the header, so the two should be changed
// together.
void TTeStatusPanel::DescribeProperties(TPropertyList& list) {
  list.Enum("Alignment", &TTeStatusPanel::Alignment, &TTeStatusPanel::SetAlignment).Default(TAlignment::taLeftJustify);
  list.Reference("Control", &TTeStatusPanel::Control, &TTeStatusPanel::SetControl);
  list.Bool("Framed", &TTeStatusPanel::Framed, &TTeStatusPanel::SetFramed).Default(true);
  list.Int("ImageIndex", &TTeStatusPanel::ImageIndex, &TTeStatusPanel::SetImageIndex).Default(-1);
  list.Enum("Layout", &TTeStatusPanel::Layout, &TTeStatusPanel::SetLayout).Default(TTeStatusGliphLayout::sglGlyphLeft);
  list.Int("Margin", &TTeStatusPanel::Margin, &TTeStatusPanel::SetMargin).Default(2);
  list.Int("MaxWidth", &TTeStatusPanel::MaxWidth, &TTeStatusPanel::SetMaxWidth).Default(10000);
  list.Bool("ShowImage", &TTeStatusPanel::ShowImage, &TTeStatusPanel::SetShowImage).Default(true);
  list.Int("Spacing", &TTeStatusPanel::Spacing, &TTeStatusPanel::SetSpacing).Default(4);
  list.Int("StretchPriority", &TTeStatusPanel::StretchPriority, &TTeStatusPanel::SetStretchPriority).Default(0);
  list.Enum("Style", &TTeStatusPanel::Style, &TTeStatusPanel::SetStyle).Default(TTeStatusPanelstyle::psText);
  list.WideString("Text", &TTeStatusPanel::Text, &TTeStatusPanel::SetText).Default(std::u16string());
  list.Int("ViewPriority", &TTeStatusPanel::ViewPriority, &TTeStatusPanel::SetViewPriority).Default(100);
  list.Int("Width", &TTeStatusPanel::Width, &TTeStatusPanel::SetWidth).Default(50);
}

// Yields nullptr when the panel is not in a TTeStatusPanels collection or that collection has no
// bar. Repaint and Relayout then do nothing, and SetControl stores its value directly.
TTeStatusBar* TTeStatusPanel::StatusBar() const {
  auto* panels = dynamic_cast<TTeStatusPanels*>(Collection());
  return panels ? panels->StatusBar() : nullptr;
}

void TTeStatusPanel::Repaint() {
  if (TTeStatusBar* bar = StatusBar()) bar->PanelsChanged(this, false);
}

void TTeStatusPanel::Relayout() {
  if (TTeStatusBar* bar = StatusBar()) bar->PanelsChanged(this, true);
}

namespace {
// Returns whether the field changed, so a setter given its current value does no repaint or layout
// at all.
template <typename V>
bool Store(V& field, const V& value) {
  if (field == value) return false;
  field = value;
  return true;
}
}  // namespace

void TTeStatusPanel::SetText(const std::u16string& value) {
  if (Store(text_, value)) Repaint();
}
void TTeStatusPanel::SetAlignment(TAlignment value) {
  if (Store(alignment_, value)) Repaint();
}
void TTeStatusPanel::SetStyle(TTeStatusPanelstyle value) {
  if (Store(style_, value)) Repaint();
}
void TTeStatusPanel::SetLayout(TTeStatusGliphLayout value) {
  if (Store(layout_, value)) Repaint();
}
void TTeStatusPanel::SetImageIndex(std::int32_t value) {
  if (Store(imageIndex_, value)) Repaint();
}
void TTeStatusPanel::SetShowImage(bool value) {
  if (Store(showImage_, value)) Repaint();
}
void TTeStatusPanel::SetMargin(std::int32_t value) {
  if (Store(margin_, value)) Repaint();
}
void TTeStatusPanel::SetSpacing(std::int32_t value) {
  if (Store(spacing_, value)) Repaint();
}
// The frame decides the inset of a placed control.
void TTeStatusPanel::SetFramed(bool value) {
  if (Store(framed_, value)) Relayout();
}

void TTeStatusPanel::SetWidth(std::int32_t value) {
  // The upper bound is raised to at least 0 because std::clamp needs lo <= hi. With MaxWidth 80,
  // SetWidth(120) stores 80 and SetWidth(-5) stores 0.
  if (Store(width_, std::clamp(value, 0, std::max(maxWidth_, 0)))) Relayout();
}

void TTeStatusPanel::SetMaxWidth(std::int32_t value) {
  const bool changed = Store(maxWidth_, value);
  // Both Stores run before the test, and this one clamps against the maxWidth_ just stored. With
  // Width 50, SetMaxWidth(30) sets both to 30 and lays out once. Raising MaxWidth later does not
  // raise Width again.
  const bool lowered = Store(width_, std::clamp(width_, 0, std::max(maxWidth_, 0)));
  if (changed || lowered) Relayout();
}

void TTeStatusPanel::SetViewPriority(std::int32_t value) {
  // Out-of-range values are clamped rather than refused: SetViewPriority(150) stores 100.
  if (Store(viewPriority_, std::clamp(value, 0, 100))) Relayout();
}

void TTeStatusPanel::SetStretchPriority(std::int32_t value) {
  if (Store(stretchPriority_, std::clamp(value, 0, 100))) Relayout();
}

void TTeStatusPanel::SetControl(TControl* value) {
  if (value == control_) return;
  if (TTeStatusBar* bar = StatusBar()) {
    // With a bar present, the bar decides whether and how the control is placed, including the
    // own-parent and other-panel cases described in the header.
    bar->PlaceControl(*this, value);
  } else {
    control_ = value;
  }
}

bool TTeStatusPanel::ImageShown() const {
  const TTeStatusBar* bar = StatusBar();
  TCustomImageList* images = bar ? bar->Images() : nullptr;
  // The index must lie within the bar's current image list, so a list that shrinks hides the image
  // without changing ImageIndex.
  return showImage_ && images && imageIndex_ >= 0 && imageIndex_ < images->Count();
}

std::string TTeStatusPanel::DisplayName() const {
  if (!text_.empty()) return Utf16ToUtf8(text_);
  if (control_) return "[ " + control_->Name() + " ]";
  return inherited::DisplayName();
}

void TTeStatusPanel::Assign(const TPersistent& source) {
  // A plain status panel brings over only alignment, text (converted from UTF-8) and width. Every
  // other field keeps its current value.
  if (const auto* plain = dynamic_cast<const TStatusPanel*>(&source)) {
    SetAlignment(plain->Alignment());
    SetText(Utf8ToUtf16(plain->Text()));
    SetWidth(plain->Width());
    return;
  }
  const auto* panel = dynamic_cast<const TTeStatusPanel*>(&source);
  if (!panel) {
    inherited::Assign(source);
    return;
  }
  SetAlignment(panel->alignment_);
  SetImageIndex(panel->imageIndex_);
  SetLayout(panel->layout_);
  SetMargin(panel->margin_);
  // MaxWidth is set before Width so the copied width is clamped against the copied maximum.
  // Example: source MaxWidth 200 and Width 150 copied into a panel whose MaxWidth is 100 keep 150
  // only in this order.
  SetMaxWidth(panel->maxWidth_);
  SetSpacing(panel->spacing_);
  SetStyle(panel->style_);
  SetShowImage(panel->showImage_);
  SetText(panel->text_);
  SetWidth(panel->width_);
  SetFramed(panel->framed_);
  SetViewPriority(panel->viewPriority_);
  // Each call here that changes a field asks the bar for its own repaint or layout.
  SetStretchPriority(panel->stretchPriority_);
  // The control of the same name among the components of this bar's owner.
  TControl* control = nullptr;
  const TTeStatusBar* bar = StatusBar();
  if (panel->control_ && bar && bar->Owner()) {
    control = dynamic_cast<TControl*>(bar->Owner()->FindComponent(panel->control_->Name()));
  }
  // Runs even when nothing matched, so a source without a control, or a name not found under the
  // owner, clears this panel's control. A found component that is not a TControl also gives
  // nullptr.
  SetControl(control);
}

TTeStatusPanels::TTeStatusPanels(TTeStatusBar* bar)
    : TCollection(&TTeStatusPanel::StaticClassInfo(), bar), bar_(bar) {}

TTeStatusPanel* TTeStatusPanels::Add() {
  // With a bar, the bar's CreatePanel picks the class, which may come from OnCreatePanelClass.
  if (bar_) return bar_->CreatePanel();
  return static_cast<TTeStatusPanel*>(TCollection::Add());
}

void TTeStatusPanels::Update(TCollectionItem* item) {
  inherited::Update(item);
  // Only a whole-collection update (null item) lays the bar out. Changes to single panels reach
  // the bar through their setters instead.
  if (bar_ && !item) bar_->PanelsChanged(nullptr, true);
}

}  // namespace kestrune
