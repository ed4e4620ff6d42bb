// The visual-styles theme's window frame: geometry, hit test, shape, and the
// caption, borders and caption buttons drawn from the style's sections.
#include <windows.h>

#include "bitmap/TteBitmap.h"
#include "bitmap/win/BitmapDrawDC.h"
#include "bitmap/win/CanvasText.h"
#include "engine/ThemeFonts.h"
#include "engine/win/ThemeCanvasFont.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune {
namespace {

using enum TteWindowButton;

// The four style sections that paint one frame size. The views refer to string literals held in
// constexpr globals, so the pointers that FrameSectionsOf returns stay valid for the whole
// program.
struct TFrameSections {
  std::string_view Caption, Left, Right, Bottom;
};
constexpr TFrameSections kLargeFrame{"Window.Caption", "Window.FrameLeft", "Window.FrameRight", "Window.FrameBottom"};
constexpr TFrameSections kSmallFrame{"Window.SmallCaption", "Window.SmallFrameLeft", "Window.SmallFrameRight",
                                     "Window.SmallFrameBottom"};

// Picks the section names through FrameKindOf. A kind with no frame gives null: GetWindowRegion
// and DrawWindow then stop, while DrawWindowCaption falls back on the large caption.
const TFrameSections* FrameSectionsOf(TteWindowSubclass Kind) {
  switch (FrameKindOf(Kind)) {
    case TmsuxFrameKind::fkLarge:
      return &kLargeFrame;
    case TmsuxFrameKind::fkSmall:
      return &kSmallFrame;
    case TmsuxFrameKind::fkNone:
      break;
  }
  return nullptr;
}

// Turns the style's content alignment into a horizontal DrawText flag. Left, and any value the
// switch does not name, yields DT_LEFT.
UINT AlignmentFlags(TmsuxContentAlignment Alignment) {
  switch (Alignment) {
    case TmsuxContentAlignment::caCenter:
      return DT_CENTER;
    case TmsuxContentAlignment::caRight:
      return DT_RIGHT;
    case TmsuxContentAlignment::caLeft:
      break;
  }
  return DT_LEFT;
}

// Adds in 64 bits and clamps each edge to the 32-bit range, so a large shadow offset cannot wrap.
// Example: {10, 20, 110, 40} moved by (1, 1) gives {11, 21, 111, 41}.
TRect Offset(const TRect& R, TPoint By) {
  return {SaturateToInt32(std::int64_t{R.Left} + By.X), SaturateToInt32(std::int64_t{R.Top} + By.Y),
          SaturateToInt32(std::int64_t{R.Right} + By.X), SaturateToInt32(std::int64_t{R.Bottom} + By.Y)};
}

// The region of what Object paints over a key-filled Width x Height bitmap,
// moved to (X, Y); none when nothing is left.
void UniteDrawnRegion(HRGN Target, TteBitmap& Scratch, TmsuxThemeObject* Object, std::int32_t Width,
                      std::int32_t Height, std::int32_t X, std::int32_t Y) {
  // A missing section or an empty strip adds nothing; for example, a frame with no bottom border
  // passes Height 0. The scratch bitmap is shared across the four calls, so each call resizes it
  // and refills it first.
  if (Object == nullptr || Width <= 0 || Height <= 0) return;
  Scratch.SetSize(Width, Height);
  // The key fill marks every pixel the object leaves unpainted, so only painted pixels can enter
  // the region.
  Scratch.Fill(kTransparentKey);
  TmsuxBitmapTarget target(Scratch);
  // Draws with state index 1, the same index DrawWindow uses for an active window.
  DrawThemeObject(*Object, target, {0, 0, Width, Height}, 1);
  const TRegionHandle part = GetRegion(Scratch, X, Y);
  // When GetRegion gives no region, Target stays as it was; otherwise the piece is ORed in.
  if (part) ::CombineRgn(Target, Target, part.get(), RGN_OR);
}

}  // namespace

// A tool window needs only the small caption section, while every other kind needs both "Window"
// and the large caption. The object name is ignored.
bool TTeThemeMsStyles::HasWindowObject(TteWindowSubclass Kind, const std::string&) {
  if (Kind == TteWindowSubclass::kwscToolWindow) return Section("Window.SmallCaption") != nullptr;
  return Section("Window") != nullptr && Section("Window.Caption") != nullptr;
}

TRect TTeThemeMsStyles::GetWindowClientRect(TteWindowSubclass Kind, const TRect& Rect, const std::string&) {
  return MsFrameClientRect(Kind, Rect, metrics_);
}

TRect TTeThemeMsStyles::GetWindowCaptionRect(TteWindowSubclass Kind, const TteWindowInfo& Info, const std::string&) {
  const TmsuxThemeObject* caption = Section("Window.Caption");
  // Margins are passed only when the caption section sets "captionmargins" itself; otherwise empty
  // margins are used.
  const bool hasMargins = caption != nullptr && caption->FindProp("captionmargins") != nullptr;
  return MsFrameCaptionRect(Kind, Info, metrics_, hasMargins ? caption->CaptionMargins() : TmsuxMargins{});
}

TRect TTeThemeMsStyles::GetWindowButtonRect(TteWindowSubclass Kind, const TteWindowInfo& Info,
                                            TteWindowButton Button, const std::string&) {
  return MsFrameButtonRect(Kind, Info, Button, metrics_);
}

TteHitCode TTeThemeMsStyles::HitTestWindow(TteWindowSubclass Kind, const TteWindowInfo& Info, std::int32_t X,
                                           std::int32_t Y, const std::string& ObjectName) {
  // The inherited hit code is worked out first and handed to MsFrameHitTest together with this
  // style's frame metrics.
  const TteHitCode base = inherited::HitTestWindow(Kind, Info, X, Y, ObjectName);
  return MsFrameHitTest(Kind, Info, metrics_, X, Y, base);
}

// Shapes the window as the client rectangle united with the pixels each frame section actually
// paints, so the transparent parts of the caption or borders fall outside the window. Kinds
// without a frame, and empty rectangles, give an empty handle.
TRegionHandle TTeThemeMsStyles::GetWindowRegion(TteWindowSubclass Kind, const TRect& Rect, const std::string&) {
  const TFrameSections* sections = FrameSectionsOf(Kind);
  if (sections == nullptr || Rect.IsEmpty()) return {};
  // The region is in window coordinates: the window at the origin.
  const TRect window{0, 0, Rect.Width(), Rect.Height()};
  const TRect client = MsFrameClientRect(Kind, window, metrics_);
  // The whole client rectangle is always inside the region. If CreateRectRgn fails, the method
  // returns an empty handle.
  TRegionHandle region(::CreateRectRgn(client.Left, client.Top, client.Right, client.Bottom));
  if (!region) return {};
  TteBitmap scratch;
  // The caption spans the full width above the client, the side strips span the client's height,
  // and the bottom spans the full width below it. Example: a 400x300 window with client {4, 30,
  // 396, 296} gives a caption of 400x30 at (0, 0), sides of 4x266 at (0, 30) and (396, 30), and a
  // bottom of 400x4 at (0, 296).
  UniteDrawnRegion(region.get(), scratch, Section(sections->Caption), window.Right, client.Top, 0, 0);
  UniteDrawnRegion(region.get(), scratch, Section(sections->Left), client.Left, client.Bottom - client.Top, 0,
                   client.Top);
  UniteDrawnRegion(region.get(), scratch, Section(sections->Right), window.Right - client.Right,
                   client.Bottom - client.Top, client.Right, client.Top);
  UniteDrawnRegion(region.get(), scratch, Section(sections->Bottom), window.Right, window.Bottom - client.Bottom, 0,
                   client.Bottom);
  return region;
}

void TTeThemeMsStyles::DrawWindow(TteWindowSubclass Kind, TCanvas& Canvas, const TteWindowInfo& Info,
                                  const std::string&) {
  const TFrameSections* sections = FrameSectionsOf(Kind);
  if (sections == nullptr) return;
  // Section state index 1 is used for an active window and 2 for an inactive one.
  const std::int32_t index = Info.Active ? 1 : 2;
  const TRect& r = Info.Rect;
  const TRect client = MsFrameClientRect(Kind, r, metrics_);
  // A partial repaint that starts below the top leaves the caption alone.
  const bool paintCaption = Info.PaintRect.IsEmpty() || Info.PaintRect.Top == 0;
  // An empty PaintRect counts as a whole-frame repaint, so the caption is drawn then too. The
  // borders are drawn on every call, and the client area is left to DrawWindowClient.
  if (paintCaption) DrawSection(sections->Caption, Canvas, {r.Left, r.Top, r.Right, client.Top}, index);
  DrawSection(sections->Left, Canvas, {r.Left, client.Top, client.Left, client.Bottom}, index);
  DrawSection(sections->Right, Canvas, {client.Right, client.Top, r.Right, client.Bottom}, index);
  DrawSection(sections->Bottom, Canvas, {r.Left, client.Bottom, r.Right, r.Bottom}, index);
}

void TTeThemeMsStyles::DrawWindowClient(TteWindowSubclass, TCanvas& Canvas, const TRect& Rect, const std::string&) {
  // Fills the client with the system button-face colour rather than with any style section.
  FillColor(Canvas, Rect, SysColors().GetColor(clBtnFace));
}

void TTeThemeMsStyles::DrawWindowCaption(TteWindowSubclass Kind, TCanvas& Canvas, const TRect& Rect,
                                         const TteWindowInfo& Info, const std::string& ObjectName) {
  const TFrameSections* sections = FrameSectionsOf(Kind);
  // When the kind has no frame, alignment and shadow colour come from the large caption section.
  const TmsuxThemeObject* caption = Section(sections ? sections->Caption : kLargeFrame.Caption);
  if (caption == nullptr) return;
  const int fontIndex = Info.Active ? TteThemeFonts::CaptionTextNormal : TteThemeFonts::CaptionTextInactive;
  TThemeFontScope scope(Canvas, Fonts().GetFont(fontIndex, ObjectName));
  const TRect textRect = MsFrameCaptionTextRect(Kind, Info, metrics_, Rect);
  // Single-line and vertically centred, with & shown as is, an ellipsis when the text is too long,
  // and alignment taken from the caption section.
  const UINT flags =
      AlignmentFlags(caption->ContentAlignment()) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
  // The shadow type and offset come from the per-state section, while the shadow colour comes from
  // the base caption. Only the single shadow type is drawn; any other type gives no shadow.
  const TmsuxThemeObject* shadow = Section(Info.Active ? "Window.Caption(Active)" : "Window.Caption(Inactive)");
  if (shadow != nullptr && shadow->TextShadowType() == TmsuxTextShadowType::tsSingle) {
    // The shadow is drawn first, moved by the offset, so that the main text lands on top of it.
    // For example, an offset of (1, 1) shifts the shadow one pixel right and down. The font colour
    // is restored before the main text is drawn.
    const TColor textColor = Canvas.Font().Color();
    Canvas.Font().SetColor(caption->TextShadowColor());
    DrawTextWide(Canvas, Offset(textRect, shadow->TextShadowOffset()), Info.Caption, flags);
    Canvas.Font().SetColor(textColor);
  }
  DrawTextWide(Canvas, textRect, Info.Caption, flags);
}

void TTeThemeMsStyles::DrawWindowButton(TteWindowSubclass Kind, TCanvas& Canvas, const TteWindowButtonInfo& Info,
                                        const std::string& ObjectName) {
  // Shifts the button state by one, so state 0 uses section index 1.
  const std::int32_t index = Info.State + 1;
  const TmsuxFrameKind frame = FrameKindOf(Kind);
  // A small frame draws only its close button; every other button on it is skipped.
  if (frame == TmsuxFrameKind::fkSmall) {
    if (Info.Button == kwbClose) DrawSection("Window.SmallCloseButton", Canvas, Info.Rect, index);
    return;
  }
  if (frame != TmsuxFrameKind::fkLarge) return;
  switch (Info.Button) {
    case kwbSysMenu:
      // The system-menu button is left to the inherited drawing.
      inherited::DrawWindowButton(Kind, Canvas, Info, ObjectName);
      break;
    case kwbClose:
      DrawSection("Window.CloseButton", Canvas, Info.Rect, index);
      break;
    case kwbHelp:
      DrawSection("Window.HelpButton", Canvas, Info.Rect, index);
      break;
    case kwbMinimize:
      DrawSection("Window.MinButton", Canvas, Info.Rect, index);
      break;
    case kwbMaximize:
      DrawSection("Window.MaxButton", Canvas, Info.Rect, index);
      break;
    // Both restore kinds and roll-down share the restore picture.
    case kwbRestoreMin:
    case kwbRestoreMax:
    case kwbRolldown:
      DrawSection("Window.RestoreButton", Canvas, Info.Rect, index);
      break;
    default:
      break;  // roll-up, tray and the extra kinds: this theme draws none
  }
}

}  // namespace kestrune
