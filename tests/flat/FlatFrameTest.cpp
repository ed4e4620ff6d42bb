#include <gtest/gtest.h>

#include "themes/flat/FlatFrame.h"

namespace kestrune {
namespace {

using B = TteWindowButton;
using K = TteWindowSubclass;

TEST(FlatFrame, ClientRectByKind) {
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
  EXPECT_EQ(FlatWindowCaptionRect(K::kwscNormal, {10, 20, 210, 120}), (TRect{13, 23, 207, 43}));
  EXPECT_EQ(FlatWindowCaptionRect(K::kwscToolWindow, {0, 0, 200, 100}), (TRect{3, 3, 197, 19}));
}

TEST(FlatFrame, ButtonSlotsFromTheRight) {
  const TRect window{0, 0, 300, 100};  // client right 297, top 23
  TteWindowButtons shown;
  shown.Include(B::kwbClose).Include(B::kwbMaximize).Include(B::kwbMinimize).Include(B::kwbSysMenu);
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

TEST(FlatFrame, CaptionTextIndent) {
  EXPECT_EQ(FlatCaptionTextIndent(K::kwscNormal), 20);
  EXPECT_EQ(FlatCaptionTextIndent(K::kwscDialog), 20);
  EXPECT_EQ(FlatCaptionTextIndent(K::kwscToolWindow), 5);
  EXPECT_EQ(FlatCaptionTextIndent(K::kwscBorder), 0);
}

}  // namespace
}  // namespace kestrune
