#pragma once
// TTeOutlookBarButton: a large speed button for a side bar of shortcuts:
// its glyph above its caption. It draws and behaves as TTeSpeedButton.
#include "controls/win/TeSpeedButton.h"

namespace kestrune {

class TTeOutlookBarButton : public TTeSpeedButton {
  KESTRUNE_CLASS(TTeOutlookBarButton, TTeSpeedButton)
public:
  explicit TTeOutlookBarButton(TComponent* owner);
  ~TTeOutlookBarButton() override;

  static void DescribeProperties(TPropertyList& list);
};

}  // namespace kestrune
