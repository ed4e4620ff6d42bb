#pragma once
// What a control hands the theme when it asks for a drawing: the kinds of each
// subject, the records (a rectangle plus a state, a part, a text, a glyph ...),
// the state codes that callers pass, and a theme class's configuration.
// Portable: the drawing interface itself is TteTheme (engine/win/Theme.h).
#include <cstdint>
#include <string>

#include "framework/core/Geometry.h"
#include "framework/core/Set.h"

namespace kestrune {

class TteBitmap;

// --- Kinds: the first argument of every subject operation.

enum class TteWindowSubclass : std::uint8_t {
  kwscNormal = 0,  // standard frame
  kwscDialog = 1,
  kwscBorder = 2,  // border only
  kwscNone = 4,    // no border
  kwscToolWindow = 6,
};

enum class TteWindowButton : std::uint8_t {
  kwbSysMenu = 0,  // the window icon
  kwbClose = 1,
  kwbHelp = 2,
  kwbMinimize = 3,
  kwbRestoreMin = 4,  // restores a minimised window
  kwbMaximize = 5,
  kwbRestoreMax = 6,  // restores a maximised window
  kwbRollup = 7,
  kwbRolldown = 8,
  kwbTray = 9,
  kwbExtra1 = 10,
  kwbExtra2 = 11,
  kwbExtra3 = 12,
};
inline constexpr int kWindowButtonCount = 13;
using TteWindowButtons = TSet<TteWindowButton>;

enum class TteButtonSubclass : std::uint8_t {
  kbscPushButton = 0,
  kbscExtra1 = 1,
  kbscExtra2 = 2,
  kbscExtra3 = 3,
  kbscSpinUp = 4,
  kbscSpinDown = 5,
  kbscSpinLeft = 6,
  kbscSpinRight = 7,
};

enum class TteCheckBoxSubclass : std::uint8_t { kcscCheckBox = 0, kcscRadioButton = 1 };

// Edits with buttons (1 to 3) share one look, combo boxes (4 to 6) another.
enum class TteEditSubclass : std::uint8_t {
  kescEdit = 0,
  kescEditButtonLeft = 1,
  kescEditButtonRight = 2,
  kescEditButtonBoth = 3,
  kescComboBox = 4,
  kescComboBoxLeft = 5,
  kescComboBoxRight = 6,
};

enum class TteMenuSubclass : std::uint8_t { kmscMenuBar = 0, kmscPopupMenu = 1 };

// The kind of subjects that have no enumeration of their own: 0, except tool
// bars, control bars and tool buttons, which ask for the tool-bar look with 1.
using TteSubclass = std::uint8_t;
inline constexpr TteSubclass kToolBarSubclass = 1;

// Answers of HitTestWindow.
enum class TteHitCode : std::uint8_t {
  khtNowhere = 0,
  khtCaption = 1,
  khtLeft = 2,
  khtTop = 3,
  khtRight = 4,
  khtBottom = 5,
  khtTopLeft = 7,
  khtTopRight = 8,
  khtBottomLeft = 9,
  khtBottomRight = 10,
  khtClose = 11,
  khtHelp = 12,
  khtMinimize = 13,
  khtMaximize = 14,
  khtRollup = 15,
  khtTray = 16,
  khtSysMenu = 17,
};

// --- Records.

// Where a text goes in its rectangle: a 3 x 3 grid, column by column.
enum class TteTextAlignment : std::uint8_t {
  ktaTopLeft = 0,
  ktaMiddleLeft = 1,
  ktaBottomLeft = 2,
  ktaTopCenter = 3,
  ktaCenter = 4,
  ktaBottomCenter = 5,
  ktaTopRight = 6,
  ktaMiddleRight = 7,
  ktaBottomRight = 8,
};

// The flag values are the bit positions, so Flags.Bits() is the byte the
// interface exchanges (2, 4, 8, 16).
enum class TteTextFlag : std::uint8_t {
  ktfRightToLeft = 1,
  ktfNoPrefix = 2,
  ktfWordBreak = 3,
  ktfSingleLine = 4,
};
using TteTextFlags = TSet<TteTextFlag>;

enum class TteTextRotation : std::uint8_t {
  ktrNone = 0,
  ktrClockwise = 1,         // reads from top to bottom
  ktrCounterClockwise = 2,  // reads from bottom to top
};

struct TteTextInfo {
  TRect Rect;
  std::u16string Text;
  TteTextAlignment Alignment = TteTextAlignment::ktaTopLeft;
  TteTextFlags Flags;
  TteTextRotation Rotation = TteTextRotation::ktrNone;
};

struct TteWindowInfo {
  TRect Rect;  // the whole window
  bool Active = false;
  TteWindowButtons Buttons;  // the buttons shown
  // The part of the window to paint; an empty rectangle means all of it.
  TRect PaintRect = kNoRect;
  std::u16string Caption;
  // The form component's DisabledNCArea is set.
  bool DisabledNCArea = false;
};

struct TteStateRect {
  TRect Rect;
  std::uint8_t State = 0;
};

// Part: low byte the part or sub-kind, high byte the state.
struct TtePartRect {
  TRect Rect;
  std::uint16_t Part = 0;
  constexpr std::uint8_t Low() const { return static_cast<std::uint8_t>(Part & 0xFF); }
  constexpr std::uint8_t High() const { return static_cast<std::uint8_t>(Part >> 8); }
};

struct TteWindowButtonInfo {
  TRect Rect;
  TteWindowButton Button = TteWindowButton::kwbSysMenu;
  std::uint8_t State = 0;         // 0 normal, 1 hot, 2 pressed
  const TteBitmap* Icon = nullptr;  // the window icon, for the system-menu button
};

struct TteGripperInfo {
  TRect Rect;
  bool Visible = false;
};

// Mark: for menu and tool glyphs one of kgm..., for check-list items one of kcm...
struct TteGlyphInfo {
  TRect Rect;
  const TteBitmap* Bitmap = nullptr;
  std::uint8_t State = 0;
  std::uint8_t Mark = 0;
};

struct TteGroupBoxInfo {
  TRect Rect;
  TRect CaptionRect;
  std::uint8_t State = 0;
};

// --- Codes that callers pass and themes interpret.

// Glyph marks of menu items and tool buttons.
inline constexpr std::uint8_t kgmCheck = 0;
inline constexpr std::uint8_t kgmRadio = 1;
inline constexpr std::uint8_t kgmSubMenu = 2;
inline constexpr std::uint8_t kgmBitmap = 3;
inline constexpr std::uint8_t kgmBitmapPlain = 4;  // only the code-drawn themes draw it
// Marks of check-list items.
inline constexpr std::uint8_t kcmChecked = 0;
inline constexpr std::uint8_t kcmUnchecked = 1;
inline constexpr std::uint8_t kcmMixed = 2;
inline constexpr std::uint8_t kcmBitmap = 3;

// Buttons, check boxes and tool buttons.
inline constexpr std::uint8_t kbsNormal = 0;
inline constexpr std::uint8_t kbsHot = 1;
inline constexpr std::uint8_t kbsPressed = 2;
inline constexpr std::uint8_t kbsDisabled = 3;
inline constexpr std::uint8_t kbsFocused = 4;
inline constexpr std::uint8_t kbsDefault = 6;
// Edits.
inline constexpr std::uint8_t kesNormal = 0;
inline constexpr std::uint8_t kesHot = 1;
inline constexpr std::uint8_t kesFocused = 2;
inline constexpr std::uint8_t kesDisabled = 4;
inline constexpr std::uint8_t kesReadOnly = 5;
inline constexpr std::uint8_t kesSelection = 6;
// List, tree and grid items.
inline constexpr std::uint8_t klsNormal = 0;
inline constexpr std::uint8_t klsHot = 1;
inline constexpr std::uint8_t klsSelected = 2;
inline constexpr std::uint8_t klsFocusedSelected = 3;
inline constexpr std::uint8_t klsDisabled = 4;

// --- Record builders: they only copy their arguments.

constexpr TteStateRect StateRect(const TRect& R, std::uint8_t State) { return {R, State}; }
constexpr TtePartRect PartRect(const TRect& R, std::uint16_t Part) { return {R, Part}; }
constexpr TtePartRect PartRect(const TRect& R, std::uint8_t Low, std::uint8_t High) {
  return {R, static_cast<std::uint16_t>(Low | (High << 8))};
}
constexpr TteWindowButtonInfo WindowButtonInfo(const TRect& R, TteWindowButton Button, std::uint8_t State,
                                               const TteBitmap* Icon = nullptr) {
  return {R, Button, State, Icon};
}
constexpr TteGripperInfo GripperInfo(const TRect& R, bool Visible) { return {R, Visible}; }
constexpr TteGlyphInfo GlyphInfo(const TRect& R, const TteBitmap* Bitmap, std::uint8_t State, std::uint8_t Mark) {
  return {R, Bitmap, State, Mark};
}
constexpr TteGroupBoxInfo GroupBoxInfo(const TRect& R, const TRect& CaptionRect, std::uint8_t State) {
  return {R, CaptionRect, State};
}

// --- A theme class's configuration.

struct TteThemeConfig {
  // Code-drawn: selected by its format name instead of being loaded.
  bool Builtin = false;
  bool CanSave = false;
  bool CanLoadFile = false;
  // File-dialog filter of the formats the class opens ("Themes (*.theme)|*.theme").
  std::string Filter;
  std::string DefaultExt;
};

}  // namespace kestrune
