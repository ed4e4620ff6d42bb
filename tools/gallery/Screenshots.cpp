#include "tools/gallery/Screenshots.h"

#include <windows.h>

#include "framework/win/Application.h"
#include "tests/support/win/Pixels.h"
#include "tools/gallery/GalleryForm.h"

namespace kestrune {
namespace {

// Lets the theme change's notices and repaints run before the picture.
void Settle() {
  for (int i = 0; i < 3; ++i) Application().ProcessMessages();
}

bool PaintWindowToPng(TfGallery& gallery, const std::string& file) {
  const testing::TPixels pixels = testing::TPixels::FromPaintTo(gallery);
  return pixels.Width() > 0 && pixels.Height() > 0 && testing::WritePng(file, pixels.ToPicture());
}

}  // namespace

std::string WriteGalleryScreenshots(TfGallery& gallery, const std::string& folder) {
  ::CreateDirectoryA(folder.c_str(), nullptr);
  // Shown as a user would see it: controls lay out their parts when their
  // windows first show.
  gallery.Show();
  const auto shoot = [&](const std::string& name) -> std::string {
    Settle();
    const std::string file = folder + "\\" + name + ".png";
    return PaintWindowToPng(gallery, file) ? std::string() : "gallery: " + file + " could not be written";
  };
  for (const TGalleryTheme& theme : gallery.Themes()) {
    if (!gallery.SelectTheme(theme.Name)) return "gallery: the theme " + theme.Name + " could not be made current";
    if (std::string failed = shoot(theme.Name); !failed.empty()) return failed;
  }
  if (!gallery.SelectTheme("RevUdavi")) return "gallery: the theme RevUdavi could not be made current";
  gallery.SetHue(128);
  std::string failed = shoot("RevUdavi-hue128");
  gallery.SetHue(0);
  return failed;
}

}  // namespace kestrune
