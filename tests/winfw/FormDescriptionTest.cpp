// A form read from a text description holding every value the launcher's
// window stores, checked against the real window.
#include <gtest/gtest.h>

#include "WindowTesting.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Properties.h"
#include "framework/core/Stream.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/Image.h"
#include "framework/win/WinClasses.h"

namespace kestrune {
namespace {

// Class named by the description's root object line. The strings given to table.Add in
// DescribeMethods are the handler names the description's OnCreate and OnClick lines use, so
// renaming either side breaks the binding.
class TfDescribed : public TForm {
  KESTRUNE_CLASS(TfDescribed, TForm)
public:
  explicit TfDescribed(TComponent* owner) : TForm(owner) {}
  static void DescribeMethods(TMethodTable& table) {
    table.Add<&TfDescribed::FormCreate>("FormCreate");
    table.Add<&TfDescribed::TileClick>("TileClick");
  }
  // Records the sender and counts the calls, so a test can check that the handler ran exactly once
  // with the form itself as sender.
  void FormCreate(TObject* sender) {
    createdBy = sender;
    ++created;
  }
  void TileClick(TObject* sender) { clicked = sender; }

  // Left public so the tests read them directly: created and createdBy for the creation handler,
  // clicked for the tile's click.
  int created = 0;
  TObject* createdBy = nullptr;
  TObject* clicked = nullptr;
};
KESTRUNE_IMPLEMENT_CLASS(TfDescribed)

std::string Description(const std::vector<std::uint8_t>& icon) {
  // The form's whole description as text, indented two spaces per level with the image nested
  // inside the form. testing::HexDigits(icon) puts the icon's bytes as hex digits between the
  // braces of Icon.Data. Left = 210 and Top = 153 are stored, but Position = poScreenCenter
  // replaces them when the form is shown. ClientHeight and ClientWidth give the client area, not
  // the outer window size. The names after OnCreate and OnClick must match the strings registered
  // in DescribeMethods.
  return "object fMain: TfDescribed\n"
         "  Left = 210\n"
         "  Top = 153\n"
         "  BorderIcons = [biSystemMenu, biMinimize]\n"
         "  BorderStyle = bsDialog\n"
         "  Caption = 'Kestrune x.x'\n"
         "  ClientHeight = 504\n"
         "  ClientWidth = 744\n"
         "  Color = clBtnFace\n"
         "  Font.Charset = DEFAULT_CHARSET\n"
         "  Font.Color = clWindowText\n"
         "  Font.Height = -11\n"
         "  Font.Name = 'MS Sans Serif'\n"
         "  Font.Style = []\n"
         "  Icon.Data = {" +
         testing::HexDigits(icon) +
         "}\n"
         "  OldCreateOrder = False\n"
         "  Position = poScreenCenter\n"
         "  OnCreate = FormCreate\n"
         "  PixelsPerInch = 96\n"
         "  TextHeight = 13\n"
         "  object iTile: TImage\n"
         "    Left = 10\n"
         "    Top = 101\n"
         "    Width = 200\n"
         "    Height = 200\n"
         "    Cursor = crHandPoint\n"
         "    Stretch = True\n"
         "    OnClick = TileClick\n"
         "  end\n"
         "end\n";
}

class FormDescriptionTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterCoreClasses();
    RegisterWinClasses();
    // The icon comes from testing::IconFile with eight image sizes, from 128 down to 16, and one
    // colour value. Its bytes go into the text through Description.
    std::string text = Description(testing::IconFile({128, 96, 72, 64, 48, 32, 24, 16}, 0xFF20A040));
    TReadOnlyMemoryStream stream(text.data(), text.size());
    // ReadForm fills this existing form rather than making a new one. The creation test expects
    // one handler call in total from ReadForm and DoCreate together.
    ReadForm(form, stream);
    form.DoCreate();
    form.Show();
    // Flush gets the window's handle after Show, before any test reads the window back.
    testing::Flush(form.Handle());
  }

  // A member with no owner, so it is destroyed along with the fixture at the end of each test.
  TfDescribed form{nullptr};
};

// The platform's client rectangle starts at 0,0, so its right and bottom are the stored
// ClientWidth 744 and ClientHeight 504. The form's getters must report the same numbers.
TEST_F(FormDescriptionTest, ClientSizeIsReadFromTheWindow) {
  RECT client{};
  ::GetClientRect(form.Handle(), &client);
  EXPECT_EQ(client.right, 744);
  EXPECT_EQ(client.bottom, 504);
  EXPECT_EQ(form.ClientWidth(), 744);
  EXPECT_EQ(form.ClientHeight(), 504);
}

// With bsDialog the window has no thick frame, so it can't be resized, but it keeps a full caption
// and the dialog frame ex-style. The icons follow the stored set: system menu and minimize box are
// present, and the maximize box is absent because biMaximize is not listed.
TEST_F(FormDescriptionTest, DialogBorderIsFixedWithTheStoredIcons) {
  auto style = static_cast<DWORD>(::GetWindowLongPtrA(form.Handle(), GWL_STYLE));
  auto exStyle = static_cast<DWORD>(::GetWindowLongPtrA(form.Handle(), GWL_EXSTYLE));
  EXPECT_EQ(style & WS_THICKFRAME, 0u);
  // WS_CAPTION is two bits (WS_BORDER | WS_DLGFRAME), so the masked style is compared with the
  // whole constant rather than tested for nonzero.
  EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
  EXPECT_NE(exStyle & WS_EX_DLGMODALFRAME, 0u);
  EXPECT_NE(style & WS_SYSMENU, 0u);
  EXPECT_NE(style & WS_MINIMIZEBOX, 0u);
  EXPECT_EQ(style & WS_MAXIMIZEBOX, 0u);
}

// Centring uses the outer window size and integer division. For example, a 760-wide window on a
// 1920-wide screen gets left = (1920 − 760) / 2 = 580. The form's Left and Top then report these
// values, not the stored 210 and 153.
TEST_F(FormDescriptionTest, ScreenCenterOverridesTheStoredPosition) {
  RECT window{};
  ::GetWindowRect(form.Handle(), &window);
  int width = window.right - window.left;
  int height = window.bottom - window.top;
  EXPECT_EQ(window.left, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2);
  EXPECT_EQ(window.top, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2);
  EXPECT_EQ(form.Left(), window.left);
  EXPECT_EQ(form.Top(), window.top);
}

TEST_F(FormDescriptionTest, CaptionReachesTheWindow) {
  char text[64] = {};
  ::GetWindowTextA(form.Handle(), text, sizeof(text));
  EXPECT_STREQ(text, "Kestrune x.x");
}

// The icon is replaced after the window exists, so the window has to pick up the change.
// WM_GETICON must return an icon for both ICON_BIG and ICON_SMALL, and the small one's colour
// bitmap is as wide as SM_CXSMICON.
TEST_F(FormDescriptionTest, IconReachesTheWindowInBothSizes) {
  std::vector<std::uint8_t> file = testing::IconFile({48, 32, 16}, 0xFFC03020);
  TReadOnlyMemoryStream stream(file.data(), file.size());
  form.Icon().LoadFromStream(stream);
  auto big = reinterpret_cast<HICON>(::SendMessageA(form.Handle(), WM_GETICON, ICON_BIG, 0));
  auto small = reinterpret_cast<HICON>(::SendMessageA(form.Handle(), WM_GETICON, ICON_SMALL, 0));
  ASSERT_NE(big, nullptr);
  ASSERT_NE(small, nullptr);
  ICONINFO info{};
  // GetIconInfo hands back bitmaps that the caller must delete, hence the two DeleteObject calls
  // below.
  ASSERT_TRUE(::GetIconInfo(small, &info));
  BITMAP bitmap{};
  ::GetObjectA(info.hbmColor, sizeof(bitmap), &bitmap);
  EXPECT_EQ(bitmap.bmWidth, ::GetSystemMetrics(SM_CXSMICON));
  ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
}

// These values have no window attribute to read back, so they are checked only through the form's
// getters.
TEST_F(FormDescriptionTest, StoredValuesWithoutAWindowCounterpartAreKept) {
  EXPECT_EQ(form.Color(), clBtnFace);
  EXPECT_EQ(form.Font().Name(), "MS Sans Serif");
  EXPECT_EQ(form.Font().Height(), -11);
  EXPECT_EQ(form.Font().Color(), clWindowText);
  EXPECT_EQ(form.PixelsPerInch(), 96);
  EXPECT_EQ(form.TextHeight(), 13);
  EXPECT_EQ(form.Position(), TPosition::poScreenCenter);
}

TEST_F(FormDescriptionTest, CreationHandlerRunsOnceAfterReading) {
  EXPECT_EQ(form.created, 1);
  EXPECT_EQ(form.createdBy, &form);
}

// The tile's bounds come from its stored Left, Top, Width and Height. The point (110, 200) lies
// inside it (x from 10 to 210, y from 101 to 301). The mouse messages go to the form's window, and
// the click must still reach the tile.
TEST_F(FormDescriptionTest, ChildIsParentedAndBoundByName) {
  auto* tile = dynamic_cast<TImage*>(form.FindComponent("iTile"));
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->Parent(), &form);
  EXPECT_EQ(tile->BoundsRect(), Bounds(10, 101, 200, 200));
  EXPECT_EQ(tile->Cursor(), crHandPoint);
  EXPECT_TRUE(tile->Stretch());
  ::PostMessageA(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(110, 200));
  ::PostMessageA(form.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(110, 200));
  // Passes only if PumpUntil reports that the predicate came true while messages were processed.
  EXPECT_TRUE(testing::PumpUntil([&] { return form.clicked != nullptr; }));
  EXPECT_EQ(form.clicked, tile);
}

// The form's window must be owned by the application's window, whose text SetTitle then sets.
TEST_F(FormDescriptionTest, TheApplicationWindowOwnsTheForm) {
  EXPECT_EQ(::GetWindow(form.Handle(), GW_OWNER), Application().Handle());
  Application().SetTitle("Kestrune");
  char text[64] = {};
  ::GetWindowTextA(Application().Handle(), text, sizeof(text));
  EXPECT_STREQ(text, "Kestrune");
}

}  // namespace
}  // namespace kestrune
