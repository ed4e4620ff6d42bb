// The skinned form's system menu is a themed pop-up: opened by a right click
// on the caption at the click, under RevUdavi, with the built-in items, and
// its "&Close" asks the form's close action.
#include <gtest/gtest.h>

#include <windows.h>

#include "forms/menus/win/ItemView.h"
#include "forms/menus/win/MenuResources.h"
#include "forms/menus/win/PopupMenu.h"
#include "tests/menuswin/MenuTestFixture.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"

namespace kestrune::testing {
namespace {

// A screen point on the caption: the first the form answers HTCAPTION for.
TPoint CaptionPoint(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  // Scans down from the window's top edge, 70 pixels in from its left, for at most 60 rows. The
  // point returned is 2 pixels below the first row hit-tested as caption, so it lies inside the
  // caption.
  for (int y = r.top; y < r.top + 60; ++y) {
    if (::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(r.left + 70, y)) == HTCAPTION) return {r.left + 70, y + 2};
  }
  // If none of those 60 rows answers HTCAPTION, the test still clicks 10 pixels below the top.
  return {r.left + 70, r.top + 10};
}

TEST_F(MenuTest, RightClickOnTheCaptionOpensTheThemedSystemMenuThere) {
  const TPoint at = CaptionPoint(form->Handle());
  RECT bounds{};
  std::vector<std::u16string> items;
  std::uint32_t hot = 0;
  std::uint32_t plain = 0;
  // Runs while the menu is open. It records where the view sits, each item's caption with any
  // shortcut text after a bar, and one pixel near the right end of the first and of the last item.
  // It then presses C to choose the item with that accelerator.
  TMenuProbe::Start({[&] {
    TTePopupMenu* menu = CurrentPopupMenu();
    if (!menu || !menu->OpenView()) return;
    TTeItemView* view = menu->OpenView();
    ::GetWindowRect(view->ControlHandle(), &bounds);
    const TTeItem& root = *menu->Items();
    for (int i = 0; i < root.Count(); ++i) {
      const TTeItem& item = *root.Items(i);
      items.push_back(item.ShortCutText().empty() ? item.Caption() : item.Caption() + u"|" + item.ShortCutText());
    }
    const TPixels pixels = TPixels::Client(view->ControlHandle());
    const TRect first = root.Items(0)->ItemRect();
    const TRect last = root.Items(root.Count() - 1)->ItemRect();
    hot = pixels.At(first.Right - 3, (first.Top + first.Bottom) / 2);
    plain = pixels.At(last.Right - 3, (last.Top + last.Bottom) / 2);
    Key('C');
  }});
  // A right-button press and release at the caption point; the menu must open with its top-left
  // corner exactly there.
  MouseTo(at);
  MouseButton(false, true);
  MouseButton(false, false);
  // Choosing Close must ask the form's close action once, and the pump waits for that.
  ASSERT_TRUE(PumpUntil([&] { return closes.asked == 1; }));
  EXPECT_EQ(bounds.left, at.X);
  EXPECT_EQ(bounds.top, at.Y);
  const std::vector<std::u16string> expected{u"Mi&nimize", u"Ro&llup", u"Minimize to &Tray", u"-",
                                             u"&Close|Alt+F4"};
  EXPECT_EQ(items, expected);
  EXPECT_TRUE(NearColor(hot, 0xD2ECEA)) << std::hex << hot;
  EXPECT_TRUE(NearColor(plain, 0xFAFBFC)) << std::hex << plain;
  EXPECT_EQ(CurrentPopupMenu(), nullptr);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(MenuTest, AltSpaceOpensTheSystemMenuAndEscapeClosesIt) {
  bool seen = false;
  TMenuProbe::Start({[&] {
    seen = CurrentPopupMenu() && CurrentPopupMenu()->OpenView();
    Key(VK_ESCAPE);
  }});
  ::SendMessageW(form->Handle(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
  EXPECT_TRUE(seen);
  EXPECT_EQ(CurrentPopupMenu(), nullptr);
  EXPECT_EQ(closes.asked, 0);
}

}  // namespace
}  // namespace kestrune::testing
