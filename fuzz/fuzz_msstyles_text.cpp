// Bytes -> visual-style text, and a theme object for every section over an
// image list holding one image: every value type parses or raises the
// conversion error; properties stay within the limit; bound links are valid
// only for images that exist.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/core/Exceptions.h"
#include "framework/core/StringList.h"
#include "fuzz/Require.h"
#include "themes/msstyles/MsStylesData.h"

using namespace kestrune;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TMsStylesData theme;
  auto image = std::make_unique<TteBitmap>();
  image->SetSize(6, 4);
  image->Fill(0xFFFF00FF);
  image->SetName("DEFAULT_BUTTON_BMP");
  theme.Bitmaps().Add(std::move(image));
  theme.Ini().SetText(std::string_view(reinterpret_cast<const char*>(data), size));
  TStringList sections;
  theme.Ini().ReadSections(sections);
  for (int i = 0; i < sections.Count() && i < 256; ++i) {
    try {
      TmsuxThemeObject object(theme.Ini(), sections.Strings(i), theme.Bitmaps(), &theme);
      Require(object.Props().size() <= TmsuxThemeObject::kMaxProps);
      for (TmsuxImageKey key : {TmsuxImageKey::ikImageFile, TmsuxImageKey::ikImageFile1, TmsuxImageKey::ikImageFile2,
                                TmsuxImageKey::ikImageFile3, TmsuxImageKey::ikGlyphImageFile}) {
        const TteBitmapLink& link = object.ImageLink(key);
        if (link.IsValid()) Require(link.Bitmap() == theme.Bitmaps().GetBitmapByName(link.Name()));
      }
    } catch (const EConvertError&) {
    }
  }
  return 0;
}
