/*
 * Supplies the name tables for the enumerations shared by themed controls. Each list gives the
 * enumerators in declaration order. Each table is a function-local static, built on the first call
 * and returned by reference afterwards.
 */
#include "controls/ControlTypes.h"

#include "framework/core/Properties.h"

namespace kestrune {

const TEnumInfo& EnumTypeInfo(TTePerformance) {
  static const TEnumInfo info("TTePerformance", {"kspNoBuffer", "kspSharedBuffer", "kspDoubleBuffer"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeBevelCut) {
  static const TEnumInfo info("TTeBevelCut",
                              {"kbvNone", "kbvLowered", "kbvRaised", "kbvSpace", "kbvBorder", "kbvFlatBorder"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeBevelSide) {
  static const TEnumInfo info("TTeBevelSide", {"kbsLeft", "kbsTop", "kbsRight", "kbsBottom"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeBevelKind) {
  static const TEnumInfo info("TTeBevelKind", {"kbkNone", "kbkSingle", "kbkTile", "kbkSoft", "kbkBorder", "kbkFlat"});
  return info;
}

}  // namespace kestrune
