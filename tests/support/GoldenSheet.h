#pragma once
// A picture a test drew compared with a committed golden PNG in the source
// tree. KESTRUNE_UPDATE_GOLDEN=1 rewrites the golden instead; a missing
// golden is a difference; a mismatch writes the actual picture and a
// difference picture (red where pixels differ) into the build folder.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/PngFile.h"

namespace kestrune::testing {

// A path of the host's file system as the test program sees it (under Wine
// the host's root is drive Z:).
inline std::string ProgramPath(const std::string& hostPath) {
#ifdef _WIN32
  std::string path = hostPath;
  std::replace(path.begin(), path.end(), '/', '\\');
  return "Z:" + path;
#else
  return hostPath;
#endif
}

// Empty when sheet matches <source>/<folder>/<name>.png; "written" when the
// golden was rewritten; else what differs.
inline std::string GoldenDifferences(const TRgbPicture& sheet, const std::string& folder, const std::string& name) {
  const std::string golden = ProgramPath(std::string(KESTRUNE_SOURCE_DIR) + "/" + folder + "/" + name + ".png");
  if (std::getenv("KESTRUNE_UPDATE_GOLDEN")) {
    return WritePng(golden, sheet) ? "written" : "could not write " + golden;
  }
  const std::optional<TRgbPicture> expected = ReadPng(golden);
  if (!expected) return "no committed sheet " + golden;
  if (expected->Width != sheet.Width || expected->Height != sheet.Height) return "the sheet's size differs";
  TRgbPicture difference{sheet.Width, sheet.Height, {}};
  int differences = 0;
  for (int y = 0; y < sheet.Height; ++y) {
    for (int x = 0; x < sheet.Width; ++x) {
      const bool same = sheet.At(x, y) == expected->At(x, y);
      differences += same ? 0 : 1;
      difference.Pixels.push_back(same ? 0xFFFFFF : 0xFF0000);
    }
  }
  if (differences == 0) return "";
  const std::string out = ProgramPath(std::string(KESTRUNE_BINARY_DIR) + "/" + name + "-");
  WritePng(out + "actual.png", sheet);
  WritePng(out + "difference.png", difference);
  return std::to_string(differences) + " pixels differ; actual and difference written into " KESTRUNE_BINARY_DIR;
}

}  // namespace kestrune::testing
