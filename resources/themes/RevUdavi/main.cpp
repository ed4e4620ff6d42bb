// revudavi: compiles the RevUdavi theme source for a build.
//   revudavi TEXT.ini [--theme OUT.theme] [--value OUT.bin]
//            [--description IN.txt OUT.txt]
// --theme writes the "KSMSSTL" stream as a ".theme" file; --value the stored
// item's "ThemeStream" value; --description copies a window description with
// that value given to the stored theme named RevUdavi.
// Exit codes: 0 done, 1 unreadable input or unwritable output, 2 wrong usage.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "framework/core/Stream.h"
#include "resources/themes/RevUdavi/ThemeBuild.h"

using namespace kestrune;

namespace {

std::string ReadText(const std::string& FileName) {
  TFileStream file(FileName, TFileMode::fmOpenRead);
  std::string text(static_cast<std::size_t>(file.Size()), '\0');
  file.ReadBuffer(text.data(), text.size());
  return text;
}

template <typename Bytes>
void WriteFile(const std::string& FileName, const Bytes& Data) {
  TFileStream file(FileName, TFileMode::fmCreate);
  file.WriteBuffer(Data.data(), Data.size());
}

int Usage() {
  std::fprintf(stderr, "usage: revudavi TEXT.ini [--theme OUT.theme] [--value OUT.bin] [--description IN OUT]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string themeFile, valueFile, descriptionIn, descriptionOut;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--theme" && i + 1 < argc) themeFile = argv[++i];
    else if (arg == "--value" && i + 1 < argc) valueFile = argv[++i];
    else if (arg == "--description" && i + 2 < argc) {
      descriptionIn = argv[++i];
      descriptionOut = argv[++i];
    } else return Usage();
  }
  try {
    TMsStylesData data;
    revudavi::BuildThemeData(data, ReadText(argv[1]));
    const std::vector<std::uint8_t> stream = revudavi::ThemeStreamBytes(data);
    const std::vector<std::uint8_t> value = revudavi::StoredThemeValue(revudavi::kThemeName, stream);
    if (!themeFile.empty()) WriteFile(themeFile, stream);
    if (!valueFile.empty()) WriteFile(valueFile, value);
    if (!descriptionIn.empty())
      WriteFile(descriptionOut, revudavi::WithStoredTheme(ReadText(descriptionIn), revudavi::kThemeName, value));
    std::printf("RevUdavi: %d images, %zu stream bytes\n", data.Bitmaps().Count(), stream.size());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "revudavi: %s\n", e.what());
    return 1;
  }
}
