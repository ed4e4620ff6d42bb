// A theme's bitmaps and the links into them from untrusted bytes: stored
// bitmaps are read one after another into a bitmap list until one fails,
// then each remaining record asks for a link (a name, a rectangle and the
// margins of its corner boxes and edge bands). A found link names a bitmap
// of the list and lies where it was asked; its see-through flags agree with
// a pixel-by-pixel count wherever the rectangle is small enough to count.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "bitmap/BitmapList.h"
#include "framework/core/Exceptions.h"
#include "framework/core/LittleEndian.h"
#include "framework/core/StrUtils.h"
#include "framework/core/Stream.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;

namespace {

struct TLinkRequest {
  std::string Name;
  TRect Rect;
  TRect Margins;
};

std::int32_t ReadInt32(TStream& stream) {
  std::uint8_t bytes[4];
  stream.ReadBuffer(bytes, sizeof bytes);
  return static_cast<std::int32_t>(GetLe32(bytes, 0));
}

TRect ReadRect(TStream& stream) {
  TRect r;
  r.Left = ReadInt32(stream);
  r.Top = ReadInt32(stream);
  r.Right = ReadInt32(stream);
  r.Bottom = ReadInt32(stream);
  return r;
}

// A length byte and the name, then the rectangle and the margins.
TLinkRequest ReadLinkRequest(TStream& stream) {
  TLinkRequest request;
  request.Name.resize(stream.ReadValue<std::uint8_t>());
  stream.ReadBuffer(request.Name.data(), request.Name.size());
  request.Rect = ReadRect(stream);
  request.Margins = ReadRect(stream);
  return request;
}

// In the leading or trailing margin of a side; when the margins meet, the
// whole side is margin.
bool InMargin(std::int64_t at, std::int64_t size, std::int64_t leading, std::int64_t trailing) {
  const std::int64_t middleBegin = std::clamp<std::int64_t>(leading, 0, size);
  const std::int64_t middleEnd = std::clamp<std::int64_t>(size - trailing, 0, size);
  return middleBegin >= middleEnd || at < middleBegin || at >= middleEnd;
}

// The flags CheckingMasked must find, pixel by pixel (outside the bitmap a
// pixel reads as 0, which is see-through).
void CheckFlagsByCounting(const TteBitmapLink& link, const TRect& margins) {
  const TRect& r = link.Rect();
  const std::int64_t width = std::int64_t{r.Right} - r.Left, height = std::int64_t{r.Bottom} - r.Top;
  bool border = false, corner = false, center = false;
  for (std::int64_t y = 0; y < height; ++y) {
    for (std::int64_t x = 0; x < width; ++x) {
      const std::int64_t bx = r.Left + x, by = r.Top + y;
      const bool inside = bx >= 0 && by >= 0 && bx < link.Bitmap()->Width() && by < link.Bitmap()->Height();
      const TteColor pixel = inside ? link.Bitmap()->Pixels(static_cast<std::int32_t>(bx), static_cast<std::int32_t>(by)) : 0;
      if (TeAlpha(pixel) == 255 || pixel == 0x33333333u) continue;
      const bool edgeX = InMargin(x, width, margins.Left, margins.Right);
      const bool edgeY = InMargin(y, height, margins.Top, margins.Bottom);
      if (edgeX && edgeY) corner = true;
      else if (edgeX || edgeY) border = true;
      else center = true;
    }
  }
  Require(link.MaskedBorder() == border && link.MaskedCorner() == corner && link.MaskedCenter() == center);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  TReadOnlyMemoryStream stream(data + 1, size - 1);
  TteBitmapList list;
  for (int i = 0; i < data[0] % 4; ++i) {
    auto bitmap = std::make_unique<TteBitmap>();
    try {
      bitmap->LoadFromStream(stream);
    } catch (const EReadError&) {
      return 0;
    }
    list.Add(std::move(bitmap));
  }
  try {
    for (;;) {
      const TLinkRequest request = ReadLinkRequest(stream);
      std::unique_ptr<TteBitmapLink> link = list.GetBitmapLink(request.Name, request.Rect);
      if (!link) {
        Require(list.GetBitmapByName(request.Name) == nullptr);
        continue;
      }
      Require(SameText(link->Name(), request.Name) && link->Bitmap() == list.GetBitmapByName(request.Name));
      Require(link->Rect() == request.Rect);
      link->CheckingMasked(request.Margins);
      const bool countable = std::int64_t{request.Rect.Right} - request.Rect.Left <= 64 &&
                             std::int64_t{request.Rect.Bottom} - request.Rect.Top <= 64;
      if (link->IsValid() && countable) CheckFlagsByCounting(*link, request.Margins);
    }
  } catch (const EReadError&) {
  }
  return 0;
}
