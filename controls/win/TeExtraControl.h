#pragma once
// TTeExtraControl: a themed windowed control that draws a freely named
// object of the theme (ThemeObject) rather than a fixed subject; any theme
// notice only makes it repaint.
#include <string>

#include "controls/win/TeControl.h"

namespace kestrune {

// What every control of this family reports as its version.
inline constexpr const char* kExtraControlsVersion = "2.0.6";

class TTeExtraControl : public TTeControl {
  KESTRUNE_CLASS(TTeExtraControl, TTeControl)
public:
  explicit TTeExtraControl(TComponent* owner);
  ~TTeExtraControl() override;

  static void DescribeProperties(TPropertyList& list);

  const std::string& ThemeObject() const { return themeObject_; }
  virtual void SetThemeObject(const std::string& value);
  std::string Version_Extra() const { return kExtraControlsVersion; }
  // Descriptions may carry it; it never changes.
  void SetVersion_Extra(const std::string&) {}

  void Dispatch(TMessage& message) override;

protected:
  // A theme notice (WParam the code); here a repaint whatever the code.
  virtual void ThemeChanged(const TMessage& message);

private:
  std::string themeObject_;
};

}  // namespace kestrune
