#pragma once
// A theme's named colours (22) and its snapshot of the system colours (26),
// with their defaults, the hue and brightness shifts and their stream formats.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/ThemeSet.h"
#include "framework/core/Colors.h"
#include "framework/core/IdentMap.h"
#include "framework/core/Stream.h"

namespace kestrune {

class TteThemeColors : public TteThemeSet {
  KESTRUNE_CLASS(TteThemeColors, TteThemeSet)
public:
  static constexpr int kCount = 22;
  // Indices of the named colours.
  enum Index : int {
    CaptionNormal, CaptionInactive, WindowBorder, Window, Border, PanelNormal, PanelDisabled,
    ButtonNormal, ButtonHot, ButtonPressed, ButtonFocused, ButtonDisabled,
    EditNormal, EditHot, EditFocused, EditDisabled, EditSelection,
    Hint, List, Tree, Grid, BarDock,
  };

  // Every colour black (0) until SetDefaults or a stream fills them.
  explicit TteThemeColors(TteThemeSetOwner* Theme = nullptr) : TteThemeSet(Theme) {}

  // The stored name of an index ("CaptionNormal" ...); empty outside 0 .. kCount - 1.
  static std::string_view ColorName(int Index);

  // 0 outside the range; setting outside it does nothing.
  TColor Colors(int Index) const;
  void SetColors(int Index, TColor Value);

  // The base theme's defaults; Border keeps its value.
  void SetDefaults();
  // Another colour set: all 22 copied; anything else: the persistent base.
  void Assign(const TPersistent& Source) override;
  // Each colour resolved, shifted and stored as a plain colour; nothing for 0.
  void ChangeHue(int Delta);
  void ChangeBrightness(int Delta);

  // Throws EReadError for a stream that ends early or lies about a length,
  // EConvertError for an unreadable colour; the colours read so far stay.
  void ReadFromStream(TStream& Stream);
  void WriteToStream(TStream& Stream) const;

private:
  std::array<TColor, kCount> colors_{};
};

class TteThemeSysColors : public TteThemeSet {
  KESTRUNE_CLASS(TteThemeSysColors, TteThemeSet)
public:
  static constexpr int kCount = 26;

  // Each entry the platform's current colour of its system colour (through
  // the installed system-colour lookup).
  explicit TteThemeSysColors(TteThemeSetOwner* Theme = nullptr);

  // The system-colour name table: 27 entries, of which the set uses the
  // first 26 (entry 10 repeats entry 1; the last, clWindowText, is not kept).
  static std::span<const TIdentMapEntry<TColor>> NameTable();

  // By system colour value; clNone for a value that is not one of the 26.
  TColor GetColor(TColor SysColor) const;
  // Nothing for a value that is not one of the 26.
  void SetColor(TColor SysColor, TColor Value);
  // By entry (0 .. kCount - 1), as the stream format addresses them; 0 outside.
  TColor Entry(int Index) const;

  void Assign(const TPersistent& Source) override;
  void ChangeHue(int Delta);
  void ChangeBrightness(int Delta);

  void ReadFromStream(TStream& Stream);
  void WriteToStream(TStream& Stream) const;

private:
  // The entry holding a system colour, or none.
  static std::optional<int> EntryOf(TColor SysColor);

  std::array<TColor, kCount> colors_{};
};

// The hue and brightness shifts of one colour: resolved to a pixel, shifted
// and turned back into a plain colour.
TColor ChangeColorHue(TColor Color, int Delta);
TColor ChangeColorBrightness(TColor Color, int Delta);

}  // namespace kestrune
