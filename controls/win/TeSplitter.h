#pragma once
// TTeSplitter: a thin windowless bar aligned to one side of its parent that
// resizes the sibling on that side as the pointer drags it. While dragging
// it shows the new edge as an inverted line or pattern on the parent's
// window (drawn twice, it is gone), unless the size is applied at once.
// Escape in the form's active control cancels; so does losing the mouse or
// losing the control being resized or the active control.
#include <cstdint>
#include <string>

#include "controls/SplitterSizes.h"
#include "controls/win/TeGraphicControl.h"
#include "framework/core/Event.h"
#include "framework/core/ResizeStyle.h"
#include "framework/win/Handles.h"
#include "framework/win/WinControl.h"

namespace kestrune {

class TteCustomThemeLink;

// (Sender, var NewSize, var Accept)
using TTeCanResizeEvent = TEvent<TObject*, std::int32_t&, bool&>;

class TTeSplitter : public TTeGraphicControl {
  KESTRUNE_CLASS(TTeSplitter, TTeGraphicControl)
public:
  explicit TTeSplitter(TComponent* owner);
  ~TTeSplitter() override;

  static void DescribeProperties(TPropertyList& list);

  // Also turns the split cursor to match the direction.
  void SetAlign(TAlign value);
  bool AutoSnap() const { return autoSnap_; }
  void SetAutoSnap(bool value) { autoSnap_ = value; }
  bool Beveled() const { return beveled_; }
  void SetBeveled(bool value);
  std::int32_t MinSize() const { return minSize_; }
  void SetMinSize(std::int32_t value) { minSize_ = value; }
  TResizeStyle ResizeStyle() const { return resizeStyle_; }
  void SetResizeStyle(TResizeStyle value) { resizeStyle_ = value; }
  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);

  TTeCanResizeEvent OnCanResize;
  TNotifyEvent OnMoved;
  TNotifyEvent OnPaint;

  // The control being resized while sizing, else nullptr.
  TControl* ResizedControl() const { return control_; }
  bool LineDrawn() const { return lineVisible_; }
  // The sibling a drag would resize now, or nullptr.
  TControl* FindControl() const;
  // Ends a drag without applying what is pending.
  void CancelSizing() { StopSizing(); }

  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void PaintControl() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
  void UpdateCursor();
  // The control's extent along the split.
  std::int32_t ExtentOf(const TControl& control) const;
  TTeSplitterMove PendingFor(int x, int y) const;
  void ApplySize();
  void StopSizing();
  void AllocateLineDC();
  void ReleaseLineDC();
  void DrawLine();
  void HookActiveControl();
  void UnhookActiveControl();
  void ActiveControlKeyDown(TObject* sender, WORD& key, TShiftState shift);

  bool autoSnap_ = true;
  bool beveled_ = false;
  std::int32_t minSize_ = 30;
  TResizeStyle resizeStyle_ = TResizeStyle::rsPattern;
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;

  TControl* control_ = nullptr;
  TPoint downPos_;
  std::int32_t maxSize_ = 0;
  std::int32_t newSize_ = 0;
  std::int32_t oldSize_ = -1;
  std::int32_t splitOffset_ = 0;
  bool lineVisible_ = false;
  HWND lineWindow_ = nullptr;
  HDC lineDC_ = nullptr;
  TBrushHandle brush_;
  TWinControl* activeControl_ = nullptr;
  TKeyEvent oldKeyDown_;
};

// Makes TTeSplitter known to descriptions by its class name.
void RegisterSplitterClasses();

}  // namespace kestrune
