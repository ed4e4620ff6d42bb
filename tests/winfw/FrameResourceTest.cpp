// Frames built from the description stored with their class: parts owned by
// each instance, several instances on one form, and a form's description
// of an instance carrying only what differs from the frame's own.
#include <gtest/gtest.h>

#include <string>

#include "WindowTesting.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Properties.h"
#include "framework/core/Stream.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "framework/win/Panel.h"
#include "framework/win/ScrollBox.h"
#include "framework/win/WinClasses.h"

namespace kestrune {
namespace {

// The constructor calls InitFrame. After it, each new instance has its own Title and Body panels,
// width 120 and white colour, as the first test checks.
class TAddressFrame : public TFrame {
  KESTRUNE_CLASS(TAddressFrame, TFrame)
public:
  explicit TAddressFrame(TComponent* owner) : TFrame(owner) { InitFrame(); }
  // PartClick is registered by name, and the test shows Body's OnClick bound to it on each
  // instance.
  static void DescribeMethods(TMethodTable& table) { table.Add<&TAddressFrame::PartClick>("PartClick"); }
  void PartClick(TObject*) { ++clicks; }

  // Looks up a name only among this frame's components. It gives null if the name is missing or
  // the component is not a TPanel.
  TPanel* Part(const char* name) const { return dynamic_cast<TPanel*>(FindComponent(name)); }
  int clicks = 0;
};
KESTRUNE_IMPLEMENT_CLASS(TAddressFrame)

class FrameResourceTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterCoreClasses();
    RegisterWinClasses();
    // TAddressFrame is registered after the library's classes, so "inline Home: TAddressFrame" in
    // a description can name it.
    RegisterClasses<TAddressFrame>();
  }
};

// Two instances on one form, each with separate parts. The part names are scoped to each frame, so
// the form can't find "Title". A name set after construction replaces the one from the frame's
// stored description.
TEST_F(FrameResourceTest, EachInstanceBuildsAndOwnsItsOwnParts) {
  TForm form(nullptr);
  auto* first = new TAddressFrame(&form);
  auto* second = new TAddressFrame(&form);
  first->SetName("Home");
  second->SetName("Work");
  for (TAddressFrame* frame : {first, second}) {
    EXPECT_EQ(frame->Width(), 120);
    EXPECT_EQ(frame->Color(), clWhite);
    ASSERT_EQ(frame->ComponentCount(), 2);
    TPanel* title = frame->Part("Title");
    TPanel* body = frame->Part("Body");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(title->Owner(), frame);
    EXPECT_EQ(title->Parent(), frame);
    EXPECT_EQ(title->Caption(), "Title");
    // Rect takes right and bottom, so Body spans x 4 to 84 and y 30 to 50, which is 80 × 20.
    EXPECT_EQ(body->BoundsRect(), Rect(4, 30, 84, 50));
    // The handler is called directly, once per frame. Each frame's count reaching 1 shows that
    // each Body is bound to its own frame.
    body->OnClick(body);  // bound to the frame's own method
    EXPECT_EQ(frame->clicks, 1);
  }
  EXPECT_NE(first->Part("Title"), second->Part("Title"));
  EXPECT_EQ(form.FindComponent("Title"), nullptr);  // the names live inside each frame
  EXPECT_EQ(first->Name(), "Home");                 // not the stored description's name
}

// "inline" makes an instance of the frame class. "inherited Title" changes an existing part
// instead of adding one. Work has no inherited block, so it keeps the frame's own values.
const char* const kFormWithFrames = R"(object Form1: TForm
  Left = 40
  Top = 40
  Width = 300
  Height = 120
  BorderStyle = bsNone
  inline Home: TAddressFrame
    Left = 10
    Top = 10
    inherited Title: TPanel
      Caption = 'Home address'
      Color = clBlue
    end
  end
  inline Work: TAddressFrame
    Left = 150
    Top = 10
  end
end
)";

// Each frame still has two components, which shows the override was read into the existing Title.
// Home's 120 × 60 size comes from the frame's own description, since the form's gives only Left
// and Top.
TEST_F(FrameResourceTest, AFormsDescriptionOverridesPartsOfOneInstance) {
  TForm form(nullptr);
  TReadOnlyMemoryStream stream(kFormWithFrames, std::char_traits<char>::length(kFormWithFrames));
  ReadForm(form, stream);
  auto* home = dynamic_cast<TAddressFrame*>(form.FindComponent("Home"));
  auto* work = dynamic_cast<TAddressFrame*>(form.FindComponent("Work"));
  ASSERT_NE(home, nullptr);
  ASSERT_NE(work, nullptr);
  ASSERT_EQ(home->ComponentCount(), 2);  // the override read into the part, not a new one
  ASSERT_EQ(work->ComponentCount(), 2);
  EXPECT_EQ(home->Part("Title")->Caption(), "Home address");
  EXPECT_EQ(work->Part("Title")->Caption(), "Title");
  EXPECT_EQ(home->Part("Body")->Caption(), "Body");
  EXPECT_EQ(home->BoundsRect(), Rect(10, 10, 130, 70));  // its size from its own description
  EXPECT_EQ(work->Left(), 150);

  form.Show();
  testing::Flush(form.Handle());
  const auto pixels = testing::TPixels::Client(form.Handle());
  // Six pixels in from each frame's corner falls inside Title: blue for Home through the override,
  // red for Work. At (2, 2) the white frame shows around the title. (16, 46) is inside Home's
  // Body, which spans y 30 to 50 in frame coordinates.
  EXPECT_EQ(pixels.At(10 + 6, 10 + 6), testing::ScreenRgb(clBlue));
  EXPECT_EQ(pixels.At(150 + 6, 10 + 6), testing::ScreenRgb(clRed));
  EXPECT_EQ(pixels.At(150 + 2, 10 + 2), testing::ScreenRgb(clWhite));
  EXPECT_EQ(pixels.At(10 + 6, 10 + 36), testing::ScreenRgb(clLime));
}

// Writing keeps only the changes: Home's caption and the frames' positions. Note is owned by the
// form but parented inside Work, and it must be written as the form's own object.
TEST_F(FrameResourceTest, AFormStoresOnlyWhatDiffersInItsFrames) {
  TForm form(nullptr);
  form.SetName("Form1");
  auto* home = new TAddressFrame(&form);
  home->SetName("Home");
  home->SetParent(&form);
  home->SetLeft(10);
  home->Part("Title")->SetCaption("Home address");
  auto* work = new TAddressFrame(&form);
  work->SetName("Work");
  work->SetParent(&form);
  work->SetLeft(150);
  auto* note = new TPanel(&form);  // the form's own control, placed inside a frame
  note->SetName("Note");
  note->SetBounds(90, 4, 20, 20);
  note->SetParent(work);

  TMemoryStream text;
  WriteComponentToStream(text, form, TDescriptionFormat::dfText);
  const std::string written(text.Bytes().begin(), text.Bytes().end());
  EXPECT_NE(written.find("inline Home: TAddressFrame"), std::string::npos) << written;
  EXPECT_NE(written.find("inherited Title: TPanel"), std::string::npos) << written;
  EXPECT_NE(written.find("Caption = 'Home address'"), std::string::npos) << written;
  // The word "Body" appears nowhere in the text, because no property of either Body differs.
  EXPECT_EQ(written.find("Body"), std::string::npos) << written;       // unchanged parts are left out
  EXPECT_EQ(written.find("Width = 120"), std::string::npos) << written;  // as the frame's own description has it
  EXPECT_NE(written.find("object Note: TPanel"), std::string::npos) << written;

  // Round trip in both formats. Note must come back owned by the copy yet parented in Work's copy,
  // and each Title keeps its own caption.
  for (TDescriptionFormat format : {TDescriptionFormat::dfBinary, TDescriptionFormat::dfText}) {
    TMemoryStream stored;
    WriteComponentToStream(stored, form, format);
    TForm copy(nullptr);
    TReadOnlyMemoryStream stream(stored.Bytes().data(), stored.Bytes().size());
    ReadForm(copy, stream);
    auto* homeCopy = dynamic_cast<TAddressFrame*>(copy.FindComponent("Home"));
    auto* workCopy = dynamic_cast<TAddressFrame*>(copy.FindComponent("Work"));
    ASSERT_NE(homeCopy, nullptr);
    ASSERT_NE(workCopy, nullptr);
    EXPECT_EQ(homeCopy->ComponentCount(), 2);
    EXPECT_EQ(homeCopy->Part("Title")->Caption(), "Home address");
    EXPECT_EQ(workCopy->Part("Title")->Caption(), "Title");
    EXPECT_EQ(homeCopy->Left(), 10);
    EXPECT_EQ(workCopy->Left(), 150);
    auto* noteCopy = dynamic_cast<TPanel*>(copy.FindComponent("Note"));
    ASSERT_NE(noteCopy, nullptr);
    EXPECT_EQ(noteCopy->Parent(), workCopy);
    EXPECT_EQ(noteCopy->Owner(), &copy);
  }
}

}  // namespace
}  // namespace kestrune
