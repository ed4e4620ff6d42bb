/*
 * Converts spin values between doubles and text in three formats: whole decimal, whole hexadecimal
 * and fixed-point with a chosen separator. Writing passes the value through SpinAcceptValue (NaN
 * refused, clamped when the range is active) and rounds the whole formats halves to even; reading
 * trims blanks, accepts only a strict syntax and otherwise yields nullopt, which SpinReadValue
 * replaces with the range's Min. SpinTypedChar filters the editor's keystrokes against the same
 * formats.
 */
#include "controls/SpinValueText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "controls/SpinSteps.h"
#include "framework/core/Properties.h"

namespace kestrune {

const TEnumInfo& EnumTypeInfo(TTeSpinValueType) {
  static const TEnumInfo info("TTeSpinValueType", {"vtInteger", "vtFloat", "vtHex"});
  return info;
}

namespace {

constexpr int kSignificantDigits = 15;
constexpr int kMaxDecimal = 255;

// One char16_t per byte, which holds for the ASCII text built here.
std::u16string Widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The magnitude's digits in the given base, at least one.
std::string WholeDigits(std::uint64_t magnitude, int base) {
  char buffer[65];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, base);
  std::string digits(buffer, result.ptr);
  for (char& c : digits) {
    // to_chars writes hexadecimal letters in lowercase; they are shown uppercase.
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  return digits;
}

std::string WholeText(double x, int base) {
  // Rounded halves to even: 2.5 shows as 2, -0.5 as 0, and -255 in hex as -FF.
  const std::int64_t whole = SpinRoundToInt64(x);
  // Unsigned negation: the smallest value's magnitude, 2^63, is exact.
  const std::uint64_t magnitude =
      whole < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(whole) : static_cast<std::uint64_t>(whole);
  return (whole < 0 ? "-" : "") + WholeDigits(magnitude, base);
}

// Fixed-point from the value's first 15 significant digits, rounded half
// away from zero at the last decimal shown.
std::string FixedText(double x, int decimals, char separator) {
  char buffer[64];
  // Scientific with 14 decimals gives exactly 15 significant digits: 1234.5678 becomes
  // 1.23456780000000e+03.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const bool negative = sci.front() == '-';
  std::string digits;
  std::size_t i = negative ? 1 : 0;
  for (; i < sci.size() && sci[i] != 'e'; ++i) {
    if (sci[i] != '.') digits += sci[i];
  }
  int exponent = 0;
  // from_chars takes no leading '+', so it is skipped; a '-' is read with the exponent.
  std::from_chars(sci.data() + i + 1 + (sci[i + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);
  // digits = d0 d1 ... d14, the value being 0.d0d1... x 10^(exponent + 1).
  int point = exponent + 1;
  // Digits kept up to the last decimal shown. For 1234.5678 with 2 decimals: point 4, kept 6, the
  // seventh digit 7 rounds 123456 up to 123457, shown as 1234.57.
  const int kept = point + decimals;
  if (kept < 0) {
    // Even the rounding digit lies past the digits, e.g. 0.0004 with 2 decimals (kept -1): shown
    // as all zeros.
    digits.clear();
  } else if (kept < static_cast<int>(digits.size())) {
    const bool up = digits[static_cast<std::size_t>(kept)] >= '5';
    digits.resize(static_cast<std::size_t>(kept));
    if (up) {
      int k = kept - 1;
      for (; k >= 0 && digits[static_cast<std::size_t>(k)] == '9'; --k) digits[static_cast<std::size_t>(k)] = '0';
      if (k >= 0) {
        ++digits[static_cast<std::size_t>(k)];
      } else {
        // A carry out of every digit: 9.996 with 2 decimals turns 999 into 000, then 1000 with
        // point 2, giving 10.00. With kept 0, 0.006 becomes digit 1 at point -1, hence 0.01.
        digits.insert(digits.begin(), '1');
        ++point;
      }
    }
  }
  // Now the digits stand for the value with `point` of them before the
  // separator; past the digits come zeros.
  const auto digitAt = [&](int k) {
    return k >= 0 && k < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(k)] : '0';
  };
  std::string whole;
  for (int k = 0; k < point; ++k) whole += digitAt(k);
  std::string fraction;
  for (int j = 0; j < decimals; ++j) fraction += digitAt(point + j);
  if (whole.empty()) whole = "0";
  // A value rounded to all zeros drops its sign, so -0.001 with 2 decimals shows 0.00.
  const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                    fraction.find_first_not_of('0') == std::string::npos;
  std::string text = (negative && !zero ? "-" : "") + whole;
  if (decimals > 0) text += separator + fraction;
  return text;
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

int DigitValue(char16_t c, int base) {
  // 99 is a digit in no base up to 16, so letters fall out in base 10 and other characters in
  // every base.
  int v = 99;
  if (c >= u'0' && c <= u'9') v = c - u'0';
  else if (c >= u'a' && c <= u'f') v = c - u'a' + 10;
  else if (c >= u'A' && c <= u'F') v = c - u'A' + 10;
  return v < base ? v : -1;
}

std::optional<double> ReadWhole(std::u16string_view text, int base) {
  bool negative = false;
  if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
    negative = text.front() == u'-';
    text.remove_prefix(1);
  }
  // The '$' is taken only after any sign: -$FF reads as -255.
  if (base == 16 && !text.empty() && text.front() == u'$') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t magnitude = 0;
  for (char16_t c : text) {
    const int d = DigitValue(c, base);
    if (d < 0) return std::nullopt;
    // Digits beyond 64 bits make the text unreadable rather than wrapping.
    if (__builtin_mul_overflow(magnitude, static_cast<std::uint64_t>(base), &magnitude) ||
        __builtin_add_overflow(magnitude, static_cast<std::uint64_t>(d), &magnitude)) {
      return std::nullopt;
    }
  }
  // The negative side holds one more: 9223372036854775808 is accepted only with a minus.
  const std::uint64_t limit = std::uint64_t{INT64_MAX} + (negative ? 1 : 0);
  if (magnitude > limit) return std::nullopt;
  if (negative) return magnitude == limit ? static_cast<double>(INT64_MIN) : -static_cast<double>(magnitude);
  return static_cast<double>(magnitude);
}

std::optional<double> ReadFloat(std::u16string_view text, char16_t separator) {
  // Only the plain number forms are taken: sign, digits, one separator,
  // an exponent; no "inf", "nan" or hexadecimal floats.
  std::string plain;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
    // A '+' is dropped because from_chars does not accept one.
    if (text[i] == u'-') plain += '-';
    ++i;
  }
  bool digits = false;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, digits = true) plain += static_cast<char>(text[i]);
  if (i < text.size() && text[i] == separator) {
    plain += '.';
    for (++i; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, digits = true) {
      plain += static_cast<char>(text[i]);
    }
  }
  // A digit is needed on either side of the separator, so 5. and .5 pass but a lone separator does
  // not.
  if (!digits) return std::nullopt;
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) plain += static_cast<char>(text[i++]);
    bool exponentDigits = false;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i, exponentDigits = true) {
      plain += static_cast<char>(text[i]);
    }
    if (!exponentDigits) return std::nullopt;
  }
  // Anything left over, such as a second separator or trailing letters, refuses the whole text.
  if (i != text.size()) return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // An exponent too large, such as 1e999, fails as out of range and is refused as well.
  if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<double> SpinAcceptValue(double x, const TTeSpinRange& range) {
  if (std::isnan(x)) return std::nullopt;
  // An infinite input clamps to a finite limit when the range applies, e.g. +inf in 0..10 becomes
  // 10; otherwise the next check refuses it.
  if (range.Active() && !std::isnan(range.Min) && !std::isnan(range.Max)) {
    if (x < range.Min) x = range.Min;
    if (x > range.Max) x = range.Max;
  }
  if (!std::isfinite(x)) return std::nullopt;
  return x;
}

std::optional<std::u16string> SpinValueToText(double x, const TTeSpinFormat& format, const TTeSpinRange& range) {
  const std::optional<double> value = SpinAcceptValue(x, range);
  if (!value) return std::nullopt;
  switch (format.Type) {
    case TTeSpinValueType::vtFloat: {
      const int decimals = format.Decimal < 0 ? 0 : (format.Decimal > kMaxDecimal ? kMaxDecimal : format.Decimal);
      // FixedText works in single bytes, so a separator outside ASCII falls back to '.'.
      const char separator = format.Separator < 0x80 ? static_cast<char>(format.Separator) : '.';
      // Past this magnitude the 15 digits round up beyond the largest double
      // and the text would read back as nothing; below it they round down to it.
      constexpr double kLargestWritable = 1.79769313486231e308;
      const double shown = std::fabs(*value) > kLargestWritable ? std::copysign(kLargestWritable, *value) : *value;
      return Widen(FixedText(shown, decimals, separator));
    }
    case TTeSpinValueType::vtHex:
      return Widen(WholeText(*value, 16));
    case TTeSpinValueType::vtInteger:
      break;
  }
  return Widen(WholeText(*value, 10));
}

std::optional<double> SpinTextToValue(std::u16string_view text, const TTeSpinFormat& format) {
  text = Trimmed(text);
  switch (format.Type) {
    case TTeSpinValueType::vtFloat:
      return ReadFloat(text, format.Separator);
    case TTeSpinValueType::vtHex:
      return ReadWhole(text, 16);
    case TTeSpinValueType::vtInteger:
      break;
  }
  return ReadWhole(text, 10);
}

double SpinReadValue(std::u16string_view text, const TTeSpinFormat& format, const TTeSpinRange& range) {
  if (const std::optional<double> value = SpinTextToValue(text, format)) return *value;
  // Unreadable text falls back to Min, truncated for the whole formats to match what they show.
  if (format.Type == TTeSpinValueType::vtFloat) return range.Min;
  return static_cast<double>(SpinTruncToInt64(range.Min));
}

double SpinWholeIncrement(double increment) {
  const std::int64_t rounded = SpinRoundToInt64(increment);
  // A step never rounds to nothing: 0.4 becomes 1, while 2.5 becomes 2.
  return rounded == 0 ? 1.0 : static_cast<double>(rounded);
}

}  // namespace kestrune

namespace kestrune {

TTeSpinKey SpinTypedChar(char16_t c, std::u16string_view text, std::size_t caret, const TTeSpinTyping& typing) {
  constexpr char16_t kBackspace = 8;
  const TTeSpinKey refuse{TTeSpinKeyAction::skaRefuse, c};
  const TTeSpinKey insert{TTeSpinKeyAction::skaInsert, c};
  // A disabled editor refuses backspace and printable characters but still passes the other
  // control characters.
  if (!typing.EditorEnabled && (c == kBackspace || c >= 32)) return refuse;
  if (c < 32) return insert;
  if (c == u'-') return typing.NegativeAllowed ? insert : refuse;
  if (c == u'+' || (c >= u'0' && c <= u'9')) return insert;
  const bool isFloat = typing.Type == TTeSpinValueType::vtFloat;
  if (isFloat && (c == u'.' || c == u',')) {
    // Either '.' or ',' typed over a '.' or ',' at the caret steps over it instead of adding a
    // second.
    if (caret < text.size() && (text[caret] == u'.' || text[caret] == u',')) return {TTeSpinKeyAction::skaStepOver, c};
    if (text.find(typing.Separator) != std::u16string_view::npos) return refuse;
    // Whichever of the two was typed, the configured separator is inserted.
    return {TTeSpinKeyAction::skaInsert, typing.Separator};
  }
  if (isFloat && (c == u'e' || c == u'E')) {
    // At most one exponent letter, in either case.
    return text.find_first_of(u"eE") == std::u16string_view::npos ? insert : refuse;
  }
  if (typing.Type == TTeSpinValueType::vtHex && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) return insert;
  return refuse;
}

}  // namespace kestrune
