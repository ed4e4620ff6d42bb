#pragma once
// TTeNotebook: the notebook of pages without tabs, made of TTePage pages.
// While a theme is in force it has no face of its own: notebook and pages
// show what lies behind them (a skinned form's client, a themed panel);
// otherwise they show the notebook's colour.
#include <string>

#include "controls/win/ThemeBinding.h"
#include "framework/win/Notebook.h"

namespace kestrune {

class TTeNotebook : public TNotebook {
  KESTRUNE_CLASS(TTeNotebook, TNotebook)
public:
  explicit TTeNotebook(TComponent* owner);
  ~TTeNotebook() override;

  static void DescribeProperties(TPropertyList& list);

  KESTRUNE_THEME_BINDING_PROPERTIES
  // Whether it shows what lies behind it.
  bool SeeThrough() const { return theme_.Theme() != nullptr; }

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  TPage* CreatePage() override;

private:
  TTeThemeBinding theme_;
};

}  // namespace kestrune
