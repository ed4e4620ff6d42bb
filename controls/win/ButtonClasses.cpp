/*
 * Registers the clickable control classes, the base classes included, with the class registry in
 * one call.
 */
#include "controls/win/ButtonClasses.h"

#include "controls/win/TeButton.h"
#include "controls/win/TeCheckBox.h"
#include "controls/win/TeRadioButton.h"
#include "controls/win/TeSpeedButton.h"
#include "framework/core/ClassInfo.h"

namespace kestrune {

void RegisterButtonClasses() {
  RegisterClasses<TTeClickControl, TTeButton, TTeCheckControl, TTeCheckBox, TTeRadioButton, TTeSpeedButton>();
}

}  // namespace kestrune
