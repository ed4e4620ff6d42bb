// Bytes -> a visual-styles theme's data read from a "KSMSSTL" stream, over
// data that already holds a theme. A read answers false (no signature) and
// changes nothing, fails with EReadError and changes nothing, or succeeds; a
// theme read whole writes a stream that reads back to the same data.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "framework/core/Exceptions.h"
#include "fuzz/Require.h"
#include "themes/msstyles/MsStylesData.h"

using namespace kestrune;
using fuzz::Require;

namespace {

void FillEarlier(TMsStylesData& data) {
  data.SetThemeName("Earlier");
  data.Ini().SetText("[a]\r\nb=c\r\n");
  auto bitmap = std::make_unique<TteBitmap>();
  bitmap->SetSize(2, 2);
  bitmap->SetName("E");
  data.Bitmaps().Add(std::move(bitmap));
}

bool SameData(const TMsStylesData& a, const TMsStylesData& b) {
  if (a.ThemeName() != b.ThemeName() || a.Ini().Text() != b.Ini().Text() || a.Bitmaps().Count() != b.Bitmaps().Count())
    return false;
  for (std::int32_t i = 0; i < a.Bitmaps().Count(); ++i) {
    const TteBitmap& x = *a.Bitmaps().Bitmaps(i);
    const TteBitmap& y = *b.Bitmaps().Bitmaps(i);
    if (x.Name() != y.Name() || x.Width() != y.Width() || x.Height() != y.Height() ||
        x.Transparent() != y.Transparent() || x.AlphaBlend() != y.AlphaBlend())
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TMsStylesData theme;
  FillEarlier(theme);
  const TteBitmap* earlierImage = theme.Bitmaps().Bitmaps(0);
  TReadOnlyMemoryStream stream(data, size);
  bool read = false;
  try {
    read = theme.LoadFromStream(stream);
  } catch (const EReadError&) {
    read = false;
  }
  if (!read) {
    Require(theme.ThemeName() == "Earlier" && theme.Bitmaps().Count() == 1 && theme.Bitmaps().Bitmaps(0) == earlierImage);
    return 0;
  }
  TMemoryStream written;
  theme.WriteData(written);
  written.SetPosition(0);
  TMsStylesData again;
  Require(again.ReadData(written));
  Require(SameData(theme, again));
  return 0;
}
