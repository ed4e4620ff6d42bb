// Form windows: state, stay-on-top, translucency, size limits given to the
// platform, the whole application minimized and restored, MDI frames.
#include <gtest/gtest.h>

#include "framework/win/Application.h"
#include "framework/win/Button.h"
#include "framework/win/Form.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

// Tested in both directions. A state set before Show maximizes the window, and setting wsNormal
// un-maximizes it. A state changed on the window directly by ShowWindow must be what WindowState
// reports.
TEST(FormStateTest, WindowStateFollowsTheWindowBothWays) {
  TForm form(nullptr);
  form.SetBounds(50, 50, 200, 150);
  form.SetWindowState(TWindowState::wsMaximized);
  form.Show();
  EXPECT_TRUE(::IsZoomed(form.Handle()));
  EXPECT_EQ(form.WindowState(), TWindowState::wsMaximized);
  form.SetWindowState(TWindowState::wsNormal);
  EXPECT_FALSE(::IsZoomed(form.Handle()));
  ::ShowWindow(form.Handle(), SW_MINIMIZE);
  EXPECT_EQ(form.WindowState(), TWindowState::wsMinimized);
  ::ShowWindow(form.Handle(), SW_RESTORE);
  EXPECT_EQ(form.WindowState(), TWindowState::wsNormal);
}

// fsStayOnTop maps to WS_EX_TOPMOST on the live window, and going back to fsNormal must remove it.
TEST(FormStateTest, StayOnTopIsTheTopmostStyleAndCanBeLeft) {
  TForm form(nullptr);
  form.SetFormStyle(TFormStyle::fsStayOnTop);
  form.Show();
  EXPECT_TRUE(::GetWindowLongPtrA(form.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  form.SetFormStyle(TFormStyle::fsNormal);
  EXPECT_FALSE(::GetWindowLongPtrA(form.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

// AlphaBlend alone gives a layered window with alpha 128 and only LWA_ALPHA. Adding a transparent
// colour sets the key to red and adds LWA_COLORKEY. The layered style goes away only when both are
// off.
TEST(FormStateTest, AlphaBlendAndTransparentColorMakeALayeredWindow) {
  TForm form(nullptr);
  form.SetAlphaBlend(true);
  form.SetAlphaBlendValue(128);
  form.Show();
  ASSERT_TRUE(::GetWindowLongPtrA(form.Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
  BYTE alpha = 0;
  COLORREF key = 0;
  DWORD flags = 0;
  ASSERT_TRUE(::GetLayeredWindowAttributes(form.Handle(), &key, &alpha, &flags));
  EXPECT_EQ(alpha, 128);
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));
  form.SetTransparentColorValue(clRed);
  form.SetTransparentColor(true);
  ASSERT_TRUE(::GetLayeredWindowAttributes(form.Handle(), &key, &alpha, &flags));
  EXPECT_EQ(key, RGB(255, 0, 0));
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA | LWA_COLORKEY));
  // An alpha of 500 is clamped to 255, the top of the byte range the platform takes.
  form.SetAlphaBlendValue(500);
  EXPECT_EQ(form.AlphaBlendValue(), 255);
  form.SetAlphaBlend(false);
  form.SetTransparentColor(false);
  EXPECT_FALSE(::GetWindowLongPtrA(form.Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
}

// Counts the size-limit questions a hook of the window procedure sees.
class TLimitedForm : public TForm {
public:
  using TForm::TForm;
  int minMaxCalls = 0;

protected:
  // Counts each call, then leaves the limits to the base handler, so the test can check both that
  // the hook ran and what it set.
  void WMGetMinMaxInfo(TMessage& message) override {
    ++minMaxCalls;
    TForm::WMGetMinMaxInfo(message);
  }
};

// Constraints apply before any window exists: SetBounds(100 × 500) yields 150 × 300. Only MinWidth
// and MaxHeight are set, so the preset max width of 2000 must come back unchanged. A SetWindowPos
// to 50 × 900 must end at 150 × 300.
TEST(FormStateTest, ConstraintsReachTheDragLimitsAndEverySizeChange) {
  TLimitedForm form(nullptr);
  form.Constraints().SetMinWidth(150);
  form.Constraints().SetMaxHeight(300);
  form.SetBounds(10, 10, 100, 500);
  EXPECT_EQ(form.Width(), 150);
  EXPECT_EQ(form.Height(), 300);
  form.Show();
  MINMAXINFO info{};
  info.ptMaxTrackSize = {2000, 2000};
  ::SendMessageA(form.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_GT(form.minMaxCalls, 0);
  EXPECT_EQ(info.ptMinTrackSize.x, 150);
  EXPECT_EQ(info.ptMaxTrackSize.y, 300);
  EXPECT_EQ(info.ptMaxTrackSize.x, 2000);
  // Even a size set on the window directly keeps to them.
  ::SetWindowPos(form.Handle(), nullptr, 0, 0, 50, 900, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT r{};
  ::GetWindowRect(form.Handle(), &r);
  EXPECT_EQ(r.right - r.left, 150);
  EXPECT_EQ(r.bottom - r.top, 300);
}

// GetParentForm climbs the Parent chain. An unparented button gives null, a form gives itself, and
// null gives null.
TEST(FormStateTest, GetParentFormFindsTheTopForm) {
  TForm form(nullptr);
  auto* button = new TButton(&form);
  EXPECT_EQ(GetParentForm(button), nullptr);
  button->SetParent(&form);
  EXPECT_EQ(GetParentForm(button), &form);
  EXPECT_EQ(GetParentForm(&form), &form);
  EXPECT_EQ(GetParentForm(nullptr), nullptr);
}

struct TStateLog {
  int minimized = 0;
  int restored = 0;
  void Minimized(TObject*) { ++minimized; }
  void Restored(TObject*) { ++restored; }
};

// Minimize hides every form's window, yet each form's Visible stays true, so Restore shows them
// all again. Each event fires once. The handlers are cleared at the end because the application
// outlives this test while log is local.
TEST(ApplicationStateTest, MinimizeHidesEveryFormAndRestoreBringsThemBack) {
  TForm first(nullptr);
  TForm second(nullptr);
  first.SetBounds(20, 20, 200, 100);
  second.SetBounds(250, 20, 200, 100);
  first.Show();
  second.Show();
  TStateLog log;
  Application().OnMinimize = TNotifyEvent::Bind<&TStateLog::Minimized>(&log);
  Application().OnRestore = TNotifyEvent::Bind<&TStateLog::Restored>(&log);
  Application().Minimize();
  EXPECT_TRUE(Application().Minimized());
  EXPECT_FALSE(::IsWindowVisible(first.Handle()));
  EXPECT_FALSE(::IsWindowVisible(second.Handle()));
  EXPECT_EQ(log.minimized, 1);
  // The forms still mean to be shown: only the application is down.
  EXPECT_TRUE(first.Visible());
  Application().Restore();
  EXPECT_FALSE(Application().Minimized());
  EXPECT_TRUE(::IsWindowVisible(first.Handle()));
  EXPECT_TRUE(::IsWindowVisible(second.Handle()));
  EXPECT_EQ(log.restored, 1);
  Application().OnMinimize = {};
  Application().OnRestore = {};
}

// The frame creates a client window as its child, and an MDI child's window lives inside that
// client with WS_EX_MDICHILD. The first Close only minimizes the child. After the handler sets
// caFree, the pump runs until the child is gone, and the frame must also no longer own it.
TEST(MDIFormTest, ChildrenLiveInTheFramesClientWindow) {
  TForm frame(nullptr);
  frame.SetFormStyle(TFormStyle::fsMDIForm);
  frame.SetBounds(30, 30, 500, 400);
  frame.Show();
  ASSERT_NE(frame.ClientHandle(), nullptr);
  EXPECT_EQ(::GetParent(frame.ClientHandle()), frame.Handle());
  auto* child = new TForm(&frame);
  child->SetFormStyle(TFormStyle::fsMDIChild);
  child->SetBounds(10, 10, 200, 150);
  child->Show();
  EXPECT_EQ(::GetParent(child->Handle()), frame.ClientHandle());
  EXPECT_TRUE(::GetWindowLongPtrA(child->Handle(), GWL_EXSTYLE) & WS_EX_MDICHILD);
  EXPECT_EQ(frame.MDIChildCount(), 1);
  EXPECT_EQ(frame.MDIChildren(0), child);
  EXPECT_EQ(frame.ActiveMDIChild(), child);
  // Closing an MDI child minimizes it inside the frame; caFree frees it.
  child->Close();
  EXPECT_TRUE(::IsIconic(child->Handle()));
  EXPECT_EQ(child->WindowState(), TWindowState::wsMinimized);
  // A local type whose handler changes the close action to caFree.
  struct TFreeOnClose {
    void Closing(TObject*, TCloseAction& action) { action = TCloseAction::caFree; }
  } freeOnClose;
  child->OnClose = TCloseEvent::Bind<&TFreeOnClose::Closing>(&freeOnClose);
  child->Close();
  ASSERT_TRUE(testing::PumpUntil([&] { return frame.MDIChildCount() == 0; }));
  EXPECT_EQ(frame.ComponentCount(), 0);
  // A child without a frame to live in is refused.
  TForm orphan(nullptr);
  orphan.SetFormStyle(TFormStyle::fsMDIChild);
  // A child with no frame to live in must make Show throw EInvalidOperation.
  EXPECT_THROW(orphan.Show(), EInvalidOperation);
}

}  // namespace
}  // namespace kestrune
