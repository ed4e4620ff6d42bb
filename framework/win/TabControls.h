#pragma once
// The platform's tab control wrapped as controls: TTabControl (a strip of
// tabs over a body) and TPageControl, whose tabs are its pages (TTabSheet),
// one shown at a time in the body. The platform's selection notifications
// become OnChanging (which may refuse the change) and OnChange.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/StringList.h"
#include "framework/win/ImageList.h"
#include "framework/win/PlatformControl.h"

namespace kestrune {

class TPageControl;

enum class TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
const TEnumInfo& EnumTypeInfo(TTabPosition);

// (control, allow): clear allow to keep the present tab.
using TTabChangingEvent = TEvent<TObject*, bool&>;

class TCustomTabControl : public TPlatformControl {
  KESTRUNE_CLASS(TCustomTabControl, TPlatformControl)
public:
  explicit TCustomTabControl(TComponent* owner);
  ~TCustomTabControl() override;

  static void DescribeProperties(TPropertyList& list);

  // The body's rectangle in client coordinates: the client area less the tabs.
  TRect DisplayRect();
  // The tab at p (client coordinates), or -1.
  int IndexOfTabAt(TPoint p);
  int TabCount() const;

  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool value);
  TTabPosition TabPosition() const { return tabPosition_; }
  void SetTabPosition(TTabPosition value);
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* value);

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  // The captions the tabs show, in order.
  virtual std::vector<std::string> TabCaptions() const = 0;
  virtual int TabImageIndex(int) const { return -1; }
  // The tab the platform shows selected, or -1.
  int PlatformTabIndex() const;
  void SetPlatformTabIndex(int value);
  // Makes the platform's tabs the captions again.
  void UpdateTabs();
  virtual bool CanChange();
  virtual void Change();

private:
  void ImagesChanged(TObject*);

  bool multiLine_ = false;
  TTabPosition tabPosition_ = TTabPosition::tpTop;
  TCustomImageList* images_ = nullptr;
  TChangeLink imagesLink_;
};

class TTabControl : public TCustomTabControl {
  KESTRUNE_CLASS(TTabControl, TCustomTabControl)
public:
  explicit TTabControl(TComponent* owner);

  static void DescribeProperties(TPropertyList& list);

  TStringList& Tabs() { return tabs_; }
  const TStringList& Tabs() const { return tabs_; }
  // -1: no tab selected.
  int TabIndex() const;
  void SetTabIndex(int value);

protected:
  void CreateWnd() override;
  void DestroyWnd() override;
  std::vector<std::string> TabCaptions() const override;

private:
  void TabsChanged(TObject*);

  TStringList tabs_;
  int tabIndex_ = -1;  // while there is no window
};

class TTabSheet : public TWinControl {
  KESTRUNE_CLASS(TTabSheet, TWinControl)
public:
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;

  static void DescribeProperties(TPropertyList& list);

  TPageControl* PageControl() const { return pageControl_; }
  void SetPageControl(TPageControl* value);
  // The position among the page control's pages; setting it moves the page.
  int PageIndex() const;
  void SetPageIndex(int value);
  // The position among the tabs, or -1 for a page without a tab.
  int TabIndex() const;
  // Whether the page has a tab.
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool value);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int value);

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

  void SetParentComponent(TComponent* parent) override;

protected:
  // Leaves the page control while whole, so another page takes its place.
  void BeforeDestruction() override;
  void Dispatch(TMessage& message) override;

private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
  bool tabVisible_ = true;
  int imageIndex_ = -1;
};

class TPageControl : public TCustomTabControl {
  KESTRUNE_CLASS(TPageControl, TCustomTabControl)
public:
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;

  static void DescribeProperties(TPropertyList& list);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  // nullptr outside 0 .. PageCount() - 1.
  TTabSheet* Pages(int index) const;
  // The page shown; only a page of this control (or none).
  TTabSheet* ActivePage() const { return activePage_; }
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const { return activePage_ ? activePage_->PageIndex() : -1; }
  void SetActivePageIndex(int value) { SetActivePage(Pages(value)); }
  // The next (or previous) page with a tab after current, wrapping round.
  TTabSheet* FindNextPage(TTabSheet* current, bool goForward) const;
  void SelectNextPage(bool goForward);

  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void CreateWnd() override;
  void Resize() override;
  std::vector<std::string> TabCaptions() const override;
  int TabImageIndex(int tab) const override;
  void Change() override;

private:
  friend class TTabSheet;
  void InsertPage(TTabSheet& page);
  void RemovePage(TTabSheet& page);
  void MovePage(TTabSheet& page, int index);
  // The page's tab changed: the platform's tabs follow.
  void PageChanged();
  TTabSheet* PageOfTab(int tab) const;
  void PlacePages();

  std::vector<TTabSheet*> pages_;
  TTabSheet* activePage_ = nullptr;
};

}  // namespace kestrune
