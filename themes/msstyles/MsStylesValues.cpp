/*
 * Parses the value strings of visual-style text into integers, colours, points, margins, fonts,
 * enum words and bitmap names. Values are cut into tokens at any of a fixed set of separators.
 * Integers must be plain signed decimals or EConvertError is thrown, and the point, font and
 * colour parsers inherit that. Margins instead fall back to zero, and each enum word falls back to
 * a fixed value. Word matching trims and ignores case.
 */
#include "themes/msstyles/MsStylesValues.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/core/Exceptions.h"
#include "framework/core/StrUtils.h"

namespace kestrune {
namespace {

// The separators are space, both parentheses, tab, comma, colon, semicolon and equals.
constexpr std::string_view kSeparators = " ()\t,:;=";

// The index of Word among Words ignoring case, or Fallback.
template <typename E, std::size_t N>
E WordValue(std::string_view Value, const std::array<std::pair<std::string_view, E>, N>& Words, E Fallback) {
  // The whole trimmed value must equal a word, and the first matching pair wins.
  const std::string_view word = TrimView(Value);
  for (const auto& [text, value] : Words)
    if (SameText(word, text)) return value;
  return Fallback;
}

std::int32_t TokenNumber(std::string_view Token) { return ParseMsInteger(Token); }

std::uint32_t ColorComponent(std::string_view Token) {
  // A missing component counts as zero, and any other is clamped: "300 -5 10" gives 255, 0 and 10.
  // A non-number still throws.
  if (Token.empty()) return 0;
  return static_cast<std::uint32_t>(std::clamp(TokenNumber(Token), 0, 255));
}

}  // namespace

std::string_view NextValueToken(std::string_view& Rest) {
  // Only the first separator ends the token, so "1 , 2" yields "1", then an empty token, then "2",
  // because the rest is trimmed to ", 2".
  const std::size_t end = Rest.find_first_of(kSeparators);
  std::string_view token = Rest.substr(0, end);
  Rest = end == std::string_view::npos ? std::string_view{} : TrimView(Rest.substr(end + 1));
  return TrimView(token);
}

bool ParseMsBool(std::string_view Value) {
  const std::string_view word = TrimView(Value);
  // Anything else, including an empty value, is false.
  return SameText(word, "true") || word == "1" || SameText(word, "yes");
}

std::int32_t ParseMsInteger(std::string_view Value) {
  const std::string_view text = TrimView(Value);
  // Only an optional sign followed by digits passes, so "12px" or "1.5" throws before TryStrToInt
  // is asked. A digit string TryStrToInt cannot take throws as well.
  const bool decimal = !text.empty() && std::all_of(text.begin() + ((text[0] == '-' || text[0] == '+') ? 1 : 0), text.end(),
                                                    [](char c) { return c >= '0' && c <= '9'; });
  std::int32_t value = 0;
  if (!decimal || !TryStrToInt(text, value)) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  return value;
}

TColor ParseMsColor(std::string_view Value) {
  std::string_view rest = TrimView(Value);
  const std::uint32_t red = ColorComponent(NextValueToken(rest));
  const std::uint32_t green = ColorComponent(NextValueToken(rest));
  const std::uint32_t blue = ColorComponent(NextValueToken(rest));
  // Red takes the low byte, so "255 128 0" gives 255 + 256 × 128 = 33023.
  return red + 256 * green + 65536 * blue;
}

TPoint ParseMsPoint(std::string_view Value) {
  std::string_view rest = TrimView(Value);
  const std::int32_t x = TokenNumber(NextValueToken(rest));
  // A value with one number, such as "10", throws, because the empty y token is not a valid
  // integer.
  const std::int32_t y = TokenNumber(NextValueToken(rest));
  return {x, y};
}

TmsuxMargins ParseMsMargins(std::string_view Value) {
  std::string_view rest = TrimView(Value);
  std::array<std::int32_t, 4> widths{};
  for (std::int32_t& width : widths) {
    const std::string_view token = NextValueToken(rest);
    int parsed = 0;
    // All four widths must parse, otherwise zero margins are returned rather than an exception.
    // Tokens after the fourth are ignored.
    if (token.empty() || !TryStrToInt(token, parsed)) return {};
    width = parsed;
  }
  return {widths[0], widths[1], widths[2], widths[3]};
}

TmsuxBgType ParseMsBgType(std::string_view Value) {
  static constexpr std::array<std::pair<std::string_view, TmsuxBgType>, 3> kWords{{
      {"borderfill", TmsuxBgType::btBorderFill}, {"imagefile", TmsuxBgType::btImageFile}, {"none", TmsuxBgType::btNone}}};
  return WordValue(Value, kWords, TmsuxBgType::btUnset);
}

TmsuxSizingType ParseMsSizingType(std::string_view Value) {
  using enum TmsuxSizingType;
  static constexpr std::array<std::pair<std::string_view, TmsuxSizingType>, 7> kWords{{{"tile", stTile},
                                                                                        {"stretch", stStretch},
                                                                                        {"tilevertical", stTileVertical},
                                                                                        {"tilehorizontal", stTileHorizontal},
                                                                                        {"truesize", stTrueSize},
                                                                                        {"bordertileclientstretch", stBorderTileClientStretch},
                                                                                        {"borderstretchclienttile", stBorderStretchClientTile}}};
  // An unknown word tiles.
  return WordValue(Value, kWords, stTile);
}

TmsuxImageLayout ParseMsImageLayout(std::string_view Value) {
  // Any word other than "horizontal", including an empty one, gives vertical.
  return SameText(TrimView(Value), "horizontal") ? TmsuxImageLayout::ilHorizontal : TmsuxImageLayout::ilVertical;
}

TmsuxImageSelectType ParseMsImageSelectType(std::string_view Value) {
  std::string_view rest = TrimView(Value);
  // Only the first token decides, so anything after "dpi" or "size" is ignored.
  const std::string_view first = NextValueToken(rest);
  if (SameText(first, "dpi")) return TmsuxImageSelectType::isDpi;
  if (SameText(first, "size")) return TmsuxImageSelectType::isSize;
  return TmsuxImageSelectType::isNone;
}

TmsuxGlyphType ParseMsGlyphType(std::string_view Value) {
  return SameText(TrimView(Value), "imageglyph") ? TmsuxGlyphType::gtImageGlyph : TmsuxGlyphType::gtNone;
}

TmsuxContentAlignment ParseMsContentAlignment(std::string_view Value) {
  static constexpr std::array<std::pair<std::string_view, TmsuxContentAlignment>, 3> kWords{
      {{"left", TmsuxContentAlignment::caLeft},
       {"center", TmsuxContentAlignment::caCenter},
       {"right", TmsuxContentAlignment::caRight}}};
  return WordValue(Value, kWords, TmsuxContentAlignment::caLeft);
}

TmsuxTextShadowType ParseMsTextShadowType(std::string_view Value) {
  static constexpr std::array<std::pair<std::string_view, TmsuxTextShadowType>, 3> kWords{
      {{"none", TmsuxTextShadowType::tsNone},
       {"single", TmsuxTextShadowType::tsSingle},
       {"continuous", TmsuxTextShadowType::tsContinuous}}};
  return WordValue(Value, kWords, TmsuxTextShadowType::tsNone);
}

TmsuxFontSpec ParseMsFont(std::string_view Value) {
  std::vector<std::string_view> fields;
  std::string_view rest = TrimView(Value);
  while (true) {
    const std::size_t comma = rest.find(',');
    // Fields are split on commas alone, so a name may contain blanks. For example, "Tahoma, 8,
    // bold" gives the name "Tahoma" and size 8.
    fields.push_back(TrimView(rest.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string_view{}; };
  TmsuxFontSpec font;
  font.Name = std::string(field(0));
  // A missing size field is empty and throws EConvertError.
  font.Size = ParseMsInteger(field(1));
  // Any non-empty text in a style field sets that style, whatever the word is.
  font.Bold = !field(2).empty();
  font.Italic = !field(3).empty();
  font.Underline = !field(4).empty();
  font.StrikeOut = !field(5).empty();
  return font;
}

std::string ImageFileToBitmapName(std::string_view Value) {
  std::string name(Value);
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '\\') {
      name[i] = '_';
    } else if (name[i] == '.' && i + 2 < name.size() && AsciiLower(name[i + 1]) == 'b') {
      name[i] = '_';
    }
  }
  // Trimming comes after the replacements, so blanks at either end are dropped from the finished
  // name.
  return Trim(name);
}

}  // namespace kestrune
