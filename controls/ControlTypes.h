#pragma once
// The enumerations every themed control shares: how a control buffers its
// painting and how the bevels around controls drawn without a theme look.
#include "framework/core/Set.h"

namespace kestrune {

class TEnumInfo;

// Where a control paints before the result reaches its window.
enum class TTePerformance { kspNoBuffer, kspSharedBuffer, kspDoubleBuffer };
const TEnumInfo& EnumTypeInfo(TTePerformance);

enum class TTeBevelCut { kbvNone, kbvLowered, kbvRaised, kbvSpace, kbvBorder, kbvFlatBorder };
const TEnumInfo& EnumTypeInfo(TTeBevelCut);

enum class TTeBevelSide { kbsLeft, kbsTop, kbsRight, kbsBottom };
const TEnumInfo& EnumTypeInfo(TTeBevelSide);
using TTeBevelSides = TSet<TTeBevelSide>;
inline constexpr TTeBevelSides kAllBevelSides{TTeBevelSide::kbsLeft, TTeBevelSide::kbsTop, TTeBevelSide::kbsRight,
                                              TTeBevelSide::kbsBottom};

enum class TTeBevelKind { kbkNone, kbkSingle, kbkTile, kbkSoft, kbkBorder, kbkFlat };
const TEnumInfo& EnumTypeInfo(TTeBevelKind);

// Which themed scroll bars a ScrollBars value (0 none, 1 horizontal, 2
// vertical, 3 both) asks for.
constexpr bool HasHorizontalBar(int scrollBars) { return scrollBars == 1 || scrollBars == 3; }
constexpr bool HasVerticalBar(int scrollBars) { return scrollBars == 2 || scrollBars == 3; }

}  // namespace kestrune
