/*
 * Checks the window frame geometry helpers against a 200 by 100 window at the origin: the client
 * and caption rectangles derived from it, caption button slots laid out from the right, hit codes
 * for the frame strips and corners, the hit code for each button, and which window kinds are hit
 * tested. The expected rectangles fix the frame metrics: 4 pixels on the left, right and bottom,
 * 22 at the top, and buttons 22 wide and 17 high.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/WindowFrameLayout.h"

namespace kestrune {
namespace {

using B = TteWindowButton;
using H = TteHitCode;

constexpr TRect kWindow{0, 0, 200, 100};

TEST(WindowFrameLayout, ClientAndCaption) {
  const TRect client = BaseWindowClientRect(kWindow);
  // The client area is inset by 4 on the left, right and bottom and by 22 at the top.
  EXPECT_EQ(client, (TRect{4, 22, 196, 96}));
  EXPECT_EQ(BaseWindowCaptionRect(kWindow, client), (TRect{4, 3, 196, 22}));
  const TRect moved{10, 20, 110, 80};
  // The rectangles follow the window's offset: the caption runs from the window's left plus 4 and
  // top plus 3 to its right minus 4 and top plus 22.
  EXPECT_EQ(BaseWindowCaptionRect(moved, BaseWindowClientRect(moved)), (TRect{14, 23, 106, 42}));
}

struct TButtonCase {
  TteWindowButtons Shown;
  B Button;
  TRect Expected;
};

// Slots are 22 wide, run from y 4 to 21, and step leftward from x 195, one pixel inside the
// client's right edge, in the order close, maximize, minimize, rollup, tray, help; the system menu
// sits alone at the left. For example, with only close and help shown, help takes the second slot,
// 151 to 173.
TEST(WindowFrameLayout, ButtonSlotsFromTheRightCountOnlyShownButtons) {
  const TteWindowButtons all{B::kwbSysMenu, B::kwbClose,  B::kwbHelp,   B::kwbMinimize,
                             B::kwbMaximize, B::kwbRollup, B::kwbTray};
  const std::vector<TButtonCase> cases{
      {all, B::kwbClose, {173, 4, 195, 21}},
      {all, B::kwbMaximize, {151, 4, 173, 21}},
      {all, B::kwbMinimize, {129, 4, 151, 21}},
      {all, B::kwbRollup, {107, 4, 129, 21}},
      {all, B::kwbTray, {85, 4, 107, 21}},
      {all, B::kwbHelp, {63, 4, 85, 21}},
      {all, B::kwbSysMenu, {4, 4, 26, 21}},
      // Restore buttons share the slot of the button they replace.
      {{B::kwbClose, B::kwbRestoreMax, B::kwbRestoreMin}, B::kwbRestoreMax, {151, 4, 173, 21}},
      {{B::kwbClose, B::kwbRestoreMax, B::kwbRestoreMin}, B::kwbRestoreMin, {129, 4, 151, 21}},
      {{B::kwbClose, B::kwbRolldown}, B::kwbRolldown, {151, 4, 173, 21}},
      // Missing buttons leave no gap.
      {{B::kwbClose, B::kwbHelp}, B::kwbHelp, {151, 4, 173, 21}},
      {{B::kwbHelp}, B::kwbHelp, {173, 4, 195, 21}},
      // Not shown, or without a slot: empty.
      {{B::kwbClose}, B::kwbHelp, {}},
      {{B::kwbExtra1}, B::kwbExtra1, {}},
  };
  const TRect client = BaseWindowClientRect(kWindow);
  for (const TButtonCase& c : cases) {
    EXPECT_EQ(BaseWindowButtonRect(kWindow, client, c.Shown, c.Button), c.Expected)
        << static_cast<int>(c.Button) << " shown " << c.Shown.Bits();
  }
}

struct THitCase {
  TPoint Point;
  H Expected;
};

// The right and bottom edges of the window are exclusive, so x 200 or y 100 gives nowhere. A point
// in the left border at caption height, such as (3, 21), counts as the top-left corner, while (4,
// 21) is caption.
TEST(WindowFrameLayout, StripsCornersAndCaption) {
  const TRect client = BaseWindowClientRect(kWindow);
  const TRect caption = BaseWindowCaptionRect(kWindow, client);
  const std::vector<THitCase> cases{
      {{100, 50}, H::khtNowhere},   // client area
      {{0, 50}, H::khtLeft},        {{3, 95}, H::khtLeft},
      {{199, 50}, H::khtRight},     {{196, 30}, H::khtRight},
      {{100, 99}, H::khtBottom},    {{100, 96}, H::khtBottom},
      {{100, 0}, H::khtTop},        {{100, 2}, H::khtTop},
      {{0, 0}, H::khtTopLeft},      {{3, 21}, H::khtTopLeft},
      {{199, 0}, H::khtTopRight},   {{0, 99}, H::khtBottomLeft},
      {{199, 99}, H::khtBottomRight},
      {{100, 3}, H::khtCaption},    {{4, 21}, H::khtCaption},
      {{195, 10}, H::khtCaption},
      {{200, 50}, H::khtNowhere},   {{-1, 50}, H::khtNowhere},
      {{100, 100}, H::khtNowhere},
  };
  for (const THitCase& c : cases) {
    EXPECT_EQ(HitTestFrameStrips(kWindow, client, caption, c.Point), c.Expected)
        << c.Point.X << ", " << c.Point.Y;
  }
}

// Restore buttons and rolldown give the hit code of the button they replace, and the extra buttons
// give nowhere.
TEST(WindowFrameLayout, ButtonHitCodes) {
  const std::vector<std::pair<B, H>> cases{
      {B::kwbSysMenu, H::khtSysMenu},   {B::kwbClose, H::khtClose},     {B::kwbHelp, H::khtHelp},
      {B::kwbMinimize, H::khtMinimize}, {B::kwbRestoreMin, H::khtMinimize},
      {B::kwbMaximize, H::khtMaximize}, {B::kwbRestoreMax, H::khtMaximize},
      {B::kwbRollup, H::khtRollup},     {B::kwbRolldown, H::khtRollup}, {B::kwbTray, H::khtTray},
      {B::kwbExtra1, H::khtNowhere},    {B::kwbExtra2, H::khtNowhere},  {B::kwbExtra3, H::khtNowhere},
  };
  for (const auto& [button, code] : cases) EXPECT_EQ(HitCodeOfButton(button), code) << static_cast<int>(button);
}

TEST(WindowFrameLayout, OnlyFramedKindsAreHitTested) {
  EXPECT_TRUE(IsHitTestedWindowKind(TteWindowSubclass::kwscNormal));
  EXPECT_TRUE(IsHitTestedWindowKind(TteWindowSubclass::kwscDialog));
  EXPECT_TRUE(IsHitTestedWindowKind(TteWindowSubclass::kwscBorder));
  EXPECT_TRUE(IsHitTestedWindowKind(TteWindowSubclass::kwscToolWindow));
  EXPECT_FALSE(IsHitTestedWindowKind(TteWindowSubclass::kwscNone));
  // Unnamed values of the enum are not hit tested.
  EXPECT_FALSE(IsHitTestedWindowKind(static_cast<TteWindowSubclass>(3)));
  EXPECT_FALSE(IsHitTestedWindowKind(static_cast<TteWindowSubclass>(5)));
}

}  // namespace
}  // namespace kestrune
