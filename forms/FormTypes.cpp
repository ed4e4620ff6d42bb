/*
 * Gives each enumeration of the form-skinning component its description object: the type's name
 * and the names of its values, listed in the order the enumerators are declared in FormTypes.h.
 * Each function builds its object once, as a function-local static on its first call, and returns
 * that same object on every later call.
 */
#include "forms/FormTypes.h"

#include "framework/core/Properties.h"

namespace kestrune {

// The overload is chosen by the enumeration type alone, so the parameter stays unnamed.
const TEnumInfo& EnumTypeInfo(TTeBorderIcon) {
  static const TEnumInfo info("TTeBorderIcon", {"kbiClose", "kbiSystemMenu", "kbiMinimize", "kbiMaximize", "kbiHelp",
                                                "kbiRollup", "kbiTray", "kbiTop", "kbiCustom"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeBorderStyle) {
  static const TEnumInfo info("TTeBorderStyle", {"kbsNone", "kbsBorder", "kbsStandard", "kbsDialog", "kbsToolWindow"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeWindowState) {
  static const TEnumInfo info("TTeWindowState", {"kwsNormal", "kwsMaximized", "kwsMinimized", "kwsRollup", "kwsTray"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeFormPerformance) {
  static const TEnumInfo info("TTeFormPerformance",
                              {"ksfpNoBuffer", "ksfpSharedBuffer", "ksfpPersistentBuffer", "ksfpDoubleBuffer"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeFormDragMode) {
  static const TEnumInfo info("TTeFormDragMode", {"kfdmBorder", "kfdmFullDrag", "kfdmSystemSettings"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeDirection) {
  static const TEnumInfo info("TTeDirection", {"kdNone", "kdNoRotate", "kdRotate90", "kdRotate180", "kdRotate270"});
  return info;
}

}  // namespace kestrune
