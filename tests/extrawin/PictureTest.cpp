// The themed picture and divider on a real form under a skin made in the
// test: creation values and what descriptions keep, sizes and margins in
// the three orientations (pixels), the theme notices that let go of and
// find again the skin object (removal, replacement seen from a client that
// repaints at once, a hue shift), and skin objects whose size no picture
// can have.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "controls/win/ExtraClasses.h"
#include "controls/win/TeControl.h"
#include "controls/win/TeDivider.h"
#include "engine/ThemeManager.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Messages.h"
#include "framework/win/Form.h"
#include "tests/extrawin/ExtraSkin.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using testing::ScreenRgb;
using testing::TPixels;

// A form colour unlike every skin colour, so a pixel check can tell the background from a drawn
// object.
constexpr TColor kFormColor = 0x00205030;

// Serialises the component with WriteComponent and reports whether any written property is named
// name; false when none matches.
bool Written(TComponent& component, const std::string& name) {
  const TDescObject written = WriteComponent(component);
  for (const TDescProperty& property : written.Properties) {
    if (property.Name == name) return true;
  }
  return false;
}

class PictureTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Borderless, so the client area is the whole form; Flush runs after Show so the first paint
    // is done before a test reads pixels.
    theme = &testing::MakeExtraSkinCurrent();
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetColor(kFormColor);
    form.SetBounds(100, 100, 240, 120);
    form.Show();
    testing::Flush(form.Handle());
  }
  // Removes the theme so the next test starts with none current.
  void TearDown() override { ThemeManager().RemoveCurrentTheme(); }

  // A divider on the form, not docked, at (10, 10).
  TTeDivider* Divider(TTeDividerOrientation orientation, int space) {
    // The form is passed as owner; the orientation test deletes each divider itself so that the
    // next case starts on an empty spot.
    auto* divider = new TTeDivider(&form);
    divider->SetParent(&form);
    divider->SetOrientation(orientation);
    divider->SetAlign(TAlign::alNone);
    // Space is stored as an 8-bit value, so space must stay within 0..255 or it wraps.
    divider->SetSpace(static_cast<std::uint8_t>(space));
    divider->SetBounds(10, 10, 50, 50);
    // The 50 x 50 bounds are only a start: AdjustSize sets the size from the skin object and the
    // space, e.g. 100 x 26 horizontally with space 3.
    divider->AdjustSize();
    return divider;
  }
  TPixels Shown() {
    ::RedrawWindow(form.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    testing::Flush(form.Handle());
    return TPixels::Client(form.Handle());
  }
  // Every pixel of rect (form coordinates) is colour.
  static bool All(const TPixels& pixels, const TRect& rect, TColor colour) {
    // Stops with false at the first pixel that differs from the screen value of colour; an empty
    // rect gives true.
    for (int y = rect.Top; y < rect.Bottom; ++y)
      for (int x = rect.Left; x < rect.Right; ++x)
        if (pixels.At(x, y) != ScreenRgb(colour)) return false;
    return true;
  }

  // Collects application errors; tests that check messages.empty() expect nothing to have been
  // reported.
  testing::TApplicationErrors errors;
  TTeSkinFile* theme = nullptr;
  TForm form{nullptr};
};

TEST(PictureDefaultsTest, CreationValuesAndVersion) {
  TTeDivider divider(nullptr);
  EXPECT_EQ(divider.ThemeObject(), "Divider");
  EXPECT_EQ(divider.Space(), 0);
  EXPECT_EQ(divider.Orientation(), TTeDividerOrientation::sdHorizontal);
  EXPECT_EQ(divider.Align(), TAlign::alTop);
  EXPECT_TRUE(divider.AutoSize());
  EXPECT_TRUE(divider.Transparent());
  // A version set from outside is ignored: the getter still reports 2.0.6, and the property is
  // never written.
  divider.SetVersion_Extra("9.9.9");
  EXPECT_EQ(divider.Version_Extra(), "2.0.6");
  // Changing orientation also changes Align: vertical gives alLeft, none gives alNone, and the
  // horizontal default goes with alTop.
  divider.SetOrientation(TTeDividerOrientation::sdVertical);
  EXPECT_EQ(divider.Align(), TAlign::alLeft);
  divider.SetOrientation(TTeDividerOrientation::sdNone);
  EXPECT_EQ(divider.Align(), TAlign::alNone);
  EXPECT_FALSE(Written(divider, "Version_Extra"));

  TTePicture picture(nullptr);
  EXPECT_EQ(picture.ThemeObject(), "Picture");
  EXPECT_FALSE(picture.AutoSize());
  EXPECT_EQ(picture.Color(), clBtnFace);
  EXPECT_EQ(picture.GetPicture(), nullptr);
}

// What differs from a new control is written, whatever the published
// markers would suggest, and nothing else of these.
TEST(PictureDefaultsTest, DescriptionsKeepWhatDiffersFromANewControl) {
  RegisterExtraClasses();
  TTePicture picture(nullptr);
  // A new picture writes Color and ParentColor but not AutoSize, and turning AutoSize on makes it
  // written; the divider starts with AutoSize true, so only false is written.
  EXPECT_FALSE(Written(picture, "AutoSize"));
  EXPECT_TRUE(Written(picture, "Color"));
  EXPECT_TRUE(Written(picture, "ParentColor"));
  picture.SetAutoSize(true);
  EXPECT_TRUE(Written(picture, "AutoSize"));
  TTeDivider divider(nullptr);
  EXPECT_FALSE(Written(divider, "AutoSize"));
  divider.SetAutoSize(false);
  EXPECT_TRUE(Written(divider, "AutoSize"));
}

// One orientation, with the expected divider size and the rect, relative to the divider, that must
// show the divider colour.
struct OrientationCase {
  TTeDividerOrientation orientation;
  TSize size;
  TRect client;
};

TEST_F(PictureTest, DividerSizeAndMarginsInEachOrientation) {
  // The Divider object is 100 x 20 and the space is 3. Horizontally the height grows by 2 x 3 to
  // 26 and the colour fills rows 3..23. Vertically the width grows to 106 and the colour fills
  // columns 3..103. With no orientation both axes grow.
  const std::vector<OrientationCase> cases = {
      {TTeDividerOrientation::sdHorizontal, {100, 26}, {0, 3, 100, 23}},
      {TTeDividerOrientation::sdVertical, {106, 20}, {3, 0, 103, 20}},
      {TTeDividerOrientation::sdNone, {106, 26}, {9, 9, 103, 23}},
  };
  for (const OrientationCase& c : cases) {
    TTeDivider* divider = Divider(c.orientation, 3);
    EXPECT_EQ(divider->Width(), c.size.Cx);
    EXPECT_EQ(divider->Height(), c.size.Cy);
    const TPixels pixels = Shown();
    // Shifts the case's divider-relative rect by the divider's (10, 10) position into form
    // coordinates.
    const TRect inside = {10 + c.client.Left, 10 + c.client.Top, 10 + c.client.Right, 10 + c.client.Bottom};
    EXPECT_TRUE(All(pixels, inside, testing::kDividerColor));
    // The margins show the form behind the divider.
    if (c.client.Top > 0) {
      EXPECT_TRUE(All(pixels, {inside.Left, 10, inside.Right, inside.Top}, kFormColor));
    }
    if (c.client.Left > 0) {
      EXPECT_TRUE(All(pixels, {10, inside.Top, inside.Left, inside.Bottom}, kFormColor));
    }
    // A 5-pixel strip just right of the divider must show the form, so nothing is drawn past the
    // computed width.
    EXPECT_TRUE(All(pixels, {10 + c.size.Cx, 10, 10 + c.size.Cx + 5, 10 + c.size.Cy}, kFormColor));
    delete divider;
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(PictureTest, RemovalNoticeShowsTheBackgroundUntilTheChangeCompletes) {
  // With space 0 the divider takes the skin object's 100 x 20 size, hence area. A theme-change
  // notice with WParam 4 leaves it with no skin object and the background showing; one with WParam
  // 2 finds the Divider object again.
  TTeDivider* divider = Divider(TTeDividerOrientation::sdNone, 0);
  const TRect area{10, 10, 110, 30};
  ASSERT_TRUE(All(Shown(), area, testing::kDividerColor));
  divider->Perform(WM_TETHEMECHANGE, 4, 0);
  EXPECT_EQ(divider->SkinObject(), nullptr);
  EXPECT_TRUE(All(Shown(), area, kFormColor));
  divider->Perform(WM_TETHEMECHANGE, 2, 0);
  EXPECT_NE(divider->SkinObject(), nullptr);
  EXPECT_TRUE(All(Shown(), area, testing::kDividerColor));
}

// A client heard after the picture repaints the form at once when the new
// theme replaced the old one, before the change is complete: the picture
// holds nothing of the freed theme and shows only the background.
class TRepaintingClient : public TObject {
public:
  // Registers with AddClient in the constructor and leaves with RemoveClient in the destructor, so
  // it is heard only while in scope.
  explicit TRepaintingClient(HWND window) : window_(window) { AddClient(*this); }
  ~TRepaintingClient() override { RemoveClient(*this); }
  void Dispatch(TMessage& message) override {
    // Reacts only to theme-change notices with WParam 0: it repaints the window synchronously and
    // keeps the capture in seen.
    if (message.Msg != WM_TETHEMECHANGE || message.WParam != 0) return;
    ::RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    seen = TPixels::Client(window_);
  }
  TPixels seen;

private:
  HWND window_;
};

TEST_F(PictureTest, AReplacedThemeIsNeverDrawnFrom) {
  TTeDivider* divider = Divider(TTeDividerOrientation::sdNone, 0);
  const TRect area{10, 10, 110, 30};
  ASSERT_TRUE(All(Shown(), area, testing::kDividerColor));
  TRepaintingClient client(form.Handle());
  ThemeManager().SetCurrentTheme(testing::ExtraSkinTheme());
  // seen stays empty unless the WParam 0 notice arrived, so matching the client width proves the
  // client ran.
  ASSERT_EQ(client.seen.Width(), form.ClientWidth());
  EXPECT_TRUE(All(client.seen, area, kFormColor));
  EXPECT_TRUE(All(Shown(), area, testing::kDividerColor));
  // After the change completes, the divider points at the Divider object of the replacement theme.
  EXPECT_EQ(divider->SkinObject(), testing::CurrentSkinObject("Divider"));
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(PictureTest, AHueShiftShowsShiftedPixelsAlsoOnAPictureHiddenMeanwhile) {
  TTeDivider* shown = Divider(TTeDividerOrientation::sdNone, 0);
  TTeDivider* hidden = Divider(TTeDividerOrientation::sdNone, 0);
  // At top 50 the second divider covers rows 50..70, clear of the first one's 10..30.
  hidden->SetTop(50);
  const TRect shownArea{10, 10, 110, 30};
  const TRect hiddenArea{10, 50, 110, 70};
  const TPixels before = Shown();
  ASSERT_TRUE(All(before, shownArea, testing::kDividerColor));
  ASSERT_TRUE(All(before, hiddenArea, testing::kDividerColor));
  hidden->SetVisible(false);
  // The hue shift is set on the current theme and announced while the second divider is hidden;
  // once shown again it must paint the shifted colour, not its old pixels.
  theme->SetDeltaHue(80);
  ThemeManager().BroadcastChange(TThemeChange::tcColors, 1);
  hidden->SetVisible(true);
  const TPixels after = Shown();
  // (50, 20) lies inside the first divider and (50, 60) inside the second.
  const std::uint32_t shifted = after.At(50, 20);
  EXPECT_NE(shifted, ScreenRgb(testing::kDividerColor));
  EXPECT_NE(shifted, ScreenRgb(kFormColor));
  EXPECT_EQ(after.At(50, 60), shifted);
  EXPECT_EQ(shown->SkinObject(), testing::CurrentSkinObject("Divider"));
  EXPECT_EQ(hidden->SkinObject(), testing::CurrentSkinObject("Divider"));
}

TEST_F(PictureTest, ASkinObjectTooLargeForAPictureKeepsTheBoundsAndStillDraws) {
  auto* parent = new TTeControl(&form);
  parent->SetParent(&form);
  // The picture sits in a double-buffered parent and names the 100000-wide Huge object. With
  // AutoSize on, its bounds stay 40 x 30 at (20, 20), it holds no picture, and its area still
  // fills with the Huge colour.
  parent->SetPerformance(TTePerformance::kspDoubleBuffer);
  parent->SetBounds(0, 0, 200, 100);
  auto* picture = new TTePicture(parent);
  picture->SetParent(parent);
  picture->SetBounds(20, 20, 40, 30);
  picture->SetThemeObject("Huge");
  picture->SetAutoSize(true);
  EXPECT_EQ(picture->GetPicture(), nullptr);
  EXPECT_EQ(picture->BoundsRect(), Rect(20, 20, 60, 50));
  EXPECT_TRUE(All(Shown(), {20, 20, 60, 50}, testing::kHugeColor));
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(PictureTest, APictureTakesItsObjectsSizeAndAnEmptyNameFindsNone) {
  auto* picture = new TTePicture(&form);
  picture->SetParent(&form);
  picture->SetBounds(20, 20, 40, 40);
  // AutoSize gives the Picture object's 30 x 10 at (20, 20), so the rect ends at (50, 30). The
  // empty name set next finds no skin object, and the form shows there.
  picture->SetAutoSize(true);
  EXPECT_EQ(picture->BoundsRect(), Rect(20, 20, 50, 30));
  EXPECT_TRUE(All(Shown(), {20, 20, 50, 30}, testing::kPictureColor));
  picture->SetThemeObject("");
  EXPECT_EQ(picture->SkinObject(), nullptr);
  EXPECT_TRUE(All(Shown(), {20, 20, 50, 30}, kFormColor));
}

TEST_F(PictureTest, WithoutTransparencyThePictureShowsItsColourUnderOtherThemes) {
  // With no theme, a new picture shows the form behind it; once Transparent is off, its own Color
  // fills the 40 x 40 rect.
  ThemeManager().RemoveCurrentTheme();
  auto* picture = new TTePicture(&form);
  picture->SetParent(&form);
  picture->SetBounds(20, 20, 40, 40);
  EXPECT_TRUE(All(Shown(), {20, 20, 60, 60}, kFormColor));
  picture->SetTransparent(false);
  picture->SetColor(0x00123456);
  EXPECT_TRUE(All(Shown(), {20, 20, 60, 60}, 0x00123456));
}

}  // namespace
}  // namespace kestrune
