// The themed push button on real windows: creation values and Kind, the
// press by mouse (posted and through SendInput), Space, Enter, Escape and
// the accelerator, a press cancelled from outside, ModalResult reaching the
// form, and the state bytes and fonts a recording theme is asked to draw.
#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "controls/win/PaintSurface.h"
#include "controls/win/TeButton.h"
#include "tests/controlswin/ClickControlTesting.h"
#include "engine/ThemeManager.h"
#include "engine/win/Theme.h"
#include "framework/core/Messages.h"
#include "framework/win/Form.h"
#include "framework/win/Handles.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using testing::PaintIntoMemory;
using testing::TClicks;
using testing::TRecordingTheme;

// Two buttons on a shown form: button, captioned &Go, counts its clicks in clicks and other in
// otherClicks, so each test can tell which one a key or press reached.
class TeButtonTest : public ::testing::Test {
protected:
  void SetUp() override {
    testing::PrepareForm(form, 240, 120);
    button = AddButton(Bounds(20, 20, 75, 25), u"&Go");
    other = AddButton(Bounds(120, 20, 75, 25), u"Other");
    button->OnClick = TNotifyEvent::Bind<&TClicks::Click>(&clicks);
    other->OnClick = TNotifyEvent::Bind<&TClicks::Click>(&otherClicks);
    form.Show();
    testing::Flush(form.Handle());
  }

  TTeButton* AddButton(TRect bounds, const std::u16string& caption) {
    auto* b = new TTeButton(&form);
    b->SetParent(&form);
    b->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    b->SetCaption(caption);
    return b;
  }

  // Coordinates are client pixels packed into lParam; the message is posted, so nothing happens
  // until Flush pumps the form's messages.
  void Post(UINT msg, WPARAM wParam, int x, int y) {
    ::PostMessageA(button->Handle(), msg, wParam, MAKELPARAM(x, y));
  }
  void Flush() { testing::Flush(form.Handle()); }

  testing::TApplicationErrors errors;
  TForm form{nullptr};
  TTeButton* button = nullptr;
  TTeButton* other = nullptr;
  TClicks clicks, otherClicks;
};

// A button with no parent, so the creation values are read without any window.
TEST(TeButtonDefaultsTest, CreationValuesAndKind) {
  TTeButton b(nullptr);
  EXPECT_EQ(b.Width(), 75);
  EXPECT_EQ(b.Height(), 25);
  EXPECT_EQ(b.Color(), clBtnFace);
  EXPECT_TRUE(b.TabStop());
  EXPECT_EQ(b.Performance(), TTePerformance::kspDoubleBuffer);
  EXPECT_EQ(b.Alignment(), TAlignment::taCenter);
  EXPECT_EQ(b.Spacing(), 4);
  EXPECT_EQ(b.NumGlyphs(), 1);
  EXPECT_EQ(b.ThemeObject(), "default");
  EXPECT_EQ(b.Kind(), TTeButtonKind::bkCustom);

  // A kind brings its caption, its modal result, its Default flag and a glyph strip of two cells;
  // bkCancel clears Default again.
  b.SetKind(TTeButtonKind::bkYes);
  EXPECT_TRUE(b.Default());
  EXPECT_EQ(b.Caption(), u"&Yes");
  EXPECT_EQ(b.ModalResult(), 6);
  EXPECT_EQ(b.NumGlyphs(), 2);
  b.SetKind(TTeButtonKind::bkCancel);
  EXPECT_FALSE(b.Default());
  EXPECT_EQ(b.Caption(), u"Cancel");
  EXPECT_EQ(b.ModalResult(), 2);
  b.SetKind(TTeButtonKind::bkCustom);  // only the kind changes
  EXPECT_EQ(b.Caption(), u"Cancel");
  EXPECT_EQ(b.ModalResult(), 2);

  // SetNumGlyphs keeps the count within 1 to 4: 0 and -5 are held as 1, while 5 and 1 << 30 are
  // held as 4.
  const int counts[] = {0, -5, 5, 1 << 30};
  const int held[] = {1, 1, 4, 4};
  for (int i = 0; i < 4; ++i) {
    b.SetNumGlyphs(counts[i]);
    EXPECT_EQ(b.NumGlyphs(), held[i]) << counts[i];
  }
}

using testing::GlyphStrip;
using testing::CountPixels;

TEST(TeButtonGlyphTest, GlyphCountRule) {
  struct TCase {
    int width, height, before, after;
  };
  // Width over height gives the count: 32 / 16 gives 2 and 64 / 16 gives 4, while 80 / 16 is 5,
  // beyond four, and falls to 1; width 30, not a multiple, and width 0 keep the count set before.
  // The bitmap keeps its own width in every case.
  const TCase cases[] = {{32, 16, 1, 2}, {80, 16, 2, 1}, {30, 16, 3, 3}, {0, 16, 3, 3}, {64, 16, 1, 4}};
  for (const TCase& c : cases) {
    TTeButton b(nullptr);
    b.SetNumGlyphs(c.before);
    TBitmap glyph(c.width, c.height);
    b.SetGlyph(glyph);
    EXPECT_EQ(b.NumGlyphs(), c.after) << c.width << " x " << c.height;
    EXPECT_EQ(b.Glyph().Width(), c.width);
  }
}

// The strip has a red cell and a lime cell: the enabled button paints the red one, the disabled
// button the lime one, and the magenta see-through colour never reaches the pixels.
TEST_F(TeButtonTest, GlyphCellOfTheStateWithoutItsSeeThroughColour) {
  button->SetCaption(u"");
  // Clears a hot look the real pointer may have given, so the first paint shows the enabled state,
  // not the hot one.
  button->Perform(CM_MOUSELEAVE);
  button->SetGlyph(*GlyphStrip(32, 16, {clRed, clLime}));
  ASSERT_EQ(button->NumGlyphs(), 2);
  testing::TPixels p = PaintIntoMemory(*button);
  EXPECT_EQ(CountPixels(p, 0xFF0000), 16);
  EXPECT_EQ(CountPixels(p, 0x00FF00), 0);
  EXPECT_EQ(CountPixels(p, 0xFF00FF), 0);
  button->SetEnabled(false);
  p = PaintIntoMemory(*button);
  EXPECT_EQ(CountPixels(p, 0xFF0000), 0);
  EXPECT_EQ(CountPixels(p, 0x00FF00), 16);
  // A single disabled cell turns grey: 160 + lightness x 50 (red: 185).
  button->SetGlyph(*GlyphStrip(16, 16, {clRed}));
  // With one cell there is none set aside for the disabled look, so the red is greyed instead:
  // red's lightness is one half, and 160 + 25 = 185, which is 0xB9 in each channel.
  button->SetNumGlyphs(1);
  p = PaintIntoMemory(*button);
  EXPECT_EQ(CountPixels(p, 0xFF0000), 0);
  EXPECT_EQ(CountPixels(p, 0xB9B9B9), 16);
}

TEST_F(TeButtonTest, PressDragOutAndBackReleaseOutsideDoesNotClick) {
  // The press gives the button the focus and the pressed look; dragging out to x 100 drops the
  // look and dragging back brings it back, all with the mouse button still down.
  Post(WM_LBUTTONDOWN, MK_LBUTTON, 10, 10);
  Flush();
  EXPECT_TRUE(button->Pressed());
  EXPECT_TRUE(button->HasFocus());
  Post(WM_MOUSEMOVE, MK_LBUTTON, 100, 10);
  Flush();
  EXPECT_FALSE(button->Pressed());
  Post(WM_MOUSEMOVE, MK_LBUTTON, 74, 25);  // the bottom edge counts as inside
  Flush();
  EXPECT_TRUE(button->Pressed());
  // x 75 is one past the right edge of the 75-wide button, so the release there is outside and
  // gives no click.
  Post(WM_MOUSEMOVE, MK_LBUTTON, 75, 10);
  Post(WM_LBUTTONUP, 0, 75, 10);
  Flush();
  EXPECT_FALSE(button->Pressed());
  EXPECT_EQ(clicks.count, 0);
  Post(WM_LBUTTONDOWN, MK_LBUTTON, 10, 10);
  // A release at 74, 24, the last pixel inside, clicks; after it the button must no longer hold
  // the capture it took on the press.
  Post(WM_LBUTTONUP, 0, 74, 24);
  Flush();
  EXPECT_EQ(clicks.count, 1);
  EXPECT_NE(::GetCapture(), button->Handle());
}

// Real input goes through the system queue, so the test pumps until the click arrives rather than
// flushing once.
TEST_F(TeButtonTest, RealClickThroughSendInput) {
  POINT origin{0, 0};
  ::ClientToScreen(button->Handle(), &origin);
  testing::ClickAt({origin.x + 30, origin.y + 12});
  EXPECT_TRUE(testing::PumpUntil([&] { return clicks.count == 1; }));
  EXPECT_FALSE(button->Pressed());
}

TEST_F(TeButtonTest, SpaceClicksOnlyAfterItsOwnPress) {
  button->SetFocus();
  Flush();
  ::PostMessageA(button->Handle(), WM_KEYUP, VK_SPACE, 0xC0390001);  // the press went elsewhere
  Flush();
  EXPECT_EQ(clicks.count, 0);
  ::PostMessageA(button->Handle(), WM_KEYDOWN, VK_SPACE, 0x00390001);
  Flush();
  EXPECT_TRUE(button->Pressed());
  ::PostMessageA(button->Handle(), WM_KEYUP, VK_SPACE, 0xC0390001);
  Flush();
  EXPECT_FALSE(button->Pressed());
  EXPECT_EQ(clicks.count, 1);
  // TypeKey sends real key input to the focused button, and the click it gives is the second one.
  testing::TypeKey(VK_SPACE);
  EXPECT_TRUE(testing::PumpUntil([&] { return clicks.count == 2; }));
}

// Each case starts a press and then ends it from outside; the release that follows, even one
// inside the button, must not click.
TEST_F(TeButtonTest, PressCancelledFromOutsideClicksNothing) {
  struct TCase {
    const char* name;
    void (*cancel)(TTeButton&, TTeButton&);
  };
  const TCase cases[] = {
      {"capture taken", [](TTeButton&, TTeButton& o) { ::SetCapture(o.Handle()); }},
      {"focus lost", [](TTeButton&, TTeButton& o) { o.SetFocus(); }},
      {"disabled", [](TTeButton& b, TTeButton&) { b.SetEnabled(false); }},
      {"hidden", [](TTeButton& b, TTeButton&) { b.Hide(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The button is enabled and shown again at the start of each round, because the disabled and
    // hidden cases leave it that way.
    button->SetEnabled(true);
    button->Show();
    Post(WM_LBUTTONDOWN, MK_LBUTTON, 10, 10);
    Flush();
    ASSERT_TRUE(button->Pressed());
    c.cancel(*button, *other);
    Flush();
    EXPECT_FALSE(button->Pressed());
    ::ReleaseCapture();
    // The capture case leaves other holding the mouse until the ReleaseCapture just above; the
    // posted release goes straight to the button's window and still clicks nothing.
    Post(WM_LBUTTONUP, 0, 10, 10);
    Flush();
    EXPECT_EQ(clicks.count, 0);
  }
  // Space held when the focus goes: its release elsewhere clicks nothing here.
  button->SetEnabled(true);
  button->Show();
  button->SetFocus();
  ::PostMessageA(button->Handle(), WM_KEYDOWN, VK_SPACE, 0x00390001);
  Flush();
  // Moving the focus while Space is held ends the press, so the later key up finds no press of the
  // button's own.
  other->SetFocus();
  Flush();
  EXPECT_FALSE(button->Pressed());
  ::PostMessageA(button->Handle(), WM_KEYUP, VK_SPACE, 0xC0390001);
  Flush();
  EXPECT_EQ(clicks.count, 0);
}

// button is the default and other the cancel button; Perform answers 1 when the button takes the
// dialog key and 0 when it leaves the key to others.
TEST_F(TeButtonTest, EnterEscapeAndAccelerator) {
  button->SetDefault(true);
  other->SetCancel(true);
  // Focus on a plain control: the default is active.
  auto* plain = new TTeControl(&form);
  plain->SetParent(&form);
  plain->SetBounds(20, 70, 50, 20);
  plain->SetTabStop(true);
  plain->SetFocus();
  Flush();
  EXPECT_TRUE(button->ActiveDefault());
  EXPECT_EQ(button->Perform(CM_DIALOGKEY, VK_RETURN, 0), 1);
  EXPECT_EQ(clicks.count, 1);
  // Another button focused: Enter is that button's.
  other->SetFocus();
  Flush();
  // With other focused, the default gives up Enter and other takes it, though other is not the
  // default.
  EXPECT_FALSE(button->ActiveDefault());
  EXPECT_EQ(button->Perform(CM_DIALOGKEY, VK_RETURN, 0), 0);
  EXPECT_EQ(other->Perform(CM_DIALOGKEY, VK_RETURN, 0), 1);
  EXPECT_EQ(otherClicks.count, 1);
  // Escape clicks the cancel button only.
  EXPECT_EQ(button->Perform(CM_DIALOGKEY, VK_ESCAPE, 0), 0);
  EXPECT_EQ(other->Perform(CM_DIALOGKEY, VK_ESCAPE, 0), 1);
  EXPECT_EQ(otherClicks.count, 2);
  // The accelerator focuses and clicks; "&&" is no accelerator.
  EXPECT_EQ(button->Perform(CM_DIALOGCHAR, 'g', 0), 1);
  Flush();
  EXPECT_TRUE(button->HasFocus());
  EXPECT_EQ(clicks.count, 2);
  // A&&B shows a literal ampersand, so b is no accelerator.
  other->SetCaption(u"A&&B");
  EXPECT_EQ(other->Perform(CM_DIALOGCHAR, 'b', 0), 0);
  EXPECT_EQ(otherClicks.count, 2);
}

TEST_F(TeButtonTest, ClickGivesTheFormItsModalResult) {
  // The form is never shown modally; the click only stores the button's ModalResult on the form.
  button->SetModalResult(7);
  button->Perform(CM_DIALOGCHAR, 'g', 0);
  EXPECT_EQ(form.ModalResult(), 7);
}

// The cases build on each other in order: focus, then hot over it, then pressed, then disabled,
// each setting its own byte for face and text. Every paint makes exactly one face call followed by
// one text call.
TEST_F(TeButtonTest, StateBytesPassedToTheTheme) {
  std::vector<TRecordingTheme::TCall> calls;
  TRecordingTheme::log = &calls;
  SetCurrentTheme(std::make_unique<TRecordingTheme>());
  button->SetThemeObject("special");
  struct TCase {
    const char* name;
    void (*set)(TTeButton&);
    int face, text;
  };
  const TCase cases[] = {
      // The pointer may rest over the button from an earlier test, and the
      // form gives it the focus when shown.
      {"normal",
       [](TTeButton& b) {
         b.Perform(CM_MOUSELEAVE);
         b.Perform(CM_EXIT);
       },
       0, 0},
      {"focused", [](TTeButton& b) { b.Perform(CM_ENTER); }, 4, 4},
      {"hot", [](TTeButton& b) { b.Perform(CM_MOUSEENTER); }, 1, 1},
      {"pressed", [](TTeButton& b) { b.Perform(WM_KEYDOWN, VK_SPACE, 0x00390001); }, 2, 2},
      {"disabled", [](TTeButton& b) { b.SetEnabled(false); }, 3, 3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(*button);
    // Calls made while the state changed are cleared, so only the paint into memory is counted.
    calls.clear();
    PaintIntoMemory(*button);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Op, "face");
    EXPECT_EQ(calls[0].State, c.face);
    // The face is asked for over the whole client rectangle, under the button's own object name.
    EXPECT_EQ(calls[0].Rect, Rect(0, 0, 75, 25));
    EXPECT_EQ(calls[0].Object, "special");
    EXPECT_EQ(calls[1].Op, "text");
    EXPECT_EQ(calls[1].State, c.text);
  }
  // The form's default, otherwise normal: 6 for the face, 0 for the text.
  button->SetEnabled(true);
  // Every earlier state is undone before the button becomes the default: the Space up ends the
  // press, and the leave and the exit drop the hot look and the focus.
  button->Perform(WM_KEYUP, VK_SPACE, 0xC0390001);
  button->Perform(CM_MOUSELEAVE);
  button->Perform(CM_EXIT);
  button->SetDefault(true);
  button->Perform(CM_FOCUSCHANGED, 0, 0);
  calls.clear();
  PaintIntoMemory(*button);
  ASSERT_EQ(calls.size(), 2u);
  // Only the face shows the default, as 6; the text keeps the normal 0.
  EXPECT_EQ(calls[0].State, 6);
  EXPECT_EQ(calls[1].State, 0);
  RemoveCurrentTheme();
  TRecordingTheme::log = nullptr;
}

// Without a theme object: the platform's push button in the focused state
// when its visual style is in force, else the classic face with the black
// frame of the focused button.
TEST_F(TeButtonTest, FaceWithoutThemeObject) {
  button->Perform(CM_MOUSELEAVE);
  button->Perform(CM_ENTER);
  const testing::TPixels p = PaintIntoMemory(*button);
  button->Perform(CM_EXIT);
  const testing::TPixels q = PaintIntoMemory(*button);
  const TPoint probes[] = {{0, 0}, {1, 1}, {74, 24}, {73, 23}, {0, 12}, {37, 0}};
  // The reference is the platform's own Button class, part 1, drawn in states 5 and 1 on a
  // face-coloured bitmap, and only the six probe points are compared.
  if (PlatformStylesInForce()) {
    const auto reference = [](int state) {
      TMemoryDC dc(::CreateCompatibleDC(nullptr));
      BITMAPINFO info{};
      // A negative height makes the 32-bit section top-down, so its rows run in the same order as
      // those of the painted button.
      info.bmiHeader = {sizeof(BITMAPINFOHEADER), 75, -25, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
      void* bits = nullptr;
      TBitmapHandle bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
      TSelectedObject selected(dc.get(), bitmap.get());
      TBrushHandle face(::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE)));
      const RECT all{0, 0, 75, 25};
      ::FillRect(dc.get(), &all, face.get());
      EXPECT_TRUE(DrawPlatformPart(nullptr, dc.get(), L"Button", 1, state, Rect(0, 0, 75, 25)));
      return testing::TPixels::FromDC(dc.get(), 0, 0, 75, 25);
    };
    const testing::TPixels focused = reference(5), normal = reference(1);
    for (TPoint at : probes) {
      EXPECT_EQ(p.At(at.X, at.Y), focused.At(at.X, at.Y)) << at.X << "," << at.Y;
      EXPECT_EQ(q.At(at.X, at.Y), normal.At(at.X, at.Y)) << at.X << "," << at.Y;
    }
    return;
  }
  // In the classic look the focused button has black outer corners with the highlight just inside;
  // unfocused, the top-left corner is the highlight and only the bottom-right corner stays black.
  EXPECT_EQ(p.At(0, 0), 0u);
  EXPECT_EQ(p.At(74, 24), 0u);
  EXPECT_EQ(p.At(1, 1), testing::ScreenRgb(clBtnHighlight));
  EXPECT_EQ(q.At(0, 0), testing::ScreenRgb(clBtnHighlight));
  EXPECT_EQ(q.At(74, 24), 0u);
}

}  // namespace
}  // namespace kestrune
