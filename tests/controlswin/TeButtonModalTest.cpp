// Push buttons ending a modal dialog: the result ShowModal answers after
// Enter, Escape or a caption's accelerator reaches a button of each kind.
#include <gtest/gtest.h>

#include <windows.h>

#include "controls/win/TeButton.h"
#include "framework/win/Form.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

// Posts one key message to the focused window once the dialog shows.
struct TKeyScript {
  UINT message = WM_KEYDOWN;
  WPARAM key = 0;
  // Posting rather than sending lets the key come through the modal loop that ShowModal runs,
  // after the form is visible and has focused a control; lParam 1 is a repeat count of one.
  void Shown(TObject*) { ::PostMessageA(::GetFocus(), message, key, 1); }
};

TEST(TeButtonModalTest, ShowModalAnswersTheResultOfTheButtonAKeyReaches) {
  struct TCase {
    const char* what;
    UINT message;
    WPARAM key;
    int result;
  };
  // Results 1, 2, 4, 5, 6 and 7 are the platform's OK, Cancel, Retry, Ignore, Yes and No codes;
  // the Close kind ends the dialog as cancelled.
  const TCase cases[] = {
      {"Enter on the focused default OK", WM_KEYDOWN, VK_RETURN, 1},
      {"Escape on the cancel button", WM_KEYDOWN, VK_ESCAPE, 2},
      {"accelerator of &Yes", WM_CHAR, 'y', 6},
      {"accelerator of &No", WM_CHAR, 'N', 7},
      {"accelerator of &Retry", WM_CHAR, 'r', 4},
      {"accelerator of &Ignore", WM_CHAR, 'i', 5},
      {"accelerator of &All", WM_CHAR, 'a', 8},
      {"&Close closes the form: cancelled", WM_CHAR, 'c', 2},
  };
  testing::TApplicationErrors errors;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds a fresh dialog, so neither focus nor a result from one case can carry into
    // the next.
    TForm dialog(nullptr);
    dialog.SetBounds(150, 150, 480, 120);
    int left = 5;
    // Buttons go left to right 57 pixels apart, a 52-pixel width and a 5-pixel gap, so all eight
    // fit in the 480-pixel dialog.
    const auto add = [&](TTeButtonKind kind) {
      auto* b = new TTeButton(&dialog);
      b->SetParent(&dialog);
      b->SetBounds(left, 10, 52, 25);
      b->SetFXEnabled(false);
      b->SetKind(kind);
      left += 57;
      return b;
    };
    add(TTeButtonKind::bkOK);
    // Only the Cancel-kind button is made the cancel button, so Escape's result of 2 has to come
    // from it.
    add(TTeButtonKind::bkCancel)->SetCancel(true);
    for (TTeButtonKind kind : {TTeButtonKind::bkYes, TTeButtonKind::bkNo, TTeButtonKind::bkRetry,
                               TTeButtonKind::bkIgnore, TTeButtonKind::bkAll, TTeButtonKind::bkClose}) {
      add(kind);
    }
    TKeyScript script{c.message, c.key};
    // The script stays on the stack for the whole ShowModal call, which is as long as the bound
    // handler is used.
    dialog.OnShow = TNotifyEvent::Bind<&TKeyScript::Shown>(&script);
    EXPECT_EQ(dialog.ShowModal(), c.result);
    EXPECT_FALSE(dialog.Visible());
  }
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
