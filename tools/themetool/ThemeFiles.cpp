/*
 * Loads a theme either as a theme file, recognised by the signature at the start of its stream, or
 * as a visual-style module, and prints what was loaded. For a module, every section's image keys
 * are bound while the module is still open, and only then is the module released. The printers
 * read the loaded data only: section names come from the theme's ini text, and images are listed
 * with their size and flags.
 */
#include "ThemeFiles.h"

#include <ostream>

#include "framework/core/Exceptions.h"
#include "framework/core/StrUtils.h"
#include "framework/core/StringList.h"
#include "framework/core/Stream.h"
#include "themes/msstyles/ThemeObject.h"

namespace kestrune::themetool {
namespace {

bool HasSignature(const std::string& FileName) {
  // Opens the file read-only and tests only its leading signature; the full load happens later in
  // LoadThemeFile.
  TFileStream file(FileName, TFileMode::fmOpenRead);
  return TMsStylesData::CanLoadFromStream(file);
}

// Building an object for every section binds its image keys; for a module
// that reads each image the sections name.
void BindAllImages(TMsStylesData& Data) {
  // Each object exists only for one loop step; constructing it binds that section's image keys,
  // which reads the images from the module.
  for (const std::string& section : SectionNames(Data)) TmsuxThemeObject object(Data.Ini(), section, Data.Bitmaps(), &Data);
}

void PrintList(std::ostream& Out, const char* Title, const std::vector<std::string>& Names) {
  Out << Title << ": " << Names.size() << "\n";
  for (const std::string& name : Names) Out << "  " << name << "\n";
}

}  // namespace

TLoadedTheme LoadTheme(const std::string& FileName) {
  TLoadedTheme theme;
  // A file with the signature that still fails to load is reported as a bad theme file; it is not
  // retried as a module.
  if (HasSignature(FileName)) {
    if (!theme.Data->LoadThemeFile(FileName)) throw Exception("not a theme file");
    theme.Kind = TFileKind::fkThemeStream;
    return theme;
  }
  if (!theme.Data->ImportModule(FileName)) throw Exception("neither a theme file nor a visual-style module");
  theme.Kind = TFileKind::fkModule;
  // The binding has to come before ReleaseModule, since the images are read from the open module.
  BindAllImages(*theme.Data);
  theme.Data->ReleaseModule();
  return theme;
}

std::vector<std::string> SectionNames(const TMsStylesData& Data) {
  TStringList sections;
  Data.Ini().ReadSections(sections);
  std::vector<std::string> names;
  // Copies the sections in the order the ini list returns them.
  for (int i = 0; i < sections.Count(); ++i) names.push_back(sections.Strings(i));
  return names;
}

void PrintInfo(std::ostream& Out, const TLoadedTheme& Theme) {
  const TMsStylesData& data = *Theme.Data;
  Out << "name: " << data.ThemeName() << "\n";
  Out << "kind: " << (Theme.Kind == TFileKind::fkModule ? "visual-style module" : "theme file (KSMSSTL stream)") << "\n";
  Out << "sections: " << SectionNames(data).size() << "\n";
  PrintImages(Out, data.Bitmaps());
  // The colour, size and text-resource lists are printed only for modules.
  if (Theme.Kind != TFileKind::fkModule) return;
  PrintList(Out, "colours", data.ColorNames());
  PrintList(Out, "sizes", data.SizeNames());
  PrintList(Out, "text resources", data.ResourceNames());
}

void PrintImages(std::ostream& Out, const TteBitmapList& Images) {
  Out << "images: " << Images.Count() << "\n";
  for (int i = 0; i < Images.Count(); ++i) {
    const TteBitmap& image = *Images.Bitmaps(i);
    Out << "  " << image.Name() << " " << image.Width() << "x" << image.Height();
    if (image.Transparent()) Out << " transparent";
    if (image.AlphaBlend()) Out << " alpha-blend";
    // An image that could not be read is still listed, with its stored size and a mark.
    if (image.Empty()) Out << " (unreadable)";
    Out << "\n";
  }
}

}  // namespace kestrune::themetool
