// The themed status bar on real forms: its panels and their controls, the
// layout's triggers, clicks and the size grip with real input, what a
// description stores, and the classic look read back from a memory DC.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "controls/win/PaintSurface.h"
#include "controls/win/TeStatusBar.h"
#include "engine/ThemeManager.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Exceptions.h"
#include "framework/core/StatusPanels.h"
#include "framework/core/TextDescription.h"
#include "framework/win/Edit.h"
#include "framework/win/Form.h"
#include "framework/win/Panel.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/MemorySurface.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/RevUdaviTheme.h"
#include "tests/support/win/VisualStyleSettings.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune {
namespace {

using testing::TPixels;

struct TPanelLog {
  std::vector<TTeStatusPanel*> clicks;
  std::vector<TTeStatusPanel*> doubleClicks;
  std::vector<TTeStatusPanel*> drawn;
  void Click(TObject*, TTeStatusPanel* panel) { clicks.push_back(panel); }
  void DblClick(TObject*, TTeStatusPanel* panel) { doubleClicks.push_back(panel); }
  void Draw(TObject*, TTeStatusPanel* panel, TRect) { drawn.push_back(panel); }
};

class StatusBarTest : public ::testing::Test {
protected:
  void SetUp() override {
    host.SetBorderStyle(TFormBorderStyle::bsSizeable);
    host.SetBounds(0, 0, 400, 200);
    bar = new TTeStatusBar(&host);
    bar->SetName("Bar");
    bar->SetParent(&host);
    bar->OnPanelClick = TTeStatusPanelEvent::Bind<&TPanelLog::Click>(&log);
    bar->OnPanelDblClick = TTeStatusPanelEvent::Bind<&TPanelLog::DblClick>(&log);
    bar->OnDrawPanel = TTeDrawPanelEvent::Bind<&TPanelLog::Draw>(&log);
  }

  TTeStatusPanel* AddPanel(int width, int viewPriority = 100, int stretchPriority = 0) {
    TTeStatusPanel* panel = bar->Panels().Add();
    panel->SetWidth(width);
    panel->SetViewPriority(viewPriority);
    panel->SetStretchPriority(stretchPriority);
    return panel;
  }

  // Shown, with the bar along the bottom of the form's client area.
  void ShowHost() {
    host.Show();
    ::SetForegroundWindow(host.Handle());
    bar->SetAlign(TAlign::alBottom);
    testing::Flush(host.Handle());
  }

  TPoint ScreenOf(TPoint inBar) {
    POINT p{inBar.X, inBar.Y};
    ::ClientToScreen(bar->Handle(), &p);
    return {p.x, p.y};
  }

  testing::TApplicationErrors errors;
  TForm host{nullptr};
  TTeStatusBar* bar = nullptr;
  TPanelLog log;
};

TEST_F(StatusBarTest, NewBarAndPanel) {
  TTeStatusBar b(nullptr);
  EXPECT_EQ(b.Height(), 22);
  EXPECT_EQ(b.Align(), TAlign::alNone);
  EXPECT_EQ(b.BorderWidth(), 2);
  EXPECT_EQ(b.BevelInner(), TTeBevelCut::kbvSpace);
  EXPECT_EQ(b.BevelOuter(), TTeBevelCut::kbvRaised);
  EXPECT_EQ(b.BevelWidth(), 0);
  EXPECT_EQ(b.Performance(), TTePerformance::kspDoubleBuffer);
  EXPECT_TRUE(b.SizeGrip());
  EXPECT_EQ(b.ThemeObject(), "default");
  EXPECT_TRUE(b.ControlStyle().Contains(TControlStyleFlag::csAcceptsControls));

  TTeStatusPanel* p = b.Panels().Add();
  EXPECT_EQ(p->Width(), 50);
  EXPECT_EQ(p->MaxWidth(), 10000);
  EXPECT_EQ(p->ViewPriority(), 100);
  EXPECT_EQ(p->StretchPriority(), 0);
  EXPECT_EQ(p->ImageIndex(), -1);
  EXPECT_EQ(p->Margin(), 2);
  EXPECT_EQ(p->Spacing(), 4);
  EXPECT_TRUE(p->Framed());
  EXPECT_TRUE(p->ShowImage());
  p->SetWidth(20000);
  EXPECT_EQ(p->Width(), 10000);
  p->SetWidth(50);
  p->SetMaxWidth(30);
  EXPECT_EQ(p->Width(), 30);
  p->SetWidth(-5);
  EXPECT_EQ(p->Width(), 0);
}

// Creation values are kept; Align and Height are written whenever they
// differ from them, so a bar read back is the bar written.
TEST_F(StatusBarTest, StoredAlignAndHeightFollowCreationValues) {
  RegisterStatusBarClasses();
  TTeStatusBar fresh(nullptr);
  fresh.SetName("Fresh");
  const std::string plain = WriteTextDescription(WriteComponent(fresh));
  EXPECT_EQ(plain.find("Align ="), std::string::npos) << plain;
  EXPECT_EQ(plain.find("\n  Height ="), std::string::npos) << plain;
  EXPECT_NE(plain.find("ThemeObject = 'default'"), std::string::npos) << plain;

  fresh.SetAlign(TAlign::alBottom);
  fresh.SetHeight(20);
  const std::string moved = WriteTextDescription(WriteComponent(fresh));
  EXPECT_NE(moved.find("Align = alBottom"), std::string::npos) << moved;
  EXPECT_NE(moved.find("\n  Height = 20"), std::string::npos) << moved;

  TTeStatusBar copy(nullptr);
  copy.SetName("Fresh");
  ReadComponent(ReadTextDescription(plain), copy);
  EXPECT_EQ(copy.Align(), TAlign::alNone);
  EXPECT_EQ(copy.Height(), 22);
  ReadComponent(ReadTextDescription(moved), copy);
  EXPECT_EQ(copy.Align(), TAlign::alBottom);
  EXPECT_EQ(copy.Height(), 20);
}

TEST_F(StatusBarTest, LowerViewPriorityGivesWayAndItsControlHides) {
  bar->SetBounds(0, 0, 254, 22);  // a client area 250 wide
  TTeStatusPanel* first = AddPanel(100, 100);
  TTeStatusPanel* second = AddPanel(100, 50);
  TTeStatusPanel* third = AddPanel(100, 100);
  auto* edit = new TPanel(&host);
  second->SetControl(edit);
  EXPECT_TRUE(first->Place().Visible);
  EXPECT_FALSE(second->Place().Visible);
  EXPECT_TRUE(bar->GetPanelRect(1).IsEmpty());
  EXPECT_FALSE(edit->Visible());
  EXPECT_EQ(bar->GetPanelRect(0), Rect(2, 2, 102, 20));
  // The hidden panel gives up its place: the third follows the first, for
  // drawing and clicking alike.
  EXPECT_EQ(bar->GetPanelRect(2), Rect(102, 2, 202, 20));
  EXPECT_EQ(bar->PanelAt({150, 10}), third);
  // Wide enough again (a resize runs the layout): all three, the control in
  // its frame.
  bar->SetBounds(0, 0, 304, 22);
  EXPECT_TRUE(second->Place().Visible);
  EXPECT_TRUE(edit->Visible());
  EXPECT_EQ(edit->BoundsRect(), Rect(103, 3, 199, 19));
}

TEST_F(StatusBarTest, StretchPriorityTakesTheRest) {
  bar->SetBounds(0, 0, 404, 22);
  TTeStatusPanel* first = AddPanel(100, 100, 10);
  first->SetMaxWidth(200);
  TTeStatusPanel* second = AddPanel(50, 100, 20);
  EXPECT_EQ(bar->GetPanelRect(0), Rect(2, 2, 102, 20));
  EXPECT_EQ(bar->GetPanelRect(1), Rect(102, 2, 402, 20));
  second->SetMaxWidth(100);
  EXPECT_EQ(bar->GetPanelRect(0), Rect(2, 2, 202, 20));
  EXPECT_EQ(bar->GetPanelRect(1), Rect(202, 2, 402, 20));
}

TEST_F(StatusBarTest, OnePanelPerControl) {
  auto* edit = new TEdit(&host);
  edit->SetParent(bar);
  ASSERT_EQ(bar->Panels().Count(), 1);
  EXPECT_EQ(bar->Panels().Items(0)->Control(), edit);

  // A control from elsewhere joins the bar through its panel: no second one.
  auto* other = new TPanel(&host);
  other->SetParent(&host);
  TTeStatusPanel* panel = AddPanel(80);
  panel->SetControl(other);
  EXPECT_EQ(other->Parent(), bar);
  EXPECT_EQ(bar->Panels().Count(), 2);

  // Moving a control to another panel empties the one that held it.
  TTeStatusPanel* third = AddPanel(60);
  third->SetControl(edit);
  EXPECT_EQ(bar->Panels().Items(0)->Control(), nullptr);
  EXPECT_EQ(third->Control(), edit);
  EXPECT_EQ(bar->Panels().Count(), 3);

  // Freeing a control ends its one panel, once.
  delete other;
  ASSERT_EQ(bar->Panels().Count(), 2);
  EXPECT_EQ(bar->Panels().Items(1), third);
  // Taking a child out of the bar frees its panel.
  edit->SetParent(&host);
  EXPECT_EQ(bar->Panels().Count(), 1);
  EXPECT_EQ(bar->Panels().Items(0)->Control(), nullptr);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(StatusBarTest, OwnParentCannotBePlaced) {
  TTeStatusPanel* panel = AddPanel(80);
  for (TControl* parent : std::vector<TControl*>{&host, bar}) {
    try {
      panel->SetControl(parent);
      ADD_FAILURE() << "no error";
    } catch (const EInvalidOperation& e) {
      EXPECT_STREQ(e.what(), "Can't insert own parent");
    }
    EXPECT_EQ(panel->Control(), nullptr);
  }
}

TEST_F(StatusBarTest, CreatePanelAsksForTheClass) {
  struct TAsker {
    int asked = 0;
    void Ask(TObject*, TTeStatusPanelClass& panelClass) {
      ++asked;
      EXPECT_EQ(panelClass, &TTeStatusPanel::StaticClassInfo());
    }
  } asker;
  bar->OnCreatePanelClass = TTeStatusPanelClassEvent::Bind<&TAsker::Ask>(&asker);
  bar->Panels().Add();
  auto* edit = new TEdit(&host);
  edit->SetParent(bar);
  EXPECT_EQ(asker.asked, 2);
  EXPECT_EQ(bar->Panels().Count(), 2);
}

TEST_F(StatusBarTest, Assign) {
  auto* edit = new TEdit(&host);
  edit->SetName("Edit1");
  TTeStatusBar source(&host);
  source.SetParent(&host);
  TTeStatusPanel* from = source.Panels().Add();
  from->SetText(u"Ready");
  from->SetWidth(120);
  from->SetMaxWidth(300);
  from->SetAlignment(TAlignment::taCenter);
  from->SetViewPriority(40);
  from->SetStretchPriority(7);
  from->SetFramed(false);
  from->SetMargin(5);
  from->SetControl(edit);
  TTeStatusPanel* to = AddPanel(10);
  to->Assign(*from);
  EXPECT_EQ(to->Text(), u"Ready");
  EXPECT_EQ(to->Width(), 120);
  EXPECT_EQ(to->MaxWidth(), 300);
  EXPECT_EQ(to->Alignment(), TAlignment::taCenter);
  EXPECT_EQ(to->ViewPriority(), 40);
  EXPECT_EQ(to->StretchPriority(), 7);
  EXPECT_FALSE(to->Framed());
  EXPECT_EQ(to->Margin(), 5);
  // The control of that name among the owner's components, moved here.
  EXPECT_EQ(to->Control(), edit);
  EXPECT_EQ(edit->Parent(), bar);

  TStatusPanels plainPanels;
  TStatusPanel* plain = plainPanels.Add();
  plain->SetText("Plain");
  plain->SetWidth(77);
  plain->SetAlignment(TAlignment::taRightJustify);
  to->Assign(*plain);
  EXPECT_EQ(to->Text(), u"Plain");
  EXPECT_EQ(to->Width(), 77);
  EXPECT_EQ(to->Alignment(), TAlignment::taRightJustify);
  EXPECT_EQ(to->MaxWidth(), 300);
}

TEST_F(StatusBarTest, ClicksWithRealInput) {
  TTeStatusPanel* first = AddPanel(100);
  TTeStatusPanel* second = AddPanel(100);
  ShowHost();
  testing::ClickAt(ScreenOf({50, 10}));
  ASSERT_TRUE(testing::PumpUntil([&] { return !log.clicks.empty(); }));
  EXPECT_EQ(log.clicks, std::vector<TTeStatusPanel*>{first});

  // Pressed on one panel, released on another: no click. (Past the
  // double-click time, so the press is a press of its own.)
  ::Sleep(::GetDoubleClickTime() + 100);
  testing::MouseTo(ScreenOf({50, 10}));
  testing::MouseButton(true, true);
  testing::MouseTo(ScreenOf({150, 10}));
  testing::MouseButton(true, false);
  testing::Flush(host.Handle());
  EXPECT_EQ(log.clicks.size(), 1u);

  ::Sleep(::GetDoubleClickTime() + 100);
  testing::ClickAt(ScreenOf({150, 10}));
  testing::ClickAt(ScreenOf({150, 10}));
  ASSERT_TRUE(testing::PumpUntil([&] { return !log.doubleClicks.empty(); }));
  EXPECT_EQ(log.doubleClicks, std::vector<TTeStatusPanel*>{second});
}

TEST_F(StatusBarTest, SizeGripResizesThePlainForm) {
  AddPanel(100);
  ShowHost();
  ASSERT_TRUE(bar->SizeGripShown());
  const TRect grip = bar->GetSizeGripRect();
  EXPECT_EQ(grip.Width(), grip.Height());
  EXPECT_EQ(grip.Right, bar->ClientWidth() - 2);
  const TPoint inGrip = ScreenOf({grip.Left + grip.Width() / 2, grip.Top + grip.Height() / 2});
  EXPECT_EQ(::SendMessageW(bar->Handle(), WM_NCHITTEST, 0, MAKELPARAM(inGrip.X, inGrip.Y)), HTBOTTOMRIGHT);
  const TPoint outside = ScreenOf({10, 10});
  EXPECT_EQ(::SendMessageW(bar->Handle(), WM_NCHITTEST, 0, MAKELPARAM(outside.X, outside.Y)), HTCLIENT);

  RECT before{};
  ::GetWindowRect(host.Handle(), &before);
  testing::MouseTo(inGrip);
  testing::Flush(host.Handle());
  // The platform sizes the form in a loop of its own on this thread: the
  // hand moves from another one while this thread runs that loop.
  std::thread hand = testing::HandDrag(inGrip, {40, 30});
  RECT after{};
  const bool resized = testing::PumpUntil([&] {
    ::GetWindowRect(host.Handle(), &after);
    return after.right - after.left == before.right - before.left + 40;
  });
  hand.join();
  ASSERT_TRUE(resized) << after.right - after.left;
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top + 30);
  EXPECT_EQ(after.left, before.left);
  // The bar followed the form's bottom edge and keeps its grip.
  EXPECT_TRUE(bar->SizeGripShown());

  // Not at the form's corner, or on a form that cannot be sized: no grip.
  bar->SetAlign(TAlign::alTop);
  EXPECT_FALSE(bar->SizeGripShown());
  bar->SetAlign(TAlign::alBottom);
  host.SetBorderStyle(TFormBorderStyle::bsSingle);
  EXPECT_FALSE(bar->SizeGripShown());
}

constexpr char kLookChildVariable[] = "KESTRUNE_STATUS_BAR_LOOK_CHILD";

// The classic look, painted into a memory DC: the bar's face colour, each
// panel sunk with a shadow top-left and a highlight bottom-right, hidden
// panels not drawn, an owner-drawn panel handed to OnDrawPanel. "1" when
// all holds, else the first pixel that does not.
std::string ClassicLookReport() {
  TForm host(nullptr);
  auto* bar = new TTeStatusBar(&host);
  bar->SetParent(&host);
  bar->SetBounds(0, 0, 254, 22);
  bar->SetColor(RGB(200, 210, 220));
  bar->SetSizeGrip(false);
  TPanelLog log;
  bar->OnDrawPanel = TTeDrawPanelEvent::Bind<&TPanelLog::Draw>(&log);
  for (int viewPriority : {100, 50, 100}) {
    TTeStatusPanel* panel = bar->Panels().Add();
    panel->SetWidth(100);
    panel->SetViewPriority(viewPriority);
  }
  TTeStatusPanel* owner = bar->Panels().Items(2);
  owner->SetStyle(TTeStatusPanelstyle::psOwnerDraw);
  testing::TMemorySurface surface(254, 22);
  bar->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
  const TPixels p = surface.Pixels();
  const std::uint32_t face = 0xC8D2DC;  // 0x00RRGGBB of the colour above
  const std::uint32_t shadow = testing::ScreenRgb(clBtnShadow);
  const std::uint32_t light = testing::ScreenRgb(clBtnHighlight);
  struct TExpected {
    int x, y;
    std::uint32_t rgb;
  };
  const TExpected expected[] = {
      {0, 0, face},       // the border, in Color
      {2, 2, shadow},     // the first panel's top-left
      {101, 19, light},   // ... and bottom-right
      {102, 2, shadow},   // the third panel closes up on the first
      {201, 19, light},
      {220, 10, face},    // past the panels
  };
  for (const TExpected& e : expected) {
    if (p.At(e.x, e.y) != e.rgb) return "pixel " + std::to_string(e.x) + "," + std::to_string(e.y);
  }
  if (log.drawn != std::vector<TTeStatusPanel*>{owner}) return "owner draw";
  return "1";
}

// Run as the child: "S" with a visual style in force, else "C" and the
// classic report.
TEST(StatusBarLookChild, Report) {
  const char* file = std::getenv(kLookChildVariable);
  if (!file) GTEST_SKIP() << "run by the status-bar look test only";
  std::ofstream out(file);
  out << (PlatformStylesInForce() ? std::string("S") : "C" + ClassicLookReport());
}

TEST(StatusBarLookTest, ClassicLookInAMemoryDC) {
  testing::TThemeManagerSettings settings;
  settings.Set("ThemeActive", "0");
  EXPECT_EQ(testing::RunSelfAsChild("StatusBarLookChild.Report", kLookChildVariable), "C1");
}

// A caption of a million characters is shortened by bisection, so a paint
// of it ends like any other; it shows its start and the ellipsis.
TEST_F(StatusBarTest, HugeCaptionPaints) {
  bar->SetBounds(0, 0, 204, 22);
  bar->SetSizeGrip(false);
  TTeStatusPanel* panel = AddPanel(200);
  panel->SetText(std::u16string(1 << 20, u'W'));
  testing::TMemorySurface surface(204, 22);
  bar->Perform(WM_PAINT, reinterpret_cast<WPARAM>(surface.DC()), 0);
  const TPixels p = surface.Pixels();
  int ink = 0;
  const std::uint32_t face = testing::ScreenRgb(bar->Color());
  for (int y = 4; y < 18; ++y)
    for (int x = 5; x < 195; ++x) ink += p.At(x, y) != face ? 1 : 0;
  EXPECT_GT(ink, 50);
  EXPECT_TRUE(errors.messages.empty());
}

// Panels added with Add and with a child control are laid out whole: a
// panel joining its collection before its fields were set was laid out
// half made (a crash under a library theme).
TEST_F(StatusBarTest, AddedPanelsAreLaidOutUnderEveryLook) {
  for (const bool themed : {false, true}) {
    SCOPED_TRACE(themed ? "RevUdavi" : "classic");
    if (themed) {
      auto theme = testing::RevUdaviTheme();
      ASSERT_NE(theme, nullptr);
      SetCurrentTheme(std::move(theme));
    } else {
      RemoveCurrentTheme();
    }
    bar->Panels().Clear();
    ShowHost();
    TTeStatusPanel* added[2] = {bar->Panels().Add(), bar->Panels().Add()};
    auto* child = new TPanel(&host);
    child->SetParent(bar);
    ASSERT_EQ(bar->Panels().Count(), 3);
    const TRect area = bar->PanelArea();
    for (int i = 0; i < 3; ++i) {
      const TTeStatusPanel* panel = bar->Panels().Items(i);
      EXPECT_EQ(panel->Width(), 50);
      EXPECT_EQ(panel->Control(), i == 2 ? child : nullptr);
      EXPECT_TRUE(panel->Place().Visible) << i;
      EXPECT_EQ(bar->GetPanelRect(i), Rect(area.Left + 50 * i, area.Top, area.Left + 50 * (i + 1), area.Bottom)) << i;
    }
    EXPECT_EQ(bar->PanelAt({area.Left + 75, (area.Top + area.Bottom) / 2}), added[1]);
    delete child;
    testing::Flush(host.Handle());
  }
  RemoveCurrentTheme();
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
