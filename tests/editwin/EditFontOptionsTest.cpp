// The edit's font options: its height (AutoSize) follows a change at once,
// and its text and password cells are measured in the adjusted font.
#include <gtest/gtest.h>

#include <windows.h>

#include "controls/win/TeEdit.h"
#include "framework/win/Form.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

// A 420 by 160 form holds one 300 by 21 edit with four W's; the form is flushed in SetUp so
// pending messages are handled before each test measures.
class EditFontOptionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    host.SetBounds(0, 0, 420, 160);
    edit = new TTeEdit(&host);
    edit->SetParent(&host);
    edit->SetNativeBorder(false);
    edit->SetBounds(10, 10, 300, 21);
    edit->SetText(u"WWWW");
    host.Show();
    testing::Flush(host.Handle());
  }
  // A collapsed selection is placed at position, and the client x that CaretX reports for that
  // boundary is returned.
  int CaretXAt(int position) {
    edit->SetSelection(position, position);
    return edit->CaretX();
  }

  testing::TApplicationErrors errors;
  TForm host{nullptr};
  TTeEdit* edit = nullptr;
};

TEST_F(EditFontOptionsTest, HeightAndTextFollowTheOptions) {
  for (const TTePasswordKind kind : {TTePasswordKind::pkNone, TTePasswordKind::pkChar}) {
    SCOPED_TRACE(kind == TTePasswordKind::pkNone ? "text" : "password cells");
    // Options are reset each pass, so the delta of 10 is applied to the default size for both text
    // and password cells.
    edit->SetFontOptions(TTeFontOptions());
    edit->SetPasswordKind(kind);
    testing::Flush(host.Handle());
    const int height = edit->Height();
    const int start = CaretXAt(0);
    const int width = CaretXAt(4) - start;
    ASSERT_GT(width, 0);
    edit->FontOptions().SetSizeDelta(10);
    // There is no Flush before this check, so a height change that waited for queued messages
    // would fail it; the widths are compared only after the flush.
    EXPECT_GT(edit->Height(), height);
    testing::Flush(host.Handle());
    EXPECT_GT(CaretXAt(4) - CaretXAt(0), width);
  }
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
