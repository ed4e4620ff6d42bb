#pragma once
// TTeThemeEngine: the component a window description carries to choose the
// current theme: a stored theme of a theme list (ThemeList, ThemeIndex), a
// theme file (ThemeFile) or a built-in code-drawn theme by its format name
// (ThemeBuilding), with an optional hue and brightness shift.
//
// The setters act (they load themes and make them current); the effects the
// setters and the theme-change handler have on the other properties only
// store values, so that no setter runs another and nothing loads twice.
// The engine is a client of the theme manager from creation to destruction.
#include <cstdint>
#include <string>

#include "engine/ThemeList.h"
#include "framework/core/Component.h"
#include "framework/core/Event.h"

namespace kestrune {

class TteCustomTheme;

// The text of ThemeBuilding that means no built-in theme. The platform side
// puts in the program's translation of it (a string resource).
const std::string& NoThemeText();
void SetNoThemeText(std::string text);

class TTeThemeEngine : public TComponent {
  KESTRUNE_CLASS(TTeThemeEngine, TComponent)
public:
  explicit TTeThemeEngine(TComponent* owner);
  ~TTeThemeEngine() override;

  std::int32_t DeltaHue() const { return deltaHue_; }
  void SetDeltaHue(std::int32_t value);
  std::int32_t DeltaBrightness() const { return deltaBrightness_; }
  void SetDeltaBrightness(std::int32_t value);
  const std::string& ThemeFile() const { return themeFile_; }
  std::string ThemeFileValue() const { return themeFile_; }
  void SetThemeFile(const std::string& value);
  TTeThemeList* ThemeList() const { return themeList_; }
  void SetThemeList(TTeThemeList* value);
  std::int32_t ThemeIndex() const { return themeIndex_; }
  void SetThemeIndex(std::int32_t value);
  const std::string& ThemeBuilding() const { return themeBuilding_; }
  std::string ThemeBuildingValue() const { return themeBuilding_; }
  void SetThemeBuilding(const std::string& value);
  // Always "7.02"; writes are ignored.
  std::string Version() const { return "7.02"; }
  void SetVersion(const std::string&) {}

  // Fired after the current theme changed or was removed.
  TNotifyEvent OnThemeChanged;

  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Dispatch(TMessage& message) override;

  static void DescribeProperties(TPropertyList& list);

protected:
  void BeforeDestruction() override;

private:
  // Makes theme current and passes on the engine's non-zero shifts.
  void MakeCurrent(std::unique_ptr<TteCustomTheme> theme);
  void ThemeChanged(std::uintptr_t change);
  void FollowCurrentTheme();
  // The first item of the list stored under name, or -1 (also with no list).
  int ListIndexOf(const std::string& name) const;
  bool DesigningOrLoading() const;

  std::int32_t deltaHue_ = 0;
  std::int32_t deltaBrightness_ = 0;
  std::string themeFile_;
  TTeThemeList* themeList_ = nullptr;
  std::int32_t themeIndex_ = -1;
  std::string themeBuilding_;
};

// Makes the engine known to descriptions by name.
void RegisterThemeEngineClasses();

}  // namespace kestrune
