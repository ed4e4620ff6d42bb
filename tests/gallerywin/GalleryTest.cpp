// The gallery's window read from its stored description: the switcher lists
// what is present, a theme chosen there is current, the hue bar shifts the
// theme and back at 0 the theme is chosen again, and every framed control
// looks different under two themes that both draw its subject.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>

#include "engine/ThemeEngine.h"
#include "engine/ThemeManager.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/win/FormResources.h"
#include "framework/win/WinClasses.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"
#include "tools/gallery/GalleryForm.h"

namespace kestrune {
namespace {

using testing::TPixels;

// The fixture gives each test a fresh gallery window, read from the built description file, and
// takes it down afterwards. A theme or hue chosen in one test therefore does not carry into the
// next.
class GalleryTest : public ::testing::Test {
protected:
  // These registrations run once for the whole suite, before any SetUp. ReadForm can only create
  // the components the description names once the core, Win and gallery classes are registered.
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterGalleryClasses();
  }
  void SetUp() override {
    // The steps run in this order: construct with no owner, read the stored description into the
    // object, run DoCreate, then show the window. The flush at the end lets the window finish
    // painting before any test takes a picture.
    gallery = std::make_unique<TfGallery>(nullptr);
    TFileStream description(KESTRUNE_BINARY_DIR "/tools/gallery/fGallery.desc", TFileMode::fmOpenRead);
    ReadForm(*gallery, description);
    gallery->DoCreate();
    gallery->Show();
    testing::Flush(gallery->Handle());
  }
  void TearDown() override {
    // The gallery is destroyed first and the current theme removed after it, so the next test's
    // SetUp starts with no theme in force.
    gallery.reset();
    RemoveCurrentTheme();
  }
  TPixels Picture() {
    // The flush makes the picture show a theme or hue change the test has just made, rather than
    // what was painted before it.
    testing::Flush(gallery->Handle());
    return TPixels::FromPaintTo(*gallery);
  }
  // Turns a named control's bounds into the gallery's window coordinates, the coordinates TPixels
  // pictures use. A name that is not found fails the expectation and yields an empty rectangle.
  TRect BoundsInWindow(const char* name) const {
    auto* control = dynamic_cast<TControl*>(gallery->FindComponent(name));
    EXPECT_NE(control, nullptr) << name;
    if (!control) return {};
    POINT p{control->Left(), control->Top()};
    // A control without a parent keeps its Left and Top unchanged, taken as already relative to
    // the gallery's client area.
    if (control->Parent()) ::MapWindowPoints(control->Parent()->Handle(), gallery->Handle(), &p, 1);
    RECT window{};
    ::GetWindowRect(gallery->Handle(), &window);
    POINT origin{0, 0};
    ::ClientToScreen(gallery->Handle(), &origin);
    // dx and dy are the client area's offset inside the window, that is the frame's left and top
    // margins. For example, a 4-pixel border under a 30-pixel caption gives dx 4 and dy 34.
    const int dx = origin.x - window.left, dy = origin.y - window.top;
    return Rect(p.x + dx, p.y + dy, p.x + dx + control->Width(), p.y + dy + control->Height());
  }

  testing::TApplicationErrors errors;
  std::unique_ptr<TfGallery> gallery;
};

TEST_F(GalleryTest, TheSwitcherListsWhatIsPresentAndMakesItCurrent) {
  std::vector<std::string> names;
  for (const TGalleryTheme& theme : gallery->Themes()) names.push_back(theme.Name);
  // At least four entries are needed: the two fixed ends plus Flat and OfficeXP.
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(names.front(), "RevUdavi");
  EXPECT_EQ(names.back(), "No theme");
  EXPECT_NE(std::find(names.begin(), names.end(), "Flat"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "OfficeXP"), names.end());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(gallery->SelectTheme(name));
    // Choosing "No theme" must leave no current theme, while every other entry must leave one in
    // force.
    if (name == "No theme") EXPECT_EQ(ThemeManager().CurrentTheme(), nullptr);
    else EXPECT_NE(ThemeManager().CurrentTheme(), nullptr);
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(GalleryTest, BackAtHueZeroTheThemeIsChosenAgain) {
  ASSERT_TRUE(gallery->SelectTheme("RevUdavi"));
  const TPixels plain = Picture();
  gallery->SetHue(128);
  EXPECT_EQ(gallery->Engine().DeltaHue(), 128);
  const TPixels shifted = Picture();
  const TRect whole = Rect(0, 0, plain.Width(), plain.Height());
  // More than 1000 changed pixels over the whole window show that the hue shift reached the
  // painting.
  EXPECT_GT(testing::CountDifferent(plain, shifted, whole), 1000);
  gallery->SetHue(0);
  // Hue 0 must give back the plain picture exactly, with not one pixel different.
  EXPECT_EQ(testing::CountDifferent(plain, Picture(), whole), 0);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(GalleryTest, EveryFramedControlLooksDifferentUnderTwoThemesThatDrawIt) {
  ASSERT_TRUE(gallery->SelectTheme("RevUdavi"));
  const TPixels revudavi = Picture();
  ASSERT_TRUE(gallery->SelectTheme("Flat"));
  const TPixels flat = Picture();
  for (const char* name : {"PlainEdit", "ReadOnlyEdit", "CharPassword", "EditableCombo", "ThemeCombo", "SpinEdit",
                           "ButtonPanel", "EditPanel", "ListBox", "VerticalBar", "HorizontalBar", "Tabs",
                           "StatusBar", "PushButton", "CheckedBox", "FirstRadio", "Pages", "ToolBar", "Memo", "ListView"}) {
    SCOPED_TRACE(name);
    const TRect bounds = BoundsInWindow(name);
    // The threshold grows with the control's width. For example, a 200-pixel-wide control needs
    // more than 100 pixels that differ between the two themes inside its bounds.
    EXPECT_GT(testing::CountDifferent(revudavi, flat, bounds), bounds.Width() / 2);
  }
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
