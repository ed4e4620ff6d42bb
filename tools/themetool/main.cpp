// themetool: a tool for theme authors.
//   themetool info FILE              name, kind, sections, images (and a module's lists)
//   themetool convert IN OUT.theme   a module or ".theme" file to a ".theme" file
//   themetool images FILE OUT.png    every image of the theme on one sheet
//   themetool render FILE OUT.bmp    (Windows build) a labelled contact sheet drawn
//                                    (FILE may name a built-in theme: Flat, OfficeXP)
//                                    through the abstract theme's operations
//   themetool png IN.bmp OUT.png     a BMP picture as PNG (where the build has libpng)
// Skins (the four stored variants .uskn .kskn .xskn .mskn, and the editable
// source folder with skin.ini, objects.txt and images/):
//   themetool info SKIN              variant, names, images, object tree and the
//                                    objects the skin-file theme would miss
//   themetool convert IN OUT         any variant or source to any other; OUT's
//                                    extension picks the filter
//   themetool pack DIR OUT           a source folder to a stored variant
//   themetool unpack IN DIR          a stored variant to a source folder
//   themetool render SKIN OUT.png    a stored skin in the Windows build: the
//                                    contact sheet through the skin-file theme;
//                                    else (a source folder, or the native build)
//                                    the skin's objects drawn by themselves:
//                                    frames, caption buttons, states
// pack and unpack need PNG support (the native build).
// A bad file gives one line "themetool: FILE: reason" and exit code 1; wrong
// usage exit code 2.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "PictureFiles.h"
#include "ThemeFiles.h"
#include "ImageSheet.h"
#include "SkinFiles.h"
#include "SkinRender.h"
#include "framework/core/StrUtils.h"
#ifdef KESTRUNE_THEMETOOL_RENDER
#include "ThemeRender.h"
#endif

using namespace kestrune;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: themetool info FILE | convert IN OUT | images FILE OUT.png | render FILE OUT | "
               "png IN.bmp OUT.png | pack DIR OUT | unpack IN DIR\n");
  return 2;
}

// A skin in, a skin out: OUT names the variant (or a source folder).
int ConvertSkin(const std::string& In, const std::string& Out) {
  themetool::SaveSkin(*themetool::LoadSkin(In).Source, Out);
  std::printf("%s\n", Out.c_str());
  return 0;
}

int Run(const std::string& Command, const std::string& In, const std::string& Out) {
  if (Command == "info" && themetool::IsSkinName(In)) {
    themetool::PrintSkinInfo(std::cout, themetool::LoadSkin(In));
    return 0;
  }
  if (Command == "render" && themetool::IsSkinName(In)) {
    const themetool::TLoadedSkin skin = themetool::LoadSkin(In);
#ifdef KESTRUNE_THEMETOOL_RENDER
    // A stored skin is a theme file: it shows as the skin-file theme draws
    // it, through the same operations as a visual style.
    if (skin.Filter != nullptr) {
      std::printf("%s\n", themetool::RenderContactSheet(In, Out).c_str());
      return 0;
    }
#endif
    std::printf("%s\n", themetool::RenderSkinSheet(*skin.Source, Out).c_str());
    return 0;
  }
  if (Command == "pack" || Command == "unpack" || (Command == "convert" && themetool::IsSkinName(In))) {
    return ConvertSkin(In, Out);
  }
  if (Command == "info") {
    themetool::PrintInfo(std::cout, themetool::LoadTheme(In));
    return 0;
  }
  if (Command == "convert") {
    if (!SameText(ExtractFileExt(Out), ".theme")) throw Exception("the output must be a .theme file");
    themetool::LoadTheme(In).Data->SaveThemeFile(Out);
    std::printf("%s\n", Out.c_str());
    return 0;
  }
  if (Command == "images") {
    TteBitmap sheet;
    themetool::DrawImageSheet(themetool::LoadTheme(In).Data->Bitmaps(), sheet);
    std::printf("%s\n", preview::SavePicture(Out, sheet).c_str());
    return 0;
  }
  if (Command == "png") {
    TteBitmap picture;
    preview::LoadBmp(In, picture);
    std::printf("%s\n", preview::SavePicture(Out, picture).c_str());
    return 0;
  }
#ifdef KESTRUNE_THEMETOOL_RENDER
  if (Command == "render") {
    std::printf("%s\n", themetool::RenderContactSheet(In, Out).c_str());
    return 0;
  }
#endif
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  const bool infoOnly = argc == 3 && std::string(argv[1]) == "info";
  if (!infoOnly && argc != 4) return Usage();
  try {
    return Run(argv[1], argv[2], infoOnly ? std::string() : std::string(argv[3]));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "themetool: %s: %s\n", argv[2], e.what());
    return 1;
  }
}
