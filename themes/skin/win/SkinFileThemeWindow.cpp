// The skin-file theme's window frame on Windows: the portable answers, the
// outline as a platform region and the drawing onto canvases.
#include "themes/skin/win/SkinFileTheme.h"
#include "themes/skin/win/SkinRegionWin.h"

#include "engine/WindowFrameLayout.h"

namespace kestrune {

// Answered by the skin's core alone, with no fallback to the inherited theme.
bool TTeSkinFile::HasWindowObject(TteWindowSubclass Kind, const std::string& ObjectName) {
  return Core().HasWindowObject(Kind, ObjectName);
}

TRegionHandle TTeSkinFile::GetWindowRegion(TteWindowSubclass Kind, const TRect& Rect, const std::string& ObjectName) {
  const TSeRegion region = Core().WindowRegion(Kind, Rect, ObjectName);
  // An empty outline gives the default handle, so the window gets no shaped region; a non-empty
  // one becomes a platform region built from its rectangles.
  if (region.Empty()) return {};
  return PlatformRegion(region);
}

TteHitCode TTeSkinFile::HitTestWindow(TteWindowSubclass Kind, const TteWindowInfo& Info, std::int32_t X,
                                      std::int32_t Y, const std::string& ObjectName) {
  return Core().HitTestWindow(Kind, Info, X, Y, ObjectName);
}

TRect TTeSkinFile::GetWindowClientRect(TteWindowSubclass Kind, const TRect& Rect, const std::string& ObjectName) {
  // The core's answer is optional: when the skin gives no client rectangle for this kind and
  // object, the inherited theme's rectangle is used instead. The caption and button queries below
  // fall back in the same way.
  if (auto client = Core().WindowClientRect(Kind, Rect, ObjectName)) return *client;
  return inherited::GetWindowClientRect(Kind, Rect, ObjectName);
}

TRect TTeSkinFile::GetWindowCaptionRect(TteWindowSubclass Kind, const TteWindowInfo& Info,
                                        const std::string& ObjectName) {
  if (auto caption = Core().WindowCaptionRect(Kind, Info, ObjectName)) return *caption;
  return inherited::GetWindowCaptionRect(Kind, Info, ObjectName);
}

TRect TTeSkinFile::GetWindowButtonRect(TteWindowSubclass Kind, const TteWindowInfo& Info, TteWindowButton Button,
                                       const std::string& ObjectName) {
  if (auto button = Core().WindowButtonRect(Kind, Info, Button, ObjectName)) return *button;
  return inherited::GetWindowButtonRect(Kind, Info, Button, ObjectName);
}

// Only the frame strips around the client are painted, each clipped to the area being repainted.
// If PaintSkin fails on any strip, the inherited theme draws the whole window instead. For
// example, with Info.Rect 0,0,400,300 and PaintRect 0,0,400,30, only the parts of the strips
// inside the top 30 rows are handed to PaintSkin.
void TTeSkinFile::DrawWindow(TteWindowSubclass Kind, TCanvas& Canvas, const TteWindowInfo& Info,
                             const std::string& ObjectName) {
  TRect area = Info.Rect;
  // An empty PaintRect means the whole window is repainted.
  if (!Info.PaintRect.IsEmpty()) area = Intersection(area, Info.PaintRect);
  // The client is the form's to paint: only the strips round it are drawn,
  // which at large sizes is a small part of the window.
  const TRect client = Core().WindowClientRect(Kind, Info.Rect, ObjectName).value_or(kNoRect);
  // Each strip is given the same callback, which asks the core to draw the window for this Info.
  // PaintSkin is passed the part it covers.
  const auto paint = [&](TSeCanvas& canvas) { return Core().DrawWindow(Kind, canvas, Info, ObjectName); };
  bool drew = true;
  for (const TRect& strip : FrameStrips(Info.Rect, client)) {
    const TRect part = Intersection(strip, area);
    if (part.IsEmpty()) continue;
    // Stops at the first strip that fails. The inherited drawing below then covers the whole
    // window, including any strips that were already painted.
    if (!PaintSkin(Canvas, part, paint, TSkinUnderlay::Probe)) {
      drew = false;
      break;
    }
  }
  if (!drew) inherited::DrawWindow(Kind, Canvas, Info, ObjectName);
}

void TTeSkinFile::DrawWindowClient(TteWindowSubclass Kind, TCanvas& Canvas, const TRect& Rect,
                                   const std::string& ObjectName) {
  // The result of PaintSkin is ignored here, so a skin that draws no client leaves the canvas as
  // it was, with no inherited fallback.
  PaintSkin(Canvas, Rect, [&](TSeCanvas& canvas) { return Core().DrawWindowClient(Kind, canvas, Rect, ObjectName); });
}

void TTeSkinFile::DrawWindowCaption(TteWindowSubclass Kind, TCanvas& Canvas, const TRect& Rect,
                                    const TteWindowInfo& Info, const std::string& ObjectName) {
  // Pointers to the theme's normal and inactive caption fonts. The lambda captures them by
  // reference, and it runs only inside PaintSkin.
  const TSeCaptionFonts fonts{&Fonts().Fonts(TteThemeFonts::CaptionTextNormal),
                              &Fonts().Fonts(TteThemeFonts::CaptionTextInactive)};
  const bool drew = PaintSkin(Canvas, Rect, [&](TSeCanvas& canvas) {
    return Core().DrawWindowCaption(Kind, canvas, Rect, Info, ObjectName, fonts);
  });
  // A skin without a title still shows the caption.
  if (!drew) inherited::DrawWindowCaption(Kind, Canvas, Rect, Info, ObjectName);
}

void TTeSkinFile::DrawWindowButton(TteWindowSubclass Kind, TCanvas& Canvas, const TteWindowButtonInfo& Info,
                                   const std::string& ObjectName) {
  // An empty button rectangle draws nothing, not even the system-menu icon.
  if (Info.Rect.IsEmpty()) return;
  // Unlike the caption, a failed skin paint here has no fallback.
  PaintSkin(
      Canvas, Info.Rect, [&](TSeCanvas& canvas) { return Core().DrawWindowButton(Kind, canvas, Info, ObjectName); },
      TSkinUnderlay::Probe);
  // The system-menu button is the window's icon.
  if (Info.Button == TteWindowButton::kwbSysMenu) inherited::DrawWindowButton(Kind, Canvas, Info, ObjectName);
}

void TTeSkinFile::DrawWindowGripper(TteWindowSubclass Kind, TCanvas& Canvas, const TteGripperInfo& Info,
                                    const std::string& ObjectName) {
  // The client background is laid down first, and the gripper is painted over it. Swapping the two
  // calls would cover the gripper.
  DrawWindowClient(Kind, Canvas, Info.Rect, ObjectName);
  PaintSkin(Canvas, Info.Rect, [&](TSeCanvas& canvas) { return Core().DrawStatusGripper(canvas, Info.Rect); });
}

}  // namespace kestrune
