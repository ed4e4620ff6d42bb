/*
 * Names the TResizeStyle values for the property system, in declaration order.
 */
#include "framework/core/ResizeStyle.h"

#include "framework/core/Properties.h"

namespace kestrune {

const TEnumInfo& EnumTypeInfo(TResizeStyle) {
  static const TEnumInfo info("TResizeStyle", {"rsNone", "rsLine", "rsUpdate", "rsPattern"});
  return info;
}

}  // namespace kestrune
