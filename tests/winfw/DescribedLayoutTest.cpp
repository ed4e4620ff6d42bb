// Layout and keyboard settings read from a text description: alignment,
// anchors, limits, Tab order, default and cancel buttons and the active
// control, all in force once the form is loaded.
#include <gtest/gtest.h>

#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/Application.h"
#include "framework/win/Button.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/Panel.h"
#include "framework/win/WinClasses.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

// pTop asks for height 40 but MaxHeight is 30, and alTop overrides its width of 10; bCancel ends
// 10 pixels from the right and both buttons 15 from the bottom of the 300 by 200 client; TabOrder
// values run against creation order, so keeping them is visible.
const char kDescription[] =
    "object fDialog: TForm\n"
    "  Left = 100\n"
    "  Top = 100\n"
    "  ActiveControl = bCancel\n"
    "  BorderStyle = bsSizeable\n"
    "  ClientHeight = 200\n"
    "  ClientWidth = 300\n"
    "  Constraints.MinWidth = 200\n"
    "  object pTop: TPanel\n"
    "    Left = 0\n"
    "    Top = 0\n"
    "    Width = 10\n"
    "    Height = 40\n"
    "    Align = alTop\n"
    "    Constraints.MaxHeight = 30\n"
    "    TabOrder = 2\n"
    "  end\n"
    "  object bOk: TButton\n"
    "    Left = 130\n"
    "    Top = 160\n"
    "    Width = 75\n"
    "    Height = 25\n"
    "    Anchors = [akRight, akBottom]\n"
    "    Caption = '&OK'\n"
    "    Default = True\n"
    "    ModalResult = 1\n"
    "    TabOrder = 1\n"
    "  end\n"
    "  object bCancel: TButton\n"
    "    Left = 215\n"
    "    Top = 160\n"
    "    Width = 75\n"
    "    Height = 25\n"
    "    Anchors = [akRight, akBottom]\n"
    "    Cancel = True\n"
    "    Caption = 'Cancel'\n"
    "    ModalResult = 2\n"
    "    TabOrder = 0\n"
    "  end\n"
    "end\n";

class DescribedLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterCoreClasses();
    RegisterWinClasses();
    // The classes are registered before ReadForm so the reader can make objects from the names in
    // the text; sizeof minus one leaves out the array's terminating zero.
    TReadOnlyMemoryStream stream(kDescription, sizeof(kDescription) - 1);
    ReadForm(form, stream);
    ok = dynamic_cast<TButton*>(form.FindComponent("bOk"));
    cancel = dynamic_cast<TButton*>(form.FindComponent("bCancel"));
    top = dynamic_cast<TPanel*>(form.FindComponent("pTop"));
    ASSERT_TRUE(ok && cancel && top);
  }

  TForm form{nullptr};
  TButton* ok = nullptr;
  TButton* cancel = nullptr;
  TPanel* top = nullptr;
};

TEST_F(DescribedLayoutTest, StoredTabOrderAndAlignmentHoldAfterLoading) {
  EXPECT_EQ(cancel->TabOrder(), 0);
  EXPECT_EQ(ok->TabOrder(), 1);
  EXPECT_EQ(top->TabOrder(), 2);
  // alTop stretches the panel across the 300 wide client, and MaxHeight cuts its height from 40 to
  // 30.
  EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 300, 30));
  EXPECT_EQ(form.ActiveControl(), cancel);
  EXPECT_TRUE(ok->Default());
  EXPECT_EQ(ok->ModalResult(), mrOk);
}

TEST_F(DescribedLayoutTest, StoredAnchorsFollowAResizeAndTheActiveControlHasTheFocus) {
  form.Show();
  // Focus arrives through messages, so the test pumps until the ActiveControl named in the text
  // holds it.
  ASSERT_TRUE(testing::PumpUntil([&] { return cancel->Focused(); }));
  form.SetClientWidth(400);
  form.SetClientHeight(260);
  testing::Flush(form.Handle());
  // The client grows by 100 in width and 60 in height, and both right-and-bottom anchored buttons
  // move by the same amounts: 130 to 230, 215 to 315, 160 to 220.
  EXPECT_EQ(ok->BoundsRect(), Bounds(230, 220, 75, 25));
  EXPECT_EQ(cancel->BoundsRect(), Bounds(315, 220, 75, 25));
  EXPECT_EQ(top->Width(), 400);
  // The stored limit holds for the form too.
  form.SetWidth(50);
  // MinWidth 200 limits the form's outer width, so asking for 50 gives 200.
  EXPECT_EQ(form.Width(), 200);
}

TEST_F(DescribedLayoutTest, StoredModalButtonsEndTheDialog) {
  struct TPresser {
    // Posted from OnShow so the key is handled once the modal loop runs; it goes to whichever
    // window has the focus.
    void Shown(TObject*) { ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_RETURN, 1); }
  } presser;
  form.OnShow = TNotifyEvent::Bind<&TPresser::Shown>(&presser);
  // The focus starts on Cancel: Enter presses the focused button.
  EXPECT_EQ(form.ShowModal(), mrCancel);
}

}  // namespace
}  // namespace kestrune
