#pragma once
// A scrolling container: the platform's window scroll bars move its
// children over a larger area (the range). With AutoScroll the range is what
// the children cover; each bar shows only while its range exceeds the
// client area.
#include <windows.h>

#include "framework/core/Persistent.h"
#include "framework/win/Edit.h"
#include "framework/win/WinControl.h"

namespace kestrune {

class TScrollingWinControl;

enum class TScrollBarKind { sbHorizontal, sbVertical };
const TEnumInfo& EnumTypeInfo(TScrollBarKind);

class TControlScrollBar : public TPersistent {
  KESTRUNE_CLASS(TControlScrollBar, TPersistent)
public:
  TControlScrollBar(TScrollingWinControl& control, TScrollBarKind kind);

  static void DescribeProperties(TPropertyList& list);

  TScrollBarKind Kind() const { return kind_; }
  // Pixels scrolled by one arrow click.
  int Increment() const { return increment_; }
  void SetIncrement(int value) { increment_ = value > 0 ? value : 1; }
  // The extent of the scrolled area; set by AutoScroll.
  int Range() const { return range_; }
  void SetRange(int value);
  // 0 .. Range - the client extent.
  int Position() const { return position_; }
  void SetPosition(int value);
  // The bar's thickness asked for (0: the platform's).
  int Size() const { return size_; }
  void SetSize(int value) { size_ = value > 0 ? value : 0; }
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  // Whether the bar shows now (visible and needed).
  bool IsScrollBarVisible() const;
  int ScrollPos() const { return IsScrollBarVisible() ? position_ : 0; }

  void Assign(const TPersistent& source) override;

private:
  friend class TScrollingWinControl;
  int ClientExtent() const;
  int MaxPosition() const;
  void Update();
  void ScrollMessage(WPARAM wParam);

  TScrollingWinControl& control_;
  TScrollBarKind kind_;
  int increment_ = 8;
  int range_ = 0;
  int position_ = 0;
  int size_ = 0;
  bool visible_ = true;
};

class TScrollingWinControl : public TWinControl {
  KESTRUNE_CLASS(TScrollingWinControl, TWinControl)
public:
  explicit TScrollingWinControl(TComponent* owner);
  ~TScrollingWinControl() override;

  static void DescribeProperties(TPropertyList& list);

  TControlScrollBar& HorzScrollBar() { return horz_; }
  const TControlScrollBar& HorzScrollBar() const { return horz_; }
  TControlScrollBar& VertScrollBar() { return vert_; }
  const TControlScrollBar& VertScrollBar() const { return vert_; }
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool value);

  // Ranges from the children (with AutoScroll), then the platform's bars.
  void UpdateScrollBars();
  // Scrolls so that the control (a child) is wholly in view where it fits.
  void ScrollInView(TControl* control);

  void Dispatch(TMessage& message) override;

protected:
  void CreateWnd() override;
  void Resize() override;
  // Moves every child by (dx, dy).
  virtual void ScrollBy(int dx, int dy);

private:
  friend class TControlScrollBar;
  void CalcAutoRange();

  TControlScrollBar horz_;
  TControlScrollBar vert_;
  bool autoScroll_ = true;
  bool updating_ = false;
};

class TScrollBox : public TScrollingWinControl {
  KESTRUNE_CLASS(TScrollBox, TScrollingWinControl)
public:
  explicit TScrollBox(TComponent* owner);

  static void DescribeProperties(TPropertyList& list);

  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);

protected:
  void CreateParams(TCreateParams& params) override;

private:
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
};

// A reusable group of controls placed on forms: a borderless scrolling
// container. A frame class has a description of its own, stored as forms'
// are (FormResources.h), and builds its parts from it when made:
//
//   class TAddressFrame : public TFrame {
//     KESTRUNE_CLASS(TAddressFrame, TFrame)
//   public:
//     explicit TAddressFrame(TComponent* owner) : TFrame(owner) { InitFrame(); }
//   };
//
// The frame owns its parts, so one frame class can stand several times on
// a form. A form's description stores an instance "inline" with only what
// differs from the frame's own description, its parts as "inherited".
class TFrame : public TScrollingWinControl {
  KESTRUNE_CLASS(TFrame, TScrollingWinControl)
public:
  explicit TFrame(TComponent* owner);

  // The frame itself once it is built from a description of its own;
  // otherwise the parts a form stores inside it belong to the form.
  TComponent* GetChildOwner() override;

protected:
  // Reads the description stored for the class, if there is one (EReadError
  // for bad bytes); a frame class calls it at the end of its constructor.
  void InitFrame(HMODULE module = nullptr);

private:
  bool ownsParts_ = false;
};

}  // namespace kestrune
