// Raw bytes through the skin-file theme's core: loaded as the theme loads
// (signature, else the default filter) and, when a skin came of them,
// prepared, the frame laid out for every window kind, hit-tested over a
// grid, outlined, and every subject drawn in several states into a small
// bitmap. What must hold is checked; a failed load keeps the earlier skin.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "bitmap/TteBitmap.h"
#include "framework/core/Stream.h"
#include "fuzz/Require.h"
#include "themes/skin/SkinCanvas.h"
#include "themes/skin/SkinObjects.h"
#include "themes/skin/SkinThemeSkins.h"

using namespace kestrune;

namespace {

// Size of the target bitmap; the window rectangle, the grid bounds and the outline check all
// derive from it.
constexpr std::int32_t kWidth = 96;
constexpr std::int32_t kHeight = 64;

// Passed as the string argument of every Core call that takes one.
const std::string kDefault = "default";

// Lays out, hit-tests, outlines and draws one window kind. The caption rectangle is computed once
// and reused for both active states; without one from the core, the top 20 pixels stand in.
void ExerciseWindow(TSeSkinThemeCore& Core, TSeCanvas& Canvas, TteWindowSubclass Kind) {
  TteWindowInfo info;
  info.Rect = {0, 0, kWidth, kHeight};
  info.Active = true;
  info.Caption = u"Fuzz";
  info.Buttons = TteWindowButtons{} + TteWindowButton::kwbClose + TteWindowButton::kwbMinimize +
                 TteWindowButton::kwbMaximize + TteWindowButton::kwbSysMenu;
  // Only reads the optional client rectangle; nothing is required of it.
  if (const auto client = Core.WindowClientRect(Kind, info.Rect, kDefault)) (void)client->IsEmpty();
  const TRect caption = Core.WindowCaptionRect(Kind, info, kDefault).value_or(TRect{0, 0, kWidth, 20});
  // Steps of 5 from -2: x takes -2, 3, …, 93 and y takes -2, …, 63, so the grid reaches two pixels
  // past the left and top edges.
  for (std::int32_t y = -2; y < kHeight + 2; y += 5) {
    for (std::int32_t x = -2; x < kWidth + 2; x += 5) (void)Core.HitTestWindow(Kind, info, x, y, kDefault);
  }
  const TSeRegion region = Core.WindowRegion(Kind, info.Rect, kDefault);
  // An empty region has no meaningful bounds, so only a non-empty one must fit within 0,0,96,64.
  if (!region.Empty()) {
    const TRect outline = region.BoundsRect();
    fuzz::Require(outline.Left >= 0 && outline.Top >= 0 && outline.Right <= kWidth && outline.Bottom <= kHeight);
  }
  // Every drawing step runs once active and once inactive.
  for (bool active : {true, false}) {
    info.Active = active;
    Core.DrawWindow(Kind, Canvas, info, kDefault);
    Core.DrawWindowCaption(Kind, Canvas, caption, info, kDefault, {});
    for (int b = 0; b < kWindowButtonCount; ++b) {
      const auto button = static_cast<TteWindowButton>(b);
      // A button the core gives no rectangle is still drawn, at kNoRect, in each of four states.
      const TRect rect = Core.WindowButtonRect(Kind, info, button, kDefault).value_or(kNoRect);
      for (std::uint8_t state = 0; state < 4; ++state) {
        Core.DrawWindowButton(Kind, Canvas, WindowButtonInfo(rect, button, state), kDefault);
      }
    }
  }
  // Client area inset 4 pixels from the sides and bottom and 20 from the top.
  Core.DrawWindowClient(Kind, Canvas, {4, 20, kWidth - 4, kHeight - 4}, kDefault);
}

// Draws every non-window subject into the rectangle 2,3,91,57 on the same canvas; the rectangles
// and values the queries return are discarded.
void ExerciseSubjects(TSeSkinThemeCore& Core, TSeCanvas& Canvas) {
  const TRect r{2, 3, kWidth - 5, kHeight - 7};
  const std::array<TColor, 4> arrows{clBlack, clWhite, clRed, clGray};
  Core.DrawHint(Canvas, r, kDefault);
  Core.DrawPanel(Canvas, r, kDefault);
  (void)Core.PanelClientRect(r, kDefault);
  Core.DrawSplitter(Canvas, r, kDefault);
  Core.DrawScrollBarFrame(Canvas, r, kDefault);
  Core.DrawHeader(Canvas, r, kDefault);
  Core.DrawStatusBar(Canvas, r, kDefault);
  Core.DrawStatusGripper(Canvas, r);
  Core.DrawControlBar(Canvas, r, kDefault);
  Core.DrawToolBar(kToolBarSubclass, Canvas, r, kDefault);
  Core.DrawScrollBox(Canvas, r, kDefault);
  Core.DrawTabPane(Canvas, r, kDefault);
  Core.DrawList(Canvas, r, kDefault);
  Core.DrawGrid(Canvas, r, kDefault);
  (void)Core.ListClientRect(r, kDefault);
  (void)Core.ObjectBounds("Picture");
  (void)Core.CustomColor("Accent");
  for (TteMenuSubclass menu : {TteMenuSubclass::kmscMenuBar, TteMenuSubclass::kmscPopupMenu}) {
    Core.DrawMenu(menu, Canvas, r);
  }
  // States 0..5 for each subject that takes a state; button kinds 0..7 are cast straight to the
  // subclass.
  for (std::uint8_t state = 0; state < 6; ++state) {
    const TteStateRect stateRect{r, state};
    for (int kind = 0; kind < 8; ++kind) {
      Core.DrawButton(static_cast<TteButtonSubclass>(kind), Canvas, stateRect, kDefault, clBlack);
    }
    for (TteCheckBoxSubclass kind : {TteCheckBoxSubclass::kcscCheckBox, TteCheckBoxSubclass::kcscRadioButton}) {
      Core.DrawCheckBox(kind, Canvas, stateRect, kDefault);
    }
    Core.DrawStatusPanel(Canvas, stateRect, kDefault);
    Core.DrawEdit(Canvas, stateRect, kDefault, clBlue);
    Core.DrawMemo(Canvas, stateRect, kDefault);
    Core.DrawListItem(Canvas, stateRect, kDefault);
    Core.DrawListItemCheck(Canvas, TteGlyphInfo{r, nullptr, state, state}, kDefault);
    Core.DrawGroupBox(Canvas, TteGroupBoxInfo{r, {8, 0, 40, 12}, state}, kDefault);
    Core.DrawGroupPanelCaption(Canvas, r, state % 2 == 0, kDefault);
  }
  // part takes 0x0000, 0x0101, …, 0x0505 and stops at 0x0606; masking keeps its high byte and low
  // supplies 0..11, giving 6 × 12 = 72 part codes per subject.
  for (std::uint16_t part = 0; part < 0x0600; part += 0x0101) {
    for (std::uint16_t low = 0; low < 12; ++low) {
      const TtePartRect partRect{r, static_cast<std::uint16_t>((part & 0xFF00) | low)};
      Core.DrawScrollBarButton(Canvas, partRect, kDefault);
      Core.DrawScrollBarTrack(Canvas, partRect, kDefault);
      Core.DrawProgressBarPart(Canvas, partRect, kDefault);
      Core.DrawTrackBarTrack(Canvas, partRect, kDefault);
      Core.DrawTrackBarThumb(Canvas, partRect, kDefault);
      Core.DrawHeaderSection(Canvas, partRect, kDefault);
      Core.DrawEditButton(Canvas, partRect, kDefault);
      Core.DrawToolButton(Canvas, partRect, kDefault);
      Core.DrawGroupPanel(Canvas, partRect, kDefault);
      (void)Core.GroupPanelClientRect(partRect, kDefault);
      Core.DrawGroupPanelButton(Canvas, partRect, kDefault);
      Core.DrawTab(Canvas, partRect, kDefault);
      Core.DrawTabScrollButton(Canvas, partRect, kDefault);
      Core.DrawGridCell(Canvas, partRect, kDefault);
      for (TteMenuSubclass menu : {TteMenuSubclass::kmscMenuBar, TteMenuSubclass::kmscPopupMenu}) {
        Core.DrawMenuItem(menu, Canvas, partRect, kDefault, arrows);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TSeSkinThemeSkins skins;
  TReadOnlyMemoryStream stream(data, size);
  // A load that answers false must leave the skins holding no objects.
  if (!skins.LoadFromStream(stream)) {
    fuzz::Require(!skins.HasObjects());
    return 0;
  }
  // Prepares the loaded skin before any layout or drawing, which depends on it.
  skins.Update(0, 0);
  TteBitmap target;
  target.SetSize(kWidth, kHeight);
  TSeCanvas canvas(target, kNoRect);
  // Every window kind from 0 through kwscToolWindow inclusive.
  for (int kind = 0; kind <= static_cast<int>(TteWindowSubclass::kwscToolWindow); ++kind) {
    ExerciseWindow(skins.Core(), canvas, static_cast<TteWindowSubclass>(kind));
  }
  ExerciseSubjects(skins.Core(), canvas);
  // A hue shift relays the skin out and draws it again from the shifted copies.
  skins.Update(30, 0);
  // After the shift only the normal window kind is exercised again.
  ExerciseWindow(skins.Core(), canvas, TteWindowSubclass::kwscNormal);
  return 0;
}
