#pragma once
// The section objects a visual-styles theme draws with, built in one fixed
// order over the theme's data, and the frame metrics, colours and fonts its
// [SysMetrics] section gives.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/Colors.h"
#include "framework/core/IniFile.h"
#include "themes/msstyles/MsStylesData.h"
#include "themes/msstyles/MsStylesValues.h"
#include "themes/msstyles/ThemeObject.h"

namespace kestrune {

inline constexpr std::string_view kSysMetricsSection = "SysMetrics";

// Caption bar heights and border widths of the large and the small frame.
struct TmsuxFrameMetrics {
  std::int32_t CaptionBarHeight = 25;
  std::int32_t SmallCaptionBarHeight = 17;
  std::int32_t BorderWidth = 4;
  std::int32_t SmallBorderWidth = 3;
  bool operator==(const TmsuxFrameMetrics&) const = default;
};

// The sections the theme builds, in build order; the window sections come
// before the metrics are read, the rest after. "TrackBar.Tics" is built twice.
inline constexpr std::size_t kWindowSectionCount = 21;
extern const std::array<std::string_view, 107> kMsStylesSections;

// [SysMetrics] readers: the value of Key, or Default when the key is absent.
TColor ReadSysMetricColor(const TMemIniFile& Ini, std::string_view Key, std::string_view Default = "100 100 100");
TmsuxFontSpec ReadSysMetricFont(const TMemIniFile& Ini, std::string_view Key, std::string_view Default);
TmsuxFrameMetrics ReadFrameMetrics(const TMemIniFile& Ini);

class TmsuxObjectSet {
public:
  // Builds every section of kMsStylesSections over Data (which must outlive
  // the set), binding images through Data. A value that is no number where
  // one is needed throws EConvertError and nothing is built.
  explicit TmsuxObjectSet(TMsStylesData& Data);
  TmsuxObjectSet(const TmsuxObjectSet&) = delete;
  TmsuxObjectSet& operator=(const TmsuxObjectSet&) = delete;

  // The first object of that section name (ignoring case); null for a name
  // the theme does not build.
  TmsuxThemeObject* Find(std::string_view Name) const;
  // Whether the section is built and defined in the text.
  bool IsDefined(std::string_view Name) const;
  const std::vector<std::unique_ptr<TmsuxThemeObject>>& Objects() const { return objects_; }
  const TmsuxFrameMetrics& Metrics() const { return metrics_; }

  // FillColor, BorderColor and TextColor of every object.
  void ChangeHue(int Delta);
  void ChangeBrightness(int Delta);

private:
  std::vector<std::unique_ptr<TmsuxThemeObject>> objects_;
  TmsuxFrameMetrics metrics_;
};

// No images, or no defined "Button.Pushbutton": the theme then keeps the
// base colours and fonts.
bool IsEmptyMsStylesTheme(const TMsStylesData& Data, const TmsuxObjectSet& Objects);

}  // namespace kestrune
