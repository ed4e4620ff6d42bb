/*
 * Makes six control classes known in one RegisterClasses call, then leaves the tab and page
 * control classes to RegisterSTabControlClasses.
 */
#include "controls/win/PanelClasses.h"

#include "controls/win/TeFrame.h"
#include "controls/win/TeLabel.h"
#include "controls/win/TeNotebook.h"
#include "controls/win/TePage.h"
#include "controls/win/TePanel.h"
#include "controls/win/TeSTabControl.h"
#include "controls/win/TeTransPanel.h"
#include "framework/core/ClassInfo.h"

namespace kestrune {

void RegisterPanelClasses() {
  RegisterClasses<TTeLabel, TTePanel, TTeTransPanel, TTeNotebook, TTePage, TTeFrame>();
  RegisterSTabControlClasses();
}

}  // namespace kestrune
