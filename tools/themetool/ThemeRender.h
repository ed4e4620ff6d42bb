#pragma once
// The contact sheet of a theme, drawn through the abstract theme's
// operations only: whatever theme class the manager builds from the file
// is shown the same way.
#include <string>

namespace kestrune::themetool {

// Loads FileName through the theme manager, draws the sheet and saves it
// (PNG where the build can write it, else BMP); answers the name written.
// Throws kestrune::Exception when no theme class reads the file.
std::string RenderContactSheet(const std::string& FileName, const std::string& Out);

}  // namespace kestrune::themetool
