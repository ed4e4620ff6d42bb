// A themed pop-up menu's options on its levels, over a solid window: a
// blended level shows that window mixed into its own pixels, a shadowed one
// darkens the pixels beside and below it, and a blended level moving its
// hot item redraws only the items that changed.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "forms/menus/win/ItemView.h"
#include "forms/menus/win/PopupMenu.h"
#include "forms/menus/win/PopupWindow.h"
#include "tests/menuswin/MenuTestFixture.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/TestWindow.h"

namespace kestrune::testing {
namespace {

constexpr std::uint32_t kSolid = 0x2060C0;  // 0x00RRGGBB
constexpr std::uint32_t kShadowRgb = 0x3F3F3F;
constexpr TPoint kAt{80, 60};

::testing::AssertionResult Near(std::uint32_t pixel, std::uint32_t expected, int tolerance = 2) {
  if (NearColor(pixel, expected, tolerance)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hex << "pixel " << pixel << " expected " << expected;
}

class PopupOptionsTest : public MenuTest {
protected:
  void SetUp() override {
    MenuTest::SetUp();
    // Out of the way of the levels, so no resting pointer opens a submenu.
    MouseTo({::GetSystemMetrics(SM_CXSCREEN) - 2, ::GetSystemMetrics(SM_CYSCREEN) - 2});
    solid = std::make_unique<TTestWindow>(420, 320);
  }

  // What the screen shows of the first level (window rectangle), read from
  // inside its loop, after the solid window was painted afresh.
  struct TShown {
    RECT bounds{};
    TPixels pixels;
  };
  TShown Show(TTePopupMenu& menu) {
    solid->Fill(RGB((kSolid >> 16) & 0xFF, (kSolid >> 8) & 0xFF, kSolid & 0xFF));
    TShown shown;
    TMenuProbe::Start({[&] {
      TTeItemView* view = menu.OpenView();
      ASSERT_NE(view, nullptr);
      HWND window = view->ControlHandle();
      Flush(window);
      ::GetWindowRect(window, &shown.bounds);
      shown.pixels = TPixels::Screen(shown.bounds.left, shown.bounds.top, shown.bounds.right - shown.bounds.left,
                                     shown.bounds.bottom - shown.bounds.top);
      Key(VK_ESCAPE);
    }});
    menu.Popup(kAt.X, kAt.Y);
    TMenuProbe::Stop();
    return shown;
  }

  std::unique_ptr<TTestWindow> solid;
};

TEST_F(PopupOptionsTest, ABlendedLevelShowsTheWindowBelowMixedIn) {
  TTePopupMenu& menu = StandardMenu();
  const TShown plain = Show(menu);
  for (int value : {128, 200}) {
    SCOPED_TRACE(value);
    menu.PopupMenuOptions().Blending().SetEnabled(true);
    menu.PopupMenuOptions().Blending().SetValue(value);
    const TShown blended = Show(menu);
    ASSERT_EQ(blended.bounds.right - blended.bounds.left, plain.bounds.right - plain.bounds.left);
    ASSERT_EQ(blended.bounds.bottom - blended.bounds.top, plain.bounds.bottom - plain.bounds.top);
    // Every pixel, frame and items alike, is the plain level's over the
    // window at the options' opacity.
    int wrong = 0;
    int mixed = 0;
    for (int y = 0; y < plain.pixels.Height(); ++y) {
      for (int x = 0; x < plain.pixels.Width(); ++x) {
        const std::uint32_t expected = Over(plain.pixels.At(x, y), kSolid, value);
        if (!NearColor(blended.pixels.At(x, y), expected, 2)) ++wrong;
        if (!NearColor(blended.pixels.At(x, y), plain.pixels.At(x, y), 2)) ++mixed;
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(mixed, plain.pixels.Width() * plain.pixels.Height() / 2);
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(PopupOptionsTest, AShadowedLevelDarkensThePixelsBesideAndBelowIt) {
  ASSERT_TRUE(PlatformShadowsMenus());
  TTePopupMenu& menu = StandardMenu();
  const TShown plain = Show(menu);
  const int w = plain.bounds.right - plain.bounds.left;
  const int h = plain.bounds.bottom - plain.bounds.top;
  for (int size : {4, 7}) {
    SCOPED_TRACE(size);
    menu.PopupMenuOptions().Shadow().SetEnabled(true);
    menu.PopupMenuOptions().Shadow().SetSize(size);
    const TShown shadowed = Show(menu);
    // The shadow lies inside the window, beside and below the menu.
    ASSERT_EQ(shadowed.bounds.right - shadowed.bounds.left, w + size);
    ASSERT_EQ(shadowed.bounds.bottom - shadowed.bounds.top, h + size);
    const TPixels& p = shadowed.pixels;
    // The menu itself is as without the shadow.
    EXPECT_EQ(CountDifferent(p, plain.pixels, Rect(0, 0, w, h), 0, 0, 2), 0);
    // Right of it and below it: full shadow next to it, the outer lines
    // faded; the corner above the shadow's start shows the window.
    EXPECT_TRUE(Near(p.At(w, h / 2), Over(kShadowRgb, kSolid, 128)));
    EXPECT_TRUE(Near(p.At(w + size - 2, h / 2), Over(kShadowRgb, kSolid, 58)));
    EXPECT_TRUE(Near(p.At(w + size - 1, h / 2), Over(kShadowRgb, kSolid, 8)));
    EXPECT_TRUE(Near(p.At(w / 2, h), Over(kShadowRgb, kSolid, 128)));
    EXPECT_TRUE(Near(p.At(w / 2, h + size - 1), Over(kShadowRgb, kSolid, 8)));
    EXPECT_TRUE(Near(p.At(w + size - 1, 0), kSolid));
    EXPECT_TRUE(Near(p.At(0, h + size - 1), kSolid));
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(PopupOptionsTest, MovingTheHotItemRedrawsOnlyTheItemsThatChanged) {
  for (bool blending : {false, true}) {
    SCOPED_TRACE(blending);
    TTePopupMenu& menu = StandardMenu();
    menu.PopupMenuOptions().Blending().SetEnabled(blending);
    menu.PopupMenuOptions().Blending().SetValue(180);
    TTeItem* alpha = menu.Items()->Items(0);
    TTeItem* beta = menu.Items()->Items(2);
    TTeItem* delta = menu.Items()->Items(4);
    int deltaKept = -1, alphaChanged = 0, betaChanged = 0;
    int deltaRedrawn = 0, alphaSame = -1, betaSame = -1;
    TPixels before, moved;
    solid->Fill(RGB((kSolid >> 16) & 0xFF, (kSolid >> 8) & 0xFF, kSolid & 0xFF));
    TMenuProbe::Start({
        [&] {
          TTeItemView* view = menu.OpenView();
          ASSERT_NE(view, nullptr);
          Flush(view->ControlHandle());
          before = TPixels::Client(view->ControlHandle());
          // Changed without a repaint: only a repaint of that item shows it.
          delta->SetCaption(u"&Zeta Zeta Zeta");
          Key(VK_DOWN);
        },
        TMenuProbe::WaitFor([&] { return menu.OpenView() && menu.OpenView()->HotItem() == beta; }),
        [&] {
          TTeItemView* view = menu.OpenView();
          ASSERT_NE(view, nullptr);
          moved = TPixels::Client(view->ControlHandle());
          deltaKept = CountDifferent(before, moved, delta->ItemRect());
          alphaChanged = CountDifferent(before, moved, alpha->ItemRect());
          betaChanged = CountDifferent(before, moved, beta->ItemRect());
          // A full repaint: the two items come out as their own repaint drew
          // them, the third shows its change.
          view->RepaintAll();
          ::GdiFlush();
          const TPixels whole = TPixels::Client(view->ControlHandle());
          deltaRedrawn = CountDifferent(moved, whole, delta->ItemRect());
          alphaSame = CountDifferent(moved, whole, alpha->ItemRect(), 0, 0, 1);
          betaSame = CountDifferent(moved, whole, beta->ItemRect(), 0, 0, 1);
          Key(VK_ESCAPE);
        },
    });
    menu.Popup(kAt.X, kAt.Y);
    TMenuProbe::Stop();
    EXPECT_EQ(deltaKept, 0);
    EXPECT_GT(alphaChanged, 0);
    EXPECT_GT(betaChanged, 0);
    EXPECT_GT(deltaRedrawn, 0);
    EXPECT_EQ(alphaSame, 0);
    EXPECT_EQ(betaSame, 0);
    delete &menu;
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(PopupOptionsTest, EveryLevelOfAPopupMenuPlaysItsShowAnimation) {
  TTePopupMenu& menu = StandardMenu();
  menu.PopupMenuOptions().Animation().SetEnabled(true);
  menu.PopupMenuOptions().Animation().SetTime(60);
  auto animated = [](TTeItemView* view) {
    auto* window = view ? dynamic_cast<TTePopupWindow*>(view->Owner()) : nullptr;
    return window && window->Skin().Animation().Enabled();
  };
  bool first = false, second = false;
  TMenuProbe::Start({
      [&] {
        first = animated(menu.OpenView());
        Key(VK_DOWN);
        Key(VK_RIGHT);
      },
      TMenuProbe::WaitFor([&] { return menu.OpenView() && menu.OpenView()->ChildView(); }),
      [&] {
        second = animated(menu.OpenView()->ChildView());
        menu.CloseMenu();
      },
  });
  solid->Fill(RGB(0, 0, 0));
  menu.Popup(kAt.X, kAt.Y);
  TMenuProbe::Stop();
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
  EXPECT_EQ(VisiblePopupWindows(), 0);
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune::testing
