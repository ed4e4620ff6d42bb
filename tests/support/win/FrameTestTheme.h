#pragma once
// A theme for frame tests: a window frame of known margins, caption band,
// button places and cut corners, every piece painted in one plain colour per
// piece and state, so that tests can tell from a pixel what was drawn where.
//
// Window coordinates of a W x H frame with margins (L, T, R, B):
//   client area      (L, T, W - R, H - B)
//   caption band     (L, 2, W - R, T - 2)
//   buttons and icon the base theme's places round that client area
//                    (BaseWindowButtonRect): each only when its kind is in
//                    the window's button set
//   region           the window less a Cut x Cut square at each top corner
// Hit test: buttons, then the edges (corners within 12 pixels of an end),
// then the caption band above the client area.
#include <cstdint>

#include "engine/win/Theme.h"

namespace kestrune::testing {

struct TFrameTestMargins {
  int Left = 6;
  int Top = 30;
  int Right = 7;
  int Bottom = 8;
  int Cut = 4;
};

class TFrameTestTheme : public TteTheme {
public:
  explicit TFrameTestTheme(TFrameTestMargins margins = {});

  // The colours (0x00RRGGBB) each piece is filled with.
  static std::uint32_t FrameColor(bool active) { return active ? 0x204080u : 0x707070u; }
  static std::uint32_t CaptionColor(bool active) { return active ? 0x3070C0u : 0x909090u; }
  static std::uint32_t ClientColor() { return 0xE0F0C0u; }
  static std::uint32_t ButtonColor(TteWindowButton button, std::uint8_t state) {
    return 0x100000u * (static_cast<std::uint32_t>(button) + 1) + 0x3000u * (state + 1u) + 0x20u;
  }

  const TFrameTestMargins& Margins() const { return margins_; }
  // Where the theme puts a button in a width x height window showing buttons.
  TRect ButtonRect(int width, int height, TteWindowButtons shown, TteWindowButton button) const;

  bool HasWindowObject(TteWindowSubclass Kind, const std::string& ObjectName) override;
  TRegionHandle GetWindowRegion(TteWindowSubclass Kind, const TRect& Rect, const std::string& ObjectName) override;
  TteHitCode HitTestWindow(TteWindowSubclass Kind, const TteWindowInfo& Info, std::int32_t X, std::int32_t Y,
                           const std::string& ObjectName) override;
  TRect GetWindowClientRect(TteWindowSubclass Kind, const TRect& Rect, const std::string& ObjectName) override;
  TRect GetWindowCaptionRect(TteWindowSubclass Kind, const TteWindowInfo& Info,
                             const std::string& ObjectName) override;
  TRect GetWindowButtonRect(TteWindowSubclass Kind, const TteWindowInfo& Info, TteWindowButton Button,
                            const std::string& ObjectName) override;
  void DrawWindow(TteWindowSubclass Kind, TCanvas& Canvas, const TteWindowInfo& Info,
                  const std::string& ObjectName) override;
  void DrawWindowClient(TteWindowSubclass Kind, TCanvas& Canvas, const TRect& Rect,
                        const std::string& ObjectName) override;
  void DrawWindowCaption(TteWindowSubclass Kind, TCanvas& Canvas, const TRect& Rect, const TteWindowInfo& Info,
                         const std::string& ObjectName) override;
  void DrawWindowButton(TteWindowSubclass Kind, TCanvas& Canvas, const TteWindowButtonInfo& Info,
                        const std::string& ObjectName) override;

private:
  TFrameTestMargins margins_;
};

}  // namespace kestrune::testing
