// The skin-file theme's portable half on a skin whose every object and state
// look has its own colour: which object each subject operation draws, in
// which state, the window frame's geometry and hit tests, and the theme's
// skins across shifts, saves and damaged loads.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "bitmap/TteColor.h"
#include "framework/core/Stream.h"
#include "tests/skin/SkinFixtures.h"
#include "tests/skin/SkinThemeFixture.h"
#include "themes/skin/SkinObjects.h"
#include "themes/skin/SkinThemeSkins.h"

namespace kestrune {
namespace {

using namespace skintest;

// Thirty by fifty pixels (left 10, top 10, right 60, bottom 40), so its centre is (35, 25) and a
// 13 x 13 mark centred in it covers roughly x 28 to 41 and y 18 to 31. That range holds kCentre
// but not kCorner, so rows probing kCorner see fills over the whole area rather than marks.
constexpr TRect kArea{10, 10, 60, 40};
constexpr TPoint kCorner{12, 12};   // inside kArea, outside centred marks and arrows
constexpr TPoint kCentre{34, 24};   // inside a 13 x 13 mark centred in kArea

class SkinTheme : public ::testing::Test {
protected:
  // ColouredSkin's result is a temporary that dies at the end of this statement, so Load has to
  // take everything it needs from the source before it returns.
  void SetUp() override { Load(*ColouredSkin()); }

  // Replaces the loaded skin and rebuilds from it. Tests that build their own awkward skins call
  // this instead of relying on SetUp's coloured one.
  void Load(const TSeSkinSource& Skin) {
    skins_.Loaded().Assign(Skin);
    // Update rebuilds what FindObject and Core see from the loaded skin. With both shifts at zero
    // the drawn colours equal the fixture's LooksOf values. Without this call, Core would keep
    // answering from the previous skin.
    skins_.Update(0, 0);
  }
  TSeSkinThemeCore& Core() { return skins_.Core(); }

  // The pixel at P after Draw painted onto a fresh canvas.
  std::uint32_t PixelAfter(const std::function<bool(TSeCanvas&)>& Draw, TPoint P, bool* Drew = nullptr) {
    // The canvas is 200 x 150, the same size as the Form laid out at (0, 0, 200, 150). Frame
    // pixels probed here therefore land on the edges, caption and client the fixture describes.
    auto canvas = Canvas(200, 150);
    TSeCanvas target(*canvas, kNoRect);
    // The draw call's return value is kept apart from the pixel. A test can then tell "drew
    // nothing" from "drew a look whose colour matches the background".
    const bool drew = Draw(target);
    if (Drew != nullptr) *Drew = drew;
    return canvas->Pixels(P.X, P.Y);
  }

  // The rectangle matches the Form's layout size, which the frame tests' coordinates assume.
  // DisabledNCArea is the only switch the hit-test grid varies.
  static TteWindowInfo Window(TteWindowButtons Buttons = FrameButtons(), bool DisabledNCArea = false) {
    TteWindowInfo info;
    info.Rect = {0, 0, 200, 150};
    info.Active = true;
    info.Buttons = Buttons;
    info.DisabledNCArea = DisabledNCArea;
    return info;
  }
  // Holds the system menu, close, minimize and maximize buttons, but not restore or help. Because
  // restore is absent, minimize slides into its slot: 152..168 rather than one slot further left.
  static TteWindowButtons FrameButtons() {
    return TteWindowButtons{} + TteWindowButton::kwbSysMenu + TteWindowButton::kwbClose +
           TteWindowButton::kwbMinimize + TteWindowButton::kwbMaximize;
  }

  // A fresh instance is created per test by gtest, so shifts or edits made through it never leak
  // into other tests.
  TSeSkinThemeSkins skins_;
};

// Ten objects times five states gives 50 looks. The set only reaches 50 if no two looks share a
// pixel, which is what lets every other test name a look from one pixel.
TEST(SkinThemeFixture, EveryLookHasItsOwnColour) {
  std::set<std::uint32_t> seen;
  int count = 0;
  for (const char* path : {"Form\\Title", "Form\\Client", "Button\\Face", "Checkbox\\Checked", "Checkbox\\Mixed",
                           "ScrollBar\\VertSlider", "Tabs\\Tab", "ListBox\\Item", "Grid\\Cell", "Grid\\Fixed"}) {
    const TLooks looks = LooksOf(path);
    for (std::uint32_t pixel : {looks.Normal, looks.Hot, looks.Pressed, looks.Focused, looks.Disabled}) {
      seen.insert(pixel);
      ++count;
    }
  }
  EXPECT_EQ(static_cast<int>(seen.size()), count);
}

// --- Every subject operation: the pixel names the object and state drawn.

struct TSubjectCase {
  const char* What;
  std::function<bool(TSeSkinThemeCore&, TSeCanvas&)> Draw;
  // Point read back after drawing. Rows use kCorner for fills over kArea and kCentre for centred
  // marks.
  TPoint Probe;
  // Path and state (0, 5, 6, 7, 8) of the look expected; empty: nothing drawn.
  const char* Path;
  // LookPixel maps 5, 6, 7 and 8 to Hot, Pressed, Focused and Disabled; any other value, 0
  // included, means Normal.
  int State;
};

std::uint32_t LookPixel(const char* Path, int State) {
  const TLooks looks = LooksOf(Path);
  switch (State) {
    case 5: return looks.Hot;
    case 6: return looks.Pressed;
    case 7: return looks.Focused;
    case 8: return looks.Disabled;
    default: return looks.Normal;
  }
}

// Low and High are passed through unchanged. How each Draw method reads them is the theme's
// business, and each row's expected path and state record the result.
TtePartRect Part(std::uint8_t Low, std::uint8_t High) { return PartRect(kArea, Low, High); }
TteStateRect State(std::uint8_t S) { return StateRect(kArea, S); }

// The vector is static and built on the first call only. Each lambda captures d by value: a
// reference capture would dangle once this first call returned.
const std::vector<TSubjectCase>& SubjectCases() {
  using B = TteButtonSubclass;
  using C = TteCheckBoxSubclass;
  using M = TteMenuSubclass;
  // "default" asks for the table's object. Rows that pass another name ("Special", "Hint") show
  // that a named child or a named top-level object is drawn instead.
  const std::string d = "default";
  // One row per subject operation and state. An empty Path expects no drawing at all, as for a
  // radio button's mixed state, which the skin has no look for. Rows named "falls back" expect the
  // look of the object the theme uses when the more specific one is absent. The "status last
  // panel" row probes (64, 20), four pixels right of kArea, because that panel's look reaches
  // beyond the given rectangle.
  static const std::vector<TSubjectCase> cases = {
      {"button normal", [d](auto& c, auto& t) { return c.DrawButton(B::kbscPushButton, t, State(0), d, 0); }, kCorner, "Button\\Face", 0},
      {"button hot", [d](auto& c, auto& t) { return c.DrawButton(B::kbscPushButton, t, State(1), d, 0); }, kCorner, "Button\\Face", 5},
      {"button pressed", [d](auto& c, auto& t) { return c.DrawButton(B::kbscPushButton, t, State(2), d, 0); }, kCorner, "Button\\Face", 6},
      {"button disabled", [d](auto& c, auto& t) { return c.DrawButton(B::kbscPushButton, t, State(3), d, 0); }, kCorner, "Button\\Face", 8},
      {"button focused", [d](auto& c, auto& t) { return c.DrawButton(B::kbscPushButton, t, State(4), d, 0); }, kCorner, "Button\\Face", 7},
      {"spin up", [d](auto& c, auto& t) { return c.DrawButton(B::kbscSpinUp, t, State(0), d, 0); }, kCorner, "SpinButton\\Face", 0},
      {"scroll left", [d](auto& c, auto& t) { return c.DrawButton(B::kbscSpinLeft, t, State(8), d, 0); }, kCorner, "ScrollBar\\LeftButton", 6},
      {"check box checked", [d](auto& c, auto& t) { return c.DrawCheckBox(C::kcscCheckBox, t, State(0), d); }, kCentre, "Checkbox\\Checked", 0},
      {"check box unchecked hot", [d](auto& c, auto& t) { return c.DrawCheckBox(C::kcscCheckBox, t, State(6), d); }, kCentre, "Checkbox\\Unchecked", 5},
      {"check box mixed pressed", [d](auto& c, auto& t) { return c.DrawCheckBox(C::kcscCheckBox, t, State(12), d); }, kCentre, "Checkbox\\Mixed", 6},
      {"radio unchecked disabled", [d](auto& c, auto& t) { return c.DrawCheckBox(C::kcscRadioButton, t, State(8), d); }, kCentre, "RadioButton\\Unchecked", 8},
      {"radio has no mixed look", [d](auto& c, auto& t) { return c.DrawCheckBox(C::kcscRadioButton, t, State(10), d); }, kCentre, "", 0},
      {"splitter", [d](auto& c, auto& t) { return c.DrawSplitter(t, kArea, d); }, kCorner, "Splitter", 0},
      {"scroll bar frame", [d](auto& c, auto& t) { return c.DrawScrollBarFrame(t, kArea, d); }, kCorner, "ScrollBox\\Frame", 0},
      {"scroll top button hot", [d](auto& c, auto& t) { return c.DrawScrollBarButton(t, Part(0, 2), d); }, kCorner, "ScrollBar\\TopButton", 5},
      {"scroll right button disabled", [d](auto& c, auto& t) { return c.DrawScrollBarButton(t, Part(5, 3), d); }, kCorner, "ScrollBar\\RightButton", 8},
      {"scroll slider pressed", [d](auto& c, auto& t) { return c.DrawScrollBarButton(t, Part(9, 1), d); }, kCorner, "ScrollBar\\VertSlider", 6},
      {"scroll horizontal track disabled", [d](auto& c, auto& t) { return c.DrawScrollBarTrack(t, Part(1, 3), d); }, kCorner, "ScrollBar\\HorzFrame", 8},
      {"scroll vertical track hot", [d](auto& c, auto& t) { return c.DrawScrollBarTrack(t, Part(0, 2), d); }, kCorner, "ScrollBar\\VertFrame", 5},
      {"progress frame falls back", [d](auto& c, auto& t) { return c.DrawProgressBarPart(t, Part(1, 0), d); }, kCorner, "ProgressBar\\Frame", 0},
      {"progress bar falls back", [d](auto& c, auto& t) { return c.DrawProgressBarPart(t, Part(3, 0), d); }, kCorner, "ProgressBar\\Bar", 0},
      {"progress solid", [d](auto& c, auto& t) { return c.DrawProgressBarPart(t, Part(5, 0), d); }, kCorner, "ProgressBar\\SolidHorz", 0},
      {"progress vertical solid falls to bar", [d](auto& c, auto& t) { return c.DrawProgressBarPart(t, Part(4, 0), d); }, kCorner, "ProgressBar\\Bar", 0},
      {"track horizontal", [d](auto& c, auto& t) { return c.DrawTrackBarTrack(t, Part(1, 0), d); }, kCorner, "TrackBar\\TrackHorz", 0},
      {"track vertical disabled", [d](auto& c, auto& t) { return c.DrawTrackBarTrack(t, Part(0, 1), d); }, kCorner, "TrackBar\\Track", 8},
      {"thumb pressed", [d](auto& c, auto& t) { return c.DrawTrackBarThumb(t, Part(4, 2), d); }, kCentre, "TrackBar\\Thumb", 6},
      {"header frame", [d](auto& c, auto& t) { return c.DrawHeader(t, kArea, d); }, kCorner, "Header\\Frame", 0},
      {"header first section hot", [d](auto& c, auto& t) { return c.DrawHeaderSection(t, Part(0, 4), d); }, kCorner, "Header\\SectionFirst", 5},
      {"header last section falls back", [d](auto& c, auto& t) { return c.DrawHeaderSection(t, Part(2, 1), d); }, kCorner, "Header\\Section", 6},
      {"status bar", [d](auto& c, auto& t) { return c.DrawStatusBar(t, kArea, d); }, kCorner, "StatusBar\\Frame", 0},
      {"status panel", [d](auto& c, auto& t) { return c.DrawStatusPanel(t, State(0), d); }, kCorner, "StatusBar\\Panel", 0},
      {"status last panel reaches 7 further", [d](auto& c, auto& t) { return c.DrawStatusPanel(t, State(2), d); }, {64, 20}, "StatusBar\\Panel", 0},
      {"status gripper", [d](auto& c, auto& t) { return c.DrawStatusPanel(t, State(3), d); }, kCorner, "StatusBar\\Gripper", 0},
      {"edit hot", [d](auto& c, auto& t) { return c.DrawEdit(t, State(kesHot), d, 0); }, kCorner, "Edit\\Frame", 5},
      {"edit disabled", [d](auto& c, auto& t) { return c.DrawEdit(t, State(kesDisabled), d, 0); }, kCorner, "Edit\\Frame", 8},
      {"combo button hot", [d](auto& c, auto& t) { return c.DrawEditButton(t, Part(0, 1), d); }, kCorner, "ComboBox\\Button", 5},
      {"edit button pressed", [d](auto& c, auto& t) { return c.DrawEditButton(t, Part(2, 2), d); }, kCorner, "Edit\\Button", 6},
      {"memo disabled", [d](auto& c, auto& t) { return c.DrawMemo(t, State(3), d); }, kCorner, "Edit\\Frame", 8},
      {"group box disabled", [d](auto& c, auto& t) { return c.DrawGroupBox(t, GroupBoxInfo(kArea, {}, 1), d); }, kCorner, "GroupBox\\Frame", 8},
      {"popup menu", [](auto& c, auto& t) { return c.DrawMenu(M::kmscPopupMenu, t, kArea); }, kCorner, "PopupMenu\\Frame", 0},
      {"menu bar item disabled", [d](auto& c, auto& t) { return c.DrawMenuItem(M::kmscMenuBar, t, Part(0, 3), d, {}); }, kCorner, "MenuBar\\Item", 8},
      {"popup item hot", [d](auto& c, auto& t) { return c.DrawMenuItem(M::kmscPopupMenu, t, Part(0, 1), d, {}); }, kCorner, "PopupMenu\\Item", 5},
      {"popup item of the named child", [](auto& c, auto& t) { return c.DrawMenuItem(M::kmscPopupMenu, t, Part(0, 2), "Special", {}); }, kCorner, "PopupMenu\\Special", 7},
      {"popup separator", [d](auto& c, auto& t) { return c.DrawMenuItem(M::kmscPopupMenu, t, Part(1, 1), d, {}); }, kCorner, "PopupMenu\\Separator", 0},
      {"popup scroll up", [d](auto& c, auto& t) { return c.DrawMenuItem(M::kmscPopupMenu, t, Part(3, 0), d, {}); }, kCorner, "PopupMenu\\upbutton", 0},
      {"control bar", [d](auto& c, auto& t) { return c.DrawControlBar(t, kArea, d); }, kCorner, "ControlBar\\Back", 0},
      {"tool bar", [d](auto& c, auto& t) { return c.DrawToolBar(0, t, kArea, d); }, kCorner, "ControlBar\\Frame", 0},
      {"tool bar as popup", [d](auto& c, auto& t) { return c.DrawToolBar(2, t, kArea, d); }, kCorner, "PopupMenu\\Frame", 0},
      {"tool button hot", [d](auto& c, auto& t) { return c.DrawToolButton(t, Part(0, 1), d); }, kCorner, "SpeedButton\\FlatFace", 5},
      {"tool button chevron falls to the face", [d](auto& c, auto& t) { return c.DrawToolButton(t, Part(4, 6), d); }, kCorner, "SpeedButton\\FlatFace", 6},
      {"tool grabber", [d](auto& c, auto& t) { return c.DrawToolButton(t, Part(13, 3), d); }, kCorner, "ControlBar\\Grabber", 8},
      {"scroll box", [d](auto& c, auto& t) { return c.DrawScrollBox(t, kArea, d); }, kCorner, "ScrollBox\\Frame", 0},
      {"group panel", [d](auto& c, auto& t) { return c.DrawGroupPanel(t, Part(1, 1), d); }, kCorner, "Panel\\Frame", 0},
      {"group panel caption", [d](auto& c, auto& t) { return c.DrawGroupPanelCaption(t, kArea, true, d); }, kCorner, "Panel\\Caption", 0},
      {"group panel roll-up pressed", [d](auto& c, auto& t) { return c.DrawGroupPanelButton(t, Part(1, 2), d); }, kCorner, "Panel\\ButtonRollup", 6},
      {"tab pane", [d](auto& c, auto& t) { return c.DrawTabPane(t, kArea, d); }, kCorner, "Tabs\\Frame", 0},
      {"top tab hot", [d](auto& c, auto& t) { return c.DrawTab(t, Part(0, 1), d); }, kCorner, "Tabs\\TabTop", 5},
      {"left tab turned", [d](auto& c, auto& t) { return c.DrawTab(t, Part(3, 3), d); }, kCorner, "Tabs\\Tab", 7},
      {"bottom tab flipped", [d](auto& c, auto& t) { return c.DrawTab(t, Part(9, 2), d); }, kCorner, "Tabs\\Tab", 8},
      {"tab scroll left", [d](auto& c, auto& t) { return c.DrawTabScrollButton(t, Part(1, 0), d); }, kCorner, "Tabs\\LeftButton", 0},
      {"tab scroll right", [d](auto& c, auto& t) { return c.DrawTabScrollButton(t, Part(2, 0), d); }, kCorner, "Tabs\\RightButton", 0},
      {"list", [d](auto& c, auto& t) { return c.DrawList(t, kArea, d); }, kCorner, "ListBox\\Frame", 0},
      {"list item selected", [d](auto& c, auto& t) { return c.DrawListItem(t, State(klsSelected), d); }, kCorner, "ListBox\\Item", 7},
      {"list item disabled", [d](auto& c, auto& t) { return c.DrawListItem(t, State(klsDisabled), d); }, kCorner, "ListBox\\Item", 8},
      {"list check", [d](auto& c, auto& t) { return c.DrawListItemCheck(t, GlyphInfo(kArea, nullptr, 0, kcmChecked), d); }, kCentre, "ListBox\\Checked", 0},
      {"list uncheck from the check box", [d](auto& c, auto& t) { return c.DrawListItemCheck(t, GlyphInfo(kArea, nullptr, 0, kcmUnchecked), d); }, kCentre, "Checkbox\\Unchecked", 0},
      {"grid", [d](auto& c, auto& t) { return c.DrawGrid(t, kArea, d); }, kCorner, "Grid\\Frame", 0},
      {"fixed cell hot", [d](auto& c, auto& t) { return c.DrawGridCell(t, Part(1, 1), d); }, kCorner, "Grid\\Fixed", 5},
      {"cell disabled", [d](auto& c, auto& t) { return c.DrawGridCell(t, Part(4, 0), d); }, kCorner, "Grid\\Cell", 8},
      {"hint", [d](auto& c, auto& t) { return c.DrawHint(t, kArea, d); }, kCorner, "Hint", 0},
      {"panel", [d](auto& c, auto& t) { return c.DrawPanel(t, kArea, d); }, kCorner, "Container\\Panel", 0},
      {"named object over the table", [](auto& c, auto& t) { return c.DrawSplitter(t, kArea, "Hint"); }, kCorner, "Hint", 0},
  };
  return cases;
}

// Every row must agree twice: the return value says whether anything was drawn, and the probe
// pixel names the exact object and state.
TEST_F(SkinTheme, EachSubjectDrawsItsObjectInItsState) {
  for (const TSubjectCase& row : SubjectCases()) {
    bool drew = false;
    const std::uint32_t pixel = PixelAfter([&](TSeCanvas& c) { return row.Draw(Core(), c); }, row.Probe, &drew);
    const bool expectsLook = row.Path[0] != '\0';
    EXPECT_EQ(drew, expectsLook) << row.What;
    // When nothing is expected, the probe must still hold kBackground. This catches a method that
    // paints yet reports false.
    EXPECT_EQ(pixel, expectsLook ? LookPixel(row.Path, row.State) : kBackground) << row.What;
  }
}

TEST_F(SkinTheme, SpinArrowsAreDrawnInTheGivenColourAndMoveWhenPressed) {
  // This colour is not among the fixture's looks, so finding it means the arrow itself was drawn
  // at the probe.
  const std::uint32_t arrow = 0xFF123456;
  // The 7 x 4 arrow centred in kArea: its point is at (34, 23).
  EXPECT_EQ(PixelAfter([&](TSeCanvas& c) {
              return Core().DrawButton(TteButtonSubclass::kbscSpinUp, c, State(0), "default", AsColor(arrow));
            },
                       {34, 23}),
            arrow);
  // In the pressed state the arrow is not at (34, 23) any more, so the probe shows the pressed
  // face instead of the arrow colour.
  EXPECT_EQ(PixelAfter([&](TSeCanvas& c) {
              return Core().DrawButton(TteButtonSubclass::kbscSpinUp, c, State(2), "default", AsColor(arrow));
            },
                       {34, 23}),
            LooksOf("SpinButton\\Face").Pressed);
}

TEST_F(SkinTheme, HasAnswersFollowTheTable) {
  EXPECT_TRUE(Core().HasButtonObject(TteButtonSubclass::kbscPushButton, "default"));
  // There is no table object for spin-left under "default". The same subclass with the name "Hint"
  // answers true, because a named top-level object is found whatever the subclass.
  EXPECT_FALSE(Core().HasButtonObject(TteButtonSubclass::kbscSpinLeft, "default"));
  EXPECT_TRUE(Core().HasButtonObject(TteButtonSubclass::kbscSpinLeft, "Hint"));
  // Plain combo box has no object here, while the right-aligned combo box has one; the two
  // subclasses are looked up separately.
  EXPECT_FALSE(Core().HasEditObject(TteEditSubclass::kescComboBox));
  EXPECT_TRUE(Core().HasEditObject(TteEditSubclass::kescComboBoxRight));
  EXPECT_FALSE(Core().HasGroupPanelObject(0, "default"));
  EXPECT_TRUE(Core().HasGroupPanelObject(1, "default"));
  EXPECT_TRUE(Core().HasWindowObject(TteWindowSubclass::kwscDialog, "default"));
  // Border-only windows answer false here, yet BorderOnlyWindowsUseTheFormButDrawNoClient shows
  // DrawWindow still painting them with the Form.
  EXPECT_FALSE(Core().HasWindowObject(TteWindowSubclass::kwscBorder, "default"));
  EXPECT_TRUE(Core().HasWindowObject(TteWindowSubclass::kwscToolWindow, "default"));
  // Matches the 13 x 13 mark that kCentre is placed inside.
  EXPECT_EQ(Core().CheckBoxSize(TteCheckBoxSubclass::kcscCheckBox, "default"), (TPoint{13, 13}));
}

// Only a Button object is present. A spin button does not borrow the push button's object; it
// needs a SpinButton object of its own.
TEST_F(SkinTheme, SpinButtonHasNoObjectWithoutSpinButtonEvenWithButton) {
  TSeSkinSource skin;
  auto button = std::make_unique<TSeSkinObject>(nullptr);
  button->SetName("Button");
  skin.AddObject(std::move(button));
  Load(skin);
  EXPECT_TRUE(Core().HasButtonObject(TteButtonSubclass::kbscPushButton, "default"));
  EXPECT_FALSE(Core().HasButtonObject(TteButtonSubclass::kbscSpinUp, "default"));
}

TEST_F(SkinTheme, ClientRectanglesOfPanelsMenusAndLists) {
  EXPECT_EQ(Core().PanelClientRect(kArea, "default"), kArea);
  // From kArea (10, 10, 60, 40): the hint is inset 4 horizontally and 3 vertically, the edit 4 on
  // all sides and the tab 2 on all sides. None of these depend on the skin, being static.
  EXPECT_EQ(TSeSkinThemeCore::HintClientRect(kArea), (TRect{14, 13, 56, 37}));
  EXPECT_EQ(TSeSkinThemeCore::EditClientRect(kArea), (TRect{14, 14, 56, 36}));
  EXPECT_EQ(TSeSkinThemeCore::TabClientRect(kArea), (TRect{12, 12, 58, 38}));
  // The left margin on Container's Panel child moves only the client's left edge, 10 + 3 = 13,
  // leaving the rest of kArea unchanged.
  Core().Table(TSeTableObject::stContainer)->FindChild("Panel")->SetMarginLeft(3);
  EXPECT_EQ(Core().PanelClientRect(kArea, "default"), (TRect{13, 10, 60, 40}));
  EXPECT_EQ(Core().ListClientRect(kArea, "default"), kArea);
  // Picture's child Bounds at (1, 2, 30, 40) from the fixture gives its bounds. Button has no such
  // child, so its optional is empty.
  EXPECT_EQ(Core().ObjectBounds("Picture"), (TRect{1, 2, 30, 40}));
  EXPECT_FALSE(Core().ObjectBounds("Button").has_value());
}

TEST_F(SkinTheme, CustomColoursByPathChildOrTopLevelObject) {
  const TColor accent = AsColor(LooksOf("CustomColors\\Accent").Normal);
  // A bare name resolves to a child of CustomColors. The full path gives the same colour, a
  // top-level object gives its Normal look, and an unknown name gives no value.
  EXPECT_EQ(Core().CustomColor("Accent"), accent);
  EXPECT_EQ(Core().CustomColor("CustomColors\\Accent"), accent);
  EXPECT_EQ(Core().CustomColor("Button"), AsColor(LooksOf("Button").Normal));
  EXPECT_FALSE(Core().CustomColor("Nowhere").has_value());
}

// --- The window frame.

TEST_F(SkinTheme, FrameRectanglesComeFromTheForm) {
  const TteWindowInfo info = Window();
  const auto kind = TteWindowSubclass::kwscNormal;
  // Left, right and bottom edges are 4 pixels each; the top is the 4-pixel edge plus the 20-pixel
  // caption. So 200 x 150 gives (4, 24, 196, 146).
  EXPECT_EQ(Core().WindowClientRect(kind, info.Rect, "default"), (TRect{4, 24, 196, 146}));
  // The caption row is y 4..24. Close takes the rightmost 16 pixels, 184..200, and each button to
  // its left sits 16 further in.
  EXPECT_EQ(Core().WindowButtonRect(kind, info, TteWindowButton::kwbClose, "default"), (TRect{184, 4, 200, 24}));
  EXPECT_EQ(Core().WindowButtonRect(kind, info, TteWindowButton::kwbMaximize, "default"), (TRect{168, 4, 184, 24}));
  EXPECT_EQ(Core().WindowButtonRect(kind, info, TteWindowButton::kwbMinimize, "default"), (TRect{152, 4, 168, 24}));
  EXPECT_EQ(Core().WindowButtonRect(kind, info, TteWindowButton::kwbSysMenu, "default"), (TRect{0, 4, 16, 24}));
  // Help is in neither the skin nor the button set, and restore is not in the set, so both answer
  // the empty rectangle.
  EXPECT_EQ(Core().WindowButtonRect(kind, info, TteWindowButton::kwbHelp, "default"), kNoRect);
  EXPECT_EQ(Core().WindowButtonRect(kind, info, TteWindowButton::kwbRestoreMax, "default"), kNoRect);
  // The form itself draws no buttons: its title spans the caption.
  EXPECT_EQ(Core().WindowCaptionRect(kind, info, "default"), (TRect{0, 4, 200, 24}));
  // Maximized: restore in maximize's place.
  const TteWindowInfo maximized =
      Window(TteWindowButtons{} + TteWindowButton::kwbClose + TteWindowButton::kwbRestoreMax);
  // With restore in the set instead of maximize, restore takes the 168..184 slot and maximize has
  // none.
  EXPECT_EQ(Core().WindowButtonRect(kind, maximized, TteWindowButton::kwbRestoreMax, "default"),
            (TRect{168, 4, 184, 24}));
  EXPECT_EQ(Core().WindowButtonRect(kind, maximized, TteWindowButton::kwbMaximize, "default"), kNoRect);
  // Kinds without a window object answer as the base theme.
  EXPECT_FALSE(Core().WindowClientRect(static_cast<TteWindowSubclass>(3), info.Rect, "default").has_value());
}

// One probe of the frame: the point, whether the non-client area is disabled, and the code
// expected there.
struct THitCase {
  TPoint P;
  bool DisabledNCArea;
  TteHitCode Code;
};

TEST_F(SkinTheme, HitTestGrid) {
  using H = TteHitCode;
  // Points trace the layout: x 190 falls in close's 184..200, y 1 in the 4-pixel top edge, (198,
  // 148) in both the right and bottom edges and so the corner, and (100, 80) in the client. With
  // the non-client area disabled, edges and close still answer, but the system menu at (8, 10)
  // reads as caption.
  const THitCase cases[] = {
      {{190, 10}, false, H::khtClose},     {{175, 10}, false, H::khtMaximize},
      {{160, 10}, false, H::khtMinimize},  {{8, 10}, false, H::khtSysMenu},
      {{100, 10}, false, H::khtCaption},   {{100, 1}, false, H::khtTop},
      {{1, 80}, false, H::khtLeft},        {{198, 80}, false, H::khtRight},
      {{100, 148}, false, H::khtBottom},   {{198, 148}, false, H::khtBottomRight},
      {{100, 80}, false, H::khtNowhere},   {{1, 80}, true, H::khtLeft},
      {{100, 148}, true, H::khtBottom},    {{100, 80}, true, H::khtNowhere},
      {{190, 10}, true, H::khtClose},      {{8, 10}, true, H::khtCaption},
  };
  for (const THitCase& c : cases) {
    EXPECT_EQ(Core().HitTestWindow(TteWindowSubclass::kwscNormal, Window(FrameButtons(), c.DisabledNCArea), c.P.X,
                                   c.P.Y, "default"),
              c.Code)
        << "(" << c.P.X << ", " << c.P.Y << ") disabled NC area " << c.DisabledNCArea;
  }
}

// Repeated hit tests with the same state, buttons and rectangle must reuse the layout, which
// LayoutCount lets the test observe.
TEST_F(SkinTheme, HitTestLayoutIsKeptWhileStateButtonsAndRectangleStay) {
  const auto kind = TteWindowSubclass::kwscNormal;
  const TteHitCode first = Core().HitTestWindow(kind, Window(), 190, 10, "default");
  const std::uint64_t laidOut = Core().LayoutCount();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Core().HitTestWindow(kind, Window(), 190, 10, "default"), first);
  EXPECT_EQ(Core().LayoutCount(), laidOut);
  // At 300 wide, close moves to 284..300, so x 290 must hit it; the answer can only be right if
  // the frame was laid out again, hence the larger count.
  TteWindowInfo wider = Window();
  wider.Rect.Right = 300;
  EXPECT_EQ(Core().HitTestWindow(kind, wider, 290, 10, "default"), TteHitCode::khtClose);
  EXPECT_GT(Core().LayoutCount(), laidOut);
  // Back to the first rectangle: the answers of a freshly prepared skin.
  TSeSkinThemeSkins fresh;
  // A skin that was never widened gives the reference answers. Sampling every 7 pixels checks that
  // laying out back at 200 wide leaves no trace of the 300-wide layout.
  fresh.Loaded().Assign(*ColouredSkin());
  fresh.Update(0, 0);
  for (std::int32_t y = 0; y < 150; y += 7) {
    for (std::int32_t x = 0; x < 200; x += 7) {
      ASSERT_EQ(Core().HitTestWindow(kind, Window(), x, y, "default"),
                fresh.Core().HitTestWindow(kind, Window(), x, y, "default"))
          << x << ", " << y;
    }
  }
}

TEST_F(SkinTheme, WindowRegionIsTheFormsOutlineInsideTheWindow) {
  // With no child reaching out, the region is exactly the window's rectangle.
  EXPECT_EQ(Core().WindowRegion(TteWindowSubclass::kwscNormal, {0, 0, 200, 150}, "default"),
            TSeRegion::FromRect({0, 0, 200, 150}));
  // A child reaching out of its window object is cut at the window's edge.
  TSeSkinObject& form = *Core().Form().Object;
  // The child reaches from (150, 100) to (400, 300), past the window's right and bottom edges at
  // 200 and 150.
  auto& outside = AddObject(form, "Outside", {150, 100, 400, 300});
  outside.SetMasked(false);
  const TSeRegion region = Core().WindowRegion(TteWindowSubclass::kwscNormal, {0, 0, 200, 150}, "default");
  EXPECT_EQ(region.BoundsRect(), (TRect{0, 0, 200, 150}));
  // Kind 3 has no window object, so no region is produced.
  EXPECT_TRUE(Core().WindowRegion(static_cast<TteWindowSubclass>(3), {0, 0, 200, 150}, "default").Empty());
}

TEST_F(SkinTheme, FrameClientCaptionAndButtonsAreDrawnByTheirObjects) {
  const auto kind = TteWindowSubclass::kwscNormal;
  auto canvas = Canvas(200, 150);
  TSeCanvas target(*canvas, kNoRect);
  // Probes below sample the top edge at y 1, the caption at y 10 and the left edge at x 1, inside
  // the 4-pixel edges and the 20-pixel caption.
  ASSERT_TRUE(Core().DrawWindow(kind, target, Window(), "default"));
  EXPECT_EQ(canvas->Pixels(100, 1), LooksOf("Form\\Top").Normal);
  EXPECT_EQ(canvas->Pixels(100, 10), LooksOf("Form\\Title").Normal);
  // The buttons are hidden in the frame: the title reaches over them.
  EXPECT_EQ(canvas->Pixels(190, 10), LooksOf("Form\\Title").Normal);
  EXPECT_EQ(canvas->Pixels(1, 80), LooksOf("Form\\Left").Normal);
  // The client placeholder draws nothing: the form's own fill shows.
  EXPECT_EQ(canvas->Pixels(100, 80), LooksOf("Form").Normal);
  // The client is drawn separately, into the rectangle WindowClientRect gave, and now covers the
  // Form's fill at (100, 80).
  ASSERT_TRUE(Core().DrawWindowClient(kind, target, {4, 24, 196, 146}, "default"));
  EXPECT_EQ(canvas->Pixels(100, 80), LooksOf("Form\\Client").Normal);
  // Close's rectangle from WindowButtonRect. Drawing the button paints Form\Close over the title
  // that covered it before.
  const TteWindowButtonInfo close = WindowButtonInfo({184, 4, 200, 24}, TteWindowButton::kwbClose, 1);
  ASSERT_TRUE(Core().DrawWindowButton(kind, target, close, "default"));
  EXPECT_EQ(canvas->Pixels(190, 10), LooksOf("Form\\Close").Normal);
  // An empty rectangle, or a tray button the Form has no object for, draws nothing and answers
  // false.
  EXPECT_FALSE(Core().DrawWindowButton(kind, target, WindowButtonInfo({}, TteWindowButton::kwbClose, 0), "default"));
  EXPECT_FALSE(Core().DrawWindowButton(kind, target, WindowButtonInfo(kArea, TteWindowButton::kwbTray, 0), "default"));
}

TEST_F(SkinTheme, BorderOnlyWindowsUseTheFormButDrawNoClient) {
  const auto kind = TteWindowSubclass::kwscBorder;
  auto canvas = Canvas(200, 150);
  TSeCanvas target(*canvas, kNoRect);
  // Border-only windows still draw the Form's frame, as the left edge shows, even though
  // HasWindowObject said false for this kind.
  EXPECT_TRUE(Core().DrawWindow(kind, target, Window(), "default"));
  EXPECT_EQ(canvas->Pixels(1, 80), LooksOf("Form\\Left").Normal);
  // No client is drawn for this kind, so the Form's own fill stays at (100, 80).
  EXPECT_FALSE(Core().DrawWindowClient(kind, target, {4, 24, 196, 146}, "default"));
  EXPECT_EQ(canvas->Pixels(100, 80), LooksOf("Form").Normal);
}

TEST_F(SkinTheme, CaptionTextIsWrittenInTheTitleAndCleared) {
  auto canvas = Canvas(200, 150);
  TSeCanvas target(*canvas, kNoRect);
  TteWindowInfo info = Window();
  info.Caption = u"Kestrune";
  // The rectangle runs between the system menu (0..16) and minimize (152..168) buttons across the
  // caption row.
  ASSERT_TRUE(Core().DrawWindowCaption(TteWindowSubclass::kwscNormal, target, {16, 4, 152, 24}, info, "default", {}));
  EXPECT_EQ(canvas->Pixels(150, 22), LooksOf("Form\\Title").Normal);
  // The title object belongs to the shared skin. Its text must be empty after drawing so that one
  // window's caption is not left behind for the next draw.
  TSeSkinObject* title = Core().Form().Object->FindKind(TSeKind::skTitle);
  EXPECT_TRUE(title->Text().empty());
}

// --- Prepare on awkward skins.

TEST_F(SkinTheme, AFormThatIsItsOwnClientIsKeptAndNotReplaced) {
  TSeSkinSource skin;
  auto form = MakeObject("Form", {0, 0, 100, 80});
  // The Form is its own client, so there is no child to serve as a client placeholder.
  form->SetKind(TSeKind::skClient);
  skin.AddObject(std::move(form));
  Load(skin);
  // Such a form is still taken as the window object; no placeholder is put in, and no client
  // rectangle can be derived from it.
  ASSERT_NE(Core().Form().Object, nullptr);
  EXPECT_EQ(Core().Form().ClientPlaceholder, nullptr);
  EXPECT_FALSE(Core().WindowClientRect(TteWindowSubclass::kwscNormal, {0, 0, 100, 80}, "default").has_value());
}

TEST_F(SkinTheme, ACaptionButtonWithoutParentLaysOutItself) {
  TSeSkinSource skin;
  // A caption button at top level, with no form around it; its action makes it the system-menu
  // button.
  auto button = MakeObject<TSeSystemButton>("Lone", {0, 0, 20, 20});
  button->SetAction(TSeAction::sbaSysMenu);
  // Client-aligned, so laying out the button stretches this 5 x 5 child over the whole button.
  AddObject(*button, "Inner", {0, 0, 5, 5}, TSeAlign::saClient);
  skin.AddObject(std::move(button));
  Load(skin);
  TteWindowInfo info = Window(TteWindowButtons{} + TteWindowButton::kwbSysMenu);
  info.Rect = {0, 0, 20, 20};
  // The button fills the 20 x 20 window. The check after this one shows that its own children were
  // laid out as well, though no parent did it.
  EXPECT_EQ(Core().WindowButtonRect(TteWindowSubclass::kwscNormal, info, TteWindowButton::kwbSysMenu, "Lone"),
            (TRect{0, 0, 20, 20}));
  EXPECT_EQ(Core().Named("Lone")->FindChild("Inner")->BoundsRect(), (TRect{0, 0, 20, 20}));
}

TEST_F(SkinTheme, ASqueezedSliderIsNoHigherThanItsPicture) {
  TteBitmapList& bitmaps = skins_.Loaded().Bitmaps();
  // An 8 x 6 picture filled with one colour not in the fixture, so a probe can tell it apart from
  // every look.
  auto picture = std::make_unique<TteBitmap>();
  picture->SetSize(8, 6);
  picture->Fill(0xFF336699);
  picture->SetName("slider");
  bitmaps.Add(std::move(picture));
  TSeSkinObject* bar = skins_.Loaded().FindObject("ScrollBar");
  auto slider = MakeObject<TSeBitmapObject>("VertSlider", {0, 0, 8, 6});
  TteBitmapLink link;
  link.SetName("slider");
  link.SetRect({0, 0, 8, 6});
  slider->SetBitmap(link);
  // The top and bottom margins of 3 each add up to the picture's 6-pixel height.
  slider->SetMarginTop(3);
  slider->SetMarginBottom(3);
  // The old VertSlider is taken out of the bar and destroyed; the new bitmap slider replaces it
  // under the same name.
  bar->TakeChild(*bar->FindChild("VertSlider")).reset();
  bar->AddChild(std::move(slider));
  // Runs after the picture and object are added and before Update, so the link by name meets the
  // list that now holds "slider".
  skins_.Loaded().ResolveBitmaps();
  skins_.Update(0, 0);
  // Only 4 pixels high, less than the picture's 6. Low 9 is the slider, as in the table's "scroll
  // slider pressed" row.
  const TtePartRect part = PartRect({10, 10, 18, 14}, 9, 0);
  EXPECT_EQ(PixelAfter([&](TSeCanvas& c) { return Core().DrawScrollBarButton(c, part, "default"); }, {12, 12}),
            0xFF336699u);
  // Margins far beyond the picture draw it at the picture's height, not theirs.
  skins_.FindObject("ScrollBar\\VertSlider")->SetMarginBottom(1000000000);
  bool drew = false;
  // The huge margin must neither stop the drawing nor fail it; only the return value is checked.
  PixelAfter([&](TSeCanvas& c) { return Core().DrawScrollBarButton(c, part, "default"); }, {12, 12}, &drew);
  EXPECT_TRUE(drew);
}

// --- The skins: shifts, saves and damaged loads.

TEST_F(SkinTheme, HueAppliedTwiceEqualsOnce) {
  // The first argument shifts the hue by 30.
  skins_.Update(30, 0);
  const TColor once = skins_.FindObject("Button\\Face")->Color();
  // Applying the same shift again yields the same colour, because each Update starts from the
  // loaded originals rather than from already-shifted colours.
  skins_.Update(30, 0);
  EXPECT_EQ(skins_.FindObject("Button\\Face")->Color(), once);
  EXPECT_NE(once, AsColor(LooksOf("Button\\Face").Normal));
  // The loaded skin keeps the fixture's colour; only what FindObject and Core see is shifted.
  EXPECT_EQ(skins_.Loaded().FindObject("Button\\Face")->Color(), AsColor(LooksOf("Button\\Face").Normal));
}

TEST_F(SkinTheme, ASaveUnderAShiftReloadsUnshifted) {
  skins_.Update(30, 10);
  TMemoryStream stream;
  // Saved while shifted by (30, 10).
  ASSERT_TRUE(skins_.SaveToStream(stream, nullptr, nullptr));
  stream.SetPosition(0);
  TSeSkinThemeSkins reloaded;
  ASSERT_TRUE(reloaded.LoadFromStream(stream));
  reloaded.Update(0, 0);
  // The reload at no shift gives the fixture's colour, so the saved skin is the unshifted loaded
  // one.
  EXPECT_EQ(reloaded.FindObject("Button\\Face")->Color(), AsColor(LooksOf("Button\\Face").Normal));
}

TEST_F(SkinTheme, ADamagedStreamLeavesTheSkinDrawn) {
  TMemoryStream good;
  ASSERT_TRUE(skins_.SaveToStream(good, nullptr, nullptr));
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(good.Size()));
  good.SetPosition(0);
  good.ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  // Cut to half length, so the save's structure begins but does not end.
  bytes.resize(bytes.size() / 2);
  // Four inputs: the truncated save, a short foreign byte string, nothing at all, and a single
  // byte.
  const std::vector<std::vector<std::uint8_t>> damaged = {
      bytes, {'_', 'M', 'C', 'T', 0, 'K', 'S', 'L', 'Z', 1, 2, 3}, {}, {'x'}};
  for (const auto& data : damaged) {
    TMemoryStream stream(data);
    EXPECT_FALSE(skins_.LoadFromStream(stream));
    // Each failed load must leave the previous skin in place, so the Form remains and the splitter
    // still draws its coloured look.
    ASSERT_NE(Core().Form().Object, nullptr);
    EXPECT_EQ(PixelAfter([&](TSeCanvas& c) { return Core().DrawSplitter(c, kArea, "default"); }, kCorner),
              LooksOf("Splitter").Normal);
  }
}

TEST_F(SkinTheme, ASkinWithoutObjectsIsNotTaken) {
  TSeSkinSource empty;
  TMemoryStream stream;
  // A saved skin with no objects at all.
  empty.SaveToStream(stream);
  stream.SetPosition(0);
  EXPECT_FALSE(skins_.LoadFromStream(stream));
  // Load refuses it, so the coloured skin's name and its table objects are kept.
  EXPECT_EQ(skins_.Loaded().SkinName(), "Coloured");
  EXPECT_NE(Core().Table(TSeTableObject::stButton), nullptr);
}

}  // namespace
}  // namespace kestrune
