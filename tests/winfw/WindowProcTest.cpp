// A hook on a windowed control's message chain: what skinning relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "WindowTesting.h"
#include "framework/core/Stream.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/Panel.h"

namespace kestrune {
namespace {

// Sees every message first and passes it on unless told to keep one.
struct THook {
  TSubclass link;
  std::vector<UINT> seen;
  // The message the hook keeps from the window. The default 0 matches only WM_NULL.
  UINT swallow = 0;
  void Proc(TMessage& message) {
    seen.push_back(message.Msg);
    // Returning without CallPrevious means the rest of the chain, the form's own handling
    // included, never sees the message.
    if (message.Msg == swallow) return;
    link.CallPrevious(message);
  }
  bool Saw(UINT msg) const { return std::find(seen.begin(), seen.end(), msg) != seen.end(); }
};

class WindowProcTest : public ::testing::Test {
protected:
  void SetUp() override {
    form.SetBorderStyle(TFormBorderStyle::bsSingle);
    form.SetCaption("Before");
    form.SetBounds(40, 40, 300, 200);
    form.Show();
    testing::Flush(form.Handle());
    // The hook goes on after Show and Flush, so seen holds only what each test itself causes. It
    // links into the form's message chain, not the bare window handle.
    hook.link = TSubclass(form.MessageChain(), TWndMethod::Bind<&THook::Proc>(&hook));
  }

  // Reads the text from the platform, so checks see what the window holds rather than the form's
  // stored caption.
  std::string WindowText() {
    char text[64] = {};
    ::GetWindowTextA(form.Handle(), text, sizeof(text));
    return text;
  }

  // The hook outlives the form: the window's last messages still pass it.
  THook hook;
  TForm form{nullptr};
};

TEST_F(WindowProcTest, PropertyChangesGoThroughTheWindow) {
  form.SetCaption("After");
  // Each setter is checked both ways: the hook saw the platform message, and the window really
  // changed.
  EXPECT_TRUE(hook.Saw(WM_SETTEXT));
  EXPECT_EQ(WindowText(), "After");

  form.SetBounds(60, 50, 320, 210);
  EXPECT_TRUE(hook.Saw(WM_WINDOWPOSCHANGED));
  RECT window{};
  ::GetWindowRect(form.Handle(), &window);
  EXPECT_EQ(window.left, 60);
  EXPECT_EQ(window.right - window.left, 320);

  // A one-colour icon with 32 and 16 pixel images, built in memory. Loading it into Icon has to
  // reach the window as WM_SETICON.
  std::vector<std::uint8_t> file = testing::IconFile({32, 16}, 0xFF00FF00);
  TReadOnlyMemoryStream stream(file.data(), file.size());
  form.Icon().LoadFromStream(stream);
  EXPECT_TRUE(hook.Saw(WM_SETICON));

  form.Hide();
  EXPECT_TRUE(hook.Saw(WM_SHOWWINDOW));
  EXPECT_FALSE(::IsWindowVisible(form.Handle()));
}

TEST_F(WindowProcTest, AHookThatKeepsAMessageReplacesTheWindowsHandling) {
  hook.swallow = WM_SETTEXT;
  form.SetCaption("Kept");
  // With WM_SETTEXT kept by the hook, the window still shows "Before" from SetUp.
  EXPECT_EQ(WindowText(), "Before");
}

TEST_F(WindowProcTest, PostedMessagesReachTheHookToo) {
  ::PostMessageA(form.Handle(), WM_APP + 7, 0, 0);
  // A posted message comes through the message loop, not a direct call. PumpUntil runs the loop
  // until the hook has seen it.
  EXPECT_TRUE(testing::PumpUntil([&] { return hook.Saw(WM_APP + 7); }));
}

TEST_F(WindowProcTest, RemovingTheLinkDetachesTheHook) {
  hook.link.Remove();
  EXPECT_FALSE(hook.link.Installed());
  EXPECT_EQ(form.MessageChain().LinkCount(), 0);
  // Cleared so that only the messages after removal are counted.
  hook.seen.clear();
  form.SetCaption("Unhooked");
  EXPECT_TRUE(hook.seen.empty());
  EXPECT_EQ(WindowText(), "Unhooked");
}

TEST_F(WindowProcTest, ClientSizeFollowsTheWindowNotTheStoredValue) {
  // A hook that answers the frame calculation itself makes the client area
  // the whole window; the form reports what the window says.
  hook.swallow = WM_NCCALCSIZE;
  ::SetWindowPos(form.Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
  RECT client{};
  ::GetClientRect(form.Handle(), &client);
  EXPECT_EQ(form.ClientWidth(), client.right);
  // Once the frame calculation is kept by the hook, the client area is the whole window, so
  // ClientWidth equals Width.
  EXPECT_EQ(form.ClientWidth(), form.Width());
}

TEST(FormTest, RecreatingTheWindowKeepsCaptionAndBounds) {
  TForm form(nullptr);
  form.SetCaption("Kept across");
  form.SetBounds(30, 30, 250, 180);
  form.Show();
  HWND first = form.Handle();
  // bsDialog is a style the window takes only at creation, so the form makes a new window. The
  // caption, bounds, visibility and the handle-to-control lookup must all carry over to it.
  form.SetBorderStyle(TFormBorderStyle::bsDialog);
  HWND second = form.Handle();
  EXPECT_NE(first, second);
  EXPECT_FALSE(::IsWindow(first));
  char text[64] = {};
  ::GetWindowTextA(second, text, sizeof(text));
  EXPECT_STREQ(text, "Kept across");
  EXPECT_TRUE(::IsWindowVisible(second));
  EXPECT_EQ(::GetWindowLongPtrA(second, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME, WS_EX_DLGMODALFRAME);
  EXPECT_EQ(TWinControl::FromHandle(second), &form);
  RECT window{};
  ::GetWindowRect(second, &window);
  EXPECT_EQ(window.right - window.left, 250);
}

TEST(FormTest, AFormWithoutAnIconShowsTheProgramsIcon) {
  TForm form(nullptr);
  form.Show();
  auto big = reinterpret_cast<HICON>(::SendMessageA(form.Handle(), WM_GETICON, ICON_BIG, 0));
  ASSERT_NE(big, nullptr);
  int size = ::GetSystemMetrics(SM_CXICON);
  // LR_SHARED returns the one shared copy of the resource, so the handle the form gives for
  // ICON_BIG can be compared directly.
  EXPECT_EQ(big, ::LoadImageA(::GetModuleHandleA(nullptr), "MAINICON", IMAGE_ICON, size, size, LR_SHARED));
  EXPECT_NE(::SendMessageA(form.Handle(), WM_GETICON, ICON_SMALL, 0), 0);
}

TEST(FormTest, ClosingTheMainFormEndsTheMessageLoop) {
  TForm* main = nullptr;
  Application().CreateForm(main);
  ASSERT_EQ(Application().MainForm(), main);
  main->SetBounds(10, 10, 200, 100);
  ::PostMessageA(main->Handle(), WM_CLOSE, 0, 0);
  // The close is queued before Run, so Run handles it from its own loop and returns once the main
  // form has closed.
  Application().Run();
  EXPECT_TRUE(Application().Terminated());
  // Closing ends the loop but leaves the window visible. Only deleting the form clears MainForm.
  EXPECT_TRUE(::IsWindowVisible(main->Handle()));
  delete main;
  EXPECT_EQ(Application().MainForm(), nullptr);
}

TEST(PanelTest, PaintsItsColourInsideARaisedBevel) {
  TForm form(nullptr);
  form.SetBounds(20, 20, 200, 150);
  auto* panel = new TPanel(&form);
  panel->SetBounds(10, 10, 100, 50);
  panel->SetColor(0x0000FF);
  panel->SetParent(&form);
  form.Show();
  testing::Flush(panel->Handle());
  EXPECT_NE(::GetParent(panel->Handle()), nullptr);
  const auto pixels = testing::TPixels::Client(panel->Handle());
  // At (50, 25) is the panel's middle. The corner pixels are the raised bevel's light top-left
  // edge and dark bottom-right edge.
  EXPECT_EQ(pixels.At(50, 25), testing::ScreenRgb(0x0000FF));
  EXPECT_EQ(pixels.At(0, 0), testing::ScreenRgb(clBtnHighlight));
  EXPECT_EQ(pixels.At(99, 49), testing::ScreenRgb(clBtnShadow));
}

}  // namespace
}  // namespace kestrune
