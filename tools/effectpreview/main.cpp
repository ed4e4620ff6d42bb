// effectpreview: shows what the transition effects look like, as a sheet of
// frames between two pictures, one row per effect.
//
//   effectpreview [--effect NAME]... [--frames N] [--size PIXELS]
//                 [--from A.bmp] [--to B.bmp] [--rotation 0|90|180|270]
//                 [--resolution N] [--tiles N] [--output SHEET.png]
//
// Without --effect every registered effect gets a row, in registration
// order. The pictures default to two of the launcher's tiles; a to-picture of
// another size is stretched to the from-picture's.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "PictureFiles.h"
#include "PreviewSheet.h"
#include "effects/EffectRegistry.h"
#include "framework/core/Exceptions.h"
#include "framework/core/StrUtils.h"

using namespace kestrune;

namespace {

// Defaults used when an option is not given. Effects stays empty unless --effect appears, which
// later means every registered effect.
struct TOptions {
  std::vector<std::string> Effects;
  std::string From = std::string(KESTRUNE_ARTWORK_DIR) + "/tile_pel.bmp";
  std::string To = std::string(KESTRUNE_ARTWORK_DIR) + "/tile_zen.bmp";
  std::string Output = "effects.png";
  preview::TSheetLayout Layout;
  TteRotation Rotation = TteRotation::krNone;
  int Resolution = 1;
  int Tiles = 1;
};

// Exits with 2, so no caller sees a return.
[[noreturn]] void Usage() {
  std::fputs(
      "usage: effectpreview [--effect NAME]... [--frames N] [--size PIXELS] [--from A.bmp] [--to B.bmp]\n"
      "                     [--rotation 0|90|180|270] [--resolution N] [--tiles N] [--output SHEET.png]\n",
      stderr);
  std::exit(2);
}

// Any value other than the four listed ends in Usage, which is why no return follows it.
TteRotation RotationOf(const std::string& Degrees) {
  if (Degrees == "0") return TteRotation::krNone;
  if (Degrees == "90") return TteRotation::krRotate90;
  if (Degrees == "180") return TteRotation::krRotate180;
  if (Degrees == "270") return TteRotation::krRotate270;
  Usage();
}

TOptions ParseArguments(int argc, char** argv) {
  TOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Every option takes a value. An option at the end with nothing after it is a usage error. A
    // repeated --effect adds another row each time.
    if (i + 1 >= argc) Usage();
    const std::string value = argv[++i];
    if (arg == "--effect") {
      options.Effects.push_back(value);
    } else if (arg == "--frames") {
      // An unparseable frame count or size becomes 0, which the range check below rejects.
      // --resolution and --tiles fall back to 1 and are not range-checked.
      options.Layout.Frames = StrToIntDef(value, 0);
    } else if (arg == "--size") {
      options.Layout.ThumbWidth = StrToIntDef(value, 0);
    } else if (arg == "--from") {
      options.From = value;
    } else if (arg == "--to") {
      options.To = value;
    } else if (arg == "--rotation") {
      options.Rotation = RotationOf(value);
    } else if (arg == "--resolution") {
      options.Resolution = StrToIntDef(value, 1);
    } else if (arg == "--tiles") {
      options.Tiles = StrToIntDef(value, 1);
    } else if (arg == "--output") {
      options.Output = value;
    } else {
      Usage();
    }
  }
  // Frames must be 1 to 50, and the thumbnail width 8 to 2000 pixels.
  if (options.Layout.Frames < 1 || options.Layout.Frames > 50 || options.Layout.ThumbWidth < 8 ||
      options.Layout.ThumbWidth > 2000) {
    Usage();
  }
  return options;
}

std::vector<std::string> AllEffects() {
  std::vector<std::string> names;
  // Names are taken in the registry's order, one row each.
  for (int i = 0; i < ProcList().Count(); ++i) names.push_back(ProcList().Items(i)->Name);
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  // Parsed outside the try block, so usage errors exit with 2 before any picture is read.
  const TOptions options = ParseArguments(argc, argv);
  try {
    TteBitmap from;
    TteBitmap to;
    preview::LoadBmp(options.From, from);
    preview::LoadBmp(options.To, to);
    // A to-picture of another size is drawn stretched into a bitmap of the from-picture's size,
    // which then replaces it.
    if (to.Width() != from.Width() || to.Height() != from.Height()) {
      TteBitmap sized;
      sized.SetSize(from.Width(), from.Height());
      to.Draw(sized, Rect(0, 0, from.Width(), from.Height()), Rect(0, 0, to.Width(), to.Height()));
      to.Assign(sized);
    }
    const std::vector<std::string> effects = options.Effects.empty() ? AllEffects() : options.Effects;
    TteAnimationRec rec(nullptr);
    rec.SetRotation(options.Rotation);
    rec.SetResolution(options.Resolution);
    rec.SetTileCount(options.Tiles);
    TteBitmap sheet;
    preview::RenderSheet(effects, from, to, rec, options.Layout, sheet);
    // The name printed is the one SavePicture returns, which may have changed from PNG to BMP.
    const std::string written = preview::SavePicture(options.Output, sheet);
    std::printf("%s: %d frames of %zu effect%s (progress 0 to 100), one row each:\n", written.c_str(),
                options.Layout.Frames, effects.size(), effects.size() == 1 ? "" : "s");
    for (std::size_t i = 0; i < effects.size(); ++i) std::printf("  row %zu: %s\n", i + 1, effects[i].c_str());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "effectpreview: %s\n", e.what());
    return 1;
  }
}
