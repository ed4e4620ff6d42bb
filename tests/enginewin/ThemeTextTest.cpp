// Text through the theme: alignment grid, flags and rotation against the
// platform's own text drawing of the same text, pixel by pixel.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "ThemeDrawingTesting.h"
#include "bitmap/win/BitmapCanvas.h"
#include "engine/win/TextMeasure.h"

namespace kestrune::testing {
namespace {

using A = TteTextAlignment;
using F = TteTextFlag;

// The text drawn the long way, as the alignment grid describes it: measured
// with the record's flags, the measured rectangle moved in the record's
// rectangle, drawn there.
void DrawByTheGrid(TCanvas& Canvas, const TteTextInfo& Info) {
  // The record's flags are turned into the platform's DrawText flags. The alignment stays a number
  // from 0 to 8, which the code below reads as a grid: alignment / 3 picks the column and
  // alignment % 3 picks the row.
  UINT flags = 0;
  int alignment = static_cast<int>(Info.Alignment);
  if (Info.Flags.Contains(F::ktfRightToLeft)) {
    flags |= DT_RTLREADING;
    // Values 0 to 2 get dx 0 below, which is the left column. Adding 6 keeps the row, since
    // alignment % 3 is unchanged, and sets alignment / 3 to 2, the right column. For example, 1
    // becomes 7. The other columns are left as they are.
    if (alignment <= 2) alignment += 6;
  }
  if (Info.Flags.Contains(F::ktfNoPrefix)) flags |= DT_NOPREFIX;
  if (Info.Flags.Contains(F::ktfWordBreak)) flags |= DT_WORDBREAK;
  if (Info.Flags.Contains(F::ktfSingleLine)) flags |= DT_SINGLELINE;
  Canvas.RequireFont();
  HDC dc = Canvas.Handle();
  ::SetBkMode(dc, TRANSPARENT);
  // On Windows, wchar_t is 16-bit UTF-16, so the u16string's buffer can be handed to the platform
  // as is.
  const auto* text = reinterpret_cast<const wchar_t*>(Info.Text.c_str());
  // The length is passed explicitly, so the platform measures and draws exactly the record's
  // characters.
  const int length = static_cast<int>(Info.Text.size());
  RECT r{Info.Rect.Left, Info.Rect.Top, Info.Rect.Right, Info.Rect.Bottom};
  // Alignment 0 is the top-left cell, where drawing straight into the record's rectangle already
  // puts the text, so no measuring is needed.
  if (alignment != 0) {
    RECT m = r;
    ::DrawTextW(dc, text, length, &m, flags | DT_CALCRECT);
    // dw and dh go negative when the text is larger than the rectangle, as with the small {40, 40,
    // 70, 52} case, so the text then overhangs.
    const int dw = (r.right - r.left) - (m.right - m.left);
    const int dh = (r.bottom - r.top) - (m.bottom - m.top);
    // Take a 140-wide rectangle and a 50-wide measure: dw is 90, so the centre column gives dx 45
    // and the right column gives dx 90, ending at the right edge. A negative dw of -21 gives a
    // centre dx of -10, because division truncates toward zero.
    const int dx = alignment / 3 == 0 ? 0 : alignment / 3 == 1 ? dw / 2 : dw;
    const int dy = alignment % 3 == 0 ? 0 : alignment % 3 == 1 ? dh / 2 : dh;
    // The final rectangle has exactly the measured size at the chosen offset, so the unaligned
    // draw lands the text where the grid says.
    r = {r.left + dx, r.top + dy, r.left + dx + (m.right - m.left), r.top + dy + (m.bottom - m.top)};
  }
  ::DrawTextW(dc, text, length, &r, flags);
  ::GdiFlush();
}

class ThemeText : public ThemeDrawing {
protected:
  // The reference bitmap matches the target in size, and both canvases get the same font and
  // colour, so any pixel difference comes from placement or flags alone.
  ThemeText() {
    reference_.SetSize(target_.Width(), target_.Height());
    for (TCanvas* canvas : {&Canvas(), &GetCanvas(reference_)}) {
      canvas->Font().SetName("Tahoma");
      canvas->Font().SetSize(9);
      canvas->Font().SetColor(clBlack);
    }
  }
  // Both bitmaps are filled with opaque white: the top byte is the alpha and the rest is the
  // colour.
  void Clear() {
    target_.Fill(0xFF000000u | kWhiteRgb);
    reference_.Fill(0xFF000000u | kWhiteRgb);
  }
  // Pixels where the theme's text and the grid's differ.
  int Differences() {
    ::GdiFlush();
    int n = 0;
    for (int y = 0; y < target_.Height(); ++y)
      for (int x = 0; x < target_.Width(); ++x)
        if ((target_.Pixels(x, y) ^ reference_.Pixels(x, y)) & 0xFFFFFFu) ++n;
    return n;
  }
  // Bounds of the inked pixels.
  TRect Ink() {
    // The box starts inverted, so the first inked pixel sets all four sides. If nothing is inked
    // it stays inverted, which the IsEmpty checks below rely on.
    TRect box{target_.Width(), target_.Height(), 0, 0};
    for (int y = 0; y < target_.Height(); ++y)
      for (int x = 0; x < target_.Width(); ++x)
        if (At(x, y) != kWhiteRgb) {
          // Adding one to x and y makes Right and Bottom exclusive, like the rectangles they are
          // compared with.
          box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                 std::max(box.Bottom, y + 1)};
        }
    return box;
  }
  TteBitmap reference_;
};

TEST_F(ThemeText, EveryAlignmentAsTheGridPlacesIt) {
  struct TText {
    std::u16string Text;
    TteTextFlags Flags;
  };
  const std::vector<TText> texts{
      {u"Kestrune", {F::ktfSingleLine}},
      {u"&Open file", {F::ktfSingleLine}},
      {u"&Open file", {F::ktfSingleLine, F::ktfNoPrefix}},
      {u"Kestrune", {F::ktfSingleLine, F::ktfRightToLeft}},
      {u"Two\r\nlines of text", {}},
      {u"A longer text that wraps inside its box", {F::ktfWordBreak}},
      {u"Right to left, wrapped inside its box", {F::ktfWordBreak, F::ktfRightToLeft}},
  };
  // Across both rectangles, the second rectangle's Right of 70 in the trace tells the two cases
  // apart.
  const std::vector<TRect> rects{{10, 10, 150, 100}, {40, 40, 70, 52}};  // roomy, and smaller than the text
  for (const TText& t : texts) {
    for (const TRect& rect : rects) {
      // a runs over all nine grid cells.
      for (int a = 0; a <= 8; ++a) {
        // The text's index comes from its position in the vector, so a failure names the case.
        SCOPED_TRACE(::testing::Message() << "text " << &t - texts.data() << " rect " << rect.Right
                                          << " alignment " << a);
        Clear();
        const TteTextInfo info{rect, t.Text, static_cast<A>(a), t.Flags};
        theme_->DrawText(Canvas(), info);
        DrawByTheGrid(GetCanvas(reference_), info);
        // Every pixel must match, so the theme's placement has to agree with the grid exactly, not
        // just roughly.
        EXPECT_EQ(Differences(), 0);
        EXPECT_FALSE(Untouched());
      }
    }
  }
}

TEST_F(ThemeText, RightToLeftMirrorsTheLeftColumnOnly) {
  const TRect rect{10, 10, 150, 110};
  // Bottom-left read right to left lands bottom-right, as bottom-right does.
  Clear();
  theme_->DrawText(Canvas(), {rect, u"Kestrune", A::ktaBottomLeft, {F::ktfSingleLine, F::ktfRightToLeft}});
  const TRect mirrored = Ink();
  // The 3 and 4 pixel allowances leave room for the glyphs' side bearing and descent inside the
  // measured line.
  EXPECT_GE(mirrored.Right, rect.Right - 3);
  EXPECT_GE(mirrored.Bottom, rect.Bottom - 4);
  Clear();
  theme_->DrawText(Canvas(), {rect, u"Kestrune", A::ktaBottomRight, {F::ktfSingleLine, F::ktfRightToLeft}});
  // The two inked boxes must be identical, not merely close.
  EXPECT_EQ(Ink(), mirrored);
  Clear();
  // Without the right-to-left flag, the same alignment keeps the text at the left.
  theme_->DrawText(Canvas(), {rect, u"Kestrune", A::ktaBottomLeft, {F::ktfSingleLine}});
  EXPECT_LE(Ink().Left, rect.Left + 3);
}

TEST_F(ThemeText, RotatedText) {
  // The band is 40 wide and 100 tall, so only turned text fits inside it.
  const TRect rect{50, 10, 90, 110};
  for (auto rotation : {TteTextRotation::ktrClockwise, TteTextRotation::ktrCounterClockwise}) {
    SCOPED_TRACE(static_cast<int>(rotation));
    Clear();
    theme_->DrawText(Canvas(), {rect, u"Kestrune", A::ktaTopLeft, {F::ktfSingleLine}, rotation});
    TRect ink = Ink();
    ASSERT_FALSE(ink.IsEmpty());
    // Ink taller than it is wide shows the line was turned.
    EXPECT_GT(ink.Height(), ink.Width());
    EXPECT_TRUE(ink.Left >= rect.Left && ink.Right <= rect.Right && ink.Top >= rect.Top && ink.Bottom <= rect.Bottom);
    // Turned clockwise the text starts at the top, at the right of its band.
    if (rotation == TteTextRotation::ktrClockwise) {
      EXPECT_LE(ink.Top, rect.Top + 3);
      EXPECT_GE(ink.Right, rect.Right - 6);
    } else {
      // Turned counter-clockwise, the text runs upward, so it starts at the bottom, at the left of
      // its band.
      EXPECT_GE(ink.Bottom, rect.Bottom - 3);
      EXPECT_LE(ink.Left, rect.Left + 6);
    }

    Clear();
    theme_->DrawText(Canvas(), {rect, u"Kestrune", A::ktaCenter, {F::ktfSingleLine}, rotation});
    ink = Ink();
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_GT(ink.Height(), ink.Width());
    // Across: centred by the line's height; along: the line's measured
    // length centred, with 2 pixels more at either end.
    TRect line{0, 0, 200, 100};
    // The unturned line is measured on the same canvas in a 200 by 100 rectangle, which is room
    // enough for one line.
    Canvas().DrawText(u"Kestrune", line, DT_SINGLELINE | DT_CALCRECT);
    // For example, with a line height of 14 in this band: across = 50 + (40 - 14) / 2 = 63, and
    // the ink must lie within 63 to 77.
    const int across = rect.Left + (rect.Width() - line.Height()) / 2;
    EXPECT_GE(ink.Left, across);
    EXPECT_LE(ink.Right, across + line.Height());
    // For example, with a measured length of 50: top = 10 + 25 - 2 = 33 and bottom = 33 + 54 = 87.
    const int top = rect.Top + (rect.Height() - line.Width()) / 2 - 2;
    const int bottom = top + line.Width() + 4;
    EXPECT_GE(ink.Top, top);
    EXPECT_LE(ink.Bottom, bottom);
    // The end where the text starts must sit within 2 pixels of its allowance.
    if (rotation == TteTextRotation::ktrClockwise) {
      EXPECT_LE(ink.Top, top + 2);
    } else {
      EXPECT_GE(ink.Bottom, bottom - 2);
    }

    Clear();
    theme_->DrawText(Canvas(), {rect, u"Kestrune", A::ktaBottomRight, {F::ktfSingleLine}, rotation});
    ink = Ink();
    ASSERT_FALSE(ink.IsEmpty());
    // Turned or not, bottom-right puts the ink in the band's bottom-right corner.
    EXPECT_GE(ink.Right, rect.Right - 3);
    EXPECT_GE(ink.Bottom, rect.Bottom - 6);
  }
}

TEST_F(ThemeText, TextOperationsDrawTheTextRecord) {
  const TteTextInfo info{{10, 10, 150, 40}, u"Kestrune", A::ktaCenter, {F::ktfSingleLine}};
  theme_->DrawText(Canvas(), info);
  // Every per-control text operation must ink exactly the box that the plain DrawText inks for the
  // same record.
  const TRect expected = Ink();
  // The lambdas capture nothing, so they convert to plain function pointers.
  const std::vector<void (*)(TteTheme&, TCanvas&, const TteTextInfo&)> operations{
      [](TteTheme& t, TCanvas& c, const TteTextInfo& i) { t.DrawLabelText(0, c, i, "default"); },
      [](TteTheme& t, TCanvas& c, const TteTextInfo& i) { t.DrawPanelText(0, c, i, {}, "default"); },
      [](TteTheme& t, TCanvas& c, const TteTextInfo& i) {
        t.DrawButtonText(TteButtonSubclass::kbscPushButton, c, i, {}, "default");
      },
      [](TteTheme& t, TCanvas& c, const TteTextInfo& i) {
        t.DrawCheckBoxText(TteCheckBoxSubclass::kcscCheckBox, c, i, {}, "default");
      },
      [](TteTheme& t, TCanvas& c, const TteTextInfo& i) { t.DrawHeaderSectionText(0, c, i, {}, "default"); },
      [](TteTheme& t, TCanvas& c, const TteTextInfo& i) { t.DrawStatusPanelText(0, c, i, {}, "default"); },
      [](TteTheme& t, TCanvas& c, const TteTextInfo& i) { t.DrawGroupBoxText(0, c, i, {}, "default"); },
      [](TteTheme& t, TCanvas& c, const TteTextInfo& i) {
        t.DrawMenuItemText(TteMenuSubclass::kmscMenuBar, c, i, {}, "default");
      },
      [](TteTheme& t, TCanvas& c, const TteTextInfo& i) { t.DrawToolButtonText(1, c, i, {}, "default"); },
      [](TteTheme& t, TCanvas& c, const TteTextInfo& i) { t.DrawGroupPanelText(1, c, i, "default"); },
      [](TteTheme& t, TCanvas& c, const TteTextInfo& i) { t.DrawTabText(0, c, i, {}, "default"); },
      [](TteTheme& t, TCanvas& c, const TteTextInfo& i) { t.DrawListItemText(0, c, i, {}, "default"); },
      [](TteTheme& t, TCanvas& c, const TteTextInfo& i) { t.DrawTreeItemText(0, c, i, {}, "default"); },
      [](TteTheme& t, TCanvas& c, const TteTextInfo& i) { t.DrawGridCellText(0, c, i, {}, "default"); },
  };
  for (std::size_t i = 0; i < operations.size(); ++i) {
    Clear();
    operations[i](*theme_, Canvas(), info);
    // The operation's index is streamed so a failure names the operation.
    EXPECT_EQ(Ink(), expected) << i;
  }
}

TEST_F(ThemeText, RememberedMeasuresFollowFontWidthAndFlags) {
  const std::u16string text = u"A text that wraps in a narrow box";
  // The platform's own measure of the same text on the same canvas serves as the reference for
  // every MeasureText call.
  const auto platform = [this, &text](const TRect& rect, UINT flags) {
    Canvas().RequireFont();
    RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
    ::DrawTextW(Canvas().Handle(), reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()), &r,
                flags | DT_CALCRECT);
    return TRect{r.left, r.top, r.right, r.bottom};
  };
  const TRect narrow{5, 7, 60, 20};
  const TRect wide{5, 7, 400, 20};
  for (int pass = 0; pass < 2; ++pass) {  // laid out, then remembered
    EXPECT_EQ(MeasureText(Canvas(), narrow, text, DT_WORDBREAK), platform(narrow, DT_WORDBREAK));
    EXPECT_EQ(MeasureText(Canvas(), wide, text, DT_WORDBREAK), platform(wide, DT_WORDBREAK));
    // The same text and rectangle with different flags must give that flag's own answer, not the
    // wrapped one measured just before.
    EXPECT_EQ(MeasureText(Canvas(), narrow, text, DT_SINGLELINE), platform(narrow, DT_SINGLELINE));
  }
  const TRect small = MeasureText(Canvas(), narrow, text, DT_WORDBREAK);
  // After the font grows, the narrow measure must match the platform again rather than repeat the
  // smaller result.
  Canvas().Font().SetSize(14);
  const TRect large = MeasureText(Canvas(), narrow, text, DT_WORDBREAK);
  EXPECT_EQ(large, platform(narrow, DT_WORDBREAK));
  EXPECT_GT(large.Height(), small.Height());
  // A style change alone must also give a measure that matches the platform's.
  Canvas().Font().SetStyle({TFontStyle::fsItalic});
  EXPECT_EQ(MeasureText(Canvas(), wide, text, DT_SINGLELINE), platform(wide, DT_SINGLELINE));
  ClearTextMeasures();
  // After clearing, the measure is taken afresh with the italic 14-point font, and it must equal
  // the wrapped measure taken before italic was set.
  EXPECT_EQ(MeasureText(Canvas(), narrow, text, DT_WORDBREAK), large);
}

TEST(BuildTextInfo, PlatformFlagsToTheRecord) {
  struct TCase {
    UINT Flags;
    A Alignment;
    TteTextFlags Expected;
  };
  // The vertical flags DT_VCENTER and DT_BOTTOM combine with the horizontal DT_CENTER and DT_RIGHT
  // into the nine cells. DT_END_ELLIPSIS has no record flag and is dropped.
  const std::vector<TCase> cases{
      {0, A::ktaTopLeft, {}},
      {DT_CENTER, A::ktaTopCenter, {}},
      {DT_RIGHT, A::ktaTopRight, {}},
      {DT_VCENTER, A::ktaMiddleLeft, {}},
      {DT_VCENTER | DT_CENTER, A::ktaCenter, {}},
      {DT_VCENTER | DT_RIGHT, A::ktaMiddleRight, {}},
      {DT_BOTTOM, A::ktaBottomLeft, {}},
      {DT_BOTTOM | DT_CENTER, A::ktaBottomCenter, {}},
      {DT_BOTTOM | DT_RIGHT, A::ktaBottomRight, {}},
      {DT_RTLREADING, A::ktaTopLeft, {F::ktfRightToLeft}},
      {DT_NOPREFIX | DT_SINGLELINE, A::ktaTopLeft, {F::ktfNoPrefix, F::ktfSingleLine}},
      {DT_WORDBREAK | DT_END_ELLIPSIS, A::ktaTopLeft, {F::ktfWordBreak}},
  };
  for (const TCase& c : cases) {
    // The rectangle and text must pass through unchanged, with no rotation.
    const TteTextInfo info = BuildTextInfo({1, 2, 3, 4}, u"text", c.Flags);
    // The platform flags are printed in hex on failure.
    EXPECT_EQ(info.Alignment, c.Alignment) << std::hex << c.Flags;
    EXPECT_EQ(info.Flags, c.Expected) << std::hex << c.Flags;
    EXPECT_EQ(info.Rect, (TRect{1, 2, 3, 4}));
    EXPECT_EQ(info.Text, u"text");
    EXPECT_EQ(info.Rotation, TteTextRotation::ktrNone);
  }
  // The byte the interface exchanges.
  EXPECT_EQ(BuildTextInfo({}, u"", DT_RTLREADING | DT_NOPREFIX | DT_WORDBREAK | DT_SINGLELINE).Flags.Bits(), 30u);
}

}  // namespace
}  // namespace kestrune::testing
