/*
 * Registers the tool bar, its divider, spacer and container, and the large-button bar and panel in
 * one call, so that descriptions naming them can be read.
 */
#include "controls/win/ToolBarClasses.h"

#include "controls/win/TeOutlookBarButton.h"
#include "controls/win/TeOutlookBarPanel.h"
#include "controls/win/TeSpeedContainer.h"
#include "controls/win/TeSpeedDivider.h"
#include "controls/win/TeSpeedSpace.h"
#include "controls/win/TeToolBar.h"
#include "framework/core/ClassInfo.h"

namespace kestrune {

void RegisterToolBarClasses() {
  RegisterClasses<TTeToolBar, TTeSpeedDivider, TTeSpeedSpace, TTeSpeedContainer, TTeOutlookBarButton,
                  TTeOutlookBarPanel>();
}

}  // namespace kestrune
