#include "framework/core/SysColors.h"

#include <array>

namespace kestrune {
namespace {

// Indices 0..30, values 0x00BBGGRR.
constexpr std::array<TColor, 31> kClassicScheme = {
    0xC8D0D4,  // scroll bar
    0xA56E3A,  // desktop
    0x6A240A,  // active caption
    0x808080,  // inactive caption
    0xC8D0D4,  // menu
    0xFFFFFF,  // window
    0x000000,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0xFFFFFF,  // caption text
    0xC8D0D4,  // active border
    0xC8D0D4,  // inactive border
    0x808080,  // application work space
    0x6A240A,  // highlight
    0xFFFFFF,  // highlight text
    0xC8D0D4,  // button face
    0x808080,  // button shadow
    0x808080,  // grey text
    0x000000,  // button text
    0xC8D0D4,  // inactive caption text
    0xFFFFFF,  // button highlight
    0x404040,  // 3D dark shadow
    0xC8D0D4,  // 3D light
    0x000000,  // info text
    0xE1FFFF,  // info background
    0x000000,  // (no colour at this index)
    0x800000,  // hot light
    0xF0CAA6,  // gradient active caption
    0xC0C0C0,  // gradient inactive caption
    0x6A240A,  // menu highlight
    0xC8D0D4,  // menu bar
};

TSysColorFunction& Installed() {
  static TSysColorFunction function = ClassicSysColor;
  return function;
}

}  // namespace

TColor ClassicSysColor(int Index) {
  return Index >= 0 && Index < static_cast<int>(kClassicScheme.size()) ? kClassicScheme[static_cast<std::size_t>(Index)] : 0;
}

TSysColorFunction SetSysColorFunction(TSysColorFunction Function) {
  TSysColorFunction previous = Installed();
  Installed() = Function ? Function : ClassicSysColor;
  return previous;
}

TSysColorFunction SysColorFunction() { return Installed(); }

TColor ColorToRGB(TColor Color) { return IsSystemColor(Color) ? Installed()(SystemColorIndex(Color)) : Color; }

}  // namespace kestrune
