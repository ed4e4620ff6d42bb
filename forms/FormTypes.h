#pragma once
// The enumerations of the form-skinning component, as descriptions name them.
#include <cstdint>

#include "framework/core/Set.h"

namespace kestrune {

class TEnumInfo;

enum class TTeBorderIcon : std::uint8_t {
  kbiClose,
  kbiSystemMenu,
  kbiMinimize,
  kbiMaximize,
  kbiHelp,
  kbiRollup,
  kbiTray,
  kbiTop,
  kbiCustom
};
using TTeBorderIcons = TSet<TTeBorderIcon>;
const TEnumInfo& EnumTypeInfo(TTeBorderIcon);

enum class TTeBorderStyle : std::uint8_t { kbsNone, kbsBorder, kbsStandard, kbsDialog, kbsToolWindow };
const TEnumInfo& EnumTypeInfo(TTeBorderStyle);

enum class TTeWindowState : std::uint8_t { kwsNormal, kwsMaximized, kwsMinimized, kwsRollup, kwsTray };
const TEnumInfo& EnumTypeInfo(TTeWindowState);

enum class TTeFormPerformance : std::uint8_t {
  ksfpNoBuffer,
  ksfpSharedBuffer,
  ksfpPersistentBuffer,
  ksfpDoubleBuffer
};
const TEnumInfo& EnumTypeInfo(TTeFormPerformance);

// kfdmSystemSettings is replaced at load by one of the other two, following
// the platform's full-window-drag setting.
enum class TTeFormDragMode : std::uint8_t { kfdmBorder, kfdmFullDrag, kfdmSystemSettings };
const TEnumInfo& EnumTypeInfo(TTeFormDragMode);

// The rotation of the show animation.
enum class TTeDirection : std::uint8_t { kdNone, kdNoRotate, kdRotate90, kdRotate180, kdRotate270 };
const TEnumInfo& EnumTypeInfo(TTeDirection);

// The border icons a new form component starts with.
inline constexpr TTeBorderIcons kDefaultBorderIcons{TTeBorderIcon::kbiClose,    TTeBorderIcon::kbiSystemMenu,
                                                    TTeBorderIcon::kbiMinimize, TTeBorderIcon::kbiMaximize,
                                                    TTeBorderIcon::kbiRollup,   TTeBorderIcon::kbiTray};

}  // namespace kestrune
