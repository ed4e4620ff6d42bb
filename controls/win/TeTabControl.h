#pragma once
// TTeTabControl: a strip of tabs on one side of a body, drawn entirely by the
// library: single-line with two scroll buttons, or wrapped into rows that
// turn so that the selected tab's row touches the body. With UsePages it
// owns TTeTabSheet pages and shows the one of the selected tab.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/TabLayout.h"
#include "controls/win/TeControl.h"
#include "engine/ThemeRecords.h"
#include "engine/win/ThemeCanvasFont.h"
#include "framework/core/Event.h"
#include "framework/core/StringList.h"

namespace kestrune {

class TCustomImageList;
class TTeTabSheet;
class TTimer;
class TteCustomThemeLink;

const TEnumInfo& EnumTypeInfo(TTeTabPosition);

// (Sender, var AllowChange).
using TTeTabChangingEvent = TEvent<TObject*, bool&>;
// (Control, TabIndex, Rect, Active).
using TTeDrawTabEvent = TEvent<TObject*, int, const TRect&, bool>;

class TTeTabControl : public TTeControl {
  KESTRUNE_CLASS(TTeTabControl, TTeControl)
public:
  explicit TTeTabControl(TComponent* owner);
  ~TTeTabControl() override;

  static void DescribeProperties(TPropertyList& list);

  TStrings& Tabs() { return *tabs_; }
  const TStrings& Tabs() const { return *tabs_; }
  void SetTabs(const TStrings& value) { tabs_->Assign(value); }
  std::int32_t TabIndex() const { return tabIndex_; }
  void SetTabIndex(std::int32_t value);
  TTeTabPosition TabPosition() const { return tabPosition_; }
  void SetTabPosition(TTeTabPosition value);
  bool MultiLine() const { return multiLine_; }
  // False is refused while the tabs stand on the left or right.
  void SetMultiLine(bool value);
  bool ScrollOpposite() const { return scrollOpposite_; }
  void SetScrollOpposite(bool value);
  bool RaggedRight() const { return raggedRight_; }
  void SetRaggedRight(bool value);
  std::int32_t TabHeight() const { return tabHeight_; }
  void SetTabHeight(std::int32_t value);
  std::int32_t TabWidth() const { return tabWidth_; }
  void SetTabWidth(std::int32_t value);
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool value);
  bool OwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool value);
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* value);
  bool UsePages() const { return usePages_; }
  void SetUsePages(bool value);
  TTeTabSheet* ActivePage() const { return activePage_; }
  void SetActivePage(TTeTabSheet* page);
  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTeTabSheet* Pages(int index) const;
  // The page of a tab: the n-th page with PageVisible.
  TTeTabSheet* PageOfTab(std::int32_t tabIndex) const;

  // The tab under a client point, or -1.
  std::int32_t TabAt(int x, int y);
  // The layout at the current size, font and scroll offset.
  TTeTabLayout Layout();
  std::int32_t FirstVisibleTab() const { return firstVisible_; }
  std::int32_t HotTab() const { return hotTab_; }
  bool ScrollTimerRunning() const;
  // Scrolls a single-line strip by delta tabs.
  void ScrollTabs(std::int32_t delta);
  // Re-synchronises tabs and pages after a change of the tab list: a tab
  // without a page of its caption gets one.
  virtual void UpdateTabs();

  TNotifyEvent OnChange;
  TTeTabChangingEvent OnChanging;
  TTeDrawTabEvent OnDrawTab;

  void Loaded() override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;
  void SetBounds(int left, int top, int width, int height) override;

protected:
  virtual int GetBorderLeft() const { return kTabBorder; }
  virtual int GetBorderTop() const { return kTabBorder; }
  virtual int GetBorderRight() const { return kTabBorder; }
  virtual int GetBorderBottom() const { return kTabBorder; }
  virtual std::int32_t GetTabLength(std::int32_t index);
  virtual std::int32_t GetRowHeight();
  virtual std::int32_t GetScrollButtonSize();
  virtual void DrawTabItem(std::int32_t index);
  virtual void DrawTabFace(std::int32_t index, TTeTabPosition side, const TRect& rect);
  virtual void DrawTabImage(std::int32_t index, TTeTabPosition side, const TRect& rect);
  virtual void DrawTabCaption(std::int32_t index, TTeTabPosition side, const TRect& rect);
  virtual void DrawPane();
  virtual void DrawScrollLeft();
  virtual void DrawScrollRight();
  virtual bool InScrollLeft(int x, int y);
  virtual bool InScrollRight(int x, int y);

  void PaintClient() override;
  void AdjustClientRect(TRect& rect) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseLeave() override;

private:
  friend class TTeTabSheet;
  // The theme's tab kind.
  static constexpr TteSubclass kTabKind = 0;
  enum class TLook { kTheme, kPlatformStyles, kClassic };
  TLook CurrentLook() const;
  bool Loading() const;
  bool Designing() const;
  // The font of a tab in its state: the control's, or with a tab object the
  // theme's font of that state for as long as scope lives.
  void UseTabFont(std::optional<TThemeFontScope>& scope, std::int32_t index);
  std::int32_t TabState(std::int32_t index) const;
  // The steps of a paint after the parent's background, on Canvas.
  void DrawTabsAndPane(const TTeTabLayout& layout);
  // Repaints only the band of the tabs where it can, else the whole control.
  void RepaintTabs();
  void Relayout();
  void DrawScrollButton(bool left);
  // The cached tab lengths and row height are measured again on next use.
  void MeasuresChanged();
  // The layout at the current shape, kept while measures and shape stay;
  // holders keep theirs alive when it is replaced meanwhile.
  std::shared_ptr<const TTeTabLayout> SharedLayout();
  void MeasureTabs(bool cacheable);
  TTeTabShape CurrentShape();
  void PagesChanged();
  void Synchronise(bool createPages);
  void TabsChanged(TObject*);
  void ScrollTimerTick(TObject*);
  void StopScrollTimer();
  TTimer& ScrollTimer();
  void InsertPage(TTeTabSheet& page);
  void RemovePage(TTeTabSheet& page);
  void MovePage(TTeTabSheet& page, int index);
  void ShowPage(TTeTabSheet* page);
  std::int32_t TabOfPage(const TTeTabSheet& page) const;
  void FreeChildControls();

  std::unique_ptr<TStringList> tabs_;
  std::int32_t tabIndex_ = -1;
  std::int32_t loadedTabIndex_ = -1;
  TTeTabPosition tabPosition_ = TTeTabPosition::kttpTop;
  bool multiLine_ = false;
  bool scrollOpposite_ = false;
  bool raggedRight_ = false;
  std::int32_t tabHeight_ = 0;
  std::int32_t tabWidth_ = 0;
  bool hotTrack_ = false;
  bool ownerDraw_ = false;
  TCustomImageList* images_ = nullptr;
  bool usePages_ = false;
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;

  std::int32_t firstVisible_ = 0;
  std::int32_t hotTab_ = -1;
  bool leftHot_ = false;
  bool rightHot_ = false;
  bool leftPressed_ = false;
  bool rightPressed_ = false;
  std::unique_ptr<TTimer> scrollTimer_;
  bool synchronising_ = false;
  std::int32_t rowCount_ = 1;
  std::vector<TTeTabSheet*> pages_;
  TTeTabSheet* activePage_ = nullptr;
  TLook look_ = TLook::kClassic;
  // The layout of the paint under way (the drawing operations read it).
  const TTeTabLayout* painting_ = nullptr;
  // The clip box of that paint.
  TRect paintClip_;
  std::vector<std::int32_t> cachedLengths_;
  std::int32_t cachedRowHeight_ = 0;
  bool measuresValid_ = false;
  std::shared_ptr<const TTeTabLayout> layout_;
};

// Makes TTeTabControl and TTeTabSheet known to descriptions by class name.
void RegisterTabControlClasses();

}  // namespace kestrune
