/*
 * Joins a sheet to a TTeTabControl and takes it out again. SetTabControl keeps the tab control's
 * page list and the window parent in step, and SetParent sends any reparenting back through it.
 * The setters for page index, visibility and image index, and a caption change, tell the tab
 * control to rebuild or remeasure its tabs. Paint borrows the tab control's canvas and layout to
 * draw the pane under this page, and does so only while this page is the active one.
 */
#include "controls/win/TeTabSheet.h"

#include <exception>

#include "controls/win/PaintSurface.h"
#include "controls/win/TeTabControl.h"
#include "framework/core/AlignLayout.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Application.h"
#include "framework/win/Handles.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeTabSheet)

TTeTabSheet::TTeTabSheet(TComponent* owner) : TCustomControl(owner) {
  SetControlStyle(ControlStyle() + TControlStyleFlag::csAcceptsControls);
  SetVisible(false);
  SetAlign(TAlign::alClient);
}

TTeTabSheet::~TTeTabSheet() { BeginDestruction(); }

void TTeTabSheet::BeforeDestruction() {
  // Runs before the base teardown, while the sheet is still whole enough for RemovePage to use.
  SetTabControl(nullptr);
  inherited::BeforeDestruction();
}

void TTeTabSheet::DescribeProperties(TPropertyList& list) {
  list.Int("ImageIndex", &TTeTabSheet::ImageIndex, &TTeTabSheet::SetImageIndex).Default(-1);
  list.Int("PageIndex", &TTeTabSheet::PageIndex, &TTeTabSheet::SetPageIndex);
  list.Bool("PageVisible", &TTeTabSheet::PageVisible, &TTeTabSheet::SetPageVisible).Default(true);
  list.Event("OnShow", &TTeTabSheet::OnShow);
  list.Event("OnHide", &TTeTabSheet::OnHide);
}

void TTeTabSheet::SetTabControl(TTeTabControl* value) {
  if (value == tabControl_) return;
  if (tabControl_) {
    // The field is cleared before RemovePage, so any call back into SetTabControl finds no current
    // tab control and returns at once rather than removing the page twice.
    TTeTabControl* old = std::exchange(tabControl_, nullptr);
    old->RemovePage(*this);
  }
  if (value) {
    // The field is set before reparenting and InsertPage. The base SetParent is called directly so
    // that this class's override does not re-enter SetTabControl.
    tabControl_ = value;
    if (Parent() != value) inherited::SetParent(value);
    value->InsertPage(*this);
  }
}

void TTeTabSheet::SetParent(TWinControl* parent) {
  inherited::SetParent(parent);
  // Any parent that is not a tab control, including null, gives nullptr here, which detaches the
  // sheet.
  auto* control = dynamic_cast<TTeTabControl*>(parent);
  if (control != tabControl_) SetTabControl(control);
}

std::int32_t TTeTabSheet::PageIndex() const {
  if (!tabControl_) return -1;
  for (int i = 0; i < tabControl_->PageCount(); ++i) {
    if (tabControl_->Pages(i) == this) return i;
  }
  return -1;
}

void TTeTabSheet::SetPageIndex(std::int32_t value) {
  // Without a tab control the value is dropped. An equal index does nothing.
  if (!tabControl_ || value == PageIndex()) return;
  tabControl_->MovePage(*this, value);
  tabControl_->PagesChanged();
}

void TTeTabSheet::SetPageVisible(bool value) {
  if (value == pageVisible_) return;
  pageVisible_ = value;
  if (tabControl_) tabControl_->PagesChanged();
}

void TTeTabSheet::SetImageIndex(std::int32_t value) {
  if (value == imageIndex_) return;
  imageIndex_ = value;
  if (tabControl_) {
    // A new image can change a tab's size, so the tabs are remeasured before the repaint.
    tabControl_->MeasuresChanged();
    tabControl_->Invalidate();
  }
}

void TTeTabSheet::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  // This runs after the base handler, so a caption change renames the tab.
  if (message.Msg == CM_TEXTCHANGED && tabControl_) tabControl_->PagesChanged();
  // Reports the background as erased without drawing it, which leaves every pixel to Paint.
  if (message.Msg == WM_ERASEBKGND) message.Result = 1;
}

void TTeTabSheet::DoShowChanged(bool shown) {
  // Errors from the handlers stop here and do not escape into the caller that switches pages.
  try {
    if (shown) {
      OnShow(this);
    } else {
      OnHide(this);
    }
  } catch (...) {
    Application().HandleException(this);
  }
}

// The tab control's pane, moved to this page's origin.
void TTeTabSheet::Paint() {
  // An inactive page draws nothing.
  if (!tabControl_ || tabControl_->ActivePage() != this) return;
  const HDC dc = Canvas().Handle();
  TSavedDC saved(dc);
  ::SetWindowOrgEx(dc, Left(), Top(), nullptr);
  const TTeTabLayout layout = tabControl_->Layout();
  TCanvasLoan loan(tabControl_->Canvas(), dc);
  tabControl_->look_ = tabControl_->CurrentLook();
  // painting_ points at the local layout, so it must be cleared on both the normal path and the
  // error path before the layout goes out of scope.
  tabControl_->painting_ = &layout;
  try {
    tabControl_->DrawPane();
  } catch (...) {
    tabControl_->painting_ = nullptr;
    throw;
  }
  tabControl_->painting_ = nullptr;
}

}  // namespace kestrune
