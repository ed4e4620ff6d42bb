/*
 * Supplies the name tables the property system uses for the button enums, each built once as a
 * function-local static with names in enumerator order. It also holds the per-kind table giving
 * each TTeButtonKind a caption, a number, a glyph resource name and a flag.
 */
#include "controls/ButtonTypes.h"

#include <array>
#include <cstddef>

#include "framework/core/Properties.h"

namespace kestrune {

const TEnumInfo& EnumTypeInfo(TTeButtonKind) {
  static const TEnumInfo info("TTeButtonKind", {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose",
                                                "bkAbort", "bkRetry", "bkIgnore", "bkAll"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeButtonLayout) {
  static const TEnumInfo info("TTeButtonLayout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeCheckBoxState) {
  static const TEnumInfo info("TTeCheckBoxState", {"kcbsUnChecked", "kcbsChecked", "kcbsMixed"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeLeftRight) {
  static const TEnumInfo info("TTeLeftRight", {"kalLeftJustify", "kalRightJustify"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeChevronPos) {
  static const TEnumInfo info("TTeChevronPos", {"dmpBottom", "dmpRight"});
  return info;
}

const TTeButtonKindInfo& ButtonKindInfo(TTeButtonKind kind) {
  // Rows follow TTeButtonKind's order as listed in its name table, so the kind's underlying value
  // indexes them; bkCustom has an empty caption and resource name.
  static const std::array<TTeButtonKindInfo, 11> table{{
      {u"", 0, "", false},
      {u"OK", 1, "TE_BTN_OK", true},
      {u"Cancel", 2, "TE_BTN_CANCEL", false},
      {u"&Help", 0, "TE_BTN_HELP", false},
      {u"&Yes", 6, "TE_BTN_YES", true},
      {u"&No", 7, "TE_BTN_NO", false},
      {u"&Close", 0, "TE_BTN_CLOSE", false},
      {u"Abort", 3, "TE_BTN_ABORT", false},
      {u"&Retry", 4, "TE_BTN_RETRY", false},
      {u"&Ignore", 5, "TE_BTN_IGNORE", false},
      {u"&All", 8, "TE_BTN_ALL", false},
  }};
  const auto index = static_cast<std::size_t>(kind);
  // A kind beyond the table returns the bkCustom row instead of reading past the array.
  return index < table.size() ? table[index] : table[0];
}

}  // namespace kestrune
