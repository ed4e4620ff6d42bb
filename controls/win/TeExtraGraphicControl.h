#pragma once
// TTeExtraGraphicControl: a themed windowless control that draws a freely
// named object (ThemeObject) of the theme in force, which is its ThemeLink's
// theme when it names a link that has one; any theme notice only makes it
// repaint. A link that goes away is forgotten.
#include <string>

#include "controls/win/TeExtraControl.h"
#include "controls/win/TeGraphicControl.h"

namespace kestrune {

class TteCustomThemeLink;

class TTeExtraGraphicControl : public TTeGraphicControl {
  KESTRUNE_CLASS(TTeExtraGraphicControl, TTeGraphicControl)
public:
  explicit TTeExtraGraphicControl(TComponent* owner);
  ~TTeExtraGraphicControl() override;

  static void DescribeProperties(TPropertyList& list);

  const std::string& ThemeObject() const { return themeObject_; }
  virtual void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  virtual void SetThemeLink(TteCustomThemeLink* value);
  std::string Version_Extra() const { return kExtraControlsVersion; }
  void SetVersion_Extra(const std::string&) {}

  void Dispatch(TMessage& message) override;

protected:
  // A theme notice (WParam the code); here a repaint whatever the code.
  virtual void ThemeChanged(const TMessage& message);
  void Notification(TComponent* component, TOperation operation) override;

private:
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;
};

}  // namespace kestrune
