/*
 * Maps a control's look flags to the numeric state codes passed to the theme and to the platform
 * visual styles, and to theme font indices. Push buttons, check boxes and radio buttons rank their
 * flags through RankOf or MarkRun, so disabled beats pressed and pressed beats hot. Check and
 * radio codes are a block chosen by check state plus a run chosen by the look, and radio buttons
 * reuse the check-box functions with checked or unchecked only. Speed buttons follow their own
 * TTeSpeedState with Down and Latched, and spin parts are recognised by caption.
 */
#include "controls/ButtonStates.h"

namespace kestrune {

namespace {

// The one precedence every clickable control's look follows.
enum class TLookRank { Disabled, Pressed, Hot, Focused, ActiveDefault, Normal };

// Flags are tested in rank order, so a disabled button that is also pressed, hot and focused ranks
// Disabled.
TLookRank RankOf(const TTeButtonLook& look) {
  if (!look.Enabled) return TLookRank::Disabled;
  if (look.Pressed) return TLookRank::Pressed;
  if (look.Hot) return TLookRank::Hot;
  if (look.Focused) return TLookRank::Focused;
  if (look.ActiveDefault) return TLookRank::ActiveDefault;
  return TLookRank::Normal;
}

// Normal, hot, pressed, disabled: the run inside each check-mark block.
int MarkRun(const TTeButtonLook& look) {
  // Focus and the active default have no run of their own, so a focused check box draws as normal.
  if (!look.Enabled) return 3;
  if (look.Pressed) return 2;
  if (look.Hot) return 1;
  return 0;
}

// The first code of the run of a mark state; the theme and the platform
// number the blocks in different orders.
int MarkBlock(TTeCheckBoxState state, int unchecked, int checked, int mixed) {
  // Any state other than checked or mixed takes the unchecked block. In the theme's numbering,
  // checked hot is 0 + 1 = 1 and mixed disabled is 10 + 3 = 13.
  switch (state) {
    case TTeCheckBoxState::kcbsChecked: return checked;
    case TTeCheckBoxState::kcbsMixed: return mixed;
    default: return unchecked;
  }
}

// The text fonts come in blocks of five: normal, pressed, hot, focused,
// disabled; the active default has no font of its own.
int TextFont(int normalIndex, const TTeButtonLook& look) {
  // The active default and normal both fall to the base index; for example, a check box's hot
  // caption uses font 15 + 2 = 17.
  switch (RankOf(look)) {
    case TLookRank::Disabled: return normalIndex + 4;
    case TLookRank::Pressed: return normalIndex + 1;
    case TLookRank::Hot: return normalIndex + 2;
    case TLookRank::Focused: return normalIndex + 3;
    default: return normalIndex;
  }
}

bool IsDown(TTeSpeedState state) { return state == TTeSpeedState::Down; }
bool IsLatched(TTeSpeedState state) { return state == TTeSpeedState::Latched; }

}  // namespace

std::uint8_t ButtonThemeState(const TTeButtonLook& look) {
  switch (RankOf(look)) {
    case TLookRank::Disabled: return 3;
    case TLookRank::Pressed: return 2;
    case TLookRank::Hot: return 1;
    case TLookRank::Focused: return 4;
    case TLookRank::ActiveDefault: return 6;
    default: return 0;
  }
}

int ButtonCaptionFont(const TTeButtonLook& look) { return TextFont(10, look); }

// The text has no look of its own for the active default.
std::uint8_t ButtonTextState(const TTeButtonLook& look) {
  // Clearing ActiveDefault on a copy means an active default button's text takes 0, or the code of
  // a higher-ranked flag, instead of 6.
  TTeButtonLook withoutDefault = look;
  withoutDefault.ActiveDefault = false;
  return ButtonThemeState(withoutDefault);
}

int ButtonPlatformState(const TTeButtonLook& look) {
  switch (RankOf(look)) {
    case TLookRank::Disabled: return 4;
    case TLookRank::Pressed: return 3;
    case TLookRank::Hot: return 2;
    // Focused and active default share platform state 5.
    case TLookRank::Focused:
    case TLookRank::ActiveDefault: return 5;
    default: return 1;
  }
}

int CheckBoxThemeState(TTeCheckBoxState state, const TTeButtonLook& look) {
  // An unchecked, pressed box gives 5 + 2 = 7.
  return MarkBlock(state, 5, 0, 10) + MarkRun(look);
}

int CheckBoxPlatformState(TTeCheckBoxState state, const TTeButtonLook& look) {
  // A checked, disabled box gives 5 + 3 = 8 on the platform.
  return MarkBlock(state, 1, 5, 9) + MarkRun(look);
}

int CheckBoxCaptionFont(const TTeButtonLook& look) { return TextFont(15, look); }

std::uint8_t CheckTextState(const TTeButtonLook& look) { return ButtonTextState(look); }

TTeCheckBoxState ToggledState(TTeCheckBoxState state, bool allowGrayed) {
  switch (state) {
    case TTeCheckBoxState::kcbsUnChecked:
      // Mixed is reached only from unchecked, and only when allowGrayed is set; mixed, and any
      // other value, goes to checked.
      return allowGrayed ? TTeCheckBoxState::kcbsMixed : TTeCheckBoxState::kcbsChecked;
    case TTeCheckBoxState::kcbsChecked: return TTeCheckBoxState::kcbsUnChecked;
    default: return TTeCheckBoxState::kcbsChecked;
  }
}

int RadioThemeState(bool checked, const TTeButtonLook& look) {
  return CheckBoxThemeState(checked ? TTeCheckBoxState::kcbsChecked : TTeCheckBoxState::kcbsUnChecked, look);
}

int RadioPlatformState(bool checked, const TTeButtonLook& look) {
  return CheckBoxPlatformState(checked ? TTeCheckBoxState::kcbsChecked : TTeCheckBoxState::kcbsUnChecked, look);
}

int RadioCaptionFont(const TTeButtonLook& look) { return TextFont(20, look); }

// Down outranks hot and latched. Latching turns the hot code 1 into 6 and the resting code 0 into
// 5.
std::uint8_t SpeedToolState(const TTeSpeedLook& look) {
  if (!look.Enabled) return 3;
  if (IsDown(look.State)) return 2;
  if (look.Hot) return IsLatched(look.State) ? 6 : 1;
  return IsLatched(look.State) ? 5 : 0;
}

std::uint8_t SpeedContentState(const TTeSpeedLook& look) {
  if (!look.Enabled) return 3;
  if (IsDown(look.State)) return 2;
  // A button that is not flat shows 0 whenever it is enabled and not down, whatever its hot or
  // latched state. A flat, latched button draws its content as down.
  if (!look.Flat) return 0;
  if (look.Hot) return 1;
  return IsLatched(look.State) ? 2 : 0;
}

int SpeedCaptionFont(std::uint8_t contentState) {
  switch (contentState) {
    case 3: return 14;
    case 2: return 11;
    case 1: return 12;
    default: return 10;
  }
}

int SpeedPlatformState(const TTeSpeedLook& look) {
  if (!look.Enabled) return 4;
  if (IsDown(look.State)) return 3;
  // When not flat, latched gives 5 and anything else gives 2, even when not hot.
  if (!look.Flat) return IsLatched(look.State) ? 5 : 2;
  if (look.Hot) return IsLatched(look.State) ? 6 : 2;
  return IsLatched(look.State) ? 5 : 1;
}

std::uint8_t SpeedSpinState(const TTeSpeedLook& look) {
  if (!look.Enabled) return 3;
  if (IsDown(look.State)) return 2;
  return look.Hot ? 1 : 0;
}

int SpeedGlyphCell(const TTeSpeedLook& look, int numGlyphs) {
  // The checks run in order, so disabled wins over latched. A latched button shows cell 3 with
  // four cells and cell 2 with three, and a one-cell strip always shows cell 0.
  if (!look.Enabled && numGlyphs > 1) return 1;
  if (IsLatched(look.State) && numGlyphs == 4) return 3;
  if ((IsDown(look.State) || IsLatched(look.State)) && numGlyphs > 2) return 2;
  return 0;
}

TTeSpeedState SpeedRestingState(bool down, int groupIndex) {
  // Group index 0 never latches, so a down button outside a group rests up.
  return down && groupIndex != 0 ? TTeSpeedState::Latched : TTeSpeedState::Up;
}

TTeSpinCaption SpinCaptionOf(std::u16string_view caption) {
  // Matching is exact and case-sensitive on the UTF-16 caption.
  if (caption == u"btn_up_54354353") return TTeSpinCaption::Up;
  if (caption == u"btn_down_54354353") return TTeSpinCaption::Down;
  if (caption == u"btn_left_54354353") return TTeSpinCaption::Left;
  if (caption == u"btn_right_54354353") return TTeSpinCaption::Right;
  return TTeSpinCaption::None;
}

int SpinThemeKind(TTeSpinCaption part) {
  switch (part) {
    case TTeSpinCaption::Up: return 4;
    case TTeSpinCaption::Left: return 6;
    case TTeSpinCaption::Right: return 7;
    // None and Down share the default kind 5.
    default: return 5;
  }
}

int SpinPlatformPart(TTeSpinCaption part) {
  switch (part) {
    case TTeSpinCaption::Up: return 1;
    case TTeSpinCaption::Left: return 3;
    case TTeSpinCaption::Right: return 4;
    default: return 2;
  }
}

// The spin state 0..3 shifted by one gives platform states 1..4.
int SpinPlatformState(const TTeSpeedLook& look) { return SpeedSpinState(look) + 1; }

}  // namespace kestrune
