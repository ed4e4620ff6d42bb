// Hover fades of the themed push button with the real pointer moved (the
// platform decides the leave from the cursor): the last pixels on the window
// are the new look; a start does not invalidate; a press, Tab or disabling
// during a fade shows the newer look; a fade that cannot start, or a button
// without a transition slot, changes its look at once, and the latter gives
// back no slot.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <vector>

#include "controls/win/TeButton.h"
#include "effects/AnimationEngine.h"
#include "engine/ThemeManager.h"
#include "engine/win/Theme.h"
#include "framework/core/Messages.h"
#include "framework/win/Form.h"
#include "framework/win/Handles.h"
#include "tests/controlswin/ClickControlTesting.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

// One plain colour per state byte, so every look is told apart by a pixel.
class TStateColorTheme : public TteTheme {
public:
  static std::uint32_t Rgb(int state) {
    switch (state) {
      case 0: return 0x204060;
      case 1: return 0xE04020;
      case 2: return 0x20C040;
      case 3: return 0x909090;
      case 4: return 0xE0E020;
      default: return 0x20E0E0;
    }
  }
  bool HasButtonObject(TteButtonSubclass, const std::string&) override { return true; }
  bool IsButtonTransparent(TteButtonSubclass, const std::string&) override { return false; }
  void DrawButton(TteButtonSubclass, TCanvas& canvas, const TteStateRect& rect, const std::string&) override {
    const std::uint32_t rgb = Rgb(rect.State);
    canvas.Brush().SetStyle(TBrushStyle::bsSolid);
    canvas.Brush().SetColor(static_cast<TColor>((rgb & 0xFF) << 16 | (rgb & 0xFF00) | rgb >> 16));
    canvas.FillRect(rect.Rect);
  }
  void DrawButtonText(TteButtonSubclass, TCanvas&, const TteTextInfo&, const TteStateRect&,
                      const std::string&) override {}
};

constexpr int kNormal = 0, kHot = 1, kPressed = 2, kDisabled = 3;

class TeButtonFadeTest : public ::testing::Test {
protected:
  void SetUp() override {
    PointerAway();
    testing::PrepareForm(form, 240, 80);
    button = AddButton(20);
    other = AddButton(120);
    form.Show();
    other->SetFocus();
    testing::Flush(form.Handle());
  }
  void TearDown() override {
    PointerAway();
    RemoveCurrentTheme();
  }

  TTeButton* AddButton(int left) {
    auto* b = new TTeButton(&form);
    b->SetParent(&form);
    b->SetBounds(left, 20, 75, 25);
    return b;
  }

  static void PointerAway() { testing::MouseTo({2, 2}); }
  void PointerOnto(TTeButton& b) {
    POINT p{30, 12};
    ::ClientToScreen(b.Handle(), &p);
    testing::MouseTo({p.x, p.y});
  }
  bool Fading(const TTeButton& b) const { return AnimationEngine().IsAnimationActive(b.AnimationSlot()); }
  // The window's own pixels once all it was asked to paint is painted and
  // has reached the display (the platform sends it there when the thread
  // next looks at its messages).
  testing::TPixels Shown(TTeButton& b) {
    testing::Flush(b.Handle());
    testing::Flush(form.Handle());
    TWindowDC dc = TWindowDC::Client(b.Handle());
    return testing::TPixels::FromDC(dc.get(), 0, 0, 75, 25);
  }
  // The same after the fade has ended.
  testing::TPixels AfterFade(TTeButton& b) {
    EXPECT_TRUE(testing::PumpUntil([&] { return !Fading(b); }));
    return Shown(b);
  }
  static void ExpectAll(const testing::TPixels& p, std::uint32_t rgb) {
    for (TPoint at : {TPoint{0, 0}, TPoint{37, 12}, TPoint{74, 24}, TPoint{5, 20}}) {
      EXPECT_EQ(p.At(at.X, at.Y), rgb) << at.X << "," << at.Y;
    }
  }

  testing::TApplicationErrors errors;
  TForm form{nullptr};
  TTeButton* button = nullptr;
  TTeButton* other = nullptr;
};

TEST_F(TeButtonFadeTest, EnterAndLeaveFadeToTheNewLookWithoutInvalidating) {
  SetCurrentTheme(std::make_unique<TStateColorTheme>());
  ASSERT_GE(button->AnimationSlot(), 0);
  ExpectAll(Shown(*button), TStateColorTheme::Rgb(kNormal));

  PointerOnto(*button);
  ASSERT_TRUE(testing::PumpUntil([&] { return button->MouseInControl(); }));
  EXPECT_TRUE(Fading(*button));
  // Only the fade will bring the hot look to the window.
  EXPECT_FALSE(::GetUpdateRect(button->Handle(), nullptr, FALSE));
  ExpectAll(AfterFade(*button), TStateColorTheme::Rgb(kHot));

  PointerAway();
  ASSERT_TRUE(testing::PumpUntil([&] { return !button->MouseInControl(); }));
  EXPECT_TRUE(Fading(*button));
  EXPECT_FALSE(::GetUpdateRect(button->Handle(), nullptr, FALSE));
  ExpectAll(AfterFade(*button), TStateColorTheme::Rgb(kNormal));

  // Without fades the change is a plain repaint.
  button->SetFXEnabled(false);
  PointerOnto(*button);
  ASSERT_TRUE(testing::PumpUntil([&] { return button->MouseInControl(); }));
  EXPECT_FALSE(Fading(*button));
  ExpectAll(AfterFade(*button), TStateColorTheme::Rgb(kHot));
  EXPECT_TRUE(errors.messages.empty());
}

// What happens within the fade's 100 ms wins over the fade's last frame, in
// the themed look and in the look drawn without a theme.
TEST_F(TeButtonFadeTest, NewerLookDuringAFadeIsWhatStays) {
  struct TCase {
    const char* name;
    bool themed;
    void (*act)(TTeButton&);
    int probe;  // the state colour expected under the theme; -1: compare only
  };
  const TCase cases[] = {
      {"press", true, [](TTeButton&) { testing::MouseButton(true, true); }, kPressed},
      {"disable", true, [](TTeButton& b) { b.SetEnabled(false); }, kDisabled},
      {"tab", false, [](TTeButton&) { testing::TypeKey(VK_TAB); }, -1},
      {"press", false, [](TTeButton&) { testing::MouseButton(true, true); }, -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.themed ? "themed" : "no theme");
    if (c.themed) SetCurrentTheme(std::make_unique<TStateColorTheme>());
    else RemoveCurrentTheme();
    button->SetEnabled(true);
    button->SetCaption(u"Go");
    other->SetFocus();
    PointerAway();
    ASSERT_TRUE(testing::PumpUntil([&] { return !button->MouseInControl() && !Fading(*button); }));
    testing::Flush(form.Handle());

    PointerOnto(*button);
    ASSERT_TRUE(testing::PumpUntil([&] { return button->MouseInControl(); }));
    ASSERT_TRUE(Fading(*button));
    c.act(*button);
    const testing::TPixels shown = AfterFade(*button);
    const testing::TPixels look = testing::PaintIntoMemory(*button);
    EXPECT_EQ(testing::CountDifferent(shown, look, Rect(0, 0, 75, 25)), 0);
    if (c.probe >= 0) ExpectAll(shown, TStateColorTheme::Rgb(c.probe));
    testing::MouseButton(true, false);
    testing::Flush(form.Handle());
  }
  EXPECT_TRUE(button->HasFocus());  // the Tab reached it
  EXPECT_TRUE(errors.messages.empty());
}

// Frames the size of this button cannot be made: the change is a repaint.
TEST_F(TeButtonFadeTest, AStartThatDoesNotRunRepaints) {
  SetCurrentTheme(std::make_unique<TStateColorTheme>());
  button->SetPerformance(TTePerformance::kspNoBuffer);
  button->SetBounds(0, 0, 20000, 20000);
  testing::Flush(form.Handle());
  PointerOnto(*button);
  ASSERT_TRUE(testing::PumpUntil([&] { return button->MouseInControl(); }));
  EXPECT_FALSE(Fading(*button));
  ExpectAll(Shown(*button), TStateColorTheme::Rgb(kHot));
  PointerAway();
  ASSERT_TRUE(testing::PumpUntil([&] { return !button->MouseInControl(); }));
  ExpectAll(Shown(*button), TStateColorTheme::Rgb(kNormal));
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(TeButtonFadeTest, WithoutASlotNoFadeAndNothingReleased) {
  SetCurrentTheme(std::make_unique<TStateColorTheme>());
  std::vector<int> held;
  for (int slot = AnimationEngine().ReserveAnimationSlot(); slot >= 0;
       slot = AnimationEngine().ReserveAnimationSlot()) held.push_back(slot);
  auto* slotless = new TTeButton(&form);
  slotless->SetParent(&form);
  slotless->SetBounds(20, 50, 75, 25);
  testing::Flush(form.Handle());
  EXPECT_EQ(slotless->AnimationSlot(), -1);

  PointerOnto(*slotless);
  ASSERT_TRUE(testing::PumpUntil([&] { return slotless->MouseInControl(); }));
  EXPECT_FALSE(AnimationEngine().TickEnabled());
  ExpectAll(Shown(*slotless), TStateColorTheme::Rgb(kHot));

  PointerAway();
  ASSERT_TRUE(testing::PumpUntil([&] { return !slotless->MouseInControl(); }));
  delete slotless;
  int stillHeld = 0;
  for (int slot : held) stillHeld += AnimationEngine().IsSlotReserved(slot) ? 1 : 0;
  EXPECT_EQ(stillHeld, static_cast<int>(held.size()));
  for (int slot : held) AnimationEngine().ReleaseAnimationSlot(slot);
  // A slot given back at destruction is free again for the next button.
  const int before = button->AnimationSlot();
  delete button;
  button = nullptr;
  EXPECT_FALSE(AnimationEngine().IsSlotReserved(before));
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
