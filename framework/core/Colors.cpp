/*
 * Converts colours to and from text through the kColorIdents table of identifier and value pairs.
 * A colour with an identifier is written by name; any other is written as "$" and eight
 * hexadecimal digits. Reading accepts an identifier first, then a number. GetColorValues lists
 * each named colour value once, using the table's order.
 */
#include "framework/core/Colors.h"

#include <array>

#include "framework/core/Exceptions.h"
#include "framework/core/IdentMap.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

namespace {

using TColorIdent = TIdentMapEntry<TColor>;

// Where several names share a value, the first one is written.
constexpr std::array kColorIdents{
    TColorIdent{clBlack, "clBlack"},
    TColorIdent{clMaroon, "clMaroon"},
    TColorIdent{clGreen, "clGreen"},
    TColorIdent{clOlive, "clOlive"},
    TColorIdent{clNavy, "clNavy"},
    TColorIdent{clPurple, "clPurple"},
    TColorIdent{clTeal, "clTeal"},
    TColorIdent{clGray, "clGray"},
    TColorIdent{clSilver, "clSilver"},
    TColorIdent{clRed, "clRed"},
    TColorIdent{clLime, "clLime"},
    TColorIdent{clYellow, "clYellow"},
    TColorIdent{clBlue, "clBlue"},
    TColorIdent{clFuchsia, "clFuchsia"},
    TColorIdent{clAqua, "clAqua"},
    TColorIdent{clWhite, "clWhite"},
    TColorIdent{clMoneyGreen, "clMoneyGreen"},
    TColorIdent{clSkyBlue, "clSkyBlue"},
    TColorIdent{clCream, "clCream"},
    TColorIdent{clMedGray, "clMedGray"},
    TColorIdent{clLtGray, "clLtGray"},
    TColorIdent{clDkGray, "clDkGray"},
    TColorIdent{clActiveBorder, "clActiveBorder"},
    TColorIdent{clActiveCaption, "clActiveCaption"},
    TColorIdent{clAppWorkSpace, "clAppWorkSpace"},
    TColorIdent{clBackground, "clBackground"},
    TColorIdent{clBtnFace, "clBtnFace"},
    TColorIdent{clBtnHighlight, "clBtnHighlight"},
    TColorIdent{clBtnShadow, "clBtnShadow"},
    TColorIdent{clBtnText, "clBtnText"},
    TColorIdent{clCaptionText, "clCaptionText"},
    TColorIdent{clDefault, "clDefault"},
    TColorIdent{clGradientActiveCaption, "clGradientActiveCaption"},
    TColorIdent{clGradientInactiveCaption, "clGradientInactiveCaption"},
    TColorIdent{clGrayText, "clGrayText"},
    TColorIdent{clHighlight, "clHighlight"},
    TColorIdent{clHighlightText, "clHighlightText"},
    TColorIdent{clHotLight, "clHotLight"},
    TColorIdent{clInactiveBorder, "clInactiveBorder"},
    TColorIdent{clInactiveCaption, "clInactiveCaption"},
    TColorIdent{clInactiveCaptionText, "clInactiveCaptionText"},
    TColorIdent{clInfoBk, "clInfoBk"},
    TColorIdent{clInfoText, "clInfoText"},
    TColorIdent{clMenu, "clMenu"},
    TColorIdent{clMenuBar, "clMenuBar"},
    TColorIdent{clMenuHighlight, "clMenuHighlight"},
    TColorIdent{clMenuText, "clMenuText"},
    TColorIdent{clNone, "clNone"},
    TColorIdent{clScrollBar, "clScrollBar"},
    TColorIdent{cl3DDkShadow, "cl3DDkShadow"},
    TColorIdent{cl3DLight, "cl3DLight"},
    TColorIdent{clWindow, "clWindow"},
    TColorIdent{clWindowFrame, "clWindowFrame"},
    TColorIdent{clWindowText, "clWindowText"},
};

}  // namespace

std::optional<std::string> ColorToIdent(TColor color) {
  // The name is copied into a string the caller owns.
  if (auto name = IntToIdent<TColor>(color, kColorIdents)) return std::string(*name);
  return std::nullopt;
}

void GetColorValues(const std::function<void(const std::string&)>& proc) {
  for (const auto& ident : kColorIdents) {
    // clNone and clDefault are markers rather than colours, so a colour list leaves them out.
    if (ident.Value == clNone || ident.Value == clDefault) continue;
    // An alias comes after the name written for its value.
    if (ColorToIdent(ident.Value) != ident.Name) continue;
    proc(ident.Name);
  }
}

std::optional<TColor> IdentToColor(std::string_view ident) { return IdentToInt<TColor>(ident, kColorIdents); }

// Example: clRed gives "clRed"; 0x00123456 gives "$00123456"; the unnamed system colour
// clSystemColor + 25 gives "$80000019".
std::string ColorToString(TColor color) {
  if (auto ident = ColorToIdent(color)) return *ident;
  std::string text = "$";
  text += IntToHex(color, 8);
  return text;
}

TColor StringToColor(std::string_view text) {
  if (auto color = IdentToColor(text)) return *color;
  std::int64_t value = 0;
  // Negative numbers are system colours written as signed 32-bit values.
  if (!TryStrToInt64(text, value) || value < INT32_MIN || value > UINT32_MAX) {
    throw EConvertError("'" + std::string(text) + "' is not a valid colour");
  }
  return static_cast<TColor>(value);
}

}  // namespace kestrune
