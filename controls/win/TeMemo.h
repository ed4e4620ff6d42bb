#pragma once
// TTeMemo: the platform's multi-line edit with a frame of the library's:
// the theme's memo object (its frame around its client rectangle), else the
// platform's visual style, else the platform's own border. Its scroll bars
// are covered by themed in-place bars.
#include <cstdint>
#include <memory>

#include "controls/win/TeSubScrollBar.h"
#include "controls/win/ThemeBinding.h"
#include "controls/win/ThemedPlatformFrame.h"
#include "engine/ThemeRecords.h"
#include "framework/win/Edit.h"

namespace kestrune {

class TTeMemo : public TMemo {
  KESTRUNE_CLASS(TTeMemo, TMemo)
public:
  explicit TTeMemo(TComponent* owner);
  ~TTeMemo() override;

  static void DescribeProperties(TPropertyList& list);

  KESTRUNE_THEME_BINDING_PROPERTIES

  bool HasThemeObject() const;
  // The memo state told to the theme: 3 disabled, 4 read-only, 2 focused,
  // else 0.
  std::uint8_t FrameState() const;
  // The in-place bars while the window exists.
  TTeSubScrollBar* InplaceBars() const { return bars_.get(); }

  void SetParent(TWinControl* parent) override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void CreateWnd() override;
  void DestroyWnd() override;

private:
  TThemedFrameLook FrameLook();
  void PaintThemeFrame(TCanvas& canvas, const TRect& whole);
  void PaintStyleFrame(TCanvas& canvas, const TRect& whole);
  void RepaintFrame();

  TTeThemeBinding theme_;
  std::unique_ptr<TTeSubScrollBar> bars_;
};

}  // namespace kestrune
