// Bytes -> a status bar's panels (any widths, maxima and priorities) in any
// area: the layout, hit testing and each panel's content geometry. No
// undefined behaviour, no inverted rectangle, every shown panel starts
// inside the area, and a point is found in exactly the panel whose
// rectangle holds it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "controls/StatusLayout.h"
#include "fuzz/GeometryBytes.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Require;
using fuzz::TBytes;
using fuzz::WellFormed;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBytes in(data, size);
  TRect area = in.Rect();
  if (!WellFormed(area)) area = {area.Left, area.Top, area.Left, area.Top};
  const int count = in.Byte() % 12;
  std::vector<TTeStatusPanelSpec> panels;
  for (int i = 0; i < count; ++i) {
    panels.push_back({in.Size(), in.Size(), in.Byte() % 101, in.Byte() % 101});
  }
  const auto places = LayoutStatusPanels(area, panels);
  Require(places.size() == panels.size());
  std::int32_t previousRight = area.Left;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const TRect r = StatusPanelRect(area, places[i]);
    Require(WellFormed(r));
    if (panels[i].ViewPriority == 0) Require(!places[i].Visible);
    if (!places[i].Visible) continue;
    // Shown panels follow one another without overlap or gaps.
    Require(r.Left == previousRight && r.Left < area.Right);
    previousRight = r.Right;
    const TRect control = StatusPanelControlRect(r, in.Bool());
    Require(WellFormed(control));
  }
  while (in.More()) {
    const TPoint p{in.Size(), in.Size()};
    const int at = StatusPanelAt(area, places, p);
    if (at >= 0) Require(StatusPanelRect(area, places[static_cast<std::size_t>(at)]).Contains(p));
    TTeStatusContent c{in.Size(), in.Size(), in.Size(), in.Size(), in.Size(), in.Size(), in.Size(), in.Size(),
                       in.Bool(), static_cast<TTeStatusGliphLayout>(in.Byte() & 1),
                       static_cast<TTeStatusTextAlign>(in.Byte() % 3)};
    (void)StatusGlyphRect(c);
    (void)StatusTextRect(c);
    Require(StatusTextWidth(in.Int(), in.Int(), in.Size(), in.Size(), in.Size(), in.Bool()) >= 0);
  }
  return 0;
}
