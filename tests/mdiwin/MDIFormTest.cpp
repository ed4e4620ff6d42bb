// An MDI frame under the skinning component: children framed by the theme
// inside the client, a maximized child's buttons on the frame's menu bar,
// themed bars over the client's scroll bars with the size grip between
// them, and the window list.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "controls/win/TeSubScrollBar.h"
#include "forms/win/MDIFrameSkin.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Subclass.h"
#include "tests/mdiwin/MDIFixture.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/MemorySurface.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"

namespace kestrune::testing {
namespace {

HWND Client(const TForm& frame) { return frame.ClientHandle(); }

// What the frame's background erase leaves on a magenta surface.
std::uint32_t ErasedPixel(const TForm& frame) {
  TMemorySurface surface(8, 8);
  ::SendMessageW(frame.HandleIfAllocated(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(surface.DC()), 0);
  return surface.Pixels().At(4, 4);
}

// A child's place in the MDI client's coordinates.
TPoint PlaceInClient(const TForm& child) {
  RECT r{};
  ::GetWindowRect(child.HandleIfAllocated(), &r);
  POINT p{r.left, r.top};
  ::ScreenToClient(::GetParent(child.HandleIfAllocated()), &p);
  return {p.x, p.y};
}

TEST_F(MDITest, ChildFramesAreTheThemesAndTheClientHasNoSunkenEdge) {
  TForm* alpha = AddChild(u"Alpha", Rect(10, 10, 250, 190));
  TForm* beta = AddChild(u"Beta", Rect(280, 60, 520, 240));
  ASSERT_TRUE(Pump([&] { return frame->ActiveMDIChild() == beta; }));
  EXPECT_FALSE(::GetWindowLongPtrW(Client(*frame), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  struct TCase {
    TForm* child;
    bool active;
  };
  for (const TCase& c : {TCase{alpha, false}, TCase{beta, true}}) {
    SCOPED_TRACE(c.active ? "active" : "inactive");
    HWND window = c.child->Handle();
    const TRect outer = ScreenRectOf(window);
    const TRect inner = ClientOnScreen(window);
    EXPECT_EQ(inner.Left - outer.Left, margins.Left);
    EXPECT_EQ(inner.Top - outer.Top, margins.Top);
    EXPECT_EQ(outer.Right - inner.Right, margins.Right);
    EXPECT_EQ(outer.Bottom - inner.Bottom, margins.Bottom);
    const TPoint caption{outer.Width() / 2, 5};
    ASSERT_TRUE(Pump([&] {
      Flush(frame->Handle());
      return TPixels::Window(window).At(caption.X, caption.Y) == TFrameTestTheme::CaptionColor(c.active);
    })) << std::hex << TPixels::Window(window).At(caption.X, caption.Y);
    const LRESULT hit = ::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(outer.Left + caption.X, outer.Top + caption.Y));
    EXPECT_EQ(hit, HTCAPTION);
  }
  // The component gone, the client gets its edge back.
  delete skin;
  skin = nullptr;
  EXPECT_TRUE(::GetWindowLongPtrW(Client(*frame), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

TEST_F(MDITest, AMaximizedChildShowsItsClientAloneAndItsButtonsOnTheBar) {
  TForm* child = AddChild(u"Alpha", Rect(10, 10, 250, 190));
  struct TCloseFree {
    void Closing(TObject*, TCloseAction& action) { action = TCloseAction::caFree; }
  } closeFree;
  child->OnClose = TCloseEvent::Bind<&TCloseFree::Closing>(&closeFree);
  HWND window = child->Handle();
  struct TCase {
    const char* name;
    TTeItemKind button;
    std::function<bool()> done;
  };
  const TCase cases[] = {
      {"restore", TTeItemKind::kikRestore, [&] { return !::IsZoomed(window) && !::IsIconic(window); }},
      {"minimize", TTeItemKind::kikMinimize, [&] { return ::IsIconic(window) != FALSE; }},
      {"close", TTeItemKind::kikClose, [&] { return frame->MDIChildCount() == 0; }},
  };
  EXPECT_EQ(ErasedPixel(*frame), TFrameTestTheme::ClientColor());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    SkinOf(*child)->DoMaximize();
    ASSERT_TRUE(Pump([&] { return ::IsZoomed(window) && BarButtonCount() == 4; }));
    EXPECT_EQ(SkinOf(*child)->WindowState(), TTeWindowState::kwsMaximized);
    // The child covers the frame's client: its background is not painted.
    EXPECT_EQ(ErasedPixel(*frame), 0xFF00FFu);
    // The themed frame lies outside the client: the child's client area is
    // the MDI client's.
    EXPECT_EQ(ClientOnScreen(window), ClientOnScreen(Client(*frame)));
    const TTeItem* button = BarButton(c.button);
    ASSERT_NE(button, nullptr);
    Flush(frame->Handle());
    const TRect place = button->ItemRect();
    ASSERT_FALSE(place.IsEmpty());
    POINT p{Centre(place).X, Centre(place).Y};
    ::ClientToScreen(bar->Handle(), &p);
    // The bar is above the MDI client, so the click is the bar's.
    ASSERT_EQ(::WindowFromPoint(p), bar->Handle());
    ClickAt({p.x, p.y});
    ASSERT_TRUE(Pump(c.done));
    ASSERT_TRUE(Pump([&] { return BarButtonCount() == 0; }));
  }
}

// A 16 x 16 icon of one opaque colour.
TIconHandle SolidIcon(COLORREF color) {
  HDC screen = ::GetDC(nullptr);
  TBitmapHandle image(::CreateCompatibleBitmap(screen, 16, 16));
  ::ReleaseDC(nullptr, screen);
  // An all-black mask: every pixel opaque.
  const std::vector<WORD> zeros(16, 0);
  TBitmapHandle mask(::CreateBitmap(16, 16, 1, 1, zeros.data()));
  TMemorySurface paint(16, 16, color);
  HDC dc = ::CreateCompatibleDC(paint.DC());
  HGDIOBJ old = ::SelectObject(dc, image.get());
  ::BitBlt(dc, 0, 0, 16, 16, paint.DC(), 0, 0, SRCCOPY);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  ICONINFO info{TRUE, 0, 0, mask.get(), image.get()};
  return TIconHandle(::CreateIconIndirect(&info));
}

TEST_F(MDITest, TheWindowIconButtonShowsTheActiveChildsIcon) {
  TForm* child = AddChild(u"Alpha", Rect(10, 10, 250, 190));
  HWND window = child->Handle();
  SkinOf(*child)->DoMaximize();
  ASSERT_TRUE(Pump([&] { return ::IsZoomed(window) && BarButtonCount() == 4; }));
  for (COLORREF color : {RGB(220, 30, 40), RGB(20, 40, 200)}) {
    SCOPED_TRACE(color);
    TIconHandle icon = SolidIcon(color);
    ASSERT_TRUE(icon);
    ::SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon.get()));
    ::InvalidateRect(bar->Handle(), nullptr, TRUE);
    Flush(frame->Handle());
    const TTeItem* button = BarButton(TTeItemKind::kikWindowIcon);
    ASSERT_NE(button, nullptr);
    const TRect place = button->ItemRect();
    ASSERT_GE(place.Width(), 16);
    const TPixels pixels = TPixels::Client(bar->Handle());
    const TPoint c = Centre(place);
    const std::uint32_t rgb = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    // The icon's 16 x 16 square in the button's middle, nothing of it beyond.
    int inside = 0;
    for (int y = c.Y - 6; y < c.Y + 6; ++y) {
      for (int x = c.X - 6; x < c.X + 6; ++x) inside += NearColor(pixels.At(x, y), rgb, 2) ? 1 : 0;
    }
    EXPECT_EQ(inside, 144);
    EXPECT_FALSE(NearColor(pixels.At(c.X - 10, c.Y), rgb, 40));
    EXPECT_FALSE(NearColor(pixels.At(c.X + 10, c.Y), rgb, 40));
    ::SendMessageW(window, WM_SETICON, ICON_SMALL, 0);
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(MDITest, ThemedBarsCoverTheClientsBarsScrollItAndHaveAGripThatSizesTheFrame) {
  TForm* child = AddChild(u"Alpha", Rect(10, 10, 200, 150));
  HWND client = Client(*frame);
  TMDIFrameSkin* mdi = skin->MDIFrameSkin();
  ASSERT_NE(mdi, nullptr);
  ASSERT_NE(mdi->ScrollBars(), nullptr);
  TTeInplaceScrollBar* horizontal = mdi->ScrollBars()->Horizontal();
  TTeInplaceScrollBar* vertical = mdi->ScrollBars()->Vertical();
  ASSERT_TRUE(horizontal && vertical);
  EXPECT_FALSE(horizontal->Visible());
  EXPECT_TRUE(skin->GetSizeGripRect().IsEmpty());

  // Out of view to the right and below: the client shows both bars. (The
  // platform under test leaves them hidden whatever the children do; they
  // are shown here as an MDI client shows them.)
  RECT area{};
  ::GetClientRect(client, &area);
  child->SetBounds(area.right + 40, area.bottom + 30, 180, 130);
  ::ShowScrollBar(client, SB_BOTH, TRUE);
  SCROLLINFO range{sizeof range, SIF_ALL};
  ASSERT_TRUE(::GetScrollInfo(client, SB_HORZ, &range));
  ::RedrawWindow(client, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  const bool barsShown = Pump([&] {
    Flush(frame->Handle());
    return horizontal->HandleAllocated() && ::IsWindowVisible(horizontal->Handle()) && vertical->HandleAllocated() &&
           ::IsWindowVisible(vertical->Handle());
  });
  ASSERT_TRUE(barsShown);
  EXPECT_EQ(horizontal->ScrollBar().Max(), range.nMax + 1);
  SCROLLBARINFO info{sizeof info};
  ASSERT_TRUE(::GetScrollBarInfo(client, OBJID_HSCROLL, &info));
  const TRect platform = Rect(info.rcScrollBar.left, info.rcScrollBar.top, info.rcScrollBar.right, info.rcScrollBar.bottom);
  EXPECT_EQ(ScreenRectOf(horizontal->Handle()), platform);

  // The themed right arrow's press reaches the client as its scroll
  // request, and the client scrolls: the child moves left.
  const TPoint before = PlaceInClient(*child);
  struct TScrollLog {
    TSubclass link;
    std::vector<WPARAM> codes;
    void Message(TMessage& message) {
      if (message.Msg == WM_HSCROLL) codes.push_back(LOWORD(message.WParam));
      link.CallPrevious(message);
    }
  } log;
  log.link = TSubclass(client, TWndMethod::Bind<&TScrollLog::Message>(&log));
  const TRect h = ScreenRectOf(horizontal->Handle());
  ClickAt({h.Right - h.Height() / 2, (h.Top + h.Bottom) / 2});
  const bool requested = Pump([&] { return !log.codes.empty() && log.codes.back() == SB_ENDSCROLL; });
  log.link.Remove();
  ASSERT_TRUE(requested);
  EXPECT_EQ(log.codes.front(), static_cast<WPARAM>(SB_LINEDOWN));
  EXPECT_LT(PlaceInClient(*child).X, before.X);
  EXPECT_EQ(PlaceInClient(*child).Y, before.Y);

  // The grip between the bars answers as the frame's bottom-right corner.
  const TRect grip = skin->GetSizeGripRect();
  ASSERT_FALSE(grip.IsEmpty());
  const TRect frameRect = ScreenRectOf(frame->Handle());
  const TPoint gripCentre{frameRect.Left + Centre(grip).X, frameRect.Top + Centre(grip).Y};
  EXPECT_EQ(skin->HitTest(Centre(grip).X, Centre(grip).Y), TFrameArea::kfaBottomRight);
  EXPECT_EQ(::SendMessageW(client, WM_NCHITTEST, 0, MAKELPARAM(gripCentre.X, gripCentre.Y)), HTBOTTOMRIGHT);
  const int width = frame->Width();
  const int height = frame->Height();
  // A press there is the frame's: it starts sizing from that corner.
  MouseTo(gripCentre);
  MouseButton(true, true);
  EXPECT_TRUE(Pump([&] { return skin->DragActive(); }));
  EXPECT_EQ(skin->PressedArea(), TFrameArea::kfaBottomRight);
  EXPECT_EQ(::GetCapture(), frame->Handle());
  MouseButton(true, false);
  ASSERT_TRUE(Pump([&] { return !skin->DragActive(); }));
  std::thread drag = HandDrag(gripCentre, {40, 30});
  const bool grown = Pump([&] { return frame->Width() == width + 40 && frame->Height() == height + 30; });
  drag.join();
  EXPECT_TRUE(grown) << frame->Width() << " x " << frame->Height() << " from " << width << " x " << height;
}

TEST_F(MDITest, TheWindowMenuListsTheChildrenAndBringsTheChosenOneToTheFront) {
  TForm* alpha = AddChild(u"Alpha", Rect(10, 10, 250, 190));
  TForm* beta = AddChild(u"Beta", Rect(60, 60, 300, 240));
  ASSERT_TRUE(Pump([&] { return frame->ActiveMDIChild() == beta; }));
  skin->SetWindowMenu(windowItem);
  auto find = [&](const std::u16string& caption) -> TTeItem* {
    for (int i = 0; i < windowItem->Count(); ++i) {
      if (windowItem->Items(i)->Caption() == caption) return windowItem->Items(i);
    }
    return nullptr;
  };
  auto open = [&] { windowItem->OnBeforeDropDown(windowItem); };
  struct TCase {
    const char* name;
    std::function<void()> before;
    TForm* chosen;
  };
  const TCase cases[] = {
      {"an inactive child", [] {}, alpha},
      {"the active child", [] {}, alpha},
      {"a minimized child", [&] { SkinOf(*beta)->DoMinimize(); }, beta},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    Flush(frame->Handle());
    open();
    // The application's item, a separator, one item per child.
    ASSERT_EQ(windowItem->Count(), 4);
    EXPECT_EQ(windowItem->Items(0)->Caption(), u"&Cascade");
    EXPECT_TRUE(windowItem->Items(1)->IsSeparator());
    TTeItem* alphaItem = find(u"Alpha");
    TTeItem* betaItem = find(u"Beta");
    ASSERT_TRUE(alphaItem && betaItem);
    EXPECT_EQ(alphaItem->Checked(), frame->ActiveMDIChild() == alpha);
    EXPECT_EQ(betaItem->Checked(), frame->ActiveMDIChild() == beta);
    TTeItem* chosen = c.chosen == alpha ? alphaItem : betaItem;
    chosen->OnClick(chosen);
    ASSERT_TRUE(Pump([&] { return frame->ActiveMDIChild() == c.chosen; }));
    EXPECT_FALSE(::IsIconic(c.chosen->Handle()));
  }
  // An item naming a window that is not one of the client's does nothing.
  auto* foreign = new TTeItem(nullptr);
  foreign->OnClick = find(u"Alpha")->OnClick;
  foreign->SetTag(reinterpret_cast<std::intptr_t>(frame->Handle()));
  foreign->OnClick(foreign);
  foreign->SetTag(0x7FFF0000);
  foreign->OnClick(foreign);
  delete foreign;
  EXPECT_EQ(frame->ActiveMDIChild(), beta);
  // A new child is listed before the menu opens again.
  AddChild(u"Gamma", Rect(90, 90, 330, 270));
  EXPECT_NE(find(u"Gamma"), nullptr);
  EXPECT_EQ(windowItem->Count(), 5);
  // No list without the link.
  skin->SetWindowMenu(nullptr);
  EXPECT_EQ(windowItem->Count(), 1);
  open();
  EXPECT_EQ(windowItem->Count(), 1);
}

}  // namespace
}  // namespace kestrune::testing
