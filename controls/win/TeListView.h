#pragma once
// TTeListView: the platform's list view with a frame and a header of the
// library's: the theme's list object draws the frame around its client
// rectangle, the theme's header object the header and its sections;
// without them the platform's own look stays. Its scroll bars are covered
// by themed in-place bars; AutoSizeColumn makes the last column fill what
// the others leave of the width.
#include <cstdint>
#include <memory>

#include "controls/win/TeSubScrollBar.h"
#include "controls/win/ThemeBinding.h"
#include "controls/win/ThemedPlatformFrame.h"
#include "framework/win/ListView.h"
#include "framework/win/Subclass.h"

namespace kestrune {

// (list view, device context, handled): set handled to keep the platform's
// erasing away.
using TTeEraseBkgndEvent = TEvent<TObject*, HDC, bool&>;
// (list view, column index): the user or the list view changed its width.
using TTeColumnResizedEvent = TEvent<TObject*, int>;

class TTeListView : public TListView {
  KESTRUNE_CLASS(TTeListView, TListView)
public:
  explicit TTeListView(TComponent* owner);
  ~TTeListView() override;

  static void DescribeProperties(TPropertyList& list);

  const std::string& ThemeObject() const { return theme_.ThemeObject(); }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return theme_.ThemeLink(); }
  void SetThemeLink(TteCustomThemeLink* value);

  bool AutoSizeColumn() const { return autoSizeColumn_; }
  void SetAutoSizeColumn(bool value);
  bool DisableEraseBkgnd() const { return disableEraseBkgnd_; }
  void SetDisableEraseBkgnd(bool value) { disableEraseBkgnd_ = value; }

  bool HasThemeObject() const;
  bool HasHeaderThemeObject() const;
  TTeSubScrollBar* InplaceBars() const { return frame_.InplaceBars(); }
  // The last column takes the client width the others leave (none below
  // 0); only in report view with AutoSizeColumn.
  void FitLastColumn();

  // Raised after an in-place bar's request has reached the list view.
  TTeScrollEvent OnScroll;
  TTeEraseBkgndEvent OnEraseBkgnd;
  TTeColumnResizedEvent OnColumnResized;

  void SetParent(TWinControl* parent) override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void CreateWnd() override;
  void DestroyWnd() override;

private:
  TThemedFrameLook FrameLook();
  void RepaintFrame();
  void AttachHeader();
  void HeaderMessage(TMessage& message);
  void PaintHeader(HWND header, HDC dc);
  std::uint8_t SectionState(int index) const;
  void BarScrolled(TObject* sender, TTeScrollCode code, std::int32_t& scrollPos);
  void HeaderNotified(const NMHDR& notice);

  TTeThemeBinding theme_;
  TThemedPlatformFrame frame_;
  TSubclass headerLink_;
  HWND header_ = nullptr;
  int pressedSection_ = -1;
  bool autoSizeColumn_ = false;
  bool disableEraseBkgnd_ = false;
  bool fitting_ = false;
};

}  // namespace kestrune
