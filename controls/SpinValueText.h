#pragma once
// The texts of a numeric spin value: integer, fixed-point and hexadecimal.
// Numbers are written and read the same way whatever the user's locale, the
// one exception being the decimal separator, which the caller passes (the
// locale's). A value is a double: the 15 significant digits a text carries
// are all it can hold.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

class TEnumInfo;

enum class TTeSpinValueType { vtInteger, vtFloat, vtHex };
const TEnumInfo& EnumTypeInfo(TTeSpinValueType);

struct TTeSpinRange {
  double Min = 0;
  double Max = 0;
  // Equal limits mean none.
  bool Active() const { return Min != Max; }
};

// The value a spin control may hold for x: clamped to the range when it
// applies. NaN is never a value, nor is an infinity the range cannot bring
// back (no limits, or an infinite limit): both give nothing.
std::optional<double> SpinAcceptValue(double x, const TTeSpinRange& range);

struct TTeSpinFormat {
  TTeSpinValueType Type = TTeSpinValueType::vtInteger;
  int Decimal = 2;             // decimals of vtFloat, 0..255
  char16_t Separator = u'.';  // the decimal separator of vtFloat
};

// The text for x: vtFloat fixed-point with 15 significant digits and
// Decimal decimals; vtInteger x rounded (halves to even) in decimal; vtHex x
// rounded in upper-case hexadecimal, a negative value as "-" and the digits
// of its magnitude. Whole values saturate at 64 bits. x is first taken
// through SpinAcceptValue; nothing when it refuses.
std::optional<std::u16string> SpinValueToText(double x, const TTeSpinFormat& format, const TTeSpinRange& range);

// The number a text holds, or nothing when it holds none or one out of
// range (more than 64 bits for the whole types; too large or too small for
// a double for vtFloat). Blanks around the number are allowed; vtFloat
// takes the given separator and an exponent, vtHex a "$" after the sign.
std::optional<double> SpinTextToValue(std::u16string_view text, const TTeSpinFormat& format);

// What a spin edit reads from its text: the number, else Min (truncated for
// the whole types).
double SpinReadValue(std::u16string_view text, const TTeSpinFormat& format, const TTeSpinRange& range);

// The increment a whole type steps by: rounded, and 1 instead of 0.
double SpinWholeIncrement(double increment);

}  // namespace kestrune

namespace kestrune {

// What a character typed into a spin value's text does.
enum class TTeSpinKeyAction { skaRefuse, skaInsert, skaStepOver };

struct TTeSpinTyping {
  TTeSpinValueType Type = TTeSpinValueType::vtInteger;
  char16_t Separator = u'.';
  bool EditorEnabled = true;
  // A "-" only where the limits let a value be negative.
  bool NegativeAllowed = true;
};

struct TTeSpinKey {
  TTeSpinKeyAction Action = TTeSpinKeyAction::skaRefuse;
  char16_t Char = 0;  // what is inserted: a typed "." or "," is the separator
};

// Signs and digits always; for vtFloat one separator and one exponent mark,
// for vtHex the letters A to F; control characters always, except
// Backspace while the editor is disabled, which refuses every character
// from 32 up as well. A separator typed where one already stands at the
// caret only steps past it.
TTeSpinKey SpinTypedChar(char16_t c, std::u16string_view text, std::size_t caret, const TTeSpinTyping& typing);

}  // namespace kestrune
