/*
 * Supplies the name tables that describe each skin enumeration, one EnumTypeInfo overload per
 * enum, chosen by the type of its unnamed parameter. Each table is a function-local static, built
 * on the first call and returned by reference on every later call. The names are listed in the
 * order the header declares the enumerators. A new enumerator must go into its table at the same
 * place to keep the two in step.
 */
#include "themes/skin/SkinTypes.h"

namespace kestrune {

// The names are spelled exactly as the enumerators, skTranparentOnly and skTranparent included.
const TEnumInfo& EnumTypeInfo(TSeKind) {
  static const TEnumInfo info(
      "TSeKind", {"skNone", "skForm", "skCaption", "skTitle", "skTop", "skLeft", "skRight", "skBottom", "skTopLeft",
                  "skTopRight", "skBottomLeft", "skBottomRight", "skSysButton", "skClient", "skMenuBar",
                  "skMenuBarItem", "skMenuBarItemText", "skPopupMenu", "skPopupMenuItem", "skPopupMenuItemText",
                  "skItemText", "skTranparentOnly", "skTranparent", "skRoundMask", "skNoMask", "skMaskOnly"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TSeAlign) {
  static const TEnumInfo info(
      "TSeAlign", {"saNone", "saLeft", "saMostLeft", "saTop", "saMostTop", "saRight", "saMostRight", "saBottom",
                   "saMostBottom", "saClient", "saTopLeft", "saTopRight", "saBottomLeft", "saBottomRight", "saCenter",
                   "saText", "saTopRightAngle", "saAll"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TSeTextAlign) {
  static const TEnumInfo info("TSeTextAlign", {"taTopLeft", "taTopCenter", "taTopRight", "taLeft", "taCenter",
                                               "taRight", "taBottomLeft", "taBottomCenter", "taBottomRight"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TSeTextEffect) {
  static const TEnumInfo info("TSeTextEffect", {"teNone", "teShadow"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TscTileStyle) {
  static const TEnumInfo info("TscTileStyle", {"tsTile", "tsStretch", "tsCenter", "tsVertCenterStretch",
                                               "tsVertCenterTile", "tsHorzCenterStretch", "tsHorzCenterTile"});
  return info;
}

// Twelve names, sbaNone through sbaCustom, one for each TSeAction enumerator.
const TEnumInfo& EnumTypeInfo(TSeAction) {
  static const TEnumInfo info("TSeAction", {"sbaNone", "sbaClose", "sbaHelp", "sbaMinimize", "sbaMaximize",
                                            "sbaRestore", "sbaRollUp", "sbaRollDown", "sbaTray", "sbaSysMenu",
                                            "sbaRollPanel", "sbaCustom"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TSeRollKind) {
  static const TEnumInfo info("TSeRollKind", {"rkLeft", "rkTop", "rkRight", "rkBottom"});
  return info;
}

}  // namespace kestrune
