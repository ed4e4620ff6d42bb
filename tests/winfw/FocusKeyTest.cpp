// The keyboard on real forms: Tab order across nested containers, enter and
// exit notices, default and cancel buttons, mnemonics and key events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WindowTesting.h"
#include "framework/win/Application.h"
#include "framework/win/Button.h"
#include "framework/win/CustomControl.h"
#include "framework/win/Form.h"
#include "framework/win/Panel.h"
#include "framework/win/Subclass.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

// Writes each event as a word and the sender's Name, so tests compare whole sequences; the sender
// is cast to TComponent without a check.
struct TEventLog {
  std::vector<std::string> entries;
  void Enter(TObject* sender) { entries.push_back("enter " + static_cast<TComponent*>(sender)->Name()); }
  void Exit(TObject* sender) { entries.push_back("exit " + static_cast<TComponent*>(sender)->Name()); }
  void Click(TObject* sender) { entries.push_back("click " + static_cast<TComponent*>(sender)->Name()); }
  void KeyDown(TObject* sender, WORD& key, TShiftState) {
    // The key is written in decimal, so Tab shows as 9 and the down arrow as 40.
    entries.push_back("down " + static_cast<TComponent*>(sender)->Name() + " " + std::to_string(key));
  }
  void KeyPress(TObject* sender, char16_t& key) {
    entries.push_back("press " + static_cast<TComponent*>(sender)->Name() + " " + std::string(1, static_cast<char>(key)));
    // For x the key, taken by reference, is set to 0 before the handler returns.
    if (key == 'x') key = 0;
  }
};

// An editor-like control that keeps Tab and the arrows for itself.
class TTabKeeper : public TCustomControl {
public:
  using TCustomControl::TCustomControl;
  // WM_GETDLGCODE is answered here and not passed on, so Tab and the arrows come to the control as
  // ordinary keys instead of moving the focus.
  void Dispatch(TMessage& message) override {
    if (message.Msg == WM_GETDLGCODE) {
      message.Result = DLGC_WANTTAB | DLGC_WANTARROWS;
      return;
    }
    TCustomControl::Dispatch(message);
  }
};

// Counts the focus-change notices one control hears, through a link of its
// message chain, and which control each named.
struct TFocusChangeCounter {
  int count = 0;
  LPARAM lastFocused = 0;
  TSubclass link;
  explicit TFocusChangeCounter(TControl& control)
      : link(control.MessageChain(), TWndMethod::Bind<&TFocusChangeCounter::Handle>(this)) {}
  // Every message goes on to the previous handler through CallPrevious, so the counter only
  // watches; lastFocused keeps the LParam of the latest CM_FOCUSCHANGED, which tests compare with
  // a control's address.
  void Handle(TMessage& message) {
    if (message.Msg == CM_FOCUSCHANGED) {
      ++count;
      lastFocused = message.LParam;
    }
    link.CallPrevious(message);
  }
};

// first at (10,10), a panel at (10,50) holding inner1 and inner2, and last at (10,150); the panel
// and all four buttons log enter and exit, and the buttons log clicks.
class FocusKeyTest : public ::testing::Test {
protected:
  void SetUp() override {
    form.SetBorderStyle(TFormBorderStyle::bsSingle);
    form.SetClientWidth(320);
    form.SetClientHeight(200);
    first = MakeButton("first", &form, 10, 10);
    panel = new TPanel(&form);
    panel->SetName("panel");
    panel->SetBounds(10, 50, 300, 60);
    panel->SetParent(&form);
    inner1 = MakeButton("inner1", panel, 10, 10);
    inner2 = MakeButton("inner2", panel, 100, 10);
    last = MakeButton("last", &form, 10, 150);
    // Inside the panel the second button comes first.
    inner2->SetTabOrder(0);
    for (TWinControl* c : std::vector<TWinControl*>{panel, inner1, inner2, first, last}) {
      c->OnEnter = TNotifyEvent::Bind<&TEventLog::Enter>(&log);
      c->OnExit = TNotifyEvent::Bind<&TEventLog::Exit>(&log);
    }
    form.Show();
    // Waits until first holds the focus, then clears the log so each test sees only its own
    // events.
    ASSERT_TRUE(testing::PumpUntil([&] { return first->Focused(); }));
    log.entries.clear();
  }

  // Every button is owned by the form whatever its parent, and its name doubles as its caption.
  TButton* MakeButton(const std::string& name, TWinControl* parent, int x, int y) {
    auto* button = new TButton(&form);
    button->SetName(name);
    button->SetCaption(name);
    button->SetBounds(x, y, 80, 25);
    button->SetParent(parent);
    button->OnClick = TNotifyEvent::Bind<&TEventLog::Click>(&log);
    return button;
  }

  // A key pressed where the focus is, through the application's loop.
  void Press(WPARAM key, bool shift = false) {
    // TModifiersHeld is built with shift for the span of this call, so Shift+Tab can be pressed.
    testing::TModifiersHeld held(false, shift);
    HWND focus = ::GetFocus();
    ::PostMessageA(focus, WM_KEYDOWN, key, 1);
    ::PostMessageA(focus, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    // The posted keys run through the application's loop, where dialog keys such as Tab, Enter and
    // Escape are handled.
    Application().ProcessMessages();
  }

  // Declared first: it outlives the form, whose destruction may still move the focus.
  TEventLog log;
  TForm form{nullptr};
  TButton* first = nullptr;
  TPanel* panel = nullptr;
  TButton* inner1 = nullptr;
  TButton* inner2 = nullptr;
  TButton* last = nullptr;
};

TEST_F(FocusKeyTest, FirstTabStopIsActiveWhenTheFormShows) {
  EXPECT_EQ(form.ActiveControl(), first);
  EXPECT_TRUE(first->CanFocus());
  EXPECT_FALSE(panel->TabStop());
  EXPECT_EQ(inner2->TabOrder(), 0);
  EXPECT_EQ(inner1->TabOrder(), 1);
}

TEST_F(FocusKeyTest, TabWalksNestedContainersInTabOrderAndShiftTabWalksBack) {
  // first, then the panel's children with inner2 before inner1, then last, then round to first;
  // the panel is no tab stop and is never focused itself.
  const std::vector<TButton*> forward = {inner2, inner1, last, first, inner2};
  for (TButton* expected : forward) {
    Press(VK_TAB);
    EXPECT_TRUE(expected->Focused()) << expected->Name();
    EXPECT_EQ(form.ActiveControl(), expected);
  }
  // Shift+Tab from inner2 goes back to first, round to last, then into the panel at inner1.
  const std::vector<TButton*> backward = {first, last, inner1};
  for (TButton* expected : backward) {
    Press(VK_TAB, true);
    EXPECT_TRUE(expected->Focused()) << expected->Name();
  }
}

TEST_F(FocusKeyTest, TabSkipsHiddenAndDisabledControls) {
  // Disabled inner2 is skipped, so Tab from first lands on inner1; hiding the panel makes its
  // children unfocusable, so the walk then goes only between last and first.
  inner2->SetEnabled(false);
  Press(VK_TAB);
  EXPECT_TRUE(inner1->Focused());
  panel->Hide();
  EXPECT_FALSE(inner1->CanFocus());
  Press(VK_TAB);
  EXPECT_TRUE(last->Focused());
  Press(VK_TAB);
  EXPECT_TRUE(first->Focused());
  Press(VK_TAB);
  EXPECT_TRUE(last->Focused());
}

TEST_F(FocusKeyTest, ArrowsMoveAmongSiblingsOnly) {
  inner1->SetFocus();
  log.entries.clear();
  // Arrows move among the panel's two buttons and never leave the panel.
  Press(VK_RIGHT);
  EXPECT_TRUE(inner2->Focused());
  Press(VK_RIGHT);  // wraps within the panel
  EXPECT_TRUE(inner1->Focused());
}

TEST_F(FocusKeyTest, EnterAndExitReachEveryContainerOnTheWay) {
  Press(VK_TAB);  // first -> inner2, inside the panel
  Press(VK_TAB);  // inner2 -> inner1
  Press(VK_TAB);  // inner1 -> last, out of the panel
  // first is exited before the panel is entered; moving between the panel's children neither exits
  // nor re-enters it; leaving it exits the child, then the panel, then enters last.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"exit first", "enter panel", "enter inner2", "exit inner2",
                                                   "enter inner1", "exit inner1", "exit panel", "enter last"}));
}

TEST_F(FocusKeyTest, SettingTheActiveControlFocusesItAndAHiddenOneIsRefused) {
  form.SetActiveControl(last);
  EXPECT_TRUE(last->Focused());
  panel->Hide();
  // The refused call throws and leaves the active control as it was.
  EXPECT_THROW(form.SetActiveControl(inner1), EInvalidOperation);
  EXPECT_EQ(form.ActiveControl(), last);
}

TEST_F(FocusKeyTest, FreeingTheFocusedControlLeavesNoActiveControlBehind) {
  inner1->SetFocus();
  EXPECT_EQ(form.ActiveControl(), inner1);
  // Deleting the panel that holds the focused inner1 must clear ActiveControl; a later Tab lands
  // on one of the remaining buttons.
  delete panel;
  EXPECT_EQ(form.ActiveControl(), nullptr);
  Press(VK_TAB);
  EXPECT_TRUE(last->Focused() || first->Focused());
}

TEST_F(FocusKeyTest, EveryControlOfTheFormHearsEachFocusChangeOnce) {
  // A plain custom control inside the panel, which no test focuses, still has to hear each notice.
  auto* picture = new TCustomControl(&form);
  picture->SetBounds(200, 10, 40, 20);
  picture->SetParent(panel);
  std::vector<std::unique_ptr<TFocusChangeCounter>> counters;
  std::vector<TControl*> controls{&form, first, panel, inner1, inner2, last, picture};
  // Counters are hooked before the focus moves; each must count one notice naming inner1, then a
  // second naming last after Tab.
  for (TControl* control : controls) counters.push_back(std::make_unique<TFocusChangeCounter>(*control));
  inner1->SetFocus();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    SCOPED_TRACE(controls[i]->ClassName() + " " + controls[i]->Name());
    EXPECT_EQ(counters[i]->count, 1);
    EXPECT_EQ(counters[i]->lastFocused, reinterpret_cast<LPARAM>(inner1));
  }
  Press(VK_TAB);
  ASSERT_TRUE(last->Focused());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    SCOPED_TRACE(controls[i]->ClassName() + " " + controls[i]->Name());
    EXPECT_EQ(counters[i]->count, 2);
    EXPECT_EQ(counters[i]->lastFocused, reinterpret_cast<LPARAM>(last));
  }
}

TEST_F(FocusKeyTest, EnterPressesTheDefaultButtonUnlessAnotherButtonHasTheFocus) {
  last->SetDefault(true);
  // Focus on a control that is no button: the default button is the active one.
  panel->SetTabStop(true);
  panel->SetFocus();
  EXPECT_TRUE(last->Active());
  // The active default button shows as BS_DEFPUSHBUTTON in the window style, and as BS_PUSHBUTTON
  // while another button is active.
  EXPECT_EQ(::GetWindowLongPtrA(last->Handle(), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  log.entries.clear();
  Press(VK_RETURN);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"click last"}));
  // Another button takes the focus: Enter is its own, and the default shows plain.
  inner1->SetFocus();
  EXPECT_FALSE(last->Active());
  EXPECT_TRUE(inner1->Active());
  EXPECT_EQ(::GetWindowLongPtrA(last->Handle(), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
  log.entries.clear();
  Press(VK_RETURN);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"click inner1"}));
  // Back on a control that is no button: the default is the default again.
  panel->SetFocus();
  EXPECT_TRUE(last->Active());
}

TEST_F(FocusKeyTest, EscapePressesTheCancelButton) {
  // Escape clicks the cancel button although the focus is on first; once Cancel is off, Escape
  // clicks nothing.
  inner1->SetCancel(true);
  log.entries.clear();
  Press(VK_ESCAPE);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"click inner1"}));
  inner1->SetCancel(false);
  log.entries.clear();
  Press(VK_ESCAPE);
  EXPECT_TRUE(log.entries.empty());
}

TEST_F(FocusKeyTest, AltAndTheMnemonicPressTheButton) {
  last->SetCaption("&Save");
  // The doubled ampersand is a literal one, so inner1 gets no mnemonic and only last answers to S.
  inner1->SetCaption("R&&D");
  log.entries.clear();
  // Alt+S, as the platform reports it: WM_SYSCHAR with the Alt bit.
  ::PostMessageA(::GetFocus(), WM_SYSCHAR, 's', static_cast<LPARAM>(0x20000001));
  Application().ProcessMessages();
  EXPECT_EQ(log.entries, (std::vector<std::string>{"click last"}));
}

TEST_F(FocusKeyTest, ControlThatWantsTabKeepsItAsAKey) {
  auto* keeper = new TTabKeeper(&form);
  keeper->SetName("keeper");
  keeper->SetBounds(200, 150, 50, 25);
  keeper->SetParent(&form);
  keeper->SetTabStop(true);
  keeper->OnKeyDown = TKeyEvent::Bind<&TEventLog::KeyDown>(&log);
  keeper->SetFocus();
  log.entries.clear();
  Press(VK_TAB);
  Press(VK_DOWN);
  EXPECT_TRUE(keeper->Focused());
  // Tab and the down arrow reach the keeper's OnKeyDown as 9 and 40, and the focus stays on it.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"down keeper 9", "down keeper 40"}));
  // Escape it does not want: the form's turn first, and with no cancel
  // button nothing takes it, so it comes back as a key; a cancel button takes it.
  log.entries.clear();
  Press(VK_ESCAPE);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"down keeper 27"}));
  last->SetCancel(true);
  log.entries.clear();
  Press(VK_ESCAPE);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"click last"}));
}

TEST_F(FocusKeyTest, KeyEventsReachTheFocusedControlAndThePreviewingFormFirst) {
  panel->SetTabStop(true);
  panel->SetFocus();
  panel->OnKeyDown = TKeyEvent::Bind<&TEventLog::KeyDown>(&log);
  panel->OnKeyPress = TKeyPressEvent::Bind<&TEventLog::KeyPress>(&log);
  form.SetName("form");
  form.OnKeyDown = TKeyEvent::Bind<&TEventLog::KeyDown>(&log);
  log.entries.clear();
  Press('A');
  // Without KeyPreview the form's OnKeyDown is not called; the unshifted A key gives the character
  // a to OnKeyPress.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"down panel 65", "press panel a"}));
  form.SetKeyPreview(true);
  log.entries.clear();
  Press('A');
  // With KeyPreview the form sees the key down before the panel does, while the character still
  // reaches only the panel.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"down form 65", "down panel 65", "press panel a"}));
}

}  // namespace
}  // namespace kestrune
