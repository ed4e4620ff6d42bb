#pragma once
// TTeTabSheet: one page of a TTeTabControl with UsePages. It fills the tab
// control's client area, holds child controls, and shows only while it is the
// active page; its background is the tab control's pane.
#include <cstdint>

#include "framework/core/Event.h"
#include "framework/win/CustomControl.h"

namespace kestrune {

class TTeTabControl;

class TTeTabSheet : public TCustomControl {
  KESTRUNE_CLASS(TTeTabSheet, TCustomControl)
public:
  explicit TTeTabSheet(TComponent* owner);
  ~TTeTabSheet() override;

  static void DescribeProperties(TPropertyList& list);

  TTeTabControl* TabControl() const { return tabControl_; }
  void SetTabControl(TTeTabControl* value);
  std::int32_t ImageIndex() const { return imageIndex_; }
  void SetImageIndex(std::int32_t value);
  // Position in the tab control's page list (-1 without one); setting
  // exchanges the page with the one at that index.
  std::int32_t PageIndex() const;
  void SetPageIndex(std::int32_t value);
  // Whether the page has a tab.
  bool PageVisible() const { return pageVisible_; }
  void SetPageVisible(bool value);

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

  void SetParent(TWinControl* parent) override;
  void Dispatch(TMessage& message) override;

protected:
  void Paint() override;
  // Leaves the tab control while whole, so that no page list keeps it.
  void BeforeDestruction() override;

private:
  friend class TTeTabControl;
  // Raises OnShow or OnHide; an error goes to the application's handler.
  void DoShowChanged(bool shown);

  TTeTabControl* tabControl_ = nullptr;
  std::int32_t imageIndex_ = -1;
  bool pageVisible_ = true;
};

}  // namespace kestrune
