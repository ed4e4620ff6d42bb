// Forms made by the application from the description stored with their class.
#include <gtest/gtest.h>

#include "WindowTesting.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Properties.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/Image.h"
#include "framework/win/WinClasses.h"

namespace kestrune {
namespace {

// A form with a field for its tile: made in the constructor under the stored
// name, so the description fills it rather than making another.
class TfResourced : public TForm {
  KESTRUNE_CLASS(TfResourced, TForm)
public:
  explicit TfResourced(TComponent* owner) : TForm(owner), Tile(new TImage(this)) { Tile->SetName("Tile"); }
  static void DescribeMethods(TMethodTable& table) {
    table.Add<&TfResourced::FormCreate>("FormCreate");
    table.Add<&TfResourced::TileClick>("TileClick");
  }
  void FormCreate(TObject*) { captionAtCreate = Caption(); }
  void TileClick(TObject*) { ++clicks; }

  TImage* Tile;
  std::string captionAtCreate;
  int clicks = 0;
};
KESTRUNE_IMPLEMENT_CLASS(TfResourced)

// A class with no stored description.
class TfPlain : public TForm {
  KESTRUNE_CLASS(TfPlain, TForm)
public:
  using TForm::TForm;
};
KESTRUNE_IMPLEMENT_CLASS(TfPlain)

class FormResourceTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterCoreClasses();
    RegisterWinClasses();
  }
};

TEST_F(FormResourceTest, CreateFormReadsTheStoredDescriptionIntoTheFields) {
  TfResourced* form = nullptr;
  Application().CreateForm(form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Application().MainForm(), form);
  EXPECT_EQ(form->captionAtCreate, "From a resource");
  EXPECT_EQ(form->ComponentCount(), 1);
  EXPECT_EQ(form->Tile->Parent(), form);
  EXPECT_EQ(form->Tile->BoundsRect(), Bounds(8, 8, 50, 40));
  // Stored as visible: shown once complete.
  EXPECT_TRUE(::IsWindowVisible(form->Handle()));
  EXPECT_EQ(form->ClientWidth(), 160);
  ::PostMessageA(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  ::PostMessageA(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  EXPECT_TRUE(testing::PumpUntil([&] { return form->clicks == 1; }));
  delete form;
}

TEST_F(FormResourceTest, AFormWithoutAStoredDescriptionIsEmptyAndHidden) {
  TfPlain* form = nullptr;
  Application().CreateForm(form);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->ComponentCount(), 0);
  EXPECT_FALSE(form->Visible());
  delete form;
}

}  // namespace
}  // namespace kestrune
