/*
 * Checks the flat theme's frame geometry: client and caption rects for each window kind, button
 * slots laid out from the right end of the caption, hit-test codes over a 200 x 100 window, and
 * caption text indents. It also checks that extreme windows still give well-formed rects. Every
 * helper takes the window kind and the window rect; the button and hit-test helpers also take the
 * set of shown buttons.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "themes/flat/FlatFrame.h"

namespace kestrune {
namespace {

using B = TteWindowButton;
using K = TteWindowSubclass;

TEST(FlatFrame, ClientRectByKind) {
  // Normal and dialog windows lose 3 pixels on each side plus a caption down to 23 (3 + 20).
  // Border-only windows keep just the 3, tool windows have their client top at 19, and kind None
  // keeps the whole window.
  const TRect window{0, 0, 200, 100};
  const struct {
    K Kind;
    TRect Client;
  } cases[] = {
      {K::kwscNormal, {3, 23, 197, 97}},
      {K::kwscDialog, {3, 23, 197, 97}},
      {K::kwscBorder, {3, 3, 197, 97}},
      {K::kwscToolWindow, {3, 19, 197, 97}},
      {K::kwscNone, {0, 0, 200, 100}},
  };
  for (const auto& c : cases) EXPECT_EQ(FlatWindowClientRect(c.Kind, window), c.Client) << int(c.Kind);
}

TEST(FlatFrame, CaptionRunsFromBorderToClient) {
  // The caption spans the client's width, from the top border down to the client top: for a window
  // at (10, 20), that is 20 + 3 = 23 down to 20 + 23 = 43.
  EXPECT_EQ(FlatWindowCaptionRect(K::kwscNormal, {10, 20, 210, 120}), (TRect{13, 23, 207, 43}));
  EXPECT_EQ(FlatWindowCaptionRect(K::kwscToolWindow, {0, 0, 200, 100}), (TRect{3, 3, 197, 19}));
}

TEST(FlatFrame, ButtonSlotsFromTheRight) {
  const TRect window{0, 0, 300, 100};  // client right 297, top 23
  TteWindowButtons shown;
  shown.Include(B::kwbClose).Include(B::kwbMaximize).Include(B::kwbMinimize).Include(B::kwbSysMenu);
  // Close takes the rightmost 22-pixel slot, ending at 297, and each following button sits 2
  // pixels further left: 275, 251, 227. SysMenu sits at the left, inset to rows 4..22. A button
  // not in the set, and Extra1 even when shown, gets an empty rect.
  const struct {
    TteWindowButtons Shown;
    B Button;
    TRect Rect;
  } cases[] = {
      {shown, B::kwbClose, {275, 3, 297, 23}},
      {shown, B::kwbMaximize, {251, 3, 273, 23}},
      {shown, B::kwbMinimize, {227, 3, 249, 23}},
      {shown, B::kwbSysMenu, {3, 4, 25, 22}},
      {shown, B::kwbHelp, {}},
      {TteWindowButtons{}.Include(B::kwbMinimize), B::kwbMinimize, {275, 3, 297, 23}},
      // A pair sharing a slot counts once, whichever of them is shown.
      {TteWindowButtons{}.Include(B::kwbClose).Include(B::kwbMaximize).Include(B::kwbRestoreMax).Include(B::kwbHelp),
       B::kwbHelp, {227, 3, 249, 23}},
      {TteWindowButtons{}.Include(B::kwbRestoreMin).Include(B::kwbRollup).Include(B::kwbRolldown).Include(B::kwbTray),
       B::kwbTray, {227, 3, 249, 23}},
      {TteWindowButtons{}.Include(B::kwbExtra1), B::kwbExtra1, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FlatWindowButtonRect(K::kwscNormal, window, c.Shown, c.Button), c.Rect) << int(c.Button);
}

TEST(FlatFrame, HitTestGrid) {
  using H = TteHitCode;
  // With Close and Minimize shown, Close spans 175..197 and Minimize 151..173. (173, 10) falls in
  // the gap between them and counts as caption, while the outer 3 pixels give edge and corner
  // codes.
  const TRect window{0, 0, 200, 100};  // client (3, 23, 197, 97)
  const TteWindowButtons shown = TteWindowButtons{}.Include(B::kwbClose).Include(B::kwbMinimize).Include(B::kwbSysMenu);
  const struct {
    TPoint P;
    H Code;
  } cases[] = {
      {{0, 0}, H::khtTopLeft},     {{199, 0}, H::khtTopRight},  {{0, 99}, H::khtBottomLeft},
      {{199, 99}, H::khtBottomRight}, {{1, 50}, H::khtLeft},    {{198, 50}, H::khtRight},
      {{100, 98}, H::khtBottom},   {{100, 1}, H::khtTop},       {{100, 10}, H::khtCaption},
      {{186, 10}, H::khtClose},    {{162, 10}, H::khtMinimize}, {{173, 10}, H::khtCaption},
      {{10, 10}, H::khtSysMenu},   {{100, 50}, H::khtNowhere},  {{300, 300}, H::khtNowhere},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FlatHitTestWindow(K::kwscNormal, window, shown, c.P), c.Code) << c.P.X << "," << c.P.Y;
  // Kind None has no border, so a point near the edge hits nothing.
  EXPECT_EQ(FlatHitTestWindow(K::kwscNone, window, shown, {1, 50}), H::khtNowhere);
  EXPECT_EQ(FlatHitTestWindow(K::kwscToolWindow, window, shown, {100, 10}), H::khtCaption);
}

TEST(FlatFrame, ExtremeWindowsStayWellFormed) {
  // Windows smaller than the borders, empty windows, and windows at the top and bottom of the int
  // range must still give non-inverted rects inside the window; the button call only has to
  // complete.
  const TRect windows[] = {
      {0, 0, 4, 4}, {10, 10, 10, 10}, {INT32_MAX - 2, INT32_MAX - 2, INT32_MAX, INT32_MAX},
      {INT32_MIN, INT32_MIN, INT32_MIN + 5, INT32_MIN + 30},
  };
  for (const TRect& w : windows) {
    for (K kind : {K::kwscNormal, K::kwscBorder, K::kwscToolWindow}) {
      const TRect client = FlatWindowClientRect(kind, w);
      EXPECT_LE(client.Left, client.Right);
      EXPECT_LE(client.Top, client.Bottom);
      EXPECT_GE(client.Left, w.Left);
      EXPECT_LE(client.Right, w.Right);
      EXPECT_LE(client.Bottom, w.Bottom);
      const TRect caption = FlatWindowCaptionRect(kind, w);
      EXPECT_LE(caption.Top, caption.Bottom);
      (void)FlatWindowButtonRect(kind, w, TteWindowButtons{}.Include(B::kwbHelp).Include(B::kwbClose), B::kwbHelp);
    }
  }
}

TEST(FlatFrame, CaptionTextIndent) {
  EXPECT_EQ(FlatCaptionTextIndent(K::kwscNormal), 20);
  EXPECT_EQ(FlatCaptionTextIndent(K::kwscDialog), 20);
  EXPECT_EQ(FlatCaptionTextIndent(K::kwscToolWindow), 5);
  EXPECT_EQ(FlatCaptionTextIndent(K::kwscBorder), 0);
}

}  // namespace
}  // namespace kestrune
