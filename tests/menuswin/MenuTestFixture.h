#pragma once
// The fixture of the themed-menu tests: a shown form with the skinning
// component, the launcher's visual style RevUdavi as the current theme, and
// a probe that runs steps from inside a menu's modal loop (each step on a
// thread timer tick, which the platform makes only when no posted message
// waits, so the messages one step posts are handled before the next runs).
#include <gtest/gtest.h>

#include <windows.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/menus/win/PopupMenu.h"
#include "forms/win/DefaultForm.h"
#include "framework/win/Form.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/FrameForm.h"

namespace kestrune::testing {

// Steps run one per timer tick while a menu's loop runs.
class TMenuProbe {
public:
  static void Start(std::vector<std::function<void()>> steps);
  static void Stop();
  static bool Done();
  // A step that waits (at most maxTicks ticks) until done() is true.
  static std::function<void()> WaitFor(std::function<bool()> done, int maxTicks = 150);

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
};

// The captions of the items clicked, in order, with whether a pop-up window
// of the menus was still on the screen when the click ran.
struct TClickLog {
  std::vector<std::string> clicked;
  bool popupShownAtClick = false;
  void Click(TObject* sender);
};

// The themed pop-up windows on the screen.
int VisiblePopupWindows();

class MenuTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Items of menu's root from captions ("-" separators, "\t" none); each
  // item clicks into log.
  TTeItem* AddItem(TTeItem& parent, const std::u16string& caption, TTePopupMenu& menu);
  // A menu "&Alpha", "-", "&Beta" (with "&One", "&Two"), "&Gamma" (disabled),
  // "&Delta".
  TTePopupMenu& StandardMenu();
  // Posts a key press to the form, as the keyboard gives it to the window
  // with the focus.
  void Key(WORD key, bool system = false);

  TApplicationErrors errors;
  std::unique_ptr<TForm> form;
  TTeDefaultForm* skin = nullptr;
  TCloseLog closes;
  TClickLog clicks;
};

}  // namespace kestrune::testing
