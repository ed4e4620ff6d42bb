/*
 * Turns the theme source into bytes in stages that callers chain. BuildThemeData fills
 * TMsStylesData, ThemeStreamBytes serializes it, and StoredThemeValue wraps the stream in the
 * stored item's header. WithStoredTheme then splices that value as hex into a description.
 */
#include "resources/themes/RevUdavi/ThemeBuild.h"

#include "framework/core/Exceptions.h"
#include "framework/core/StreamValues.h"
#include "resources/themes/RevUdavi/Images.h"

namespace kestrune::revudavi {

void BuildThemeData(TMsStylesData& Data, std::string_view IniText) {
  Data.SetThemeName(std::string(kThemeName));
  Data.Ini().SetText(IniText);
  // Clearing first makes a rebuild replace any earlier images instead of adding to them.
  Data.Bitmaps().Clear();
  for (auto& image : DrawImages()) Data.Bitmaps().Add(std::move(image));
}

std::vector<std::uint8_t> ThemeStreamBytes(const TMsStylesData& Data) {
  TMemoryStream stream;
  Data.WriteData(stream);
  return stream.Bytes();
}

std::vector<std::uint8_t> StoredThemeValue(std::string_view Name, const std::vector<std::uint8_t>& Stream) {
  // The length is written as a signed 32-bit value, so larger streams are refused before anything
  // is written.
  if (Stream.size() > INT32_MAX) throw EWriteError("Stored theme too large");
  TMemoryStream value;
  value.WriteValue(std::uint8_t{3});
  WriteLengthString(value, Name);
  WriteInt32(value, static_cast<std::int32_t>(Stream.size()));
  value.WriteBuffer(Stream.data(), Stream.size());
  return value.Bytes();
}

namespace {

// Each byte becomes two uppercase digits, with a new indented line before bytes 0, 32, 64 and so
// on. For example, 40 bytes give a line of 32 and a line of 8, and no bytes give "{}".
std::string HexLines(const std::vector<std::uint8_t>& Bytes, std::string_view Indent) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "{";
  for (std::size_t i = 0; i < Bytes.size(); ++i) {
    if (i % 32 == 0) {
      out += '\n';
      out += Indent;
    }
    out += kHex[Bytes[i] >> 4];
    out += kHex[Bytes[i] & 15];
  }
  out += '}';
  return out;
}

}  // namespace

std::string WithStoredTheme(std::string_view Description, std::string_view Name,
                            const std::vector<std::uint8_t>& Value) {
  const std::string store = "ThemeStore = '" + std::string(Name) + "'";
  const std::size_t item = Description.find(store);
  if (item == std::string_view::npos) throw Exception("No stored theme named " + std::string(Name));
  const std::size_t key = Description.find("ThemeStream = ", item);
  const std::size_t open = key == std::string_view::npos ? key : Description.find('{', key);
  const std::size_t close = open == std::string_view::npos ? open : Description.find('}', open);
  if (close == std::string_view::npos) throw Exception("No ThemeStream value for " + std::string(Name));
  // When the key is on the first line, rfind gives npos, and npos + 1 wraps to 0. The hex lines
  // are indented two spaces past the key's column.
  const std::size_t lineStart = Description.rfind('\n', key) + 1;
  const std::string indent(Description.substr(lineStart, key - lineStart).size() + 2, ' ');
  // Everything from the first '{' after the key through the next '}' is replaced, and HexLines
  // rewrites both braces.
  std::string out(Description.substr(0, open));
  out += HexLines(Value, indent);
  out += Description.substr(close + 1);
  return out;
}

}  // namespace kestrune::revudavi
