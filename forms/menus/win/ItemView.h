#pragma once
// TTeItemView: one open level of a themed menu, showing the children of one
// item on a control (a menu bar, or a pop-up window), and running the
// level's modal loop of keys and mouse. TTeMenuBarView and TTePopupView are
// its horizontal and vertical forms.
//
// Views name their items by registry number, never by a kept pointer: a
// handler run from inside the loop may rebuild or free the tree, and the
// view then finds its item gone and closes instead of touching it.
#include <windows.h>

#include <cstdint>

#include "forms/menus/MenuItem.h"
#include "forms/menus/MenuLayout.h"
#include "forms/menus/win/MenuSettings.h"
#include "framework/core/Component.h"
#include "framework/core/Geometry.h"

namespace kestrune {

class TCanvas;

// Posted to a view's control: open the hot item's children.
inline constexpr UINT CM_TEMENUOPENHOT = 0x46F;

enum class TTeScrollDirection : std::uint8_t { ksdNone, ksdUp, ksdDown };

class TTeItemView : public TComponent {
  KESTRUNE_CLASS(TTeItemView, TComponent)
public:
  TTeItemView(TComponent* owner, TTeItem* item, TTeItemView* parentView, TTeMenuSettingsPtr settings,
              TMenuOrientation orientation);
  ~TTeItemView() override;

  // The item whose children show, or nullptr once it was freed.
  TTeItem* Item() const;
  TTeItemView* ParentView() const { return parentView_; }
  TTeItemView* ChildView() const { return childView_; }
  void SetChildView(TTeItemView* value) { childView_ = value; }
  TTeItemView* RootView();
  // The hot child, or nullptr (also once it was freed or moved elsewhere).
  TTeItem* HotItem() const;
  void SetHotItem(TTeItem* item);
  bool Horizontal() const { return orientation_ == TMenuOrientation::kmoHorizontal; }
  TMenuOrientation Orientation() const { return orientation_; }
  // While its loop runs.
  bool Looping() const { return active_; }
  // The view whose loop runs innermost now, or nullptr.
  static TTeItemView* Innermost();
  // While it opens a submenu, until the submenu's loop runs.
  bool Opening() const { return opening_; }
  bool SubmenuOpen() const { return submenuOpen_; }
  void SetSubmenuOpen(bool value) { submenuOpen_ = value; }
  TTeScrollDirection ScrollDirection() const { return scrollDirection_; }
  const TTeMenuSettings& Settings() const { return *settings_; }
  TTeMenuSettingsPtr SharedSettings() const { return settings_; }
  TPoint ContentOrigin() const { return contentOrigin_; }
  void SetContentOrigin(TPoint value) { contentOrigin_ = value; }
  TSize ContentSize() const { return contentSize_; }

  // The window the view draws on and captures the mouse to.
  virtual HWND ControlHandle() const = 0;
  // The control's bounds on the screen.
  TRect ControlScreenBounds() const;
  // An item's rectangle on the screen.
  TRect ItemScreenRect(const TTeItem& item) const;

  // Measures and places the children; answers the content size.
  TSize Layout();
  // The hot child changes to the one under a screen point (none when the
  // point is on no shown child); false when the point is outside the control.
  bool HitTest(TPoint screen);
  // The shown child under a point of the control, or nullptr.
  TTeItem* ItemAt(TPoint client) const;

  // The loop; returns when the menu closes or control passes on. It starts
  // with firstHot hot when that is a child, else with the first child shown.
  void Loop(TTeItem* firstHot = nullptr);
  // Every view of the chain stops: active flag, hot item and submenu flag
  // cleared, each repainted.
  void CloseAll();
  // Moves to the next or previous selectable child (one full turn at most).
  void Step(bool forward);
  // Opens the hot item's children in a pop-up.
  void OpenHot();

  // ---- the slots
  virtual TSize SizeToContent(TSize size);
  virtual void MoveTo(TPoint point);
  virtual void RepaintAll() = 0;
  virtual void RepaintItem(TTeItem& item) = 0;
  virtual void RepaintScrollButton(TTeScrollDirection direction);
  virtual void UpdateActions();
  virtual void Draw(TCanvas& canvas);
  // After CloseAll took the view out of its loop.
  virtual void Closed();

  // While set (an item's number), Draw draws that child alone: the others
  // are left as they are in a buffer repainted for that item's rectangle.
  std::uint32_t DrawOnly() const { return drawOnly_; }
  void SetDrawOnly(std::uint32_t itemId) { drawOnly_ = itemId; }

  // The scroll buttons' rectangles of a scrolled vertical view (empty otherwise).
  TRect ScrollButtonRect(TTeScrollDirection direction) const;
  bool ScrollBands() const;

protected:
  void BeforeDestruction() override;

private:
  enum class TLoopStep : std::uint8_t { klsContinue, klsReturn };
  TLoopStep PeekStep(const MSG& msg);
  TLoopStep HandleMessage(MSG& msg);
  TLoopStep HandleKey(WORD key);
  TLoopStep HandleMouseMove(TPoint screen);
  TLoopStep HandleButtonUp(TPoint screen);
  void Leave() noexcept;
  bool PointOnChainHotItem(TPoint screen);
  void Select();
  void Enter();
  void EndLevel();
  void ChooseFirstHot(TTeItem* firstHot);
  void TimerTick();
  void ScrollTick();
  void StartScroll(TTeScrollDirection direction);
  void StopScroll();
  bool StillRunning() const;

  std::uint32_t itemId_ = 0;
  TTeItem* item_ = nullptr;
  TTeItemView* parentView_ = nullptr;
  TTeItemView* childView_ = nullptr;
  TTeMenuSettingsPtr settings_;
  TMenuOrientation orientation_;
  std::uint32_t hotId_ = 0;
  bool active_ = false;
  bool submenuOpen_ = false;
  TPoint contentOrigin_;
  TSize contentSize_;
  TTeScrollDirection scrollDirection_ = TTeScrollDirection::ksdNone;
  // The windows the timers run on, while they run.
  HWND scrollTimer_ = nullptr;
  HWND restTimer_ = nullptr;
  // The rest timer opens a submenu only after the mouse moved onto the
  // view, never for an item the keyboard made hot.
  bool restArmed_ = false;
  DWORD restStart_ = 0;
  bool translate_ = false;
  bool opening_ = false;
  TTeItemView* outerLoop_ = nullptr;
  TPoint lastPoint_{-100000, -100000};
  HWND captureWindow_ = nullptr;
  bool tookCapture_ = false;
  std::uint32_t drawOnly_ = 0;
};

// A menu bar's view: its control is the bar.
class TTeMenuBarView : public TTeItemView {
  KESTRUNE_CLASS(TTeMenuBarView, TTeItemView)
public:
  TTeMenuBarView(TComponent* owner, TTeItem* item, TTeMenuSettingsPtr settings, HWND* bar);
  HWND ControlHandle() const override { return bar_ ? *bar_ : nullptr; }
  void RepaintAll() override;
  void RepaintItem(TTeItem& item) override;

private:
  HWND* bar_;
};

class TTePopupWindow;

// A pop-up's view: its control is the pop-up window.
class TTePopupView : public TTeItemView {
  KESTRUNE_CLASS(TTePopupView, TTeItemView)
public:
  TTePopupView(TTePopupWindow* window, TTeItem* item, TTeItemView* parentView, TTeMenuSettingsPtr settings);
  HWND ControlHandle() const override;
  void RepaintAll() override;
  void RepaintItem(TTeItem& item) override;
  void RepaintScrollButton(TTeScrollDirection direction) override;
  void Closed() override;

private:
  // The skin's canvas when the level is on the screen, else nullptr.
  TCanvas* ShownCanvas() const;

  TTePopupWindow* window_;
};

}  // namespace kestrune
