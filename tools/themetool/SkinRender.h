#pragma once
// A skin's own contact sheet: its objects drawn by themselves (portable
// drawing, so both builds have it), for authors to see every look at once.
//   row 1    the form and the tool window, active and inactive, with the
//            caption buttons a sizeable window shows
//   row 2    every caption button of the form in its three press states
//   below    each other top-level object (or each of its children) in the
//            states normal, hot, pressed, focused and disabled
#include <string>

#include "themes/skin/SkinSource.h"

namespace kestrune::themetool {

// Draws the sheet and saves it (PNG where the build can write it, else
// BMP); answers the name written.
std::string RenderSkinSheet(const TSeSkinSource& Source, const std::string& Out);

}  // namespace kestrune::themetool
