#pragma once
// An MDI frame form skinned by a TTeForm with a themed menu bar, and MDI
// children skinned by TTeMDIChild, under the frame test theme of known
// margins and colours.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>

#include "forms/menus/win/MenuBar.h"
#include "forms/win/DefaultForm.h"
#include "forms/win/MDIChild.h"
#include "framework/win/Form.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/FrameTestTheme.h"
#include "tests/support/win/Pump.h"

namespace kestrune::testing {

// The classes the forms of these tests are read and made with.
void RegisterSkinTestClasses();
// A window's rectangle and its client area, on the screen.
TRect ScreenRectOf(HWND window);
TRect ClientOnScreen(HWND window);

class MDITest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // A shown child at bounds (MDI client coordinates), its skin active.
  TForm* AddChild(const std::u16string& caption, const TRect& bounds);
  static TTeMDIChild* SkinOf(TForm& child);
  bool Pump(const std::function<bool()>& done) { return PumpUntil(done, std::chrono::seconds(10)); }
  // The extra MDI buttons on the bar, by kind (none when absent).
  TTeItem* BarButton(TTeItemKind kind) const;
  int BarButtonCount() const;
  static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

  TApplicationErrors errors;
  std::unique_ptr<TForm> frame;
  TTeForm* skin = nullptr;
  TTeMenuBar* bar = nullptr;
  TTeItem* windowItem = nullptr;
  TFrameTestMargins margins;
};

}  // namespace kestrune::testing
