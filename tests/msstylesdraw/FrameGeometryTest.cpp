/*
 * Tests the frame geometry functions with default TmsuxFrameMetrics, mostly on a 300 x 200 window.
 * They cover the client rectangle per window kind, caption button placement counted leftwards from
 * the close button, the caption rectangle and its text room, and the caption hit test. Each
 * function takes the window kind, a TteWindowInfo with the rectangle and button set, and the
 * metrics. Buttons that get no place return kNoRect.
 */
#include "themes/msstyles/MsStylesFrame.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

using enum TteWindowButton;
using enum TteWindowSubclass;

// Only the rectangle and the button set are filled in; the other fields keep their defaults.
TteWindowInfo Window(const TRect& Rect, TteWindowButtons Buttons) {
  TteWindowInfo info;
  info.Rect = Rect;
  info.Buttons = Buttons;
  return info;
}

TEST(MsStylesFrameTest, ClientRectByKind) {
  const TmsuxFrameMetrics metrics;
  struct Case {
    TteWindowSubclass Kind;
    TRect Expected;
  } cases[] = {
      {kwscNormal, {4, 29, 296, 196}},
      {kwscDialog, {4, 29, 296, 196}},
      {kwscToolWindow, {3, 20, 297, 197}},
      {kwscBorder, {0, 0, 300, 200}},
      {kwscNone, {0, 0, 300, 200}},
  };
  for (const Case& c : cases) EXPECT_EQ(MsFrameClientRect(c.Kind, {0, 0, 300, 200}, metrics), c.Expected);
}

TEST(MsStylesFrameTest, ButtonRectsStepLeftFromClose) {
  const TmsuxFrameMetrics metrics;
  const TteWindowInfo all = Window({0, 0, 300, 200}, {kwbClose, kwbMaximize, kwbMinimize, kwbHelp, kwbSysMenu});
  struct Case {
    TteWindowButton Button;
    TRect Expected;
  } cases[] = {
      {kwbClose, {274, 5, 295, 26}},    {kwbMaximize, {251, 5, 272, 26}}, {kwbMinimize, {228, 5, 249, 26}},
      {kwbHelp, {205, 5, 226, 26}},     {kwbSysMenu, {4, 5, 25, 26}},     {kwbRestoreMax, kNoRect},
      {kwbRollup, kNoRect},             {kwbTray, kNoRect},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MsFrameButtonRect(kwscNormal, all, c.Button, metrics), c.Expected) << int(c.Button);
  }
}

// The launcher's dialog: icon, close, minimize, roll-up and tray.
TEST(MsStylesFrameTest, RollupAndTrayGetNoPlace) {
  const TmsuxFrameMetrics metrics;
  const TteWindowInfo info = Window({0, 0, 300, 200}, {kwbSysMenu, kwbClose, kwbMinimize, kwbRollup, kwbTray});
  for (TteWindowSubclass kind : {kwscNormal, kwscDialog, kwscToolWindow, kwscBorder}) {
    EXPECT_EQ(MsFrameButtonRect(kind, info, kwbRollup, metrics), kNoRect);
    EXPECT_EQ(MsFrameButtonRect(kind, info, kwbRolldown, metrics), kNoRect);
    EXPECT_EQ(MsFrameButtonRect(kind, info, kwbTray, metrics), kNoRect);
  }
  // Rollup and tray take no slot and there is no maximize, so minimize moves into the slot beside
  // close.
  EXPECT_EQ(MsFrameButtonRect(kwscDialog, info, kwbMinimize, metrics), (TRect{251, 5, 272, 26}));
  EXPECT_EQ(MsFrameButtonRect(kwscDialog, info, kwbClose, metrics), (TRect{274, 5, 295, 26}));
}

TEST(MsStylesFrameTest, ToolWindowHasOnlyItsCloseButton) {
  const TmsuxFrameMetrics metrics;
  const TteWindowInfo info = Window({0, 0, 200, 100}, {kwbClose, kwbMinimize});
  // A tool window's close button is 15 square, 4 from the right and top edges; minimize gets no
  // place even though it is in the set.
  EXPECT_EQ(MsFrameButtonRect(kwscToolWindow, info, kwbClose, metrics), (TRect{181, 4, 196, 19}));
  EXPECT_EQ(MsFrameButtonRect(kwscToolWindow, info, kwbMinimize, metrics), kNoRect);
}

TEST(MsStylesFrameTest, CaptionRectTakesMarginsAndTheIcon) {
  const TmsuxFrameMetrics metrics;
  const TmsuxMargins margins{5, 7, 0, 0};
  // With margins 5, 7: left = 4 + 5 = 9 and right = 296 - 7 = 289. The caption band spans y 4..29.
  EXPECT_EQ(MsFrameCaptionRect(kwscNormal, Window({0, 0, 300, 200}, {kwbClose}), metrics, margins),
            (TRect{9, 4, 289, 29}));
  // With a system menu the left edge moves 25 further for the icon: 9 + 25 = 34.
  EXPECT_EQ(MsFrameCaptionRect(kwscNormal, Window({0, 0, 300, 200}, {kwbClose, kwbSysMenu}), metrics, margins),
            (TRect{34, 4, 289, 29}));
  // A tool window caption leaves no room for the icon and spans its 3..20 band.
  EXPECT_EQ(MsFrameCaptionRect(kwscToolWindow, Window({0, 0, 300, 200}, {kwbSysMenu}), metrics, {}),
            (TRect{3, 3, 297, 20}));
}

TEST(MsStylesFrameTest, CaptionBandHitsAsCaption) {
  const TmsuxFrameMetrics metrics;
  const TteWindowInfo info = Window({0, 0, 300, 200}, {kwbClose});
  struct Case {
    TteWindowSubclass Kind;
    std::int32_t X, Y;
    TteHitCode Base, Expected;
  } cases[] = {
      {kwscNormal, 100, 10, TteHitCode::khtTop, TteHitCode::khtCaption},
      {kwscNormal, 100, 10, TteHitCode::khtNowhere, TteHitCode::khtCaption},
      {kwscNormal, 100, 10, TteHitCode::khtClose, TteHitCode::khtClose},
      {kwscNormal, 100, 2, TteHitCode::khtTop, TteHitCode::khtTop},
      {kwscNormal, 100, 29, TteHitCode::khtNowhere, TteHitCode::khtNowhere},
      {kwscNormal, 2, 10, TteHitCode::khtTop, TteHitCode::khtTop},
      {kwscToolWindow, 100, 10, TteHitCode::khtTop, TteHitCode::khtCaption},
      {kwscBorder, 100, 10, TteHitCode::khtTop, TteHitCode::khtTop},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MsFrameHitTest(c.Kind, info, metrics, c.X, c.Y, c.Base), c.Expected) << c.X << "," << c.Y;
  }
}

TEST(MsStylesFrameTest, CaptionTextRoomLeavesTheButtons) {
  const TmsuxFrameMetrics metrics;
  // 300 - 8 - 3 x 25 = 217: the right edge becomes 217 itself.
  const TteWindowInfo info = Window({0, 0, 300, 200}, {kwbClose, kwbMinimize, kwbTray, kwbSysMenu});
  EXPECT_EQ(MsFrameCaptionTextRect(kwscNormal, info, metrics, {29, 4, 296, 29}), (TRect{29, 4, 217, 29}));
  // A text rectangle already left of the buttons is returned unchanged.
  EXPECT_EQ(MsFrameCaptionTextRect(kwscNormal, info, metrics, {29, 4, 200, 29}), (TRect{29, 4, 200, 29}));
  // A tool window's text rectangle is left whole with this button set.
  EXPECT_EQ(MsFrameCaptionTextRect(kwscToolWindow, info, metrics, {3, 3, 297, 20}), (TRect{3, 3, 297, 20}));
}

}  // namespace
}  // namespace kestrune
