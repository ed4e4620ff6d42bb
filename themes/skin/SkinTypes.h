#pragma once
// The value types of skin objects: kinds, alignment rules, text placement,
// tile styles, caption-button actions and roll kinds, each named for
// descriptions, and the object states.
#include <cstdint>

#include "framework/core/Properties.h"

namespace kestrune {

// The role of a skin object.
enum class TSeKind {
  skNone, skForm, skCaption, skTitle, skTop, skLeft, skRight, skBottom, skTopLeft, skTopRight, skBottomLeft,
  skBottomRight, skSysButton, skClient, skMenuBar, skMenuBarItem, skMenuBarItemText, skPopupMenu, skPopupMenuItem,
  skPopupMenuItemText, skItemText, skTranparentOnly, skTranparent, skRoundMask, skNoMask, skMaskOnly
};
const TEnumInfo& EnumTypeInfo(TSeKind);

// How a child is placed inside its parent on Realign.
enum class TSeAlign {
  saNone, saLeft, saMostLeft, saTop, saMostTop, saRight, saMostRight, saBottom, saMostBottom, saClient, saTopLeft,
  saTopRight, saBottomLeft, saBottomRight, saCenter, saText, saTopRightAngle, saAll
};
const TEnumInfo& EnumTypeInfo(TSeAlign);

enum class TSeTextAlign {
  taTopLeft, taTopCenter, taTopRight, taLeft, taCenter, taRight, taBottomLeft, taBottomCenter, taBottomRight
};
const TEnumInfo& EnumTypeInfo(TSeTextAlign);

enum class TSeTextEffect { teNone, teShadow };
const TEnumInfo& EnumTypeInfo(TSeTextEffect);

enum class TscTileStyle {
  tsTile, tsStretch, tsCenter, tsVertCenterStretch, tsVertCenterTile, tsHorzCenterStretch, tsHorzCenterTile
};
const TEnumInfo& EnumTypeInfo(TscTileStyle);

// What a caption button does.
enum class TSeAction {
  sbaNone, sbaClose, sbaHelp, sbaMinimize, sbaMaximize, sbaRestore, sbaRollUp, sbaRollDown, sbaTray, sbaSysMenu,
  sbaRollPanel, sbaCustom
};
const TEnumInfo& EnumTypeInfo(TSeAction);

enum class TSeRollKind { rkLeft, rkTop, rkRight, rkBottom };
const TEnumInfo& EnumTypeInfo(TSeRollKind);

// Object states (TSeSkinObject::State). 0 to 4 concern caption buttons and
// the window they sit on; 1 is set by no operation of the library and only
// shows link place holders.
using TSeState = std::uint8_t;
inline constexpr TSeState kSeStateNormal = 0;
inline constexpr TSeState kSeStateDesign = 1;
inline constexpr TSeState kSeStateMaximized = 2;
inline constexpr TSeState kSeStateMinimized = 3;
inline constexpr TSeState kSeStateRolledUp = 4;
inline constexpr TSeState kSeStateHot = 5;
inline constexpr TSeState kSeStatePressed = 6;
inline constexpr TSeState kSeStateFocused = 7;
inline constexpr TSeState kSeStateDisabled = 8;

constexpr bool IsHotOrFocused(TSeState S) { return S == kSeStateHot || S == kSeStateFocused; }
// Hot, pressed or focused: the states that show an object's active look.
constexpr bool IsActiveLookState(TSeState S) { return S >= kSeStateHot && S <= kSeStateFocused; }

// A caption button's own press state, set by the theme while it draws.
using TSeButtonPress = std::uint8_t;
inline constexpr TSeButtonPress kSePressNormal = 0;
inline constexpr TSeButtonPress kSePressHot = 1;
inline constexpr TSeButtonPress kSePressDown = 2;

}  // namespace kestrune
