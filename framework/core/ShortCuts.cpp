/*
 * Converts between the 16-bit shortcut encoding, its key-and-shift parts and its text form. Text
 * is built from the names KeyName gives. Parsing strips modifier prefixes, then looks for a key
 * whose KeyName matches what remains. Both directions share one naming rule, so text written by
 * ShortCutToText parses back to the same shortcut.
 */
#include "framework/core/ShortCuts.h"

#include <array>
#include <optional>

#include "framework/core/StrUtils.h"

namespace kestrune {

namespace {

struct TKeyName {
  std::uint8_t Key;
  const char* Name;
};

// Keys whose name is not simply their character or a function-key number.
constexpr std::array kKeyNames{
    TKeyName{0x08, "BkSp"},   TKeyName{0x09, "Tab"},    TKeyName{0x0D, "Enter"},  TKeyName{0x1B, "Esc"},
    TKeyName{0x20, "Space"},  TKeyName{0x21, "PgUp"},   TKeyName{0x22, "PgDn"},   TKeyName{0x23, "End"},
    TKeyName{0x24, "Home"},   TKeyName{0x25, "Left"},   TKeyName{0x26, "Up"},     TKeyName{0x27, "Right"},
    TKeyName{0x28, "Down"},   TKeyName{0x2D, "Ins"},    TKeyName{0x2E, "Del"},    TKeyName{0x6A, "Num *"},
    TKeyName{0x6B, "Num +"},  TKeyName{0x6D, "Num -"},  TKeyName{0x6E, "Num ."},  TKeyName{0x6F, "Num /"},
    TKeyName{0xBA, ";"},      TKeyName{0xBB, "="},      TKeyName{0xBC, ","},      TKeyName{0xBD, "-"},
    TKeyName{0xBE, "."},      TKeyName{0xBF, "/"},      TKeyName{0xC0, "`"},      TKeyName{0xDB, "["},
    TKeyName{0xDC, "\\"},     TKeyName{0xDD, "]"},      TKeyName{0xDE, "'"},
};

// Numeric keypad digits 0x60..0x69 are named "Num 0".."Num 9".
constexpr std::uint8_t kVkNumpad0 = 0x60;
constexpr std::uint8_t kVkF1 = 0x70;
// Function keys F1..F24 occupy 0x70..0x87.
constexpr int kFunctionKeys = 24;

struct TModifier {
  TShortCut Bit;
  std::string_view Prefix;
};
// This order fixes the order in which ShortCutToText writes prefixes: Shift, Ctrl, Alt.
constexpr std::array kModifiers{TModifier{scShift, "Shift+"}, TModifier{scCtrl, "Ctrl+"}, TModifier{scAlt, "Alt+"}};

// Digits and capitals are their own character, and 0x73 is F4 because 0x73 - 0x70 + 1 = 4. A key
// with no rule and no table entry gives an empty name.
std::string KeyName(std::uint8_t key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
  if (key >= kVkNumpad0 && key < kVkNumpad0 + 10) return "Num " + std::string(1, static_cast<char>('0' + key - kVkNumpad0));
  if (key >= kVkF1 && key < kVkF1 + kFunctionKeys) return "F" + IntToStr(key - kVkF1 + 1);
  for (const auto& entry : kKeyNames) {
    if (entry.Key == key) return entry.Name;
  }
  return {};
}

// A single character is upper-cased first, so "s" gives 'S'. Any other name is compared, ignoring
// case, with the name of every key code from 0 upward, and the lowest matching code wins.
std::optional<std::uint8_t> KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    char c = AsciiUpper(name[0]);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return static_cast<std::uint8_t>(c);
  }
  for (int key = 0; key < 256; ++key) {
    std::string known = KeyName(static_cast<std::uint8_t>(key));
    if (!known.empty() && SameText(known, name)) return static_cast<std::uint8_t>(key);
  }
  return std::nullopt;
}

}  // namespace

TShortCut ShortCut(std::uint16_t key, TShiftState shift) {
  // Codes above 255 would spill into the modifier bits, so they are refused.
  if (key > scKeyMask) return scNone;
  TShortCut result = key;
  if (shift.Contains(TShiftStateFlag::ssShift)) result |= scShift;
  if (shift.Contains(TShiftStateFlag::ssCtrl)) result |= scCtrl;
  if (shift.Contains(TShiftStateFlag::ssAlt)) result |= scAlt;
  return result;
}

void ShortCutToKey(TShortCut shortCut, std::uint16_t& key, TShiftState& shift) {
  key = shortCut & scKeyMask;
  // The old shift is cleared entirely, and only Shift, Ctrl and Alt can come back, never mouse or
  // double-click flags.
  shift = {};
  if (shortCut & scShift) shift += TShiftStateFlag::ssShift;
  if (shortCut & scCtrl) shift += TShiftStateFlag::ssCtrl;
  if (shortCut & scAlt) shift += TShiftStateFlag::ssAlt;
}

std::string ShortCutToText(TShortCut shortCut) {
  std::string name = KeyName(static_cast<std::uint8_t>(shortCut & scKeyMask));
  // A key with no name gives empty text even when modifiers are set.
  if (name.empty()) return {};
  std::string text;
  for (const auto& modifier : kModifiers) {
    if (shortCut & modifier.Bit) text += modifier.Prefix;
  }
  return text + name;
}

TShortCut TextToShortCut(std::string_view text) {
  TShortCut modifiers = 0;
  // A key name may itself hold "+" ("Num +"): strip known prefixes only.
  for (bool found = true; found;) {
    found = false;
    for (const auto& modifier : kModifiers) {
      // A prefix must be strictly shorter than the text, so a key name always remains;
      // "Ctrl+Alt+F4" loses "Ctrl+" and then "Alt+", leaving "F4". The outer loop repeats until no
      // prefix matches.
      if (text.size() > modifier.Prefix.size() && SameText(text.substr(0, modifier.Prefix.size()), modifier.Prefix)) {
        // A repeated modifier, as in "Ctrl+Ctrl+S", makes the whole text invalid.
        if (modifiers & modifier.Bit) return scNone;
        modifiers |= modifier.Bit;
        text.remove_prefix(modifier.Prefix.size());
        found = true;
      }
    }
  }
  auto key = KeyFromName(text);
  if (!key) return scNone;
  // "Ctrl+S" gives 0x4000 | 0x53 = 0x4053.
  return static_cast<TShortCut>(modifiers | *key);
}

}  // namespace kestrune
