#pragma once
// TTeOutlookBarPanel: a see-through panel that holds large shortcut buttons
// (TTeOutlookBarButton); Button names the button that heads it, forgotten
// when that button goes.
#include "controls/win/TeTransPanel.h"

namespace kestrune {

class TTeOutlookBarButton;

class TTeOutlookBarPanel : public TTeTransPanel {
  KESTRUNE_CLASS(TTeOutlookBarPanel, TTeTransPanel)
public:
  explicit TTeOutlookBarPanel(TComponent* owner);
  ~TTeOutlookBarPanel() override;

  static void DescribeProperties(TPropertyList& list);

  TTeOutlookBarButton* Button() const { return button_; }
  void SetButton(TTeOutlookBarButton* value);

  void Notification(TComponent* component, TOperation operation) override;

private:
  TTeOutlookBarButton* button_ = nullptr;
};

}  // namespace kestrune
