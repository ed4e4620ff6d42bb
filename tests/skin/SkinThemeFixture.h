#pragma once
// A skin for the skin-file theme's tests in which every object, and every
// state look of it, has its own flat colour: the pixel read back after an
// operation names the object and the state that drew it.
//
// "Form" (200 x 150 when laid out at (0, 0, 200, 150)): a 4-pixel top edge,
// a 20-pixel caption with a system-menu button on the left, close, maximize,
// restore and minimize buttons (16 wide) from the right and the title in
// between, 4-pixel left, right and bottom edges and the client. "ToolWindow"
// has a 12-pixel caption with a close button. Then one object per table
// entry with the children the theme asks for, "CustomColors" and "Picture"
// (a child "Bounds" at (1, 2, 30, 40)).
#include <cstdint>
#include <memory>
#include <string_view>

#include "themes/skin/SkinSource.h"

namespace kestrune::skintest {

// Pixels (0xAARRGGBB) of one object in each state.
struct TLooks {
  std::uint32_t Normal;
  std::uint32_t Hot;
  std::uint32_t Pressed;
  std::uint32_t Focused;
  std::uint32_t Disabled;
};

std::unique_ptr<TSeSkinSource> ColouredSkin();
// The looks of the object at Path (top-level name, "\", child name).
TLooks LooksOf(std::string_view Path);

}  // namespace kestrune::skintest
