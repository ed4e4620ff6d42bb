#pragma once
// TTeTransPanel: a panel without a face of its own: it paints whatever its
// parent paints behind it, then its caption, and the see-through controls
// on it look through it to that same background.
#include <string>

#include "controls/win/ThemeBinding.h"
#include "framework/core/Alignment.h"
#include "framework/win/Panel.h"

namespace kestrune {

class TTeTransPanel : public TPanel {
  KESTRUNE_CLASS(TTeTransPanel, TPanel)
public:
  explicit TTeTransPanel(TComponent* owner);
  ~TTeTransPanel() override;

  static void DescribeProperties(TPropertyList& list);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  // Kept for descriptions: the panel repaints whole on every size change.
  bool FullRepaint() const { return fullRepaint_; }
  void SetFullRepaint(bool value) { fullRepaint_ = value; }
  bool Locked() const { return locked_; }
  void SetLocked(bool value) { locked_ = value; }
  KESTRUNE_THEME_BINDING_PROPERTIES

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void Paint() override;

private:
  TAlignment alignment_ = TAlignment::taCenter;
  bool fullRepaint_ = true;
  bool locked_ = false;
  TTeThemeBinding theme_;
};

}  // namespace kestrune
