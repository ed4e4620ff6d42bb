#include "engine/win/TextMeasure.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace kestrune {
namespace {

// What the computed size depends on: the text, the flags, the width to wrap
// in and the font (by its attributes, not its handle, which the platform
// hands out again once a font is freed).
struct TMeasureKey {
  std::u16string Text;
  UINT Flags = 0;
  std::int32_t Width = 0;
  std::string FontName;
  int FontHeight = 0;
  std::uint64_t FontStyle = 0;
  TFontCharset FontCharset = 0;
  TFontPitch FontPitch = TFontPitch::fpDefault;
  bool operator==(const TMeasureKey&) const = default;
};

struct TMeasureKeyHash {
  std::size_t operator()(const TMeasureKey& Key) const {
    std::size_t h = std::hash<std::u16string>{}(Key.Text);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9E3779B9u + (h << 6) + (h >> 2); };
    mix(Key.Flags);
    mix(static_cast<std::size_t>(Key.Width));
    mix(std::hash<std::string>{}(Key.FontName));
    mix(static_cast<std::size_t>(Key.FontHeight));
    mix(static_cast<std::size_t>(Key.FontStyle));
    return h;
  }
};

// Enough for the texts of a few windows; emptied when full.
constexpr std::size_t kMaxMeasures = 512;

std::unordered_map<TMeasureKey, TSize, TMeasureKeyHash>& Measures() {
  static std::unordered_map<TMeasureKey, TSize, TMeasureKeyHash> measures;
  return measures;
}

TSize MeasureOnPlatform(TCanvas& Canvas, const TRect& Rect, std::u16string_view Text, UINT Flags) {
  Canvas.RequireFont();
  HDC dc = Canvas.Handle();
  RECT area{0, 0, Rect.Width(), Rect.Height()};
  if (dc) {
    ::DrawTextW(dc, reinterpret_cast<const wchar_t*>(Text.data()), static_cast<int>(Text.size()), &area,
                Flags | DT_CALCRECT);
  }
  return {area.right - area.left, area.bottom - area.top};
}

}  // namespace

TRect MeasureText(TCanvas& Canvas, const TRect& Rect, std::u16string_view Text, UINT Flags) {
  const TFont& font = Canvas.Font();
  TMeasureKey key{std::u16string(Text), Flags, Rect.Width(), font.Name(), font.Height(), font.Style().Bits(),
                  font.Charset(), font.Pitch()};
  auto& measures = Measures();
  auto it = measures.find(key);
  if (it == measures.end()) {
    const TSize size = MeasureOnPlatform(Canvas, Rect, Text, Flags);
    if (measures.size() >= kMaxMeasures) measures.clear();
    it = measures.emplace(std::move(key), size).first;
  }
  return {Rect.Left, Rect.Top, Rect.Left + it->second.Cx, Rect.Top + it->second.Cy};
}

void ClearTextMeasures() { Measures().clear(); }

}  // namespace kestrune
