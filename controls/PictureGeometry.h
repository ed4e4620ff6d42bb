#pragma once
// Where a themed picture and divider put their skin object: the size a
// picture makes the control, the divider's margin across its line, and
// which skin-object sizes can become a picture at all. Skin files are
// untrusted, so every size here is bounded.
#include <cstdint>
#include <optional>

#include "framework/core/AlignLayout.h"
#include "framework/core/Geometry.h"

namespace kestrune {

class TEnumInfo;

enum class TTeDividerOrientation { sdNone, sdHorizontal, sdVertical };
const TEnumInfo& EnumTypeInfo(TTeDividerOrientation);

// Where a divider of this orientation docks.
TAlign DividerAlign(TTeDividerOrientation orientation);

// A skin object of this size can be drawn into a picture: positive and
// within the largest picture the library makes.
bool IsPictureSize(std::int64_t width, std::int64_t height);

// The control's size for a picture of w × h with Space on the sides across
// the line (both sides for sdNone); nothing when the picture cannot be made.
std::optional<TSize> DividerSize(TSize picture, int space, TTeDividerOrientation orientation);

// The rectangle the divider's skin object is stretched over: (0, 0, width,
// height) less Space across the line; for sdNone shrunk by 2 × Space and
// moved right and down by Space. Never inverted.
TRect DividerClientRect(int width, int height, int space, TTeDividerOrientation orientation);

}  // namespace kestrune
