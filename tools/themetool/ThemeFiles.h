#pragma once
// What the theme tool knows of theme files: ".theme" files holding a
// "KSMSSTL" stream and visual-style modules. Loading binds every section's
// image keys, so an imported module's images are all read.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "themes/msstyles/MsStylesData.h"

namespace kestrune::themetool {

enum class TFileKind { fkThemeStream, fkModule };

struct TLoadedTheme {
  TFileKind Kind = TFileKind::fkThemeStream;
  std::unique_ptr<TMsStylesData> Data = std::make_unique<TMsStylesData>();
};

// Throws kestrune::Exception with a one-line reason when the file is no theme.
TLoadedTheme LoadTheme(const std::string& FileName);
// Section names of the text in text order.
std::vector<std::string> SectionNames(const TMsStylesData& Data);
// Name, kind, sections, images with size and flags; for a module its colour,
// size and text-resource names.
void PrintInfo(std::ostream& Out, const TLoadedTheme& Theme);
// "images: N", then each image's name, size and flags.
void PrintImages(std::ostream& Out, const TteBitmapList& Images);

}  // namespace kestrune::themetool
