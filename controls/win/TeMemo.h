#pragma once
// TTeMemo: the platform's multi-line edit with a frame of the library's:
// the theme's memo object (its frame around its client rectangle), else the
// platform's visual style, else the platform's own border. Its scroll bars
// are covered by themed in-place bars.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "controls/win/TeSubScrollBar.h"
#include "controls/win/ThemeBinding.h"
#include "controls/win/ThemedPlatformFrame.h"
#include "engine/ThemeRecords.h"
#include "framework/core/Colors.h"
#include "framework/win/Edit.h"
#include "framework/win/Handles.h"

namespace kestrune {

class TTeMemo : public TMemo {
  KESTRUNE_CLASS(TTeMemo, TMemo)
public:
  explicit TTeMemo(TComponent* owner);
  ~TTeMemo() override;

  static void DescribeProperties(TPropertyList& list);

  const std::string& ThemeObject() const { return theme_.ThemeObject(); }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return theme_.ThemeLink(); }
  void SetThemeLink(TteCustomThemeLink* value);

  bool HasThemeObject() const;
  // The memo state told to the theme: 3 disabled, 4 read-only, 1 under the
  // pointer, 2 focused, else 0.
  std::uint8_t FrameState() const;
  // The theme's fill inside the frame for the present state (what shows
  // behind the text); none without a theme object.
  std::optional<TColor> ThemeFillColor();
  // The in-place bars while the window exists.
  TTeSubScrollBar* InplaceBars() const { return frame_.InplaceBars(); }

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
  void ThemeCtlColor(TMessage& message, TColor fill);

  TTeThemeBinding theme_;
  TThemedPlatformFrame frame_;
  // The fill last sampled, for that theme and state.
  struct TFillSample {
    const TteTheme* theme = nullptr;
    std::uint8_t state = 0;
    std::string object;
    TColor color = 0;
  };
  std::optional<TFillSample> fill_;
  TBrushHandle fillBrush_;
};

}  // namespace kestrune
