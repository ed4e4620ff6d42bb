#pragma once
// How an edit folds the letters typed, pasted or set into it.
namespace kestrune {

class TEnumInfo;

enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
const TEnumInfo& EnumTypeInfo(TEditCharCase);

}  // namespace kestrune
