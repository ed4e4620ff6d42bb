/*
 * Shared setup for the MDI tests. It registers the skin classes and builds a TTeForm-skinned MDI
 * frame whose themed bar has a Window item holding Cascade. It can add TTeMDIChild-skinned
 * children and find the bar's extra MDI buttons. The theme is made current first, so frames are
 * measured against known margins. TearDown lets go of the mouse and parks the pointer in a corner.
 * It then frees the frame and handles pending messages while the theme is still current, and fails
 * on any reported error.
 */
#include "tests/mdiwin/MDIFixture.h"

#include "engine/ThemeManager.h"
#include "framework/core/CoreClasses.h"
#include "framework/win/Application.h"
#include "framework/win/WinClasses.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pump.h"

namespace kestrune::testing {

void RegisterSkinTestClasses() {
  RegisterCoreClasses();
  RegisterWinClasses();
  RegisterFormSkinClasses();
}

TRect ScreenRectOf(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  return Rect(r.left, r.top, r.right, r.bottom);
}

TRect ClientOnScreen(HWND window) {
  RECT r{};
  ::GetClientRect(window, &r);
  POINT origin{0, 0};
  ::ClientToScreen(window, &origin);
  // The client rectangle starts at 0,0, so right and bottom are its size. An origin of (100,50)
  // with a 300 x 200 client gives (100,50,400,250).
  return Rect(origin.x, origin.y, origin.x + r.right, origin.y + r.bottom);
}

void MDITest::SetUpTestSuite() { RegisterSkinTestClasses(); }

void MDITest::SetUp() {
  SetCurrentTheme(std::make_unique<TFrameTestTheme>(margins));
  frame = std::make_unique<TForm>(nullptr);
  frame->SetFormStyle(TFormStyle::fsMDIForm);
  frame->SetBounds(40, 40, 640, 480);
  frame->SetCaption("MDI frame");
  skin = new TTeForm(frame.get());
  skin->SetBorderIcons({TTeBorderIcon::kbiClose, TTeBorderIcon::kbiSystemMenu, TTeBorderIcon::kbiMinimize,
                        TTeBorderIcon::kbiMaximize});
  skin->Loaded();
  skin->Dragging().SetSizeable(true);
  bar = new TTeMenuBar(frame.get());
  bar->SetParent(frame.get());
  windowItem = new TTeItem(bar);
  windowItem->SetCaption(u"&Window");
  auto* cascade = new TTeItem(bar);
  cascade->SetName("Cascade1");
  cascade->SetCaption(u"&Cascade");
  windowItem->Add(cascade);
  bar->Items()->Add(windowItem);
  // The bar is rebuilt only after the items are in place.
  bar->Rebuild();
  frame->Show();
  ::SetForegroundWindow(frame->Handle());
  Flush(frame->Handle());
}

void MDITest::TearDown() {
  MouseButton(true, false);
  MouseTo({::GetSystemMetrics(SM_CXSCREEN) - 2, ::GetSystemMetrics(SM_CYSCREEN) - 2});
  frame.reset();
  Application().ProcessMessages();
  RemoveCurrentTheme();
  EXPECT_TRUE(errors.messages.empty());
}

TForm* MDITest::AddChild(const std::u16string& caption, const TRect& bounds) {
  auto* child = new TForm(frame.get());
  child->SetFormStyle(TFormStyle::fsMDIChild);
  child->SetWideCaption(caption);
  child->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  auto* childSkin = new TTeMDIChild(child);
  // SkinOf looks the skin up by this fixed name.
  childSkin->SetName("TeMDIChild1");
  childSkin->Loaded();
  child->Show();
  Flush(frame->Handle());
  return child;
}

// Null when the child has no component of that name or it is not a TTeMDIChild.
TTeMDIChild* MDITest::SkinOf(TForm& child) { return dynamic_cast<TTeMDIChild*>(child.FindComponent("TeMDIChild1")); }

TTeItem* MDITest::BarButton(TTeItemKind kind) const {
  for (int i = 0; i < bar->Items()->Count(); ++i) {
    // Returns the first item of the kind, or null when there is none.
    if (bar->Items()->Items(i)->Kind() == kind) return bar->Items()->Items(i);
  }
  return nullptr;
}

int MDITest::BarButtonCount() const {
  int count = 0;
  // Each comparison adds 1 for an item whose kind is not kikNormal, and 0 otherwise.
  for (int i = 0; i < bar->Items()->Count(); ++i) count += bar->Items()->Items(i)->Kind() != TTeItemKind::kikNormal;
  return count;
}


}  // namespace kestrune::testing
