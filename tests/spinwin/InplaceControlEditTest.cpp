// The in-place control edit on a real form: its embedded button beside the
// text on the side ButtonAlign names, the text kept clear of it, a click on
// it raising OnButtonClick, and the button left out of the tab order.
#include <gtest/gtest.h>

#include <windows.h>

#include "controls/win/TeInplaceControlEdit.h"
#include "framework/win/Form.h"
#include "tests/spinwin/InputForm.h"
#include "tests/support/win/ApplicationErrors.h"

namespace kestrune {
namespace {

struct TClickLog {
  int clicks = 0;
  void Clicked(TObject*) { ++clicks; }
};

// The text area, made visible for the test.
class TProbeEdit : public TTeInplaceControlEdit {
public:
  using TTeInplaceControlEdit::TTeInplaceControlEdit;
  TRect Text() const { return TextRect(); }
};

TEST(InplaceControlEditTest, ButtonBesideTheTextOnItsSide) {
  testing::TApplicationErrors errors;
  TForm host(nullptr);
  host.SetBounds(0, 0, 320, 120);
  auto* edit = new TProbeEdit(&host);
  edit->SetParent(&host);
  edit->SetNativeBorder(false);
  edit->SetBounds(10, 10, 150, 24);
  TClickLog log;
  edit->OnButtonClick = TNotifyEvent::Bind<&TClickLog::Clicked>(&log);
  testing::ShowForInput(host);
  struct TCase {
    TTeButtonAlign align;
    int width;
  };
  const TCase cases[] = {{TTeButtonAlign::baRight, 19}, {TTeButtonAlign::baLeft, 19}, {TTeButtonAlign::baRight, 30}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.align) << " " << c.width);
    edit->SetButtonAlign(c.align);
    edit->SetButtonWidth(c.width);
    testing::Flush(host.Handle());
    TTeControl* button = edit->Button();
    const TRect text = edit->Text();
    const TRect placed{button->Left(), button->Top(), button->Left() + button->Width(),
                       button->Top() + button->Height()};
    EXPECT_EQ(placed.Width(), c.width);
    EXPECT_GT(placed.Height(), text.Height());
    // Wholly beside the text, never over it.
    if (c.align == TTeButtonAlign::baRight) {
      EXPECT_GE(placed.Left, text.Right);
    } else {
      EXPECT_LE(placed.Right, text.Left);
    }
    EXPECT_FALSE(button->TabStop());
    const int before = log.clicks;
    POINT p{(placed.Left + placed.Right) / 2, (placed.Top + placed.Bottom) / 2};
    ::ClientToScreen(edit->Handle(), &p);
    testing::ClickAt({p.x, p.y});
    EXPECT_TRUE(testing::PumpUntil([&] { return log.clicks == before + 1; }));
    testing::MouseTo({700, 600});
  }
  EXPECT_TRUE(errors.messages.empty());
  testing::EndInput();
}

}  // namespace
}  // namespace kestrune
