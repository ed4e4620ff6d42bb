#pragma once
// What the theme tool knows of skins: the four stored variants (told by
// signature, else by extension) and the editable source folder.
#include <iosfwd>
#include <memory>
#include <string>

#include "themes/skin/SkinSource.h"

namespace kestrune::themetool {

struct TLoadedSkin {
  // Null for an editable source folder.
  TSeSkinFilterClass Filter = nullptr;
  std::unique_ptr<TSeSkinSource> Source = std::make_unique<TSeSkinSource>();
};

// A skin file or source folder is what the name points at.
bool IsSkinName(const std::string& Name);
// Throws kestrune::Exception with a one-line reason.
TLoadedSkin LoadSkin(const std::string& Name);
// OUT's extension picks the filter; a name without a skin extension is a
// source folder. Throws on failure.
void SaveSkin(const TSeSkinSource& Source, const std::string& Out);
// Variant, names, images with size and flags, the object tree, and the
// objects the skin-file theme would miss.
void PrintSkinInfo(std::ostream& Out, const TLoadedSkin& Skin);

}  // namespace kestrune::themetool
