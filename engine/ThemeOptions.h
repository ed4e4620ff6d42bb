#pragma once
// The three small companions of a theme's sets: drawing and metrics hold
// only their theme; the options keep two bytes that a theme carries through
// copies and streams.
#include <array>
#include <cstdint>

#include "engine/ThemeSet.h"
#include "framework/core/Stream.h"

namespace kestrune {

class TteThemeDrawing : public TteThemeSet {
  KESTRUNE_CLASS(TteThemeDrawing, TteThemeSet)
public:
  using TteThemeSet::TteThemeSet;
};

class TteThemeMetrics : public TteThemeSet {
  KESTRUNE_CLASS(TteThemeMetrics, TteThemeSet)
public:
  using TteThemeSet::TteThemeSet;
};

class TteThemeOptions : public TteThemeSet {
  KESTRUNE_CLASS(TteThemeOptions, TteThemeSet)
public:
  static constexpr int kCount = 2;
  using TteThemeSet::TteThemeSet;

  // 0 outside 0 .. kCount - 1; setting outside it does nothing.
  std::uint8_t Option(int Index) const;
  void SetOption(int Index, std::uint8_t Value);

  void Assign(const TPersistent& Source) override;
  // Throws EReadError for a stream that ends early; the bytes read so far stay.
  void ReadFromStream(TStream& Stream);
  void WriteToStream(TStream& Stream) const;

private:
  std::array<std::uint8_t, kCount> options_{};
};

}  // namespace kestrune
