/*
 * Gives TEditCharCase its type info, with the value names in declaration order.
 */
#include "framework/core/EditCharCase.h"

#include "framework/core/Properties.h"

namespace kestrune {

const TEnumInfo& EnumTypeInfo(TEditCharCase) {
  static const TEnumInfo info("TEditCharCase", {"ecNormal", "ecUpperCase", "ecLowerCase"});
  return info;
}

}  // namespace kestrune
