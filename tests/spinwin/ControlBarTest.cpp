// The themed control bar on a real form: bands in rows from where their
// controls sit, RowSnap, AutoSize (and false kept through a description),
// band events, dragging a band by its grabber with the real mouse within
// the bar, to a new row, onto another bar of the form (AutoDock) and
// nowhere (no floating), and its pixels with no theme and under RevUdavi.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "controls/win/ExtraClasses.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/TeControlBar.h"
#include "engine/ThemeManager.h"
#include "engine/win/Theme.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/Graphics.h"
#include "framework/win/Panel.h"
#include "framework/win/WinClasses.h"
#include "tests/spinwin/InputForm.h"
#include "tests/support/GeometryPrint.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/RevUdaviTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune {
namespace {

struct TBandLog {
  int drags = 0;
  int paints = 0;
  bool refuseDrag = false;
  TControl* tall = nullptr;
  TControl* bare = nullptr;
  void Drag(TObject*, TControl*, bool& drag) {
    ++drags;
    if (refuseDrag) drag = false;
  }
  void Info(TObject*, TControl* control, TRect&, std::int32_t&, std::int32_t& rows) {
    if (control == tall) rows = 2;
  }
  void BandPaint(TObject*, TControl* control, TCanvas&, TRect&, TTeBandPaintOptions& options) {
    if (control == bare) options = {};
  }
  void Paint(TObject*) { ++paints; }
};

class ControlBarTest : public ::testing::Test {
protected:
  void SetUp() override {
    RemoveCurrentTheme();
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBounds(30, 30, 400, 300);
    bar = AddBar(0);
    for (auto [left, top] : {std::pair{100, 2}, {10, 2}, {10, 40}}) panels.push_back(AddPanel(*bar, left, top));
    bar->OnBandDrag = TTeBandDragEvent::Bind<&TBandLog::Drag>(&log);
    bar->OnBandInfo = TTeBandInfoEvent::Bind<&TBandLog::Info>(&log);
    bar->OnBandPaint = TTeBandPaintEvent::Bind<&TBandLog::BandPaint>(&log);
    bar->OnPaint = TNotifyEvent::Bind<&TBandLog::Paint>(&log);
    testing::ShowForInput(form);
  }
  void TearDown() override { testing::EndInput(); }

  TTeControlBar* AddBar(int top) {
    auto* result = new TTeControlBar(&form);
    result->SetParent(&form);
    result->SetBounds(0, top, 300, 50);
    return result;
  }
  TPanel* AddPanel(TWinControl& parent, int left, int top) {
    auto* panel = new TPanel(&form);
    panel->SetBounds(left, top, 60, 22);
    panel->SetParent(&parent);
    return panel;
  }
  TPoint ScreenOf(TControl& control, TPoint at) { return control.ClientToScreen(at); }
  // A real drag from a band's grabber to a point of the form.
  void DragGrabber(TTeControlBar& from, TControl& control, TPoint to) {
    const TRect band = from.BandRect(&control);
    testing::MouseTo(ScreenOf(from, {band.Left + 4, band.Top + 6}));
    testing::MouseButton(true, true);
    testing::Flush(form.Handle());
    const TPoint target = ScreenOf(form, to);
    testing::MouseTo({target.X - 3, target.Y});
    testing::MouseTo(target);
    testing::MouseButton(true, false);
    testing::Flush(form.Handle());
  }

  testing::TApplicationErrors errors;
  TForm form{nullptr};
  TTeControlBar* bar = nullptr;
  std::vector<TPanel*> panels;
  TBandLog log;
};

TEST(ControlBarDefaultsTest, CreationValues) {
  TTeControlBar bar(nullptr);
  EXPECT_EQ(bar.Width(), 100);
  EXPECT_EQ(bar.Height(), 50);
  EXPECT_EQ(bar.RowSize(), 26);
  EXPECT_FALSE(bar.RowSnap());
  EXPECT_TRUE(bar.AutoDrag());
  EXPECT_TRUE(bar.AutoDock());
  EXPECT_TRUE(bar.AutoSize());
  EXPECT_TRUE(bar.DockSite());
  EXPECT_EQ(bar.ThemeObject(), "default");
  EXPECT_EQ(bar.Performance(), TTePerformance::kspDoubleBuffer);
}

TEST_F(ControlBarTest, BandsInRowsAndAutoSize) {
  struct TCase {
    TPanel* panel;
    TRect band, control;
    int row;
  };
  const TCase cases[] = {
      {panels[0], Rect(89, 0, 162, 26), Rect(100, 2, 160, 24), 0},
      {panels[1], Rect(0, 0, 73, 26), Rect(11, 2, 71, 24), 0},
      {panels[2], Rect(0, 26, 73, 52), Rect(11, 28, 71, 50), 1},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(bar->BandRect(c.panel), c.band);
    EXPECT_EQ(c.panel->BoundsRect(), c.control);
    EXPECT_EQ(bar->BandRow(c.panel), c.row);
  }
  EXPECT_EQ(bar->Height(), 52);

  // Whole rows: each band two rows of 20, its control stretched.
  bar->SetRowSize(20);
  bar->SetRowSnap(true);
  EXPECT_EQ(bar->BandRect(panels[2]), Rect(0, 40, 73, 80));
  EXPECT_EQ(panels[2]->BoundsRect(), Rect(11, 42, 71, 78));
  EXPECT_EQ(bar->Height(), 80);

  // Without AutoSize the bar keeps its height.
  bar->SetAutoSize(false);
  bar->SetHeight(50);
  bar->SetRowSnap(false);
  EXPECT_EQ(bar->Height(), 50);
  // A control moved by code asks for the place it was moved to.
  panels[1]->SetBounds(200, 2, 60, 22);
  EXPECT_EQ(panels[1]->BoundsRect().Left, 200);
  EXPECT_EQ(panels[1]->Top(), 2);
  EXPECT_EQ(panels[0]->Left(), 100);
}

TEST_F(ControlBarTest, BandEvents) {
  log.tall = panels[1];
  bar->Realign();
  EXPECT_EQ(bar->BandRect(panels[1]), Rect(0, 0, 73, 52));
  EXPECT_EQ(bar->Height(), 78);
  EXPECT_GT(log.paints, 0);
}

TEST_F(ControlBarTest, DraggingMovesBands) {
  // Along the row: past the other band.
  DragGrabber(*bar, *panels[1], {220, 6});
  EXPECT_EQ(bar->BandRow(panels[1]), 0);
  EXPECT_GT(panels[1]->Left(), panels[0]->Left());
  EXPECT_EQ(log.drags, 1);
  // Below the last row: a new row.
  DragGrabber(*bar, *panels[0], {30, 60});
  EXPECT_EQ(bar->RowCount(), 3);
  EXPECT_EQ(bar->BandRow(panels[0]), 2);
  EXPECT_EQ(bar->Height(), 78);
  // A refused drag moves nothing.
  log.refuseDrag = true;
  const TRect before = panels[2]->BoundsRect();
  DragGrabber(*bar, *panels[2], {250, 6});
  EXPECT_EQ(panels[2]->BoundsRect(), before);
  // So does a press on a bar without AutoDrag.
  log.refuseDrag = false;
  bar->SetAutoDrag(false);
  DragGrabber(*bar, *panels[2], {250, 6});
  EXPECT_EQ(panels[2]->BoundsRect(), before);
}

TEST_F(ControlBarTest, BandsDockBetweenBarsAndNeverFloat) {
  TTeControlBar* other = AddBar(200);
  testing::Flush(form.Handle());
  DragGrabber(*bar, *panels[0], {40, 210});
  EXPECT_EQ(panels[0]->Parent(), other);
  EXPECT_EQ(bar->BandRow(panels[0]), -1);
  EXPECT_EQ(other->BandRow(panels[0]), 0);
  EXPECT_EQ(other->Height(), 26);

  // A bar that does not take docked bands: the band stays home.
  other->SetAutoDock(false);
  DragGrabber(*bar, *panels[1], {40, 210});
  EXPECT_EQ(panels[1]->Parent(), bar);
  // Dropped on the bare form: still in its bar, no window of its own.
  DragGrabber(*bar, *panels[1], {350, 150});
  EXPECT_EQ(panels[1]->Parent(), bar);
  EXPECT_EQ(::GetParent(panels[1]->Handle()), bar->Handle());
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ControlBarTest, DescriptionKeepsAutoSizeOff) {
  bar->SetName("Bar1");
  bar->SetAutoSize(false);
  bar->SetRowSnap(true);
  TMemoryStream out;
  WriteComponentToStream(out, form, TDescriptionFormat::dfText);
  const std::string text(reinterpret_cast<const char*>(out.Memory()), static_cast<std::size_t>(out.Size()));
  EXPECT_NE(text.find("AutoSize = False"), std::string::npos) << text;
  RegisterCoreClasses();
  RegisterWinClasses();
  RegisterExtraClasses();
  TForm reloaded(nullptr);
  out.SetPosition(0);
  ReadForm(reloaded, out);
  auto* back = dynamic_cast<TTeControlBar*>(reloaded.FindComponent("Bar1"));
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->AutoSize());
  EXPECT_TRUE(back->RowSnap());
}

// What the bar's background is where no band lies: drawn into a bitmap of
// the bar's size by the theme in force, the platform's style or a plain fill.
testing::TPixels ExpectedBackground(TTeControlBar& bar) {
  TBitmap expected;
  expected.SetSize(bar.Width(), bar.Height());
  const TRect whole = Rect(0, 0, bar.Width(), bar.Height());
  expected.Canvas().Brush().SetColor(bar.Color());
  expected.Canvas().FillRect(whole);
  if (TteTheme* theme = HasToolBar(kToolBarSubclass, "default") ? GetTheme(nullptr) : nullptr) {
    theme->DrawControlBar(0, expected.Canvas(), whole, "default");
  } else if (PlatformStylesInForce()) {
    DrawPlatformPart(bar.Handle(), expected.Canvas().Handle(), L"Rebar", 0, 0, whole);
  }
  return testing::TPixels::FromDC(expected.Canvas().Handle(), 0, 0, bar.Width(), bar.Height());
}

TEST_F(ControlBarTest, PixelsWithNoThemeAndUnderRevUdavi) {
  bar->SetAutoSize(false);
  bar->SetHeight(60);
  log.bare = panels[0];
  const TRect free = Rect(170, 30, 300, 60);
  const TRect framed = bar->BandRect(panels[1]);
  const TRect framedGrabber = Rect(framed.Left, framed.Top, framed.Left + TTeControlBar::kGrabberWidth, framed.Bottom);
  const TRect bare = bar->BandRect(panels[0]);
  const TRect bareGrabber = Rect(bare.Left, bare.Top, bare.Left + TTeControlBar::kGrabberWidth, bare.Bottom);

  bar->Repaint();
  const testing::TPixels plain = testing::TPixels::Client(bar->Handle());
  const testing::TPixels plainGround = ExpectedBackground(*bar);
  EXPECT_EQ(testing::CountDifferent(plainGround, plain, free, 0, 0, 8), 0);
  // A band's grabber shows; the band whose painter took the options away
  // shows the background.
  EXPECT_GT(testing::CountDifferent(plainGround, plain, framedGrabber, 0, 0, 8), 0);
  EXPECT_EQ(testing::CountDifferent(plainGround, plain, bareGrabber, 0, 0, 8), 0);
  if (!PlatformStylesInForce()) {
    EXPECT_EQ(plain.At(framed.Left, framed.Top + 5), testing::ScreenRgb(clBtnHighlight));
    EXPECT_EQ(plain.At(framed.Right - 1, framed.Top + 5), testing::ScreenRgb(clBtnShadow));
  }

  auto theme = testing::RevUdaviTheme();
  ASSERT_NE(theme, nullptr);
  SetCurrentTheme(std::move(theme));
  testing::Flush(form.Handle());
  ASSERT_TRUE(HasToolBar(kToolBarSubclass, "default"));
  bar->Repaint();
  const testing::TPixels themed = testing::TPixels::Client(bar->Handle());
  const testing::TPixels themedGround = ExpectedBackground(*bar);
  EXPECT_EQ(testing::CountDifferent(themedGround, themed, free, 0, 0, 8), 0);
  EXPECT_GT(testing::CountDifferent(themedGround, themed, framedGrabber, 0, 0, 8), 0);
  EXPECT_EQ(testing::CountDifferent(themedGround, themed, bareGrabber, 0, 0, 8), 0);
  EXPECT_GT(testing::CountDifferent(plain, themed, free, 0, 0, 8), 0);
}

}  // namespace
}  // namespace kestrune
