/*
 * Gives the names under which font pitch and style values are stored, listed in their enumerators'
 * order and built once on first use.
 */
#include "framework/core/FontTypes.h"

namespace kestrune {

const TEnumInfo& EnumTypeInfo(TFontPitch) {
  static const TEnumInfo info("TFontPitch", {"fpDefault", "fpVariable", "fpFixed"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TFontStyle) {
  static const TEnumInfo info("TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
  return info;
}

}  // namespace kestrune
