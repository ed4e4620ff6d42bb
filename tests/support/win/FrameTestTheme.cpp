/*
 * Turns the margins into the theme's rectangles, region and hit codes, and paints each piece with
 * one solid GDI brush of its fixed colour. ButtonRect serves both the hit test and
 * GetWindowButtonRect, so hit testing and button places come from one calculation.
 */
#include "tests/support/win/FrameTestTheme.h"

#include <windows.h>

#include "engine/WindowFrameLayout.h"

namespace kestrune::testing {

namespace {

// Skips empty rectangles. The 0x00RRGGBB value is unpacked for RGB, and the brush is deleted after
// its one fill.
void Fill(TCanvas& canvas, const TRect& rect, std::uint32_t rgb) {
  if (rect.IsEmpty()) return;
  HBRUSH brush = ::CreateSolidBrush(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
  RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
  ::FillRect(canvas.Handle(), &r, brush);
  ::DeleteObject(brush);
}

}  // namespace

TFrameTestTheme::TFrameTestTheme(TFrameTestMargins margins) : margins_(margins) {}

// The window is put at 0,0, so the result is in window coordinates. Default margins on a 300 x 200
// window give the client (6, 30, 293, 192).
TRect TFrameTestTheme::ButtonRect(int width, int height, TteWindowButtons shown, TteWindowButton button) const {
  const TRect window = Rect(0, 0, width, height);
  const TRect client =
      Rect(margins_.Left, margins_.Top, width - margins_.Right, height - margins_.Bottom);
  return BaseWindowButtonRect(window, client, shown, button);
}

// Only the object named "default", for any subclass but kwscNone.
bool TFrameTestTheme::HasWindowObject(TteWindowSubclass Kind, const std::string& ObjectName) {
  return ObjectName == "default" && Kind != TteWindowSubclass::kwscNone;
}

// With Rect (0, 0, 300, 200) and Cut 4, the squares (0, 0, 4, 4) and (296, 0, 300, 4) are taken
// out.
TRegionHandle TFrameTestTheme::GetWindowRegion(TteWindowSubclass, const TRect& Rect, const std::string&) {
  TRegionHandle region(::CreateRectRgn(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom));
  const int cut = margins_.Cut;
  TRegionHandle left(::CreateRectRgn(Rect.Left, Rect.Top, Rect.Left + cut, Rect.Top + cut));
  TRegionHandle right(::CreateRectRgn(Rect.Right - cut, Rect.Top, Rect.Right, Rect.Top + cut));
  ::CombineRgn(region.get(), region.get(), left.get(), RGN_DIFF);
  ::CombineRgn(region.get(), region.get(), right.get(), RGN_DIFF);
  return region;
}

TteHitCode TFrameTestTheme::HitTestWindow(TteWindowSubclass, const TteWindowInfo& Info, std::int32_t X, std::int32_t Y,
                                          const std::string&) {
  const int w = Info.Rect.Width();
  const int h = Info.Rect.Height();
  const TPoint p{X, Y};
  // Buttons are tested first. A button whose hit code is khtNowhere lets the point fall through to
  // the edges.
  for (int kind = 0; kind < kWindowButtonCount; ++kind) {
    const auto button = static_cast<TteWindowButton>(kind);
    if (ButtonRect(w, h, Info.Buttons, button).Contains(p)) {
      if (TteHitCode code = HitCodeOfButton(button); code != TteHitCode::khtNowhere) return code;
    }
  }
  // Corner zones reach 12 pixels from each end, further than the side margins.
  const bool nearTop = Y < 12;
  const bool nearBottom = Y >= h - 12;
  const bool nearLeft = X < 12;
  const bool nearRight = X >= w - 12;
  // With default margins on 300 x 200, (3, 5) gives khtTopLeft, (3, 100) khtLeft, (150, 1) khtTop,
  // (150, 20) khtCaption and (150, 100) khtNowhere.
  if (X < margins_.Left) return nearTop ? TteHitCode::khtTopLeft : nearBottom ? TteHitCode::khtBottomLeft : TteHitCode::khtLeft;
  if (X >= w - margins_.Right) {
    return nearTop ? TteHitCode::khtTopRight : nearBottom ? TteHitCode::khtBottomRight : TteHitCode::khtRight;
  }
  // The top edge is the two rows above the caption band.
  if (Y < 2) return nearLeft ? TteHitCode::khtTopLeft : nearRight ? TteHitCode::khtTopRight : TteHitCode::khtTop;
  if (Y >= h - margins_.Bottom) {
    return nearLeft ? TteHitCode::khtBottomLeft : nearRight ? TteHitCode::khtBottomRight : TteHitCode::khtBottom;
  }
  if (Y < margins_.Top) return TteHitCode::khtCaption;
  return TteHitCode::khtNowhere;
}

// Insets R itself, so the result is in whatever coordinates R is in.
TRect TFrameTestTheme::GetWindowClientRect(TteWindowSubclass, const TRect& R, const std::string&) {
  return Rect(R.Left + margins_.Left, R.Top + margins_.Top, R.Right - margins_.Right, R.Bottom - margins_.Bottom);
}

TRect TFrameTestTheme::GetWindowCaptionRect(TteWindowSubclass, const TteWindowInfo& Info, const std::string&) {
  // Default margins give a band from y 2 to 28 between the side margins.
  return Rect(margins_.Left, 2, Info.Rect.Width() - margins_.Right, margins_.Top - 2);
}

TRect TFrameTestTheme::GetWindowButtonRect(TteWindowSubclass, const TteWindowInfo& Info, TteWindowButton Button,
                                           const std::string&) {
  return ButtonRect(Info.Rect.Width(), Info.Rect.Height(), Info.Buttons, Button);
}

void TFrameTestTheme::DrawWindow(TteWindowSubclass, TCanvas& Canvas, const TteWindowInfo& Info, const std::string&) {
  Fill(Canvas, Info.Rect, FrameColor(Info.Active));
}

void TFrameTestTheme::DrawWindowClient(TteWindowSubclass, TCanvas& Canvas, const TRect& R, const std::string&) {
  Fill(Canvas, R, ClientColor());
}

void TFrameTestTheme::DrawWindowCaption(TteWindowSubclass, TCanvas& Canvas, const TRect& R, const TteWindowInfo& Info,
                                        const std::string&) {
  Fill(Canvas, R, CaptionColor(Info.Active));
}

void TFrameTestTheme::DrawWindowButton(TteWindowSubclass, TCanvas& Canvas, const TteWindowButtonInfo& Info,
                                       const std::string&) {
  // The colour carries both the button's kind and its state.
  Fill(Canvas, Info.Rect, ButtonColor(Info.Button, Info.State));
}

}  // namespace kestrune::testing
