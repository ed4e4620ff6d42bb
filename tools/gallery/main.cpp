// gallery: every themed control of the library on one skinned window, with
// a switcher for the themes present and bars for hue and brightness.
//
//   gallery [--msstyles FILE] [--screenshots DIR]
//
// --msstyles names the visual-styles module offered (by default the one the
// Wine prefix carries); --screenshots writes a picture per theme and exits.
#include <windows.h>

#include <cstdio>
#include <string>

#include "framework/core/CoreClasses.h"
#include "framework/win/Application.h"
#include "framework/win/WinClasses.h"
#include "tools/gallery/GalleryForm.h"
#include "tools/gallery/Screenshots.h"

using namespace kestrune;

int main(int argc, char** argv) {
  std::string screenshots;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--msstyles" && i + 1 < argc) {
      TfGallery::SetVisualStyle(argv[++i]);
    } else if (arg == "--screenshots" && i + 1 < argc) {
      screenshots = argv[++i];
    } else {
      std::fprintf(stderr, "usage: gallery [--msstyles FILE] [--screenshots DIR]\n");
      return 2;
    }
  }
  try {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterGalleryClasses();
    Application().Initialize();
    Application().SetTitle("Kestrune gallery");
    TfGallery* gallery = nullptr;
    Application().CreateForm(gallery);
    if (screenshots.empty()) {
      Application().Run();
      return 0;
    }
    const std::string failed = WriteGalleryScreenshots(*gallery, screenshots);
    if (!failed.empty()) {
      std::fprintf(stderr, "%s\n", failed.c_str());
      return 1;
    }
    std::printf("gallery: pictures written to %s\n", screenshots.c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "gallery: %s\n", error.what());
    return 1;
  }
}
