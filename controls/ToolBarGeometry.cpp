/*
 * Works out where the simple tool bar and the speed-button tool bar put their children. The client
 * rectangle comes from a fixed grip inset, or from a skin's frame margins and grabber, and is then
 * shrunk by the border. All arithmetic is done in 64 bits and goes through NonInverted, so large
 * sizes or margins cannot overflow or invert a rectangle. Children are sorted with SpeedBarOrder,
 * and LineUpSpeedBar lays them end to end from the client's leading edge. Each child starts where
 * the placement callback says the one before it really ended.
 */
#include "controls/ToolBarGeometry.h"

#include <algorithm>
#include <numeric>

#include "controls/ControlGeometry.h"

namespace kestrune {

TRect ShrinkToolBarRect(const TRect& rect, std::int64_t border) {
  return NonInverted(rect.Left + border, rect.Top + border, rect.Right - border, rect.Bottom - border);
}

// Example: width 100, height 30, border 1, not on a control bar gives (9, 3, 100, 27), then (10,
// 4, 99, 26) after shrinking.
TRect PlainToolBarClientRect(int width, int height, bool onControlBar, int borderWidth) {
  // Room for the two grip bars at the left, and a line above and below.
  const TRect area = onControlBar ? NonInverted(0, 0, width, height) : NonInverted(9, 3, width, std::int64_t{height} - 3);
  return ShrinkToolBarRect(area, borderWidth);
}

TRect SkinToolBarClientRect(const TRect& rect, const TRect& frameMargins, std::int64_t grabberWidth) {
  // Each side is widened to 64 bits before the margins are added or taken off, because the margins
  // come from skin files and may be huge or negative.
  return NonInverted(std::int64_t{rect.Left} + frameMargins.Left + grabberWidth, std::int64_t{rect.Top} + frameMargins.Top,
                     std::int64_t{rect.Right} - frameMargins.Right, std::int64_t{rect.Bottom} - frameMargins.Bottom);
}

// Example: width 200, height 24, border 0, not on a control bar gives (11, 2, 198, 22).
TRect PlainSpeedBarClientRect(int width, int height, bool onControlBar, int borderWidth) {
  // Room for the gripper at the left and the raised edge round the bar.
  const TRect area = onControlBar ? NonInverted(0, 0, width, height)
                                  : NonInverted(11, 2, std::int64_t{width} - 2, std::int64_t{height} - 2);
  return ShrinkToolBarRect(area, borderWidth);
}

bool SpeedBarHorizontal(int width, int height, bool alignedTopOrBottom) {
  return alignedTopOrBottom || width >= height;
}

std::int32_t SpeedBarButtonWidth(int width, int height, bool horizontal, int borderWidth) {
  // Example: a horizontal bar 28 high with border 2 gives buttons 24 wide; a border wider than
  // half the breadth gives a negative width.
  return SaturateToInt32(std::int64_t{horizontal ? height : width} - 2 * std::int64_t{borderWidth});
}

std::vector<std::size_t> SpeedBarOrder(const std::vector<TSpeedBarChild>& children, bool horizontal) {
  std::vector<std::size_t> order(children.size());
  // Indices are sorted instead of the children, so callers can map each position back to the child
  // it came from.
  std::iota(order.begin(), order.end(), std::size_t{0});
  const auto edge = [&](std::size_t i) { return horizontal ? children[i].Bounds.Left : children[i].Bounds.Top; };
  // stable_sort keeps child order among children that share an edge and have the same Moving flag;
  // the comparator only puts a moving child ahead of a still one.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (edge(a) != edge(b)) return edge(a) < edge(b);
    return children[a].Moving && !children[b].Moving;
  });
  return order;
}

std::vector<TRect> LineUpSpeedBar(const std::vector<TSpeedBarChild>& children, const TRect& client, bool horizontal,
                                  const TSpeedBarPlace& place) {
  std::vector<TRect> placed(children.size());
  // The running edge is 64-bit, so a long line of children can run past the int range without
  // wrapping.
  std::int64_t edge = horizontal ? client.Left : client.Top;
  for (const std::size_t i : SpeedBarOrder(children, horizontal)) {
    const TRect& own = children[i].Bounds;
    // A child with inverted bounds takes no length instead of pulling the next one backwards.
    const std::int64_t length = std::max<std::int64_t>(horizontal ? own.Width64() : own.Height64(), 0);
    const TRect asked = horizontal ? NonInverted(edge, client.Top, edge + length, client.Bottom)
                                   : NonInverted(client.Left, edge, client.Right, edge + length);
    // An empty place function accepts every asked rectangle as it is.
    placed[i] = place ? place(i, asked) : asked;
    // The edge advances by the placed size, not the asked size: if 30 is asked and place answers
    // 24, the next child starts 24 further on.
    edge += std::max<std::int64_t>(horizontal ? placed[i].Width64() : placed[i].Height64(), 0);
  }
  return placed;
}

}  // namespace kestrune
