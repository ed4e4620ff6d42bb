// What the tool bar family paints, read back from memory paints with no
// theme and under RevUdavi: the tool bar's face is the simple tool bar's and
// a gap shows it unchanged; the divider is the theme's separator part (the
// platform's, or an etched line, without a theme); each state of a large
// button is the theme's tool-button face of that state; the container shows
// its parent through it while a theme is in force and its colour otherwise.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/win/PaintSurface.h"
#include "controls/win/TeOutlookBarButton.h"
#include "controls/win/TeOutlookBarPanel.h"
#include "controls/win/TeSimpleToolBar.h"
#include "controls/win/TeSpeedContainer.h"
#include "controls/win/TeSpeedDivider.h"
#include "controls/win/TeSpeedSpace.h"
#include "controls/win/TeToolBar.h"
#include "engine/ThemeManager.h"
#include "engine/win/Theme.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/Messages.h"
#include "framework/win/Form.h"
#include "framework/win/Graphics.h"
#include "tests/support/GeometryPrint.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/RevUdaviTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune {
namespace {

using testing::TPixels;

// parent's paint (its windowless children included) into bitmap, sized to
// it; then extra drawing on the bitmap's canvas.
TPixels PaintInto(TBitmap& bitmap, TWinControl& parent, const std::function<void(TCanvas&)>& extra = {}) {
  // The bitmap takes the parent's size before painting, so the rectangle read back below covers
  // exactly what was painted. The DC goes in as wParam, so the parent paints into the bitmap
  // rather than onto the screen. Extra drawing comes after the parent's paint, so a test can lay
  // its own picture over the same ground.
  bitmap.SetSize(parent.Width(), parent.Height());
  parent.Perform(WM_PAINT, reinterpret_cast<WPARAM>(bitmap.Canvas().Handle()), 0);
  if (extra) extra(bitmap.Canvas());
  return TPixels::FromDC(bitmap.Canvas().Handle(), 0, 0, parent.Width(), parent.Height());
}

// The bitmap lives only for this call; the pixels are read out of it before it is destroyed.
TPixels Paint(TWinControl& parent, const std::function<void(TCanvas&)>& extra = {}) {
  TBitmap bitmap;
  return PaintInto(bitmap, parent, extra);
}

// Rectangles of pixels are in the control's own coordinates, so its whole area starts at 0,0
// whatever its position in the parent.
TRect Whole(const TControl& control) { return Rect(0, 0, control.Width(), control.Height()); }

// Each test runs twice: with the parameter false there is no theme, and with true RevUdavi is in
// force (named NoTheme and RevUdavi at instantiation).
class ToolBarPixelsTest : public ::testing::TestWithParam<bool> {
protected:
  void SetUp() override {
    // A theme left by an earlier test is dropped first, so the false run really paints with no
    // theme.
    RemoveCurrentTheme();
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBounds(40, 40, 420, 300);
    form.Show();
    if (GetParam()) {
      auto theme = testing::RevUdaviTheme();
      ASSERT_NE(theme, nullptr);
      SetCurrentTheme(std::move(theme));
      // Every themed check below draws the "default" tool-bar part of kToolBarSubclass, so a theme
      // without it stops the test here rather than failing obscurely later.
      ASSERT_TRUE(HasToolBar(kToolBarSubclass, "default"));
    }
    // Lets pending messages run, so showing the form and switching the theme are finished before
    // anything is painted.
    testing::Flush(form.Handle());
  }
  // Drops the theme, so the next run does not start under RevUdavi.
  void TearDown() override { RemoveCurrentTheme(); }

  template <typename T>
  T* Add(TWinControl& parent, const TRect& bounds) {
    // The form owns each control and so frees it. The bounds are only a request: a tool bar parent
    // moves and resizes its children, as the asserted rectangles in the tests show.
    auto* control = new T(&form);
    control->SetBoundsRect(bounds);
    control->SetParent(&parent);
    return control;
  }

  // Null in the no-theme run even if a theme were somehow current, so each test can branch on this
  // one value.
  TteTheme* Theme() const { return GetParam() ? GetTheme() : nullptr; }

  testing::TApplicationErrors errors;
  // Declared after errors, so the form is destroyed first, while errors still exists.
  TForm form{nullptr};
};

TEST_P(ToolBarPixelsTest, TheFaceIsTheSimpleToolBarsAndAGapShowsIt) {
  auto* simple = Add<TTeSimpleToolBar>(form, Rect(0, 0, 200, 29));
  auto* bar = Add<TTeToolBar>(form, Rect(0, 40, 200, 69));
  const TPixels simpleFace = Paint(*simple);
  const TPixels face = Paint(*bar);
  // The tool bar paints exactly the simple tool bar's face, pixel for pixel.
  EXPECT_EQ(testing::CountDifferent(simpleFace, face, Whole(*bar)), 0);
  // A face, not a plain fill: the gripper shows at the left.
  int gripper = 0;
  // Row 14 is the middle of the 29-pixel bar. Any of the first eight columns differing from column
  // 100 shows that something other than the plain face is drawn there.
  for (int x = 0; x < 8; ++x) gripper += face.At(x, 14) != face.At(100, 14) ? 1 : 0;
  EXPECT_GT(gripper, 0);

  auto* space = Add<TTeSpeedSpace>(*bar, Rect(0, 0, 40, 29));
  // Asked for at 0,0, the space is put after the gripper and inside the bar's margins: it keeps
  // its width of 40, and its height becomes 25 (from 2 to 27).
  ASSERT_EQ(space->BoundsRect(), Rect(11, 2, 51, 27));
  // A gap draws nothing of its own, so the bar still paints the face taken before the gap existed.
  EXPECT_EQ(testing::CountDifferent(face, Paint(*bar), Whole(*bar)), 0);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_P(ToolBarPixelsTest, TheDividerIsTheSeparatorPart) {
  auto* bar = Add<TTeToolBar>(form, Rect(0, 0, 200, 29));
  auto* divider = Add<TTeSpeedDivider>(*bar, Rect(0, 0, 8, 29));
  const TRect at = divider->BoundsRect();
  ASSERT_EQ(at, Rect(11, 2, 19, 27));
  const TPixels painted = Paint(*bar);
  divider->SetVisible(false);
  const TPixels face = Paint(*bar);
  ASSERT_GT(testing::CountDifferent(face, painted, at), 0);
  // Hiding the divider changes pixels only inside its own rectangle; nothing outside it differs.
  EXPECT_EQ(testing::CountDifferent(face, painted, Whole(*bar)), testing::CountDifferent(face, painted, at));

  const bool platform = PlatformStylesInForce();
  TBitmap bitmap;
  // The divider is still hidden at this point. The expected picture is therefore the bare face
  // with the part drawn over the divider's rectangle by the theme, by the platform, or by nothing.
  const TPixels expected = PaintInto(bitmap, *bar, [&](TCanvas& canvas) {
    if (TteTheme* theme = Theme()) {
      theme->DrawToolButton(kToolBarSubclass, canvas, PartRect(at, 1, 0), "default");
    } else if (platform) {
      // Drawn with the bar's window for the platform's Toolbar class, into the divider's
      // rectangle.
      DrawPlatformPart(bar->Handle(), canvas.Handle(), L"Toolbar", 5, 0, at);
    }
  });
  // With neither a theme nor platform styles, the expected picture is just the face, so the etched
  // line is checked directly instead.
  if (Theme() || platform) {
    EXPECT_EQ(testing::CountDifferent(expected, painted, at), 0);
  } else {
    // An etched line down the middle: shadow, then highlight.
    for (const int y : {at.Top, at.Top + 12, at.Bottom - 1}) {
      EXPECT_EQ(painted.At(at.Left + 3, y), testing::ScreenRgb(clBtnShadow)) << y;
      EXPECT_EQ(painted.At(at.Left + 4, y), testing::ScreenRgb(clBtnHighlight)) << y;
    }
    // Columns 0 to 2 of the divider, left of the line, are untouched face.
    EXPECT_EQ(testing::CountDifferent(face, painted, Rect(at.Left, at.Top, at.Left + 3, at.Bottom)), 0);
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_P(ToolBarPixelsTest, EachLargeButtonStateIsTheToolButtonFaceOfThatState) {
  auto* panel = Add<TTeOutlookBarPanel>(form, Rect(0, 0, 120, 200));
  auto* button = Add<TTeOutlookBarButton>(*panel, Rect(20, 30, 84, 94));
  panel->SetButton(button);
  // A group index with all-up allowed lets SetDown latch the button and SetDown(false) release it
  // again, so the latched states can be entered and left.
  button->SetGroupIndex(1);
  button->SetAllowAllUp(true);
  const TRect at = button->BoundsRect();
  // For the button at 20,30 to 84,94 this is 52,62, in the panel's coordinates.
  const TPoint middle{(at.Left + at.Right) / 2, (at.Top + at.Bottom) / 2};

  // enter puts the button into the state and leave undoes it, so each state starts from normal.
  // expected is the state number given to PartRect for that state's theme face.
  struct State {
    const char* name;
    std::uint8_t expected;
    std::function<void()> enter, leave;
  };
  const std::vector<State> states = {
      {"normal", 0, [] {}, [] {}},
      {"hot", 1, [&] { button->Perform(CM_MOUSEENTER); }, [&] { button->Perform(CM_MOUSELEAVE); }},
      {"pressed", 2,
       [&] { panel->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(middle.X, middle.Y)); },
       [&] {
         // The button is released, then unlatched and left in case the click latched it or made it
         // hot, so the next state starts from normal.
         panel->Perform(WM_LBUTTONUP, 0, MAKELPARAM(middle.X, middle.Y));
         button->SetDown(false);
         button->Perform(CM_MOUSELEAVE);
       }},
      {"disabled", 3, [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }},
      {"latched", 5, [&] { button->SetDown(true); }, [&] { button->SetDown(false); }},
      {"latched and hot", 6,
       [&] {
         button->SetDown(true);
         button->Perform(CM_MOUSEENTER);
       },
       [&] {
         button->Perform(CM_MOUSELEAVE);
         button->SetDown(false);
       }},
  };
  // Painted with the button hidden, the panel gives the ground that each expected picture starts
  // from.
  button->SetVisible(false);
  TBitmap ground;
  PaintInto(ground, *panel);
  button->SetVisible(true);
  std::vector<TPixels> seen;
  for (const State& s : states) {
    SCOPED_TRACE(s.name);
    s.enter();
    // Read before leave runs, so the picture shows the state that is in force.
    const TPixels painted = Paint(*panel);
    s.leave();
    if (TteTheme* theme = Theme()) {
      // The ground is copied over the panel's whole paint, and then only the theme's face for this
      // state is drawn over the button's rectangle. The result is what the panel should show with
      // the button in that state.
      const TPixels expected = Paint(*panel, [&](TCanvas& canvas) {
        ::BitBlt(canvas.Handle(), 0, 0, panel->Width(), panel->Height(), ground.Canvas().Handle(), 0, 0, SRCCOPY);
        theme->DrawToolButton(kToolBarSubclass, canvas, PartRect(at, 0, s.expected), "default");
      });
      EXPECT_EQ(testing::CountDifferent(expected, painted, Whole(*panel)), 0);
    }
    // Kept in the order of states: 0 normal, 1 hot, 2 pressed.
    seen.push_back(painted);
  }
  // Hot and pressed have faces of their own under every look (some other
  // states may share a picture).
  EXPECT_GT(testing::CountDifferent(seen[0], seen[1], at), 0);
  EXPECT_GT(testing::CountDifferent(seen[0], seen[2], at), 0);
  EXPECT_GT(testing::CountDifferent(seen[1], seen[2], at), 0);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_P(ToolBarPixelsTest, TheContainerShowsItsParentUnderAThemeElseItsColour) {
  auto* bar = Add<TTeToolBar>(form, Rect(0, 0, 300, 40));
  // Keeps the container at the size it asks for: the bar places it at 11,2 but keeps it 100 by 36.
  bar->SetButtonAutoSize(false);
  // The bar's face before the container exists, for comparing with what shows through it.
  const TPixels face = Paint(*bar);
  auto* container = Add<TTeSpeedContainer>(*bar, Rect(0, 0, 100, 36));
  container->SetColor(clRed);
  const TRect at = container->BoundsRect();
  ASSERT_EQ(at, Rect(11, 2, 111, 38));
  testing::Flush(form.Handle());
  // The container's own paint, in its own coordinates.
  const TPixels own = Paint(*container);
  if (Theme()) {
    EXPECT_TRUE(container->SeeThrough());
    // The face's stretched gradient, drawn clipped to the container, may
    // round a step differently.
    EXPECT_EQ(testing::CountDifferent(face, own, at, -at.Left, -at.Top, 2), 0);
  } else {
    EXPECT_FALSE(container->SeeThrough());
    EXPECT_EQ(own.At(0, 0), testing::ScreenRgb(clRed));
    // The top-left and bottom-right pixels of the 100 by 36 container.
    EXPECT_EQ(own.At(99, 35), testing::ScreenRgb(clRed));
  }
  EXPECT_TRUE(errors.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Themes, ToolBarPixelsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("RevUdavi") : std::string("NoTheme");
                         });

}  // namespace
}  // namespace kestrune
