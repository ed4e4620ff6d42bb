#pragma once
// The skin-file theme a control can draw named objects from, and the
// objects themselves. Objects belong to the theme's working skin, which the
// theme makes anew on every update: a control keeps one only until the
// next theme notice.
#include <string>

#include "framework/core/Geometry.h"

namespace kestrune {

class TSeSkinObject;
class TTeSkinFile;
class TteCustomThemeLink;

// The link's theme when it has one and it is a skin-file theme, else the
// current theme when it is one; nullptr otherwise.
TTeSkinFile* SkinFileAtHand(TteCustomThemeLink* link);
// The current theme when it is a skin-file theme.
TTeSkinFile* CurrentSkinFile();
// The object of the theme's working skin named name (case ignored); none
// for an empty name or without a theme.
TSeSkinObject* FindSkinObject(TTeSkinFile* theme, const std::string& name);
// The size the object named name has in the skin as loaded: every paint
// lays out the working object anew over the rectangle it is drawn in, so
// only the loaded one keeps the size the skin gives it. The working
// object's size when the loaded skin has no such object.
TSize SkinObjectSize(TTeSkinFile& theme, const std::string& name, const TSeSkinObject& working);

}  // namespace kestrune
