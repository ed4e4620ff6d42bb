/*
 * Keeps a reference to the panel's heading button through ReplaceReference, and Notification drops
 * it when that button is removed, so Button never points at a button that is gone.
 */
#include "controls/win/TeOutlookBarPanel.h"

#include "controls/win/TeOutlookBarButton.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Properties.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeOutlookBarPanel)

TTeOutlookBarPanel::TTeOutlookBarPanel(TComponent* owner) : TTeTransPanel(owner) {}

TTeOutlookBarPanel::~TTeOutlookBarPanel() = default;

void TTeOutlookBarPanel::DescribeProperties(TPropertyList& list) {
  list.Reference("Button", &TTeOutlookBarPanel::Button, &TTeOutlookBarPanel::SetButton);
}

void TTeOutlookBarPanel::SetButton(TTeOutlookBarButton* value) { ReplaceReference(*this, button_, value); }

void TTeOutlookBarPanel::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // Only the removal of that exact button clears the reference; other components leave it alone.
  if (operation == TOperation::opRemove && component == button_) button_ = nullptr;
}

}  // namespace kestrune
