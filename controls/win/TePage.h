#pragma once
// TTePage: a page of a TTeNotebook; see-through while a theme is in force,
// like its notebook.
#include <string>

#include "controls/win/ThemeBinding.h"
#include "framework/win/Notebook.h"

namespace kestrune {

class TTePage : public TPage {
  KESTRUNE_CLASS(TTePage, TPage)
public:
  explicit TTePage(TComponent* owner);
  ~TTePage() override;

  static void DescribeProperties(TPropertyList& list);

  KESTRUNE_THEME_BINDING_PROPERTIES
  bool SeeThrough() const { return theme_.Theme() != nullptr; }

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

private:
  TTeThemeBinding theme_;
};

}  // namespace kestrune
