/*
 * Renders the effect preview sheet. RenderSheet sizes one bitmap to a grid of cells and fills it
 * with the ground colour. For each effect it then builds a transition from From to a fresh copy of
 * To, composes each column's frame at its FrameProgress value, and draws that frame scaled into
 * its cell. Rec is changed in place, row by row.
 */
#include "PreviewSheet.h"

#include <algorithm>

#include "effects/Transition.h"
#include "framework/core/Exceptions.h"
#include "framework/core/MathUtils.h"

namespace kestrune::preview {

// The steps are spread so the last frame reaches 100. For Count 6 this gives 0, 20, 40, 60, 80,
// 100; frame 3 is 3·100/5 = 60. A single frame shows the end state, 100.
int FrameProgress(int Index, int Count) { return Count <= 1 ? 100 : MulDiv(Index, 100, Count - 1); }

void RenderSheet(const std::vector<std::string>& Effects, const TteBitmap& From, const TteBitmap& To,
                 TteAnimationRec& Rec, const TSheetLayout& Layout, TteBitmap& Sheet) {
  const int thumbW = Layout.ThumbWidth;
  // The thumbnail keeps the pictures' aspect but is at least 1 pixel tall. For example, 160 wide
  // from 640×480 gives 120. The sheet is then Gap + frames × (thumbW + Gap) wide, which is 988 for
  // the defaults.
  const int thumbH = std::max(1, MulDiv(thumbW, From.Height(), From.Width()));
  const int frames = std::max(1, Layout.Frames);
  const int rows = static_cast<int>(Effects.size());
  Sheet.SetSize(Layout.Gap + frames * (thumbW + Layout.Gap), Layout.Gap + rows * (thumbH + Layout.Gap));
  Sheet.Fill(Layout.Ground);
  TteBitmap to;
  for (int row = 0; row < rows; ++row) {
    Rec.SetEffect(Effects[static_cast<std::size_t>(row)]);
    // Each effect starts from the to-picture as given: the frames rewrite its alpha.
    to.Assign(To);
    auto transition = TteTransition::Create(From, to, Rec);
    // An unknown effect stops the whole sheet, with earlier rows already drawn into it.
    if (!transition) throw Exception("Unknown effect: " + Effects[static_cast<std::size_t>(row)]);
    for (int column = 0; column < frames; ++column) {
      transition->ComposeFrame(FrameProgress(column, frames));
      const TRect place = Bounds(Layout.Gap + column * (thumbW + Layout.Gap), Layout.Gap + row * (thumbH + Layout.Gap),
                                 thumbW, thumbH);
      // Each frame's full working picture is scaled down into its cell.
      transition->Work().Draw(Sheet, place, Rect(0, 0, From.Width(), From.Height()));
    }
  }
}

}  // namespace kestrune::preview
