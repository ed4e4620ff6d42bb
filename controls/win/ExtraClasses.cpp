/*
 * Registers the picture, divider, simple tool bar, control bar, spin button, memo and list view
 * classes. It then hands off to the edit, combo box, spin edit and tool bar registration
 * functions.
 */
#include "controls/win/ExtraClasses.h"

#include "controls/win/TeComboBox.h"
#include "controls/win/TeControlBar.h"
#include "controls/win/TeDivider.h"
#include "controls/win/TeEdit.h"
#include "controls/win/TeListView.h"
#include "controls/win/TeMemo.h"
#include "controls/win/TeSimpleToolBar.h"
#include "controls/win/TeSpinButton.h"
#include "controls/win/TeSpinEdit.h"
#include "controls/win/ToolBarClasses.h"
#include "framework/core/ClassInfo.h"

namespace kestrune {

void RegisterExtraClasses() {
  RegisterClasses<TTeExtraControl, TTeExtraGraphicControl, TTeCustomPicture, TTePicture, TTeDivider,
                  TTeSimpleToolBar, TTeControlBar, TTeSpinButton>();
  RegisterClasses<TTeMemo, TTeListView>();
  // Each of these registers its own family of classes.
  RegisterEditClasses();
  RegisterComboBoxClasses();
  RegisterSpinEditClasses();
  RegisterToolBarClasses();
}

}  // namespace kestrune
