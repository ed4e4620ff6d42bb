// Bytes -> the themed controls' portable geometry with any sizes, bevel and
// border settings, scroll-bar kinds and theme rectangles: the inner
// rectangle, the bevel lines, the scroll-bar strips, the client rectangle and
// placement by a theme. No undefined behaviour (the sanitizers watch), no
// inverted rectangle, every part inside what it was cut from.
#include <cstddef>
#include <cstdint>

#include "controls/Bevels.h"
#include "controls/ControlGeometry.h"
#include "fuzz/GeometryBytes.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Inside;
using fuzz::Require;
using fuzz::TBytes;
using fuzz::WellFormed;

namespace {

TTeBevelSettings ReadSettings(TBytes& in) {
  TTeBevelSettings s;
  s.SetBevelKind(static_cast<TTeBevelKind>(in.Byte() % 6));
  if (in.Byte() & 1) s.SetBevelOuter(static_cast<TTeBevelCut>(in.Byte() % 6));
  if (in.Byte() & 1) s.SetBevelInner(static_cast<TTeBevelCut>(in.Byte() % 6));
  s.SetBevelSides(TTeBevelSides::FromBits(in.Byte() & 0x0F));
  s.SetBevelWidth(in.Size());
  s.SetBorderWidth(in.Size());
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBytes in(data, size);
  const TTeBevelSettings settings = ReadSettings(in);
  const std::int32_t width = in.Size();
  const std::int32_t height = in.Size();
  const TRect bounds{0, 0, width > 0 ? width : 0, height > 0 ? height : 0};

  const TRect inner = InnerRect(width, height, settings);
  Require(WellFormed(inner) && Inside(inner, bounds));

  // Drawing the bevels walks at most the pixels there are: only for sizes a
  // window can have.
  if (bounds.Width() <= 4096 && bounds.Height() <= 4096) {
    for (const TTeBevelLine& line : BevelLines(bounds, settings, clBtnFace)) {
      Require(!line.Rect.IsEmpty() && Inside(line.Rect, bounds));
    }
  }

  const int scrollBars = in.Byte() % 5;
  const TRect area = (in.Byte() & 1) ? inner : in.Rect();
  const TTeScrollBarLayout bars = LayoutScrollBars(area, scrollBars, in.Size());
  const TRect wellArea = WellFormed(area) ? area : TRect{area.Left, area.Top, area.Left, area.Top};
  for (const auto& bar : {bars.Horizontal, bars.Vertical}) {
    if (!bar) continue;
    Require(WellFormed(*bar));
    if (WellFormed(area)) Require(Inside(*bar, area));
  }
  const TRect client = ClientRectOf(wellArea, bars);
  Require(WellFormed(client));
  const TRect paintInner = PaintInnerRect(inner, ClientRectOf(inner, LayoutScrollBars(inner, scrollBars, in.Size())),
                                          scrollBars == 3);
  Require(WellFormed(paintInner) && Inside(paintInner, inner));

  const TRect control = in.Rect();
  while (in.More()) {
    if (auto placed = ThemePlacedBounds(control, in.Rect())) Require(WellFormed(*placed));
  }
  return 0;
}
