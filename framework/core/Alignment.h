#pragma once
// Horizontal alignment of a text within its box.
namespace kestrune {

class TEnumInfo;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
const TEnumInfo& EnumTypeInfo(TAlignment);

}  // namespace kestrune
