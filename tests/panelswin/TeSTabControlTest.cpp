// The themed platform tab and page controls on real forms: RevUdavi's
// pane and tabs where the theme has a tab object, the platform's own look
// without a theme, sheets shown by mouse and keys, close buttons hiding
// sheets, and the controls read back from their description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/TabCloseButton.h"
#include "controls/win/PanelClasses.h"
#include "controls/win/TabPaintParts.h"
#include "controls/win/TeSTabControl.h"
#include "engine/win/Theme.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/TextDescription.h"
#include "framework/win/Canvas.h"
#include "framework/win/GraphicControl.h"
#include "framework/win/WinClasses.h"
#include "tests/panelswin/PanelsHost.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/MemorySurface.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using testing::TPanelsHost;
using testing::TThemeChoice;

// The control's origin in the form's client coordinates. Host pixel reads add these to control
// coordinates, so a control point (35,75) is read at (45,85).
constexpr int kLeft = 10;
constexpr int kTop = 10;
constexpr int kWidth = 260;
constexpr int kHeight = 170;
constexpr TColor kGreen = 0x0000C800;

// Counts OnChange calls, once for each change of the shown sheet.
struct TChangeCount {
  int count = 0;
  void Changed(TObject*) { ++count; }
};

// A page control together with its three sheets; the sheets are owned by the form, not by the
// control.
struct TPages {
  TTeSPageControl* control;
  TTeSTabSheet* sheets[3];
};

TPages NewPages(TForm& form, bool closeButtons = false) {
  TPages p{};
  p.control = new TTeSPageControl(&form);
  p.control->SetBounds(kLeft, kTop, kWidth, kHeight);
  p.control->SetParent(&form);
  const char* captions[] = {"One", "Two", "Three"};
  for (int i = 0; i < 3; ++i) {
    p.sheets[i] = new TTeSTabSheet(&form);
    p.sheets[i]->SetCaption(captions[i]);
    // SetPageControl adds each sheet to the control in creation order, so tab i stands for
    // sheets[i].
    p.sheets[i]->SetPageControl(p.control);
  }
  // Close buttons are set after the sheets exist, and sheet 0 is made active so that every test
  // starts from it.
  p.control->SetShowCloseButtons(closeButtons);
  p.control->SetActivePage(p.sheets[0]);
  return p;
}

TPoint ScreenPoint(TWinControl& control, TPoint client) { return control.ClientToScreen(client); }

// Integer halves: Rect(10,20,31,40) gives (20,30).
TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// Paints the control into an offscreen surface of its own size by passing the surface's DC with
// WM_PAINT, so the result does not depend on what covers the window.
testing::TPixels PaintedOnSurface(TWinControl& control) {
  testing::TMemorySurface surface(control.Width(), control.Height());
  control.Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
  return surface.Pixels();
}

// RevUdavi's own pane and tab (of a middle tab, not selected) at the
// control's rectangles, drawn straight by the theme.
testing::TPixels RevUdaviReference(TTeSPageControl& control, const TRect& middleTab, std::uint8_t state = 0) {
  // The background is filled with the host colour, so pixels the theme leaves untouched match the
  // form behind the control.
  testing::TMemorySurface surface(control.Width(), control.Height(), testing::ScreenRgb(testing::kHostColor));
  TCanvas canvas;
  // The canvas only borrows the surface's DC, and it is detached before the surface goes out of
  // scope.
  canvas.SetHandle(surface.DC());
  TteTheme* theme = GetTheme(nullptr);
  theme->DrawTabPane(0, canvas, control.Painter().PaneRect(), kDefaultThemeObject);
  // The state is passed through to the theme; the hover test uses 1 for the hot look.
  theme->DrawTab(0, canvas, TabThemePart(middleTab, ThemeTabPart(TTeTabPosition::kttpTop), state), kDefaultThemeObject);
  canvas.SetHandle(nullptr);
  return surface.Pixels();
}

// The pane's pixels left of the sheet, row by row.
std::vector<std::uint32_t> PaneBesideSheet(const testing::TPixels& pixels, const TRect& pane, const TRect& sheet) {
  std::vector<std::uint32_t> strip;
  // Collects pixels in row order, from the pane's left edge up to the sheet's left edge; a
  // pane.Left of 2 and a sheet.Left of 6 give four pixels per row.
  for (int y = sheet.Top; y < sheet.Bottom; ++y) {
    for (int x = pane.Left; x < sheet.Left; ++x) strip.push_back(pixels.At(x, y));
  }
  return strip;
}

// Both runs paint the control offscreen. Under RevUdavi, the pane strip and a tab's face must
// equal the theme's own drawing, and the strips of the two runs must differ.
TEST(TeSTabControlTest, PaneAndTabsAreRevUdavisWhereItHasATabObject) {
  std::vector<std::uint32_t> paneStrip[2];
  for (const TThemeChoice choice : {TThemeChoice::None, TThemeChoice::RevUdavi}) {
    SCOPED_TRACE(testing::ThemeName(choice));
    TPanelsHost host(choice);
    const TPages p = NewPages(host.Form());
    host.Flush();
    const bool themed = choice == TThemeChoice::RevUdavi;
    EXPECT_EQ(p.control->Themed(), themed);
    const TRect pane = p.control->Painter().PaneRect();
    const TRect middle = p.control->Painter().TabRect(1);
    ASSERT_FALSE(middle.IsEmpty());
    // The tabs sit above the pane.
    EXPECT_GE(pane.Top, middle.Bottom);
    const testing::TPixels painted = PaintedOnSurface(*p.control);
    // Where the sheet does not cover the pane: its edge, left of the sheet.
    const TRect sheet = p.sheets[0]->BoundsRect();
    // If the sheet started at the pane's edge, the strip would be empty and the comparisons would
    // prove nothing.
    ASSERT_GT(sheet.Left, pane.Left);
    // Three pixels in from the tab's left and bottom edges, a point inside the tab's face.
    const TPoint tabFace{middle.Left + 3, middle.Bottom - 3};
    paneStrip[themed] = PaneBesideSheet(painted, pane, sheet);
    if (themed) {
      const testing::TPixels reference = RevUdaviReference(*p.control, middle);
      EXPECT_EQ(paneStrip[themed], PaneBesideSheet(reference, pane, sheet));
      EXPECT_EQ(painted.At(tabFace.X, tabFace.Y), reference.At(tabFace.X, tabFace.Y));
      // The shown sheet lets the pane through, on the screen too.
      const TPoint inside = Centre(sheet);
      // The screen check adds the control's origin; a control point (x,y) is read at (10+x, 10+y).
      EXPECT_EQ(host.At(kLeft + inside.X, kTop + inside.Y), reference.At(inside.X, inside.Y));
    }
    EXPECT_TRUE(host.errors.messages.empty());
  }
  // Without a theme the platform's look: not RevUdavi's.
  EXPECT_NE(paneStrip[0], paneStrip[1]);
}

// The theme is taken after the first unthemed paint, so the pane check tests the repaint caused by
// the theme notice, not a fresh first paint.
TEST(TeSTabControlTest, ATakenThemeAndThePointerRepaintTheTabs) {
  TPanelsHost host(TThemeChoice::None);
  const TPages p = NewPages(host.Form());
  host.Flush();
  // Only what the theme notice invalidates is painted again.
  testing::UseTheme(TThemeChoice::RevUdavi);
  testing::Flush(host.Form().Handle());
  const TRect pane = p.control->Painter().PaneRect();
  const TRect sheet = p.sheets[0]->BoundsRect();
  const TRect middle = p.control->Painter().TabRect(1);
  const testing::TPixels normal = RevUdaviReference(*p.control, middle);
  EXPECT_EQ(PaneBesideSheet(testing::TPixels::Client(p.control->Handle()), pane, sheet),
            PaneBesideSheet(normal, pane, sheet));
  // The tab under the pointer is hot, and shows it; leaving, it is not. (Its
  // first two columns lie under the raised selected tab.)
  const TRect edge = Rect(middle.Left + 2, middle.Top, middle.Left + 6, middle.Bottom);
  const testing::TPixels hot = RevUdaviReference(*p.control, middle, 1);
  // A guard: if the hot and normal looks drew the same pixels here, the hover check would pass
  // without showing anything.
  ASSERT_GT(testing::CountDifferent(normal, hot, edge), 0);
  testing::MouseTo(ScreenPoint(*p.control, Centre(middle)));
  // Pumps messages until the pointer makes the middle tab hot. The check after it reports the case
  // where that never happened.
  testing::PumpUntil([&] { return p.control->Painter().HotTab() == 1; });
  EXPECT_EQ(p.control->Painter().HotTab(), 1);
  testing::Flush(host.Form().Handle());
  EXPECT_EQ(testing::CountDifferent(testing::TPixels::Client(p.control->Handle()), hot, edge), 0);
  // Moves 20 pixels past the control's bottom-right corner, outside every tab, so HotTab must fall
  // back to -1.
  testing::MouseTo(host.Form().ClientToScreen({kLeft + kWidth + 20, kTop + kHeight + 20}));
  testing::PumpUntil([&] { return p.control->Painter().HotTab() == -1; });
  EXPECT_EQ(p.control->Painter().HotTab(), -1);
  EXPECT_TRUE(host.errors.messages.empty());
}

// A windowless child in one colour.
class TGreenSpot : public TGraphicControl {
public:
  using TGraphicControl::TGraphicControl;

protected:
  // Fills the whole client area with kGreen, so any pixel of it shows whether the spot was painted
  // over the pane.
  void Paint() override {
    Canvas().Brush().SetColor(kGreen);
    Canvas().FillRect(ClientRect());
  }
};

// A tab control with no sheets still draws RevUdavi's pane. The windowless spot spans 20 to 50
// across and 60 to 90 down, so its centre at (35,75) must show kGreen on top of the pane.
TEST(TeSTabControlTest, TheTabControlWithoutPagesPaintsRevUdavisPane) {
  TPanelsHost host(TThemeChoice::RevUdavi);
  auto* tabs = new TTeSTabControl(&host.Form());
  tabs->SetBounds(kLeft, kTop, kWidth, kHeight);
  tabs->SetParent(&host.Form());
  tabs->Tabs().Add("Left");
  tabs->Tabs().Add("Right");
  tabs->SetTabIndex(0);
  auto* spot = new TGreenSpot(&host.Form());
  spot->SetParent(tabs);
  spot->SetBounds(20, 60, 30, 30);
  host.Flush();
  ASSERT_TRUE(tabs->Themed());
  // Windowless children paint over the themed pane.
  EXPECT_EQ(host.At(kLeft + 35, kTop + 75), testing::ScreenRgb(kGreen));
  const TRect pane = tabs->Painter().PaneRect();
  testing::TMemorySurface reference(kWidth, kHeight, testing::ScreenRgb(testing::kHostColor));
  {
    TCanvas canvas;
    canvas.SetHandle(reference.DC());
    // The reference is the theme's pane alone, drawn at the same rectangle over the host colour.
    GetTheme(nullptr)->DrawTabPane(0, canvas, pane, kDefaultThemeObject);
    canvas.SetHandle(nullptr);
  }
  const TPoint c = Centre(pane);
  // The pane's centre is compared, away from the spot, so the reference pane must match there.
  EXPECT_EQ(host.At(kLeft + c.X, kTop + c.Y), reference.Pixels().At(c.X, c.Y));
  EXPECT_TRUE(host.errors.messages.empty());
}

// Clicking the third tab shows sheet 2, and Left then moves to sheet 1. Each move hides the
// previously shown sheet, and the two moves count as two changes.
TEST(TeSTabControlTest, ATabChosenByMouseOrKeyShowsItsSheet) {
  for (const TThemeChoice choice : {TThemeChoice::None, TThemeChoice::RevUdavi}) {
    SCOPED_TRACE(testing::ThemeName(choice));
    TPanelsHost host(choice);
    const TPages p = NewPages(host.Form());
    TChangeCount changes;
    p.control->OnChange = TNotifyEvent::Bind<&TChangeCount::Changed>(&changes);
    host.Flush();
    testing::ClickAt(ScreenPoint(*p.control, Centre(p.control->Painter().TabRect(2))));
    testing::PumpUntil([&] { return p.control->ActivePage() == p.sheets[2]; });
    EXPECT_EQ(p.control->ActivePage(), p.sheets[2]);
    EXPECT_TRUE(p.sheets[2]->Visible());
    EXPECT_FALSE(p.sheets[0]->Visible());
    // The control needs focus for the arrow key to reach it, and the flush lets the focus messages
    // settle first.
    p.control->SetFocus();
    testing::Flush(host.Form().Handle());
    testing::TypeKey(VK_LEFT);
    testing::PumpUntil([&] { return p.control->ActivePage() == p.sheets[1]; });
    EXPECT_EQ(p.control->ActivePage(), p.sheets[1]);
    EXPECT_TRUE(p.sheets[1]->Visible());
    EXPECT_FALSE(p.sheets[2]->Visible());
    EXPECT_EQ(changes.count, 2);
    EXPECT_TRUE(host.errors.messages.empty());
  }
}

TEST(TeSTabControlTest, ACloseButtonHidesItsSheet) {
  struct TCase {
    TThemeChoice theme;
    int closed;        // the sheet whose button is pressed
    int shownAfter;    // the sheet shown afterwards
  };
  // Closing the shown sheet 0 moves to sheet 1. Closing sheet 2 or sheet 1 while sheet 0 is shown
  // leaves sheet 0 in place.
  const TCase cases[] = {
      {TThemeChoice::None, 0, 1},
      {TThemeChoice::RevUdavi, 0, 1},
      {TThemeChoice::None, 2, 0},
      {TThemeChoice::RevUdavi, 1, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::ThemeName(c.theme) + std::string(" closing ") + std::to_string(c.closed));
    TPanelsHost host(c.theme);
    const TPages p = NewPages(host.Form(), true);
    host.Flush();
    const TRect tab = p.control->Painter().TabRect(c.closed);
    const TRect button = TabCloseButtonRect(tab);
    ASSERT_FALSE(button.IsEmpty());
    // The cross's middle is the button's ink, on the screen.
    const TPoint middle = Centre(button);
    // The cross is drawn in clBtnText both with and without a theme.
    EXPECT_EQ(host.At(kLeft + middle.X, kTop + middle.Y), testing::ScreenRgb(clBtnText));
    testing::ClickAt(ScreenPoint(*p.control, middle));
    testing::PumpUntil([&] { return !p.sheets[c.closed]->TabVisible(); });
    EXPECT_FALSE(p.sheets[c.closed]->TabVisible());
    // TabCount counts only the tabs still visible, so one hidden sheet leaves 2.
    EXPECT_EQ(p.control->TabCount(), 2);
    EXPECT_EQ(p.control->ActivePage(), p.sheets[c.shownAfter]);
    // The closed sheet keeps its place as a page but is neither visible nor shown.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.sheets[i]->Visible(), i == c.shownAfter) << i;
    EXPECT_TRUE(host.errors.messages.empty());
  }
}

// Three presses on the first tab's close button remove every tab. Each press closes the shown
// sheet, and the last leaves no active page.
TEST(TeSTabControlTest, ClosingEveryTabLeavesNoSheetShown) {
  TPanelsHost host(TThemeChoice::RevUdavi);
  const TPages p = NewPages(host.Form(), true);
  TChangeCount changes;
  p.control->OnChange = TNotifyEvent::Bind<&TChangeCount::Changed>(&changes);
  host.Flush();
  for (int left = 3; left > 0; --left) {
    // The first tab's button, whichever sheet it stands for now.
    const TPoint button = Centre(TabCloseButtonRect(p.control->Painter().TabRect(0)));
    testing::ClickAt(ScreenPoint(*p.control, button));
    testing::PumpUntil([&] { return p.control->TabCount() == left - 1; });
    ASSERT_EQ(p.control->TabCount(), left - 1);
    // Flushes so the tabs are laid out again before the next rectangle is read.
    host.Flush();
  }
  EXPECT_EQ(p.control->ActivePage(), nullptr);
  for (TTeSTabSheet* sheet : p.sheets) EXPECT_FALSE(sheet->Visible());
  // Each close of the shown sheet changed the sheet shown.
  EXPECT_EQ(changes.count, 3);
  EXPECT_TRUE(host.errors.messages.empty());
}

// A press 5 pixels in from the tab's left edge lands on the tab but not on its close button, so it
// selects the sheet and keeps all three tabs.
TEST(TeSTabControlTest, APressBesideTheCloseButtonSelectsTheTab) {
  TPanelsHost host(TThemeChoice::RevUdavi);
  const TPages p = NewPages(host.Form(), true);
  host.Flush();
  const TRect tab = p.control->Painter().TabRect(1);
  testing::ClickAt(ScreenPoint(*p.control, {tab.Left + 5, (tab.Top + tab.Bottom) / 2}));
  testing::PumpUntil([&] { return p.control->ActivePage() == p.sheets[1]; });
  EXPECT_EQ(p.control->ActivePage(), p.sheets[1]);
  EXPECT_TRUE(p.sheets[1]->TabVisible());
  EXPECT_EQ(p.control->TabCount(), 3);
  // The caption stays clear of the button: the tab is wider by its room on
  // both sides, and narrow again without buttons.
  const int wide = p.control->Painter().TabRect(1).Width();
  // The width is read right after the change, with no flush, so the tabs are measured again as
  // soon as the setting changes.
  p.control->SetShowCloseButtons(false);
  EXPECT_EQ(wide - p.control->Painter().TabRect(1).Width(), 2 * (kTabCloseGlyphSize + kTabCloseMargin));
}

TEST(TeSTabControlTest, DescriptionRoundTrip) {
  // The registrations let the reader create each class by its written name.
  RegisterCoreClasses();
  RegisterWinClasses();
  RegisterPanelClasses();
  TForm form(nullptr);
  form.SetName("fTabs");
  const TPages p = NewPages(form, true);
  p.control->SetName("Pages1");
  p.control->SetThemeObject("Blue");
  // The sheet names let the reader link ActivePage back to Sheet2, and let the test find the
  // sheets by name.
  for (int i = 0; i < 3; ++i) p.sheets[i]->SetName("Sheet" + std::to_string(i + 1));
  p.sheets[2]->SetThemeObject("Sheet");
  p.control->SetActivePage(p.sheets[1]);
  auto* tabs = new TTeSTabControl(&form);
  tabs->SetName("Tabs1");
  tabs->SetParent(&form);
  tabs->Tabs().Add("A");
  tabs->Tabs().Add("B");
  tabs->SetThemeObject("Strip");
  // The form and every component it owns are written to the text form, which the test compares as
  // a whole.
  const std::string text = WriteTextDescription(WriteComponent(form));
  EXPECT_NE(text.find("ShowCloseButtons = True"), std::string::npos) << text;

  TForm copy(nullptr);
  ReadComponent(ReadTextDescription(text), copy);
  auto* pages = dynamic_cast<TTeSPageControl*>(copy.FindComponent("Pages1"));
  ASSERT_NE(pages, nullptr);
  EXPECT_TRUE(pages->ShowCloseButtons());
  EXPECT_EQ(pages->ThemeObject(), "Blue");
  ASSERT_EQ(pages->PageCount(), 3);
  auto* third = dynamic_cast<TTeSTabSheet*>(pages->Pages(2));
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->ThemeObject(), "Sheet");
  EXPECT_EQ(third->Caption(), "Three");
  // ActivePage is restored as a reference to the read sheet named Sheet2, not as an index.
  EXPECT_EQ(pages->ActivePage(), copy.FindComponent("Sheet2"));
  auto* strip = dynamic_cast<TTeSTabControl*>(copy.FindComponent("Tabs1"));
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->ThemeObject(), "Strip");
  EXPECT_EQ(strip->Tabs().Count(), 2);
  // Written again, the copy reads as the original.
  copy.SetName("fTabs");
  EXPECT_EQ(WriteTextDescription(WriteComponent(copy)), text);
}

}  // namespace
}  // namespace kestrune
