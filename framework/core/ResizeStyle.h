#pragma once
// How a splitter shows a resize while the pointer drags it: not at all, as a
// line, by resizing the controls at once, or as a hatched bar.
namespace kestrune {

class TEnumInfo;

enum class TResizeStyle { rsNone, rsLine, rsUpdate, rsPattern };
const TEnumInfo& EnumTypeInfo(TResizeStyle);

}  // namespace kestrune
