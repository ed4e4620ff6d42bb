// A new system-colour set under Windows is a snapshot of the desktop's colours.
#include <gtest/gtest.h>

#include <windows.h>

#include "engine/ThemeColors.h"
#include "framework/win/Canvas.h"
#include "tests/support/ScopedSysColors.h"

namespace kestrune {
namespace {

TEST(ThemeSysColorsWin, ANewSetHoldsThePlatformsColours) {
  TScopedSysColors keep(SysColorFunction());
  InstallPlatformSysColors();
  TteThemeSysColors set;
  const auto table = TteThemeSysColors::NameTable();
  for (int i = 0; i < TteThemeSysColors::kCount; ++i) {
    const TColor value = table[static_cast<std::size_t>(i)].Value;
    if (!IsSystemColor(value)) continue;  // clDefault is kept as it is
    EXPECT_EQ(set.Entry(i), static_cast<TColor>(::GetSysColor(SystemColorIndex(value)))) << table[static_cast<std::size_t>(i)].Name;
  }
  EXPECT_EQ(set.GetColor(clBtnFace), static_cast<TColor>(::GetSysColor(COLOR_BTNFACE)));
  EXPECT_EQ(set.GetColor(clHighlight), static_cast<TColor>(::GetSysColor(COLOR_HIGHLIGHT)));
}

}  // namespace
}  // namespace kestrune
