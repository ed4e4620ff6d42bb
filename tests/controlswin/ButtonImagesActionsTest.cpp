// Push and speed buttons taking their glyph from an image list (the hot and
// disabled images of speed buttons too) and their properties from an
// action; the glyph handed to a theme as a picture of the state's cell.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/win/TeButton.h"
#include "controls/win/TeSpeedButton.h"
#include "engine/ThemeManager.h"
#include "framework/core/Actions.h"
#include "framework/core/Messages.h"
#include "framework/win/Form.h"
#include "framework/win/ImageList.h"
#include "tests/controlswin/ClickControlTesting.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using testing::CountPixels;
using testing::GlyphStrip;
using testing::PaintIntoMemory;
using testing::TClicks;
using testing::TRecordingTheme;

// Pixel values as TPixels reports them, red in the high byte, so they are compared against painted
// pixels rather than against the TColor constants used to build the glyphs.
constexpr std::uint32_t kRed = 0xFF0000, kLime = 0x00FF00;
// The greys of a disabled single cell, 160 + lightness x 50: red 185, black 160.
constexpr std::uint32_t kGreyRed = 0xB9B9B9, kGreyBlack = 0xA0A0A0;

// A push button and a speed button side by side on one form, sharing one image list; all three are
// owned by the form, so the form frees them unless a test frees one itself.
class ButtonImagesActionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    testing::PrepareForm(form, 200, 60);
    button = new TTeButton(&form);
    button->SetParent(&form);
    button->SetBounds(10, 10, 75, 25);
    speed = new TTeSpeedButton(&form);
    speed->SetParent(&form);
    speed->SetBounds(120, 10, 29, 29);
    // Three images of 16 x 16: red, lime and black squares of 4 x 4.
    images = new TImageList(&form);
    // The 48-pixel strip is cut into three 16-wide images; 0xFF00FF is the mask colour, so the
    // ground around each square is left out, which the tests check by finding none of it. Each
    // square is 4 x 4, hence the counts of 16.
    images->AddMasked(*GlyphStrip(48, 16, {clRed, clLime, clBlack}), static_cast<TColor>(0xFF00FF));
    form.Show();
    testing::Flush(form.Handle());
  }

  // Pixels of rgb inside the speed button, painted with its form.
  int SpeedPixels(std::uint32_t rgb) {
    // The rectangle read back, 120 to 148 by 10 to 38, is the 29 x 29 bounds given to the speed
    // button in SetUp, taken from a paint of the whole form.
    const testing::TPixels p = PaintIntoMemory(form, 200, 60);
    int n = 0;
    for (int y = 10; y < 39; ++y)
      for (int x = 120; x < 149; ++x) n += p.At(x, y) == rgb ? 1 : 0;
    return n;
  }

  testing::TApplicationErrors errors;
  TForm form{nullptr};
  TTeButton* button = nullptr;
  TTeSpeedButton* speed = nullptr;
  TImageList* images = nullptr;
};

// Image 1 is the lime square, so exactly its 16 pixels show, with neither the red image nor the
// mask colour.
TEST_F(ButtonImagesActionsTest, ImageListGlyphsWithoutTheirGround) {
  ASSERT_EQ(images->Count(), 3);
  button->SetImages(images);
  button->SetImageIndex(1);
  testing::TPixels p = PaintIntoMemory(*button);
  EXPECT_EQ(CountPixels(p, kLime), 16);
  EXPECT_EQ(CountPixels(p, kRed), 0);
  EXPECT_EQ(CountPixels(p, 0xFF00FF), 0);
  // An index the list does not have draws nothing; an own glyph wins.
  button->SetImageIndex(7);
  p = PaintIntoMemory(*button);
  EXPECT_EQ(CountPixels(p, kLime) + CountPixels(p, kRed), 0);
  // With a glyph of its own, the button ignores the image index even once it is valid again.
  button->SetGlyph(*GlyphStrip(16, 16, {clRed}));
  button->SetImageIndex(1);
  p = PaintIntoMemory(*button);
  EXPECT_EQ(CountPixels(p, kRed), 16);
  EXPECT_EQ(CountPixels(p, kLime), 0);
  // A freed list is forgotten.
  delete images;
  images = nullptr;
  EXPECT_EQ(button->Images(), nullptr);
  EXPECT_EQ(speed->Images(), nullptr);
}

// The plain image is always index 0 (red); the hot and disabled indexes point at lime (1) and
// black (2), or at -1 when there is no such image.
TEST_F(ButtonImagesActionsTest, SpeedButtonImagesOfTheState) {
  speed->SetImages(images);
  struct TCase {
    const char* name;
    int hotIndex, disabledIndex;
    bool hot, enabled, blackAndWhite;
    std::uint32_t shows;
  };
  const TCase cases[] = {
      {"normal", 1, 2, false, true, false, kRed},
      {"hot", 1, 2, true, true, false, kLime},
      {"hot without a hot image", -1, 2, true, true, false, kRed},
      {"disabled", 1, 2, false, false, false, kGreyBlack},
      {"disabled without a disabled image", 1, -1, false, false, false, kGreyRed},
      // Grey at the lightness x 255 unless hot.
      {"black and white", 1, 2, false, true, true, 0x808080},
      {"black and white, hot", 1, 2, true, true, true, kLime},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case sets all of its inputs itself and ends by leaving and re-enabling, so no state
    // carries over into the next case.
    speed->SetBlackAndWhiteGlyph(c.blackAndWhite);
    speed->SetImageIndex(0);
    speed->SetImageHotIndex(c.hotIndex);
    speed->SetImageDisabledIndex(c.disabledIndex);
    speed->SetEnabled(c.enabled);
    speed->Perform(c.hot ? CM_MOUSEENTER : CM_MOUSELEAVE);
    EXPECT_EQ(SpeedPixels(c.shows), 16);
    EXPECT_EQ(SpeedPixels(0xFF00FF), 0);
    speed->Perform(CM_MOUSELEAVE);
    speed->SetEnabled(true);
  }
  // ShowGlyph off hides it.
  speed->SetShowGlyph(false);
  EXPECT_EQ(SpeedPixels(kRed), 0);
}

TEST_F(ButtonImagesActionsTest, SpeedButtonGlyphCells) {
  // Cells: up, disabled, down, latched.
  speed->SetGlyph(*GlyphStrip(64, 16, {clRed, clLime, clBlue, clYellow}));
  ASSERT_EQ(speed->NumGlyphs(), 4);
  // A group index lets SetDown latch the button; latched shows the fourth cell (yellow), and
  // disabling it while still down shows the second cell (lime).
  speed->SetGroupIndex(1);
  EXPECT_EQ(SpeedPixels(kRed), 16);
  speed->SetDown(true);
  EXPECT_EQ(SpeedPixels(0xFFFF00), 16);
  speed->SetEnabled(false);
  EXPECT_EQ(SpeedPixels(kLime), 16);
}

// Each case changes the action once and checks that the change reached both buttons; the push
// button has no down state, so its checks for checked and unchecked always pass.
TEST_F(ButtonImagesActionsTest, ActionPropertiesReachBothButtons) {
  TAction action(nullptr);
  TClicks executed;
  action.SetOnExecute(TNotifyEvent::Bind<&TClicks::Click>(&executed));
  button->SetAction(&action);
  speed->SetAction(&action);
  struct TCase {
    const char* name;
    void (*change)(TAction&);
    bool (*button)(const TTeButton&);
    bool (*speed)(const TTeSpeedButton&);
  };
  const TCase cases[] = {
      {"caption", [](TAction& a) { a.SetCaption("Run"); },
       [](const TTeButton& b) { return b.Caption() == u"Run"; },
       [](const TTeSpeedButton& s) { return s.Caption() == u"Run"; }},
      {"disabled", [](TAction& a) { a.SetEnabled(false); }, [](const TTeButton& b) { return !b.Enabled(); },
       [](const TTeSpeedButton& s) { return !s.Enabled() && s.ButtonState() == TTeSpeedState::Up; }},
      {"enabled", [](TAction& a) { a.SetEnabled(true); }, [](const TTeButton& b) { return b.Enabled(); },
       [](const TTeSpeedButton& s) { return s.Enabled(); }},
      {"hint", [](TAction& a) { a.SetHint("Runs it"); }, [](const TTeButton& b) { return b.Hint() == "Runs it"; },
       [](const TTeSpeedButton& s) { return s.Hint() == "Runs it"; }},
      {"checked", [](TAction& a) { a.SetChecked(true); }, [](const TTeButton&) { return true; },
       [](const TTeSpeedButton& s) { return s.Down(); }},
      {"unchecked", [](TAction& a) { a.SetChecked(false); }, [](const TTeButton&) { return true; },
       [](const TTeSpeedButton& s) { return !s.Down(); }},
      {"image index", [](TAction& a) { a.SetImageIndex(1); },
       [](const TTeButton& b) { return b.ImageIndex() == 1; },
       [](const TTeSpeedButton& s) { return s.ImageIndex() == 1; }},
  };
  // The cases run in order and build on each other: "enabled" undoes "disabled", "unchecked"
  // undoes "checked", and image index 1 stays set for the paint below.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(action);
    EXPECT_TRUE(c.button(*button));
    EXPECT_TRUE(c.speed(*speed));
  }
  // The action's image is drawn from the button's list.
  button->SetImages(images);
  // Lime is image 1, the index the action set last.
  EXPECT_EQ(CountPixels(PaintIntoMemory(*button), kLime), 16);

  // A click runs the action once, from either button.
  ::PostMessageA(button->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ::PostMessageA(button->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  testing::Flush(form.Handle());
  EXPECT_EQ(executed.count, 1);
  ::PostMessageA(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(125, 15));
  ::PostMessageA(form.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(125, 15));
  testing::Flush(form.Handle());
  EXPECT_EQ(executed.count, 2);
  // An OnClick of the control's own wins over the action.
  TClicks own;
  // From here on a click must reach only this handler: the action's count stays at 2.
  speed->OnClick = TNotifyEvent::Bind<&TClicks::Click>(&own);
  ::PostMessageA(form.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(125, 15));
  ::PostMessageA(form.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(125, 15));
  testing::Flush(form.Handle());
  EXPECT_EQ(executed.count, 2);
  EXPECT_EQ(own.count, 1);
  // Detached because the action is local to this test body, while the form and its buttons outlive
  // it.
  button->SetAction(nullptr);
  speed->SetAction(nullptr);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ButtonImagesActionsTest, ThemeGetsThePictureOfTheStatesCell) {
  std::vector<TRecordingTheme::TCall> calls;
  TRecordingTheme::log = &calls;
  SetCurrentTheme(std::make_unique<TRecordingTheme>());
  button->SetGlyph(*GlyphStrip(32, 16, {clRed, clLime}));
  speed->SetGlyph(*GlyphStrip(32, 16, {clRed, clLime}));
  struct TCase {
    const char* name;
    bool enabled;
    std::int64_t middle;
    int speedState;
  };
  // The focused button's state is 4, a disabled one's 3.
  button->SetFocus();
  // Of the two-cell strips, the enabled state hands over the first cell (red) and the disabled
  // state the second (lime).
  const TCase cases[] = {{"enabled", true, kRed, 0}, {"disabled", false, kLime, 3}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    button->SetEnabled(c.enabled);
    speed->SetEnabled(c.enabled);
    calls.clear();
    PaintIntoMemory(*button);
    // The speed button's theme call is recorded from a paint of the whole form; the push button's
    // comes from painting it alone.
    PaintIntoMemory(form, 200, 60);
    const TRecordingTheme::TCall* glyph = nullptr;
    const TRecordingTheme::TCall* tool = nullptr;
    // If either call occurs more than once, the last one is the one kept.
    for (const auto& call : calls) {
      if (call.Op == "glyph") glyph = &call;
      if (call.Op == "toolglyph") tool = &call;
    }
    ASSERT_NE(glyph, nullptr);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(glyph->GlyphState, 4);
    EXPECT_EQ(glyph->GlyphMiddle, c.middle);
    EXPECT_EQ(glyph->GlyphRect.Width(), 16);
    EXPECT_EQ(glyph->GlyphRect.Height(), 16);
    EXPECT_EQ(glyph->State, c.enabled ? 4 : 3);
    // The picture is centred in the glyph rectangle the state rectangle names.
    EXPECT_EQ(glyph->GlyphRect.Left - glyph->Rect.Left, glyph->Rect.Right - glyph->GlyphRect.Right);
    EXPECT_EQ(tool->GlyphState, 4);
    EXPECT_EQ(tool->GlyphMark, 3);
    EXPECT_EQ(tool->Kind, 0);
    EXPECT_EQ(tool->State, c.speedState);
    EXPECT_EQ(tool->GlyphMiddle, c.middle);
  }
  // The log points at the local calls vector, so it is cleared before that vector goes out of
  // scope.
  RemoveCurrentTheme();
  TRecordingTheme::log = nullptr;
}

}  // namespace
}  // namespace kestrune
