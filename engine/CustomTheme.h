#pragma once
// The portable half of a theme: its sets, shifts and names, its life cycle
// and loading, and its class (the class-level operations the manager asks
// before an instance exists). The drawing interface, TteTheme
// (engine/win/Theme.h), derives from it; everything here also runs in the
// native build.
//
// Themes are made through their class: ThemeClassOf<T>()->Create() (or
// CreateTheme<T>()), which runs UpdateAll once the object is complete, so
// that a class's own Update operations fill its sets.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ThemeRecords.h"
#include "engine/ThemeSets.h"
#include "framework/core/Persistent.h"
#include "framework/core/Stream.h"

namespace kestrune {

class TteCustomTheme;

// A theme class: what the manager keeps in its registry and asks before it
// makes an instance.
struct TteThemeClassInfo {
  // The framework's class information (name, parent).
  TClass Class = nullptr;
  // The name the class is selected by when it is built in ("Default").
  std::string (*GetFormatName)() = nullptr;
  TteThemeConfig (*GetConfig)() = nullptr;
  // Reads the class's signature at the stream's position; the caller puts
  // the position back. Never throws: a short or foreign stream answers false.
  bool (*CanLoadFromStream)(TStream& Stream) = nullptr;
  // A new instance with its sets filled (UpdateAll has run).
  std::unique_ptr<TteCustomTheme> (*Create)() = nullptr;

  const std::string& ClassName() const;
  bool InheritsFrom(const TteThemeClassInfo& Other) const;
};
using TteThemeClass = const TteThemeClassInfo*;

// The class of theme type T (one object per type, made on first use).
// T provides static GetFormatName, GetConfig and CanLoadFromStream (inherited
// from its parent when it declares none) and a default constructor.
template <typename T>
TteThemeClass ThemeClassOf();

template <typename T>
std::unique_ptr<T> CreateTheme() {
  auto theme = std::make_unique<T>();
  theme->UpdateAll();
  return theme;
}

// Declares a theme class: KESTRUNE_CLASS plus the instance's way back to its
// theme class. Place it first in the class body.
#define KESTRUNE_THEME_CLASS(ClassName_, ParentName_)                                         \
  KESTRUNE_CLASS(ClassName_, ParentName_)                                                     \
  ::kestrune::TteThemeClass ThemeClass() const override {                                   \
    return ::kestrune::ThemeClassOf<ClassName_>();                                           \
  }                                                                                           \
                                                                                              \
public:

class TteCustomTheme : public TPersistent, public TteThemeSetOwner {
  KESTRUNE_CLASS(TteCustomTheme, TPersistent)
public:
  TteCustomTheme();
  ~TteCustomTheme() override;
  virtual TteThemeClass ThemeClass() const;

  // --- Fields.
  TteThemeColors& Colors() { return *colors_; }
  const TteThemeColors& Colors() const { return *colors_; }
  TteThemeFonts& Fonts() { return *fonts_; }
  const TteThemeFonts& Fonts() const { return *fonts_; }
  std::int32_t DeltaHue() const { return deltaHue_; }
  std::int32_t DeltaBrightness() const { return deltaBrightness_; }
  // Each stores the value and runs UpdateAll when it changes.
  void SetDeltaHue(std::int32_t Value);
  void SetDeltaBrightness(std::int32_t Value);
  // Both stored; UpdateAll runs once when either changes.
  void SetDeltas(std::int32_t Hue, std::int32_t Brightness);
  // The display name; "Default theme" after creation.
  const std::string& Name() const { return name_; }
  void SetName(std::string Value) { name_ = std::move(Value); }
  // The file the theme was loaded from; empty for themes from a stream or code.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string Value) { fileName_ = std::move(Value); }
  TteThemeSysColors& SysColors() { return *sysColors_; }
  const TteThemeSysColors& SysColors() const { return *sysColors_; }
  TteThemeDrawing& Drawing() { return *drawing_; }
  TteThemeMetrics& Metrics() { return *metrics_; }
  TteThemeOptions& Options() { return *options_; }
  const TteThemeOptions& Options() const { return *options_; }

  // --- Class-level and life-cycle operations, in their fixed order.

  // From another theme: Name, Colors, SysColors, Fonts and Options; anything
  // else: the persistent base's copy.
  void Assign(const TPersistent& Source) override;
  // Colors := the defaults, then the hue shift, then the brightness shift.
  virtual void UpdateColors();
  // The hue shift, then the brightness shift, on SysColors. The colours
  // they shift are those the set held before the first shift, so that
  // successive shifts do not add up.
  virtual void UpdateSysColors();
  // Fonts := the defaults, then both shifts on the font colours.
  virtual void UpdateFonts();
  // Target takes a copy of Fonts()[FontIndex]; themes with several looks per
  // subject fit it to the object.
  void AssignFont(TteFont& Target, int FontIndex, const std::string& ObjectName) override;
  static std::string GetFormatName() { return "Default"; }
  // Everything false or empty.
  static TteThemeConfig GetConfig() { return {}; }
  static bool CanLoadFromStream(TStream&) { return false; }
  // Each answers false in the base: it neither reads nor writes.
  virtual bool LoadFromStream(TStream& Stream);
  virtual bool SaveToStream(TStream& Stream);
  virtual bool LoadFromFile(const std::string& FileName);
  virtual bool SaveToFile(const std::string& FileName);
  // UpdateColors, UpdateSysColors, UpdateFonts.
  virtual void UpdateAll();

private:
  // Declared in the reverse of the order they are freed in.
  std::unique_ptr<TteThemeColors> colors_;
  std::unique_ptr<TteThemeSysColors> sysColors_;
  std::unique_ptr<TteThemeFonts> fonts_;
  std::unique_ptr<TteThemeDrawing> drawing_;
  std::unique_ptr<TteThemeMetrics> metrics_;
  std::unique_ptr<TteThemeOptions> options_;
  // SysColors as they were before the shifts now applied; none while unshifted.
  std::unique_ptr<TteThemeSysColors> unshiftedSysColors_;
  std::int32_t deltaHue_ = 0;
  std::int32_t deltaBrightness_ = 0;
  std::string name_ = "Default theme";
  std::string fileName_;
};

template <typename T>
TteThemeClass ThemeClassOf() {
  static_assert(std::is_base_of_v<TteCustomTheme, T>, "a theme class derives from TteCustomTheme");
  static const TteThemeClassInfo info{
      &T::StaticClassInfo(),
      &T::GetFormatName,
      &T::GetConfig,
      &T::CanLoadFromStream,
      []() -> std::unique_ptr<TteCustomTheme> { return CreateTheme<T>(); },
  };
  return &info;
}

}  // namespace kestrune
