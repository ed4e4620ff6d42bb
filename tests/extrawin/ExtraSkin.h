#pragma once
// A small skin of flat-coloured objects for the picture, divider and tool
// bar tests, made current as a skin-file theme:
//   "Divider" 100 x 20, "Picture" 30 x 10 (with a see-through child
//   "Bounds" 100000 wide), "Huge" 100000 x 20, an object
//   with no name, and "ControlBar" with a "Frame" child (margins 4, 3, 5,
//   6) and a "Grabber" child 7 wide.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/Colors.h"
#include "themes/skin/win/SkinFileTheme.h"

namespace kestrune::testing {

inline constexpr TColor kDividerColor = 0x000000C8;    // red
inline constexpr TColor kPictureColor = 0x00C80000;    // blue
inline constexpr TColor kHugeColor = 0x0000C8C8;       // yellow
inline constexpr TColor kNamelessColor = 0x00C800C8;   // magenta
inline constexpr TColor kControlBarColor = 0x0000A000; // green

struct TBarMargins {
  int Left = 4, Top = 3, Right = 5, Bottom = 6;
};

// The skin-file theme holding the skin (UpdateAll has run).
std::unique_ptr<TTeSkinFile> ExtraSkinTheme(TBarMargins margins = {});
// Registers the theme classes once and makes the skin the current theme.
TTeSkinFile& MakeExtraSkinCurrent(TBarMargins margins = {});
// The object of the current theme's working skin named name, or nullptr.
TSeSkinObject* CurrentSkinObject(const std::string& name);

}  // namespace kestrune::testing
