// The base theme's answers and plain looks, read back by pixel.
#include <vector>

#include "ThemeDrawingTesting.h"
#include "bitmap/TteColor.h"
#include "engine/ThemeColors.h"

namespace kestrune::testing {
namespace {

// Passed as the object name to every query and drawing call below.
const std::string kDefault = "default";
// A 100 x 60 area inside the 160 x 120 target, leaving room on every side for the "just outside"
// samples.
constexpr TRect kArea{20, 10, 120, 70};

// The base theme claims no subject under the name "default", whatever the subclass.
TEST_F(ThemeDrawing, ClaimsNoSubject) {
  TteTheme& t = *theme_;
  EXPECT_FALSE(t.HasWindowObject(TteWindowSubclass::kwscNormal, kDefault));
  EXPECT_FALSE(t.HasHintObject(0, kDefault));
  EXPECT_FALSE(t.HasLabelObject(0, kDefault));
  EXPECT_FALSE(t.HasPanelObject(0, kDefault));
  EXPECT_FALSE(t.HasButtonObject(TteButtonSubclass::kbscPushButton, kDefault));
  EXPECT_FALSE(t.HasCheckBoxObject(TteCheckBoxSubclass::kcscCheckBox, kDefault));
  EXPECT_FALSE(t.HasSplitterObject(0, kDefault));
  EXPECT_FALSE(t.HasScrollBarObject(0, kDefault));
  EXPECT_FALSE(t.HasProgressBarObject(0, kDefault));
  EXPECT_FALSE(t.HasTrackBarObject(0, kDefault));
  EXPECT_FALSE(t.HasHeaderObject(0, kDefault));
  EXPECT_FALSE(t.HasStatusBarObject(0, kDefault));
  EXPECT_FALSE(t.HasEditObject(TteEditSubclass::kescComboBox, kDefault));
  EXPECT_FALSE(t.HasGroupBoxObject(0, kDefault));
  EXPECT_FALSE(t.HasMemoObject(0, kDefault));
  EXPECT_FALSE(t.HasBoxObject(0, kDefault));
  EXPECT_FALSE(t.HasMenuObject(TteMenuSubclass::kmscPopupMenu, kDefault));
  EXPECT_FALSE(t.HasControlBarObject(kToolBarSubclass, kDefault));
  EXPECT_FALSE(t.HasToolBarObject(kToolBarSubclass, kDefault));
  EXPECT_FALSE(t.HasScrollBoxObject(0, kDefault));
  EXPECT_FALSE(t.HasGroupPanelObject(1, kDefault));
  EXPECT_FALSE(t.HasTabObject(0, kDefault));
  EXPECT_FALSE(t.HasListObject(0, kDefault));
  EXPECT_FALSE(t.HasTreeObject(0, kDefault));
  EXPECT_FALSE(t.HasGridObject(0, kDefault));
}

// Label, radio button, track bar, group box and tab report transparent; panel, button, edit, list
// and menu do not.
TEST_F(ThemeDrawing, TransparentSubjects) {
  TteTheme& t = *theme_;
  EXPECT_TRUE(t.IsLabelTransparent(0, kDefault));
  EXPECT_TRUE(t.IsCheckBoxTransparent(TteCheckBoxSubclass::kcscRadioButton, kDefault));
  EXPECT_TRUE(t.IsTrackBarTransparent(0, kDefault));
  EXPECT_TRUE(t.IsGroupBoxTransparent(0, kDefault));
  EXPECT_TRUE(t.IsTabTransparent(0, kDefault));
  EXPECT_FALSE(t.IsPanelTransparent(0, kDefault));
  EXPECT_FALSE(t.IsButtonTransparent(TteButtonSubclass::kbscPushButton, kDefault));
  EXPECT_FALSE(t.IsEditTransparent(TteEditSubclass::kescEdit, kDefault));
  EXPECT_FALSE(t.IsListTransparent(0, kDefault));
  EXPECT_FALSE(t.IsMenuTransparent(TteMenuSubclass::kmscMenuBar, kDefault));
}

// For b {10, 20, 110, 80}: hint insets 10 across and 13 down, status bar 5 and 2, edit and scroll
// box 3 and 3, menu 3 and 5, list 4 and 5, tree and grid 2 and 2, and the tool bar moves only its
// left edge in by 11 with 2 elsewhere.
TEST_F(ThemeDrawing, ClientRectsAndSizes) {
  TteTheme& t = *theme_;
  const TRect b{10, 20, 110, 80};
  const TRect inset22{12, 22, 108, 78};
  struct TCase {
    const char* Subject;
    TRect Client;
    TRect Expected;
  };
  const std::vector<TCase> cases{
      {"hint", t.GetHintClientRect(0, b, kDefault), {20, 33, 100, 67}},
      {"panel", t.GetPanelClientRect(0, b, kDefault), b},
      {"status bar", t.GetStatusBarClientRect(0, b, kDefault), {15, 22, 105, 78}},
      {"edit", t.GetEditClientRect(TteEditSubclass::kescEdit, b, kDefault), {13, 23, 107, 77}},
      {"menu", t.GetMenuClientRect(TteMenuSubclass::kmscPopupMenu, b, kDefault), {13, 25, 107, 75}},
      {"control bar", t.GetControlBarClientRect(kToolBarSubclass, b, kDefault), b},
      {"tool bar", t.GetToolBarClientRect(kToolBarSubclass, b, kDefault), {21, 22, 108, 78}},
      {"scroll box", t.GetScrollBoxClientRect(0, b, kDefault), {13, 23, 107, 77}},
      {"tab", t.GetTabClientRect(0, b, kDefault), b},
      {"list", t.GetListClientRect(0, b, kDefault), {14, 25, 106, 75}},
      {"tree", t.GetTreeClientRect(0, b, kDefault), inset22},
      {"grid", t.GetGridClientRect(0, b, kDefault), inset22},
      {"progress bar", t.GetProgressBarClientRect(0, PartRect(b, 3), kDefault), b},
      {"memo", t.GetMemoClientRect(0, StateRect(b, 2), kDefault), b},
      {"box", t.GetBoxClientRect(0, StateRect(b, 0), kDefault), b},
      {"group box", t.GetGroupBoxClientRect(0, GroupBoxInfo(b, {12, 20, 40, 30}, 0), kDefault), b},
      {"group panel", t.GetGroupPanelClientRect(1, PartRect(b, 0x0101), kDefault), b},
  };
  // Subjects given a PartRect, StateRect or GroupBoxInfo, and panel, control bar and tab, must
  // return b unchanged.
  for (const TCase& c : cases) EXPECT_EQ(c.Client, c.Expected) << c.Subject;
  // Check boxes measure 13 x 13; the base theme gives a zero thumb size, empty bounds, clNone for
  // any custom colour and no window region.
  EXPECT_EQ(t.GetCheckBoxSize(TteCheckBoxSubclass::kcscCheckBox, kDefault), (TPoint{13, 13}));
  EXPECT_EQ(t.GetTrackBarThumbSize(0, PartRect(b, 3), kDefault), (TPoint{0, 0}));
  EXPECT_TRUE(t.GetObjectBounds("anything").IsEmpty());
  EXPECT_EQ(t.GetCustomColor("anything"), clNone);
  EXPECT_FALSE(t.GetWindowRegion(TteWindowSubclass::kwscNormal, b, kDefault));
}

TEST_F(ThemeDrawing, FilledAndFramedPlaceholders) {
  struct TCase {
    const char* Subject;
    // Captureless lambdas convert to this plain function pointer, so each case's call can sit in
    // the table.
    void (*Draw)(TteTheme&, TCanvas&, const TRect&);
    TColor Fill;
    TColor Frame;
  };
  const std::vector<TCase> cases{
      {"hint", [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawHint(0, c, r, kDefault); }, clYellow, clRed},
      {"splitter", [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawSplitter(0, c, r, kDefault); }, clYellow,
       clRed},
      {"track bar", [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawTrackBar(0, c, r, kDefault); }, clBlue,
       clRed},
      {"thumb", [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawTrackBarThumb(0, c, PartRect(r, 4), kDefault); },
       clYellow, clBlue},
      {"header", [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawHeader(0, c, r, kDefault); }, clWhite, clBlack},
      {"status bar", [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawStatusBar(0, c, r, kDefault); }, clSilver,
       clBlack},
      {"status panel",
       [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawStatusPanel(0, c, StateRect(r, 0), kDefault); }, clGray,
       clBlack},
      {"edit",
       [](TteTheme& t, TCanvas& c, const TRect& r) {
         t.DrawEdit(TteEditSubclass::kescEdit, c, StateRect(r, kesFocused), kDefault);
       },
       clBlue, clRed},
      {"edit button",
       [](TteTheme& t, TCanvas& c, const TRect& r) {
         t.DrawEditButton(TteEditSubclass::kescComboBox, c, PartRect(r, 0), kDefault);
       },
       clGreen, clYellow},
      {"memo", [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawMemo(0, c, StateRect(r, 0), kDefault); }, clBlue,
       clRed},
      {"menu",
       [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawMenu(TteMenuSubclass::kmscPopupMenu, c, r, kDefault); },
       clWhite, clRed},
      {"tool bar", [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawToolBar(kToolBarSubclass, c, r, kDefault); },
       clGreen, clBlue},
      {"scroll box", [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawScrollBox(0, c, r, kDefault); }, clYellow,
       clRed},
      {"group panel caption",
       [](TteTheme& t, TCanvas& c, const TRect& r) {
         t.DrawGroupPanelCaption(1, c, StateRect(r, 0), PartRect({0, 0, 5, 5}, 0), kDefault);
       },
       clGreen, clBlack},
      {"group panel button",
       [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawGroupPanelButton(1, c, PartRect(r, 1), kDefault); },
       clRed, clBlue},
      {"group panel background",
       [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawGroupPanelBackground(1, c, PartRect(r, 0), kDefault); },
       clGreen, clYellow},
      {"tab pane", [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawTabPane(0, c, r, kDefault); }, clSilver,
       clYellow},
      {"tab scroll button",
       [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawTabScrollButton(0, c, PartRect(r, 0), kDefault); },
       clYellow, clRed},
      {"grid", [](TteTheme& t, TCanvas& c, const TRect& r) { t.DrawGrid(0, c, r, kDefault); }, clWhite, clRed},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Subject);
    // Refilling white before each subject keeps one case's paint from reaching the next case's
    // outside checks.
    target_.Fill(0xFF000000u | kWhiteRgb);
    c.Draw(*theme_, Canvas(), kArea);
    ExpectFilledAndFramed(kArea, c.Fill, c.Frame);
  }
}

// The list and tree fills come from the theme's colour table, not fixed colours; the tree fully
// covers the list, so the second check sees only its own paint.
TEST_F(ThemeDrawing, ListAndTreeFillWithTheirThemeColours) {
  theme_->Colors().SetColors(TteThemeColors::List, 0x00336699);
  theme_->Colors().SetColors(TteThemeColors::Tree, 0x00996633);
  theme_->DrawList(0, Canvas(), kArea, kDefault);
  ExpectFilledAndFramed(kArea, 0x00336699, clRed);
  theme_->DrawTree(0, Canvas(), kArea, kDefault);
  ExpectFilledAndFramed(kArea, 0x00996633, clRed);
}

// The background is 0x123456 rather than white, so a white fill for klsNormal can be told from
// pixels left untouched.
TEST_F(ThemeDrawing, ItemFillsByState) {
  const std::vector<std::pair<std::uint8_t, TColor>> cases{
      {klsNormal, clWhite}, {klsHot, clYellow}, {klsSelected, clNavy}, {klsFocusedSelected, clBlue},
      {klsDisabled, clSilver}};
  for (const auto& [state, fill] : cases) {
    SCOPED_TRACE(static_cast<int>(state));
    target_.Fill(0xFF000000u | 0x123456u);
    theme_->DrawListItem(0, Canvas(), StateRect(kArea, state), kDefault);
    // The list item's frame is blue at the corner in every listed state; only the inside colour
    // changes.
    EXPECT_EQ(At(kArea.Left, kArea.Top), Rgb(clBlue));
    EXPECT_EQ(At(60, 40), Rgb(fill));
    target_.Fill(0xFF000000u | 0x123456u);
    theme_->DrawTreeItem(0, Canvas(), StateRect(kArea, state), kDefault);
    EXPECT_EQ(At(60, 40), Rgb(fill));
    target_.Fill(0xFF000000u | 0x123456u);
    // The grid cell takes the state as PartRect's second argument, with 0 as the third.
    theme_->DrawGridCell(0, Canvas(), PartRect(kArea, state, 0), kDefault);
    EXPECT_EQ(At(60, 40), Rgb(fill));
  }
  // Other states: the frame only.
  target_.Fill(0xFF000000u | 0x123456u);
  // State 5 is not among the listed ones: the frame is drawn but the inside keeps 0x123456.
  theme_->DrawListItem(0, Canvas(), StateRect(kArea, 5), kDefault);
  EXPECT_EQ(At(kArea.Left, kArea.Top), Rgb(clBlue));
  EXPECT_EQ(At(60, 40), 0x123456u);
  // A fixed grid cell: a grey frame only, whatever its state.
  target_.Fill(0xFF000000u | 0x123456u);
  // With 1 as the third argument the state no longer picks a fill: only a grey frame, the inside
  // left at 0x123456.
  theme_->DrawGridCell(0, Canvas(), PartRect(kArea, klsSelected, 1), kDefault);
  EXPECT_EQ(At(kArea.Left, kArea.Top), Rgb(clGray));
  EXPECT_EQ(At(60, 40), 0x123456u);
}

// Each subject is drawn with PartRect(kArea, 1, state), and every state's frame must be black.
TEST_F(ThemeDrawing, FillsByState) {
  struct TCase {
    const char* Subject;
    void (*Draw)(TteTheme&, TCanvas&, std::uint8_t State);
    std::vector<std::pair<std::uint8_t, TColor>> Fills;
  };
  const std::vector<TCase> cases{
      {"header section",
       [](TteTheme& t, TCanvas& c, std::uint8_t state) {
         t.DrawHeaderSection(0, c, PartRect(kArea, 1, state), kDefault);
       },
       {{0, clSilver}, {1, clGray}, {2, clGreen}, {3, clBlue}, {4, clYellow}, {5, clRed}, {6, clGray},
        {7, clWhite}}},  // from 7 on: the frame only
      {"scroll-bar track",
       [](TteTheme& t, TCanvas& c, std::uint8_t state) {
         t.DrawScrollBarTrack(0, c, PartRect(kArea, 1, state), kDefault);
       },
       {{0, clGray}, {1, clBlue}, {2, clRed}, {3, clSilver}, {4, clGray}}},
  };
  for (const TCase& c : cases) {
    for (const auto& [state, fill] : c.Fills) {
      // The trace names the subject and state so a failure shows which pair it came from.
      SCOPED_TRACE(::testing::Message() << c.Subject << " state " << static_cast<int>(state));
      target_.Fill(0xFF000000u | kWhiteRgb);
      c.Draw(*theme_, Canvas(), state);
      ExpectFilledAndFramed(kArea, fill, clBlack);
    }
  }
}

TEST_F(ThemeDrawing, ScrollBarButtons) {
  // A thumb: a navy frame inset 5, 4.
  target_.Fill(0xFF000000u | kWhiteRgb);
  // Part 9 is the thumb: black at the corner, a navy frame inset 5 across and 4 down, so at (25,
  // 14) and (114, 65), and blue inside at (60, 40).
  theme_->DrawScrollBarButton(0, Canvas(), PartRect(kArea, 9, 1), kDefault);
  EXPECT_EQ(At(kArea.Left, kArea.Top), Rgb(clBlack));
  EXPECT_EQ(At(kArea.Left + 5, kArea.Top + 4), Rgb(clNavy));
  EXPECT_EQ(At(kArea.Right - 6, kArea.Bottom - 5), Rgb(clNavy));
  EXPECT_EQ(At(60, 40), Rgb(clBlue));
  // Arrows: navy inside the inset rectangle only, pointing the right way.
  const TRect inner{kArea.Left + 5, kArea.Top + 4, kArea.Right - 5, kArea.Bottom - 4};
  const TRect topHalf{inner.Left, inner.Top, inner.Right, (inner.Top + inner.Bottom) / 2};
  const TRect bottomHalf{inner.Left, (inner.Top + inner.Bottom) / 2, inner.Right, inner.Bottom};
  const std::uint32_t navy = Rgb(clNavy);
  // Every arrow part must put some navy on the target and all of it inside the inset rectangle;
  // part 0 has more in its lower half, part 1 more in its upper, and parts 4 and 5 are checked
  // only for staying inside.
  for (std::uint8_t part : {0, 1, 4, 5}) {
    SCOPED_TRACE(static_cast<int>(part));
    target_.Fill(0xFF000000u | kWhiteRgb);
    theme_->DrawScrollBarButton(0, Canvas(), PartRect(kArea, part, 0), kDefault);
    const int all = Count(kArea, navy);
    EXPECT_GT(all, 0);
    EXPECT_EQ(Count(inner, navy), all);
    if (part == 0) EXPECT_GT(Count(bottomHalf, navy), Count(topHalf, navy));
    if (part == 1) EXPECT_GT(Count(topHalf, navy), Count(bottomHalf, navy));
  }
}

// Kind 0 is a single raised edge, highlight at top-left and shadow at bottom-right, filled silver.
TEST_F(ThemeDrawing, PanelEdges) {
  theme_->DrawPanel(0, Canvas(), kArea, kDefault);
  EXPECT_EQ(At(kArea.Left, kArea.Top), Rgb(clBtnHighlight));
  EXPECT_EQ(At(kArea.Right - 1, kArea.Bottom - 1), Rgb(clBtnShadow));
  EXPECT_EQ(At(60, 40), Rgb(clSilver));

  target_.Fill(0xFF000000u | kWhiteRgb);
  // Kind 1 is a black outer frame around a sunken edge one pixel in: shadow at (21, 11), highlight
  // at (118, 68).
  theme_->DrawPanel(1, Canvas(), kArea, kDefault);
  EXPECT_EQ(At(kArea.Left, kArea.Top), Rgb(clBlack));
  EXPECT_EQ(At(kArea.Right - 1, kArea.Bottom - 1), Rgb(clBlack));
  EXPECT_EQ(At(kArea.Left + 1, kArea.Top + 1), Rgb(clBtnShadow));
  EXPECT_EQ(At(kArea.Right - 2, kArea.Bottom - 2), Rgb(clBtnHighlight));
  EXPECT_EQ(At(60, 40), Rgb(clSilver));

  target_.Fill(0xFF000000u | kWhiteRgb);
  // Kind 2 draws nothing at all.
  theme_->DrawPanel(2, Canvas(), kArea, kDefault);
  EXPECT_TRUE(Untouched());
}

// Each of these calls is drawn onto the same white target, and together they must leave every
// pixel white.
TEST_F(ThemeDrawing, SubjectsThatDrawNothing) {
  const TRect& r = kArea;
  TCanvas& c = Canvas();
  TteTheme& t = *theme_;
  t.DrawPanelExtra(0, c, PartRect(r, 0), kDefault);
  t.DrawCheckBox(TteCheckBoxSubclass::kcscCheckBox, c, StateRect(r, 0), kDefault);
  t.DrawScrollBarFrame(0, c, r, kDefault);
  t.DrawProgressBarPart(0, c, PartRect(r, 3), kDefault);
  t.DrawTrackBarTrack(0, c, PartRect(r, 0), kDefault);
  t.DrawBox(0, c, StateRect(r, 0), kDefault);
  t.DrawControlBar(kToolBarSubclass, c, r, kDefault);
  t.DrawToolButton(kToolBarSubclass, c, PartRect(r, 0), kDefault);
  t.DrawGroupPanel(1, c, PartRect(r, 0x0101), kDefault);
  t.DrawListExtra(0, c, r, kDefault);
  t.DrawTreeItemGlyph(0, c, GlyphInfo(r, nullptr, 0, kgmCheck), StateRect(r, 0), kDefault);
  t.DrawGridCellGlyph(0, c, GlyphInfo(r, nullptr, 0, kgmCheck), PartRect(r, 0), kDefault);
  // A disabled push button paints nothing, though the states tested below do.
  t.DrawButton(TteButtonSubclass::kbscPushButton, c, StateRect(r, kbsDisabled), kDefault);
  // Label text with an empty string is among the calls that paint nothing.
  t.DrawLabelText(0, c, TteTextInfo{r, u""}, kDefault);
  EXPECT_TRUE(Untouched());
}

// The button's inside takes the colour table entry for its state; pressing flips the edge, so the
// top-left corner turns from highlight to shadow.
TEST_F(ThemeDrawing, ButtonInItsStateColour) {
  theme_->Colors().SetColors(TteThemeColors::ButtonNormal, 0x00202020);
  theme_->Colors().SetColors(TteThemeColors::ButtonHot, 0x00404040);
  theme_->Colors().SetColors(TteThemeColors::ButtonPressed, 0x00606060);
  theme_->DrawButton(TteButtonSubclass::kbscPushButton, Canvas(), StateRect(kArea, kbsNormal), kDefault);
  EXPECT_EQ(At(60, 40), 0x202020u);
  EXPECT_EQ(At(kArea.Left, kArea.Top), Rgb(clBtnHighlight));
  theme_->DrawButton(TteButtonSubclass::kbscPushButton, Canvas(), StateRect(kArea, kbsHot), kDefault);
  EXPECT_EQ(At(60, 40), 0x404040u);
  theme_->DrawButton(TteButtonSubclass::kbscPushButton, Canvas(), StateRect(kArea, kbsPressed), kDefault);
  EXPECT_EQ(At(60, 40), 0x606060u);
  EXPECT_EQ(At(kArea.Left, kArea.Top), Rgb(clBtnShadow));
}

TEST_F(ThemeDrawing, MenuItemsAndSeparators) {
  // Item states 0 to 3 each pick a fill, while the left edge at (20, 40) stays red.
  const std::vector<std::pair<std::uint8_t, TColor>> states{{0, clSilver}, {1, clYellow}, {2, clGray}, {3, clWhite}};
  for (const auto& [state, fill] : states) {
    target_.Fill(0xFF000000u | 0x123456u);
    theme_->DrawMenuItem(TteMenuSubclass::kmscPopupMenu, Canvas(), PartRect(kArea, 0, state), kDefault);
    EXPECT_EQ(At(60, 40), Rgb(fill));
    EXPECT_EQ(At(kArea.Left, 40), Rgb(clRed));
  }
  // A separator: a red line across the middle, 3 pixels in from either side.
  target_.Fill(0xFF000000u | kWhiteRgb);
  // A 9-pixel-high item; its middle row is y = (10 + 19) / 2 = 14.
  const TRect item{20, 10, 120, 19};
  theme_->DrawMenuItem(TteMenuSubclass::kmscPopupMenu, Canvas(), PartRect(item, 1, 0), kDefault);
  // The line runs from x 23 to 116, three in from 20 and from 119, so 116 - 23 + 1 = 94 red pixels
  // and none anywhere else.
  EXPECT_EQ(Count({0, 0, 160, 120}, Rgb(clRed)), 94);
  EXPECT_EQ(At(23, 14), Rgb(clRed));
  EXPECT_EQ(At(116, 14), Rgb(clRed));
  EXPECT_EQ(At(22, 14), kWhiteRgb);
  EXPECT_EQ(At(117, 14), kWhiteRgb);
}

TEST_F(ThemeDrawing, GroupBoxFrameInsetWithRoomForTheCaption) {
  theme_->DrawGroupBox(0, Canvas(), GroupBoxInfo(kArea, {25, 10, 60, 20}, 0), kDefault);
  // The caption rect's top at 10 pushes the frame's top down 9 while the other sides inset 5,
  // giving {25, 19, 115, 65}.
  const TRect frame{kArea.Left + 5, kArea.Top + 9, kArea.Right - 5, kArea.Bottom - 5};
  ExpectFilledAndFramed(frame, clWhite, clBlack);
  // An outline of 90 x 46 has 2 * (90 + 46) - 4 = 268 pixels, the corners counted once, and no
  // other pixel may be black.
  EXPECT_EQ(Count({0, 0, 160, 120}, Rgb(clBlack)), 2 * (frame.Width() + frame.Height()) - 4);
}

TEST_F(ThemeDrawing, CheckListMarks) {
  // The cell's centre is (60, 40), so the 16 x 16 box spans 52 to 67 on x and 32 to 47 on y.
  const TRect cell{40, 20, 80, 60};  // the 16 x 16 box: (52, 32)-(68, 48)
  struct TCase {
    std::uint8_t Mark;
    TColor Inside;
  };
  for (const TCase c : {TCase{kcmChecked, clBlack}, TCase{kcmUnchecked, clRed}, TCase{kcmMixed, clGray}}) {
    SCOPED_TRACE(static_cast<int>(c.Mark));
    target_.Fill(0xFF000000u | kWhiteRgb);
    theme_->DrawListItemCheck(0, Canvas(), GlyphInfo(cell, nullptr, 0, c.Mark), StateRect(cell, 0), kDefault);
    // Every mark has a black outline at the box's corners and a red ring one pixel in; only the
    // centre pixel changes with the mark, and 51 and 68 stay white either side of the box.
    EXPECT_EQ(At(52, 32), Rgb(clBlack));
    EXPECT_EQ(At(67, 47), Rgb(clBlack));
    EXPECT_EQ(At(53, 33), Rgb(clRed));
    EXPECT_EQ(At(60, 40), Rgb(c.Inside));
    EXPECT_EQ(At(51, 40), kWhiteRgb);
    EXPECT_EQ(At(68, 40), kWhiteRgb);
  }
}

TEST_F(ThemeDrawing, GlyphBitmapsCentredAtTopLeftOrStretched) {
  TteBitmap glyph;
  glyph.SetSize(4, 2);
  // The glyph's pixels read back as 0x0000FF.
  glyph.Fill(TeColor(0, 0, 255));
  const TRect cell{40, 20, 80, 60};
  theme_->DrawMenuItemGlyph(TteMenuSubclass::kmscPopupMenu, Canvas(), GlyphInfo(cell, &glyph, 0, kgmBitmap),
                            PartRect(cell, 0), kDefault);
  // A 4 x 2 glyph centred on (60, 40) covers x 58 to 61 and y 39 to 40, so 8 pixels.
  EXPECT_EQ(Count({0, 0, 160, 120}, 0x0000FF), 8);
  EXPECT_EQ(At(58, 39), 0x0000FFu);
  EXPECT_EQ(At(61, 40), 0x0000FFu);

  target_.Fill(0xFF000000u | kWhiteRgb);
  theme_->DrawButtonGlyph(TteButtonSubclass::kbscPushButton, Canvas(), GlyphInfo(cell, &glyph, 0, 0),
                          StateRect(cell, 0), kDefault);
  EXPECT_EQ(Count({0, 0, 160, 120}, 0x0000FF), 8);
  // The button glyph sits at the cell's top-left corner, covering (40, 20) to (43, 21).
  EXPECT_EQ(At(40, 20), 0x0000FFu);
  EXPECT_EQ(At(43, 21), 0x0000FFu);

  target_.Fill(0xFF000000u | kWhiteRgb);
  theme_->DrawStatusPanelGlyph(0, Canvas(), GlyphInfo(cell, &glyph, 0, 0), StateRect(cell, 0), kDefault);
  // The status panel glyph is stretched over the whole 40 x 40 cell, so 1600 pixels.
  EXPECT_EQ(Count({0, 0, 160, 120}, 0x0000FF), 40 * 40);

  // No bitmap: nothing.
  target_.Fill(0xFF000000u | kWhiteRgb);
  // With no bitmap, header section and tab glyphs paint nothing.
  theme_->DrawHeaderSectionGlyph(0, Canvas(), GlyphInfo(cell, nullptr, 0, 0), PartRect(cell, 0), kDefault);
  theme_->DrawTabGlyph(0, Canvas(), GlyphInfo(cell, nullptr, 0, 0), PartRect(cell, 0), kDefault);
  EXPECT_TRUE(Untouched());
}

TEST_F(ThemeDrawing, MenuMarks) {
  const TRect cell{40, 20, 80, 60};
  // Radio dot: black within the 6 x 6 square (57, 37)-(63, 43).
  theme_->DrawMenuItemGlyph(TteMenuSubclass::kmscPopupMenu, Canvas(), GlyphInfo(cell, nullptr, 0, kgmRadio),
                            PartRect(cell, 0), kDefault);
  // Count with 0 finds black; on white only the dot is black, so all of it must lie inside the 6 x
  // 6 square.
  const int dot = Count({0, 0, 160, 120}, 0);
  EXPECT_GT(dot, 12);
  EXPECT_EQ(Count({57, 37, 63, 43}, 0), dot);
  EXPECT_EQ(At(60, 40), 0u);

  // Check mark and sub-menu arrow: in the canvas's font colour, inside the 16 x 16 square.
  const TRect square{52, 32, 68, 48};
  for (std::uint8_t mark : {kgmCheck, kgmSubMenu}) {
    SCOPED_TRACE(static_cast<int>(mark));
    target_.Fill(0xFF000000u | kWhiteRgb);
    // The green channel 0x80 sits in the middle byte, so this TColor reads back as 0x008000 in
    // either byte order.
    Canvas().Font().SetColor(0x00008000);
    theme_->DrawToolButtonGlyph(kToolBarSubclass, Canvas(), GlyphInfo(cell, nullptr, 0, mark), PartRect(cell, 0),
                                kDefault);
    const int ink = Count({0, 0, 160, 120}, 0x008000);
    EXPECT_GT(ink, 5);
    EXPECT_EQ(Count(square, 0x008000), ink);
    // White plus ink must make up the whole 160 x 120 target, so the mark leaves no shades of
    // other colours.
    EXPECT_EQ(Count({0, 0, 160, 120}, kWhiteRgb) + ink, 160 * 120);
  }
  // The check mark's first stroke passes through its origin (58, 41).
  target_.Fill(0xFF000000u | kWhiteRgb);
  // The font colour set inside the loop is still in effect here, which is why these pixels are
  // expected to be 0x008000.
  theme_->DrawMenuItemGlyph(TteMenuSubclass::kmscPopupMenu, Canvas(), GlyphInfo(cell, nullptr, 0, kgmCheck),
                            PartRect(cell, 0), kDefault);
  EXPECT_EQ(At(58, 41), 0x008000u);
  EXPECT_EQ(At(56, 39), 0x008000u);
  // The plain bitmap mark is the code-drawn themes' own.
  target_.Fill(0xFF000000u | kWhiteRgb);
  TteBitmap glyph;
  glyph.SetSize(4, 4);
  // kgmBitmapPlain paints nothing on the base theme even when a bitmap is given.
  theme_->DrawMenuItemGlyph(TteMenuSubclass::kmscPopupMenu, Canvas(), GlyphInfo(cell, &glyph, 0, kgmBitmapPlain),
                            PartRect(cell, 0), kDefault);
  EXPECT_TRUE(Untouched());
}

}  // namespace
}  // namespace kestrune::testing
