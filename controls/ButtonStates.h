#pragma once
// Which look a clickable control asks for: the state bytes passed to the
// theme's operations, the platform visual-styles states, the theme fonts of
// the captions, and the check-box and speed-button state changes. Kept apart
// from painting so that every combination can be checked without a window.
#include <cstdint>
#include <string_view>

#include "controls/ButtonTypes.h"

namespace kestrune {

// What a push button's, check box's or radio button's look depends on.
struct TTeButtonLook {
  bool Enabled = true;
  bool Pressed = false;
  bool Hot = false;
  bool Focused = false;
  bool ActiveDefault = false;  // push buttons only
};

// Push button (theme button kind 0). Precedence throughout: disabled,
// pressed, hot, focused, then the active default.
std::uint8_t ButtonThemeState(const TTeButtonLook& look);     // 3, 2, 1, 4, 6, else 0
int ButtonCaptionFont(const TTeButtonLook& look);             // 14, 11, 12, 13, else 10
std::uint8_t ButtonTextState(const TTeButtonLook& look);      // 3, 2, 1, 4, else 0
int ButtonPlatformState(const TTeButtonLook& look);           // "Button" part 1: 4, 3, 2, 5, else 1

// Check box: the theme code (checked 0-3, unchecked 5-8, mixed 10-13, each
// run normal, hot, pressed, disabled; disabled wins over pressed, pressed
// over hot) and the platform "Button" part 3 state (unchecked 1-4, checked
// 5-8, mixed 9-12, the same runs).
int CheckBoxThemeState(TTeCheckBoxState state, const TTeButtonLook& look);
int CheckBoxPlatformState(TTeCheckBoxState state, const TTeButtonLook& look);
int CheckBoxCaptionFont(const TTeButtonLook& look);           // 19, 16, 17, 18, else 15
std::uint8_t CheckTextState(const TTeButtonLook& look);       // 3, 2, 1, 4, else 0
// The next state of a click: unchecked goes to mixed only when grayed is
// allowed; checked to unchecked; mixed to checked.
TTeCheckBoxState ToggledState(TTeCheckBoxState state, bool allowGrayed);

// Radio button: the check box's two-state sibling (theme kind 1, codes 0-3
// and 5-8, platform "Button" part 2 states 1-4 unchecked and 5-8 checked).
int RadioThemeState(bool checked, const TTeButtonLook& look);
int RadioPlatformState(bool checked, const TTeButtonLook& look);
int RadioCaptionFont(const TTeButtonLook& look);              // 24, 21, 22, 23, else 20

// A speed button's own state.
enum class TTeSpeedState : std::uint8_t { Up = 0, Disabled = 1, Down = 2, Latched = 3, ChevronPressed = 4 };

struct TTeSpeedLook {
  TTeSpeedState State = TTeSpeedState::Up;
  bool Enabled = true;
  bool Hot = false;
  bool Flat = true;
};

// Theme tool-bar button face: disabled 3, down 2, hot 6 latched or 1,
// otherwise 5 latched or 0.
std::uint8_t SpeedToolState(const TTeSpeedLook& look);
// State of the glyph and caption drawn on a tool-bar button: disabled 3;
// flat: down 2, hot 1, latched 2, else 0; not flat: down 2, else 0.
std::uint8_t SpeedContentState(const TTeSpeedLook& look);
// Theme font of that content state: 14, 11, 12, 10.
int SpeedCaptionFont(std::uint8_t contentState);
// Platform "Toolbar" part 1 state of the face.
int SpeedPlatformState(const TTeSpeedLook& look);
// Spin parts (theme button kinds 4 to 7): disabled 3, down 2, hot 1, else 0.
std::uint8_t SpeedSpinState(const TTeSpeedLook& look);
// The cell of the glyph strip shown: disabled 1 (more than one cell),
// latched 3 (four cells), down or latched 2 (more than two cells), else 0.
int SpeedGlyphCell(const TTeSpeedLook& look, int numGlyphs);
// A speed button whose caption is one of the spin parts' own names
// ("btn_up_54354353" and the down, left and right ones) draws as that spin
// part; any other caption is no spin part.
enum class TTeSpinCaption : std::uint8_t { None, Up, Down, Left, Right };
TTeSpinCaption SpinCaptionOf(std::u16string_view caption);
// The theme's button kind of the part: up 4, down 5, left 6, right 7.
int SpinThemeKind(TTeSpinCaption part);
// The platform "Spin" class: part up 1, down 2, left 3, right 4; state
// normal 1, hot 2, pressed 3, disabled 4.
int SpinPlatformPart(TTeSpinCaption part);
int SpinPlatformState(const TTeSpeedLook& look);

// The state a speed button rests in when not pressed: latched when down in a
// group, else up.
TTeSpeedState SpeedRestingState(bool down, int groupIndex);

}  // namespace kestrune
