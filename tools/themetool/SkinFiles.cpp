/*
 * Recognises, loads, saves and describes skins for the theme tool. A directory is treated as the
 * editable source folder and anything else as a stored skin file read through a filter. Loading
 * prefers the filter that recognises the file's signature and falls back to the extension, while
 * saving picks by extension alone. PrintSkinInfo prints the header fields, the images, the
 * indented object tree and the MissingSkinObjects list.
 */
#include "SkinFiles.h"

#include <filesystem>
#include <ostream>

#include "SkinExpectations.h"
#include "SkinSourceDir.h"
#include "ThemeFiles.h"
#include "framework/core/Exceptions.h"
#include "framework/core/Stream.h"

namespace kestrune::themetool {
namespace {

void PrintTree(std::ostream& Out, const TSeSkinObject& Object, int Depth) {
  // Indents 2 + 2 × depth spaces: top objects by 2, their children by 4.
  Out << std::string(static_cast<std::size_t>(2 + 2 * Depth), ' ') << (Object.Name().empty() ? "(unnamed)" : Object.Name())
      << ": " << Object.ClassName() << "\n";
  for (std::int32_t i = 0; i < Object.ChildCount(); ++i) PrintTree(Out, *Object.Children(i), Depth + 1);
}

}  // namespace

bool IsSkinName(const std::string& Name) {
  // A directory counts only when it holds skin.ini.
  if (std::filesystem::is_directory(Name)) return std::filesystem::exists(std::filesystem::path(Name) / "skin.ini");
  // A known skin extension is enough, even before checking that the file exists.
  if (SkinFilterByExtension(Name) != nullptr) return true;
  if (!std::filesystem::is_regular_file(Name)) return false;
  TFileStream file(Name, TFileMode::fmOpenRead);
  return TSeSkinSource::CanLoadFromStream(file);
}

TLoadedSkin LoadSkin(const std::string& Name) {
  TLoadedSkin skin;
  if (std::filesystem::is_directory(Name)) {
    // Filter stays null, which PrintSkinInfo reports as the editable source.
    LoadSkinSourceDir(Name, *skin.Source);
    return skin;
  }
  TFileStream file(Name, TFileMode::fmOpenRead);
  // The signature is tried first, so a file with the wrong extension still loads by its content.
  skin.Filter = SkinFilterBySignature(file);
  if (skin.Filter == nullptr) skin.Filter = SkinFilterByExtension(Name);
  if (skin.Filter == nullptr) throw Exception("neither a skin file nor a skin source folder");
  skin.Source->LoadFromStream(file, *skin.Filter);
  return skin;
}

void SaveSkin(const TSeSkinSource& Source, const std::string& Out) {
  // An output name without a skin extension is written as a source folder.
  if (SkinFilterByExtension(Out) == nullptr) {
    SaveSkinSourceDir(Source, Out);
    return;
  }
  if (!Source.SaveToFile(Out)) throw Exception("cannot write " + Out);
}

void PrintSkinInfo(std::ostream& Out, const TLoadedSkin& Skin) {
  const TSeSkinSource& source = *Skin.Source;
  Out << "name: " << source.SkinName() << "\n";
  Out << "version: " << source.SkinVersion() << "\n";
  Out << "author: " << source.Author() << "\n";
  if (Skin.Filter != nullptr) {
    Out << "variant: " << Skin.Filter->ClassName() << " (." << Skin.Filter->Extension() << ", "
        << Skin.Filter->Description() << ")\n";
  } else {
    Out << "variant: editable source\n";
  }
  PrintImages(Out, source.Bitmaps());
  Out << "objects: " << source.ObjectCount() << "\n";
  for (std::int32_t i = 0; i < source.ObjectCount(); ++i) PrintTree(Out, *source.Objects(i), 0);
  const std::vector<std::string> missing = MissingSkinObjects(source);
  Out << "missing: " << missing.size() << "\n";
  for (const std::string& name : missing) Out << "  " << name << "\n";
}

}  // namespace kestrune::themetool
