#pragma once
// The enumerations of the clickable controls (push button, check box, radio
// button, speed button) and the fixed captions, results and glyph resources
// that a push button's Kind brings.
#include <cstdint>
#include <string_view>

namespace kestrune {

class TEnumInfo;

enum class TTeButtonKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
const TEnumInfo& EnumTypeInfo(TTeButtonKind);

// Where the glyph sits against the caption.
enum class TTeButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
const TEnumInfo& EnumTypeInfo(TTeButtonLayout);

enum class TTeCheckBoxState { kcbsUnChecked, kcbsChecked, kcbsMixed };
const TEnumInfo& EnumTypeInfo(TTeCheckBoxState);

// The side of a check box's mark.
enum class TTeLeftRight { kalLeftJustify, kalRightJustify };
const TEnumInfo& EnumTypeInfo(TTeLeftRight);

// Where a speed button's chevron menu opens.
enum class TTeChevronPos { dmpBottom, dmpRight };
const TEnumInfo& EnumTypeInfo(TTeChevronPos);

// What a Kind other than bkCustom gives the button. The glyph resource is a
// 32 x 16 strip of two cells (normal, disabled).
struct TTeButtonKindInfo {
  std::u16string_view Caption;
  std::int32_t ModalResult = 0;
  std::string_view GlyphResource;
  bool MakesDefault = false;  // OK and Yes become the form's default button
};
// Nothing useful for bkCustom (empty caption, result 0, no resource).
const TTeButtonKindInfo& ButtonKindInfo(TTeButtonKind kind);

}  // namespace kestrune
