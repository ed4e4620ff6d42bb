// The clickable controls' portable rules as tables: the state bytes and
// fonts each look asks of a theme, check cycles, speed-button states, glyph
// counts and cells, and where content, captions, glyphs and marks lie.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "controls/ButtonLayout.h"
#include "controls/ButtonStates.h"
#include "controls/ButtonTypes.h"
#include "tests/support/GeometryPrint.h"

namespace kestrune {

namespace {

using CB = TTeCheckBoxState;
using BL = TTeButtonLayout;
using SS = TTeSpeedState;

// The arguments fill TTeButtonLook in field order, and activeDefault is false unless given.
TTeButtonLook Look(bool enabled, bool pressed, bool hot, bool focused, bool activeDefault = false) {
  return {enabled, pressed, hot, focused, activeDefault};
}

const TTeButtonLook kNormal = Look(true, false, false, false);
const TTeButtonLook kHot = Look(true, false, true, false);
const TTeButtonLook kPressed = Look(true, true, false, false);
// kPressedHot is also focused, so its row shows pressed outranking both hot and focus.
const TTeButtonLook kPressedHot = Look(true, true, true, true);
const TTeButtonLook kFocused = Look(true, false, false, true);
const TTeButtonLook kDefault = Look(true, false, false, false, true);
const TTeButtonLook kDisabled = Look(false, false, false, false);
// Everything but enabled is set, to show that disabled overrides every other flag.
const TTeButtonLook kDisabledPressedHot = Look(false, true, true, true, true);

// The table fixes four codes per look and shows the precedence. Disabled wins over every flag, and
// kDisabledPressedHot matches kDisabled. Pressed beats hot and focus. Focus beats active default.
// Active default alone changes only the theme and platform codes and keeps the normal font and
// text state.
TEST(ButtonRulesTest, PushButtonStatesAndFonts) {
  struct TCase {
    TTeButtonLook look;
    int theme, font, text, platform;
  };
  const TCase cases[] = {
      {kNormal, 0, 10, 0, 1},       {kHot, 1, 12, 1, 2},      {kPressed, 2, 11, 2, 3},
      {kPressedHot, 2, 11, 2, 3},   {kFocused, 4, 13, 4, 5},  {kDefault, 6, 10, 0, 5},
      {Look(true, false, false, true, true), 4, 13, 4, 5},   {kDisabled, 3, 14, 3, 4},
      {kDisabledPressedHot, 3, 14, 3, 4},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "theme " << c.theme << " font " << c.font);
    EXPECT_EQ(ButtonThemeState(c.look), c.theme);
    EXPECT_EQ(ButtonCaptionFont(c.look), c.font);
    EXPECT_EQ(ButtonTextState(c.look), c.text);
    EXPECT_EQ(ButtonPlatformState(c.look), c.platform);
  }
}

// Each check state has its own block of theme codes in the order normal, hot, pressed, disabled:
// checked 0..3, unchecked 5..8, mixed 10..13. Platform codes run 1..4 unchecked, 5..8 checked and
// 9..12 mixed. Focus alone counts as normal.
TEST(ButtonRulesTest, CheckBoxCodeTable) {
  struct TCase {
    CB state;
    TTeButtonLook look;
    int theme, platform;
  };
  const TCase cases[] = {
      {CB::kcbsChecked, kNormal, 0, 5},     {CB::kcbsChecked, kHot, 1, 6},
      {CB::kcbsChecked, kPressedHot, 2, 7}, {CB::kcbsChecked, kDisabledPressedHot, 3, 8},
      {CB::kcbsUnChecked, kNormal, 5, 1},   {CB::kcbsUnChecked, kHot, 6, 2},
      {CB::kcbsUnChecked, kPressed, 7, 3},  {CB::kcbsUnChecked, kDisabled, 8, 4},
      {CB::kcbsMixed, kFocused, 10, 9},     {CB::kcbsMixed, kHot, 11, 10},
      {CB::kcbsMixed, kPressed, 12, 11},    {CB::kcbsMixed, kDisabledPressedHot, 13, 12},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.theme);
    EXPECT_EQ(CheckBoxThemeState(c.state, c.look), c.theme);
    EXPECT_EQ(CheckBoxPlatformState(c.state, c.look), c.platform);
  }
}

// Check boxes use fonts 15..19 and radios 20..24, in the order normal, pressed, hot, focused,
// disabled. Active default changes neither. The text state uses the same codes as the push button
// rows.
TEST(ButtonRulesTest, CheckAndRadioTextFonts) {
  struct TCase {
    TTeButtonLook look;
    int checkFont, radioFont, text;
  };
  const TCase cases[] = {
      {kNormal, 15, 20, 0},  {kPressed, 16, 21, 2},  {kHot, 17, 22, 1},
      {kFocused, 18, 23, 4}, {kDisabled, 19, 24, 3}, {kDefault, 15, 20, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "check font " << c.checkFont);
    EXPECT_EQ(CheckBoxCaptionFont(c.look), c.checkFont);
    EXPECT_EQ(RadioCaptionFont(c.look), c.radioFont);
    EXPECT_EQ(CheckTextState(c.look), c.text);
  }
}

// A checked radio shares the checked box codes, and an unchecked radio shares the unchecked ones.
// Radios have no mixed block.
TEST(ButtonRulesTest, RadioCodesAreTheTwoStateHalf) {
  EXPECT_EQ(RadioThemeState(true, kNormal), 0);
  EXPECT_EQ(RadioThemeState(true, kDisabledPressedHot), 3);
  EXPECT_EQ(RadioThemeState(false, kHot), 6);
  EXPECT_EQ(RadioThemeState(false, kPressed), 7);
  EXPECT_EQ(RadioPlatformState(false, kNormal), 1);
  EXPECT_EQ(RadioPlatformState(true, kDisabled), 8);
}

TEST(ButtonRulesTest, ToggleCycles) {
  // With grayed allowed: unchecked, mixed, checked, unchecked.
  CB state = CB::kcbsUnChecked;
  const CB grayedCycle[] = {CB::kcbsMixed, CB::kcbsChecked, CB::kcbsUnChecked};
  // Each result is assigned back to state, so each call toggles the previous answer.
  for (CB expected : grayedCycle) EXPECT_EQ(state = ToggledState(state, true), expected);
  // Without: unchecked and checked alternate; a mixed box still goes to checked.
  EXPECT_EQ(ToggledState(CB::kcbsUnChecked, false), CB::kcbsChecked);
  EXPECT_EQ(ToggledState(CB::kcbsChecked, false), CB::kcbsUnChecked);
  EXPECT_EQ(ToggledState(CB::kcbsMixed, false), CB::kcbsChecked);
}

// Each look gives State, Enabled, Hot and Flat in that order. The caption font follows the content
// state, for example content 2 gives font 11. Enabled false overrides State, so Up or Disabled
// both give codes 3, 3, 14, 4, 3. ChevronPressed draws the button part like a plain Up.
TEST(ButtonRulesTest, SpeedButtonStates) {
  struct TCase {
    TTeSpeedLook look;
    int tool, content, font, platform, spin;
  };
  const TCase cases[] = {
      {{SS::Up, true, false, true}, 0, 0, 10, 1, 0},
      {{SS::Up, true, true, true}, 1, 1, 12, 2, 1},
      {{SS::Down, true, true, true}, 2, 2, 11, 3, 2},
      {{SS::Latched, true, false, true}, 5, 2, 11, 5, 0},
      {{SS::Latched, true, true, true}, 6, 1, 12, 6, 1},
      {{SS::ChevronPressed, true, false, true}, 0, 0, 10, 1, 0},
      {{SS::Up, false, true, true}, 3, 3, 14, 4, 3},
      {{SS::Disabled, false, false, false}, 3, 3, 14, 4, 3},
      // Not flat: hot and latched change the content state no more.
      {{SS::Up, true, true, false}, 1, 0, 10, 2, 1},
      {{SS::Latched, true, true, false}, 6, 0, 10, 5, 1},
      {{SS::Down, true, false, false}, 2, 2, 11, 3, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << int(c.look.State) << " enabled " << c.look.Enabled << " hot "
                                    << c.look.Hot << " flat " << c.look.Flat);
    EXPECT_EQ(SpeedToolState(c.look), c.tool);
    EXPECT_EQ(SpeedContentState(c.look), c.content);
    EXPECT_EQ(SpeedCaptionFont(SpeedContentState(c.look)), c.font);
    EXPECT_EQ(SpeedPlatformState(c.look), c.platform);
    EXPECT_EQ(SpeedSpinState(c.look), c.spin);
  }
  // A down button rests Latched only inside a group, meaning a nonzero index. Otherwise it rests
  // Up.
  EXPECT_EQ(SpeedRestingState(true, 1), SS::Latched);
  EXPECT_EQ(SpeedRestingState(true, 0), SS::Up);
  EXPECT_EQ(SpeedRestingState(false, 3), SS::Up);
}

// The cell index depends on the look and on how many cells the strip holds. With fewer cells it
// falls back. Latched uses cell 3 of four but cell 2 of three. Down uses cell 2 of three but cell
// 0 of two. Disabled uses cell 1 of two but cell 0 of one.
TEST(ButtonRulesTest, SpeedGlyphCells) {
  struct TCase {
    TTeSpeedLook look;
    int numGlyphs, cell;
  };
  const TCase cases[] = {
      {{SS::Up, false, false, true}, 2, 1},   {{SS::Up, false, false, true}, 1, 0},
      {{SS::Latched, true, false, true}, 4, 3}, {{SS::Latched, true, false, true}, 3, 2},
      {{SS::Down, true, false, true}, 3, 2},  {{SS::Down, true, false, true}, 2, 0},
      {{SS::Up, true, true, true}, 4, 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(SpeedGlyphCell(c.look, c.numGlyphs), c.cell) << c.numGlyphs;
}

// Only an exact caption names a spin part. A bare word, a shorter suffix or an empty string gives
// None. The four parts map in the order up, down, left, right to theme kinds 4..7 and platform
// parts 1..4.
TEST(ButtonRulesTest, SpinCaptions) {
  struct TCase {
    const char16_t* caption;
    TTeSpinCaption part;
    int themeKind, platformPart;
  };
  const TCase cases[] = {
      {u"btn_up_54354353", TTeSpinCaption::Up, 4, 1},
      {u"btn_down_54354353", TTeSpinCaption::Down, 5, 2},
      {u"btn_left_54354353", TTeSpinCaption::Left, 6, 3},
      {u"btn_right_54354353", TTeSpinCaption::Right, 7, 4},
      {u"up", TTeSpinCaption::None, 5, 2},
      {u"btn_up_5435435", TTeSpinCaption::None, 5, 2},
      {u"", TTeSpinCaption::None, 5, 2},
  };
  for (const TCase& c : cases) {
    const TTeSpinCaption part = SpinCaptionOf(c.caption);
    EXPECT_EQ(part, c.part);
    if (part == TTeSpinCaption::None) continue;
    EXPECT_EQ(SpinThemeKind(part), c.themeKind);
    EXPECT_EQ(SpinPlatformPart(part), c.platformPart);
  }
  // Normal, hot, pressed, disabled.
  EXPECT_EQ(SpinPlatformState({SS::Up, true, false, true}), 1);
  EXPECT_EQ(SpinPlatformState({SS::Up, true, true, true}), 2);
  EXPECT_EQ(SpinPlatformState({SS::Down, true, true, true}), 3);
  EXPECT_EQ(SpinPlatformState({SS::Up, false, false, true}), 4);
}

// When width is an exact multiple of a positive height, the ratio gives the count: 64 / 16 = 4. A
// ratio above 4, such as 80 / 16 = 5 or INT_MAX / 1, gives 1. A width that is not a multiple, or a
// non-positive side, keeps the current count. The result is always held to 1..4.
TEST(ButtonRulesTest, GlyphCountRule) {
  struct TCase {
    int width, height;
    long long current;
    int expected;
  };
  const TCase cases[] = {
      {32, 16, 1, 2}, {64, 16, 1, 4}, {48, 16, 1, 3}, {16, 16, 3, 1},
      {80, 16, 3, 1},  // five cells are not allowed
      {30, 16, 3, 3},  // not a multiple: unchanged
      {0, 16, 2, 2},   // no width: no glyph, no division
      {16, 0, 2, 2},   {-32, 16, 2, 2}, {32, -16, 2, 2},
      {INT_MAX, 1, 2, 1},
      // The count itself stays in 1..4 however set.
      {30, 16, 0, 1}, {30, 16, -7, 1}, {30, 16, 5, 4}, {0, 0, LLONG_MAX, 4}, {0, 0, LLONG_MIN, 1},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(NumGlyphsForGlyph(c.width, c.height, c.current), c.expected)
        << c.width << " x " << c.height << " from " << c.current;
  }
}

// Cell width uses integer division, so 30 / 4 = 7. A count of 0 is treated as 1, and a zero width
// gives an empty size. One glyph always uses cell 0. With two glyphs only disabled picks cell 1.
// With three, pressed picks cell 2 and disabled picks cell 1. GlyphCellAt saturates at INT_MAX
// instead of wrapping.
TEST(ButtonRulesTest, GlyphCells) {
  EXPECT_EQ(GlyphCellSize({32, 16}, 2), (TSize{16, 16}));
  EXPECT_EQ(GlyphCellSize({30, 16}, 4), (TSize{7, 16}));
  EXPECT_EQ(GlyphCellSize({30, 16}, 0), (TSize{30, 16}));  // a bad count is held to 1
  EXPECT_EQ(GlyphCellSize({0, 16}, 2), (TSize{}));
  const TSize cell{16, 16};
  struct TCase {
    int numGlyphs;
    bool enabled, pressed;
    TRect expected;
  };
  const TCase cases[] = {
      {1, true, false, Rect(0, 0, 16, 16)},  {1, false, true, Rect(0, 0, 16, 16)},
      {2, false, false, Rect(16, 0, 32, 16)}, {2, true, true, Rect(0, 0, 16, 16)},
      {3, true, true, Rect(32, 0, 48, 16)},  {3, false, true, Rect(16, 0, 32, 16)},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ButtonGlyphCell(cell, c.numGlyphs, c.enabled, c.pressed), c.expected) << c.numGlyphs;
  }
  EXPECT_EQ(GlyphCellAt({INT_MAX, 5}, 3), Rect(INT_MAX, 0, INT_MAX, 5));
}

// An enabled pixel becomes its lightness grey, (max + min) / 2 of the channels: pure red gives 255
// / 2, rounded to 0x80. A disabled pixel lands in a lighter band, from 0xA0A0A0 for black to
// 0xD2D2D2 for white.
TEST(ButtonRulesTest, GreyGlyphPixels) {
  struct TCase {
    std::uint32_t rgb;
    bool disabled;
    std::uint32_t grey;
  };
  const TCase cases[] = {
      {0x000000, false, 0x000000}, {0xFFFFFF, false, 0xFFFFFF}, {0xFF0000, false, 0x808080},
      {0x102030, false, 0x202020},  // lightness (48 + 16) / 510 x 255 = 32
      {0x000000, true, 0xA0A0A0},  {0xFFFFFF, true, 0xD2D2D2},  {0x00FF00, true, 0xB9B9B9},
  };
  for (const TCase& c : cases) EXPECT_EQ(GreyGlyphPixel(c.rgb, c.disabled), c.grey) << std::hex << c.rgb;
}

// The ampersand width is fixed at 7, and an empty caption is inferred from a zero text width.
TTeButtonContentInput Content(TSize client, TSize text, bool hasAmp, TSize glyph = {}, BL layout = BL::blGlyphLeft,
                              TAlignment alignment = TAlignment::taCenter) {
  TTeButtonContentInput in;
  in.Client = client;
  in.Text = text;
  in.AmpersandWidth = 7;
  in.EmptyCaption = text.Cx == 0;
  in.CaptionHasAmpersand = hasAmp;
  in.GlyphCell = glyph;
  in.Layout = layout;
  in.Alignment = alignment;
  return in;
}

// Content is centred in the client. Without an ampersand, 7 is added to the text width: 20 + 7 =
// 27, so the left is (75 - 27) / 2 = 24, and the top is (25 - 13) / 2 = 6. With a 16-pixel glyph,
// the 40-wide content splits into a 20-wide glyph strip and a 20-wide caption strip. Pressed
// shifts everything by one pixel. Word wrap spans the client less 5 on each side.
TEST(ButtonRulesTest, PushButtonContent) {
  struct TCase {
    const char* name;
    TTeButtonContentInput in;
    TRect content, caption, glyph;
  };
  TTeButtonContentInput pressed = Content({75, 25}, {20, 13}, false);
  pressed.Pressed = true;
  TTeButtonContentInput wrapped = Content({75, 25}, {20, 13}, true, {16, 16});
  wrapped.WordWrap = true;
  const TCase cases[] = {
      {"no ampersand adds its width", Content({75, 25}, {20, 13}, false), Rect(24, 6, 51, 19), Rect(24, 6, 51, 19),
       Rect(24, 6, 51, 19)},
      {"pressed moves by one", pressed, Rect(25, 7, 52, 20), Rect(25, 7, 52, 20), Rect(25, 7, 52, 20)},
      {"glyph left", Content({75, 25}, {20, 13}, true, {16, 16}), Rect(17, 4, 57, 20), Rect(37, 4, 57, 20),
       Rect(17, 4, 37, 20)},
      {"glyph right", Content({75, 25}, {20, 13}, true, {16, 16}, BL::blGlyphRight), Rect(17, 4, 57, 20),
       Rect(17, 4, 37, 20), Rect(37, 4, 57, 20)},
      {"glyph top", Content({75, 50}, {30, 13}, true, {16, 16}, BL::blGlyphTop), Rect(22, 8, 52, 41),
       Rect(22, 28, 52, 41), Rect(22, 8, 52, 28)},
      {"glyph bottom", Content({75, 50}, {30, 13}, true, {16, 16}, BL::blGlyphBottom), Rect(22, 8, 52, 41),
       Rect(22, 8, 52, 21), Rect(22, 21, 52, 41)},
      {"left justified", Content({75, 25}, {20, 13}, true, {}, BL::blGlyphLeft, TAlignment::taLeftJustify),
       Rect(4, 6, 24, 19), Rect(4, 6, 24, 19), Rect(4, 6, 24, 19)},
      {"right justified", Content({75, 25}, {20, 13}, true, {}, BL::blGlyphLeft, TAlignment::taRightJustify),
       Rect(51, 6, 71, 19), Rect(51, 6, 71, 19), Rect(51, 6, 71, 19)},
      {"empty caption", Content({75, 25}, {0, 0}, false), Rect(35, 12, 40, 12), Rect(35, 12, 40, 12),
       Rect(35, 12, 40, 12)},
      {"word wrap", wrapped, Rect(5, 4, 70, 20), Rect(25, 4, 70, 20), Rect(5, 4, 25, 20)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TRect content = ButtonContentRect(c.in);
    EXPECT_EQ(content, c.content);
    EXPECT_EQ(ButtonCaptionRect(content, c.in), c.caption);
    EXPECT_EQ(ButtonGlyphRect(content, c.in), c.glyph);
  }
}

// Every combination of INT_MIN, -1, 0 and INT_MAX for size, spacing and ampersand width, with and
// without wrap, must give rects that are not inverted. The caption and glyph strips must also stay
// inside the content rect.
TEST(ButtonRulesTest, PushButtonContentFromExtremeValues) {
  const int extremes[] = {INT_MIN, -1, 0, INT_MAX};
  for (int spacing : extremes) {
    for (int size : extremes) {
      TTeButtonContentInput in = Content({size, size}, {size, size}, false, {size, size}, BL::blGlyphBottom);
      in.Spacing = spacing;
      in.AmpersandWidth = size;
      for (bool wrap : {false, true}) {
        in.WordWrap = wrap;
        const TRect content = ButtonContentRect(in);
        const TRect caption = ButtonCaptionRect(content, in);
        const TRect glyph = ButtonGlyphRect(content, in);
        for (const TRect& r : {content, caption, glyph}) {
          EXPECT_LE(r.Left, r.Right) << spacing << " " << size;
          EXPECT_LE(r.Top, r.Bottom) << spacing << " " << size;
        }
        for (const TRect& strip : {caption, glyph}) {
          EXPECT_GE(strip.Left, content.Left);
          EXPECT_GE(strip.Top, content.Top);
          EXPECT_LE(strip.Right, content.Right);
          EXPECT_LE(strip.Bottom, content.Bottom);
        }
      }
    }
  }
}

// A 13 x 13 text centres in the 20 x 16 caption at (37 + 3, 4 + 1). Both justified alignments give
// the same rect against the caption's right edge.
TEST(ButtonRulesTest, ThemedCaptionPlacement) {
  const TRect caption = Rect(37, 4, 57, 20);
  EXPECT_EQ(ButtonThemedTextRect(caption, {13, 13}, TAlignment::taCenter), Rect(40, 5, 53, 18));
  EXPECT_EQ(ButtonThemedTextRect(caption, {13, 13}, TAlignment::taLeftJustify), Rect(44, 5, 57, 18));
  EXPECT_EQ(ButtonThemedTextRect(caption, {13, 13}, TAlignment::taRightJustify), Rect(44, 5, 57, 18));
}

// The area starts at the origin, and the margin defaults to -1 and the spacing to 4.
TTeSpeedContentInput Speed(TSize area, TSize glyph, TSize caption, BL layout, int margin = -1, int spacing = 4) {
  return {Rect(0, 0, area.Cx, area.Cy), glyph, caption, layout, margin, spacing};
}

// With a margin of -1, glyph, spacing and caption are centred as one block. For example 16 + 4 +
// 30 = 50 in 80 starts at 15, and the caption's top is (29 - 13) / 2 = 8. Spacing -1 splits the
// free width into three equal gaps: (80 - 16 - 30) / 3 = 11. A margin of 2 pins the glyph 2 pixels
// from the edge. A missing part becomes an empty rect, placed as shown.
TEST(ButtonRulesTest, SpeedButtonContent) {
  struct TCase {
    const char* name;
    TTeSpeedContentInput in;
    TRect glyph, caption;
  };
  const TCase cases[] = {
      {"glyph alone", Speed({29, 29}, {16, 16}, {}, BL::blGlyphLeft), Rect(6, 6, 22, 22), Rect(26, 14, 26, 14)},
      {"left", Speed({80, 29}, {16, 16}, {30, 13}, BL::blGlyphLeft), Rect(15, 6, 31, 22), Rect(35, 8, 65, 21)},
      {"right", Speed({80, 29}, {16, 16}, {30, 13}, BL::blGlyphRight), Rect(48, 6, 64, 22), Rect(14, 8, 44, 21)},
      {"left, spread", Speed({80, 29}, {16, 16}, {30, 13}, BL::blGlyphLeft, -1, -1), Rect(11, 6, 27, 22),
       Rect(38, 8, 68, 21)},
      {"right, spread", Speed({80, 29}, {16, 16}, {30, 13}, BL::blGlyphRight, -1, -1), Rect(52, 6, 68, 22),
       Rect(11, 8, 41, 21)},
      {"left, margin", Speed({80, 29}, {16, 16}, {30, 13}, BL::blGlyphLeft, 2), Rect(2, 6, 18, 22),
       Rect(22, 8, 52, 21)},
      {"top", Speed({40, 50}, {16, 16}, {30, 13}, BL::blGlyphTop), Rect(12, 8, 28, 24), Rect(5, 28, 35, 41)},
      {"bottom", Speed({40, 50}, {16, 16}, {30, 13}, BL::blGlyphBottom), Rect(12, 25, 28, 41), Rect(5, 8, 35, 21)},
      {"caption alone", Speed({80, 29}, {}, {30, 13}, BL::blGlyphLeft), Rect(0, 14, 0, 14), Rect(25, 8, 55, 21)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TTeSpeedContent out = SpeedButtonContent(c.in);
    EXPECT_EQ(out.Glyph, c.glyph);
    EXPECT_EQ(out.Caption, c.caption);
  }
}

// With a chevron, the button part is a square of the height, 29 x 29, and the chevron takes the
// remaining 14. If the width is below that, the chevron takes everything. Negative sizes give an
// empty rect at the origin.
TEST(ButtonRulesTest, SpeedButtonAreas) {
  EXPECT_EQ(SpeedButtonArea({43, 29}, true), Rect(0, 0, 29, 29));
  EXPECT_EQ(SpeedChevronArea({43, 29}, true), Rect(29, 0, 43, 29));
  EXPECT_EQ(SpeedButtonArea({43, 29}, false), Rect(0, 0, 43, 29));
  EXPECT_TRUE(SpeedChevronArea({43, 29}, false).IsEmpty());
  // Narrower than the chevron: no button area, the chevron takes it all.
  EXPECT_EQ(SpeedButtonArea({10, 29}, true), Rect(0, 0, 0, 29));
  EXPECT_EQ(SpeedChevronArea({10, 29}, true), Rect(0, 0, 10, 29));
  EXPECT_EQ(SpeedButtonArea({-5, -5}, true), Rect(0, 0, 0, 0));
}

// The 13-pixel mark is centred vertically, (20 - 13) / 2 = 3, and sits at either edge: right
// justified starts at 98 - 13 = 85. The measure box and auto width clamp at 0, and auto width is
// capped at kMaxAutoWidth. An INT_MAX mark width and spacing saturate instead of wrapping.
TEST(ButtonRulesTest, CheckMarkAndCaption) {
  EXPECT_EQ(CheckMarkRect({98, 20}, {13, 13}, TTeLeftRight::kalLeftJustify), Rect(0, 3, 13, 16));
  EXPECT_EQ(CheckMarkRect({98, 20}, {13, 13}, TTeLeftRight::kalRightJustify), Rect(85, 3, 98, 16));
  EXPECT_EQ(CheckCaptionRect({98, 20}, {40, 13}, 13, 5, TTeLeftRight::kalLeftJustify), Rect(18, 3, 58, 16));
  EXPECT_EQ(CheckCaptionRect({98, 20}, {40, 13}, 13, 5, TTeLeftRight::kalRightJustify), Rect(2, 3, 42, 16));
  EXPECT_EQ(CheckMeasureBox({98, 20}, 13, 13), Rect(0, 0, 75, 13));
  EXPECT_EQ(CheckMeasureBox({5, 20}, 13, 13), Rect(0, 0, 0, 13));
  EXPECT_EQ(CheckAutoWidth(13, Rect(0, 0, 40, 13), 5), 60);
  EXPECT_EQ(CheckAutoWidth(13, Rect(0, 0, INT_MAX, 13), INT_MAX), kMaxAutoWidth);
  EXPECT_EQ(CheckAutoWidth(13, Rect(0, 0, 40, 13), INT_MIN), 0);
  EXPECT_EQ(CheckCaptionRect({0, 0}, {40, 13}, INT_MAX, INT_MAX, TTeLeftRight::kalLeftJustify),
            Rect(INT_MAX, -6, INT_MAX, 7));
}

// A value outside the enum, such as 99, gives the same empty info as bkCustom. bkClose keeps modal
// result 0.
TEST(ButtonRulesTest, KindTable) {
  struct TCase {
    TTeButtonKind kind;
    std::u16string caption;
    int modalResult;
    std::string resource;
    bool makesDefault;
  };
  const TCase cases[] = {
      {TTeButtonKind::bkCustom, u"", 0, "", false},
      {TTeButtonKind::bkOK, u"OK", 1, "TE_BTN_OK", true},
      {TTeButtonKind::bkCancel, u"Cancel", 2, "TE_BTN_CANCEL", false},
      {TTeButtonKind::bkYes, u"&Yes", 6, "TE_BTN_YES", true},
      {TTeButtonKind::bkClose, u"&Close", 0, "TE_BTN_CLOSE", false},
      {TTeButtonKind::bkAll, u"&All", 8, "TE_BTN_ALL", false},
      {static_cast<TTeButtonKind>(99), u"", 0, "", false},
  };
  for (const TCase& c : cases) {
    const TTeButtonKindInfo& info = ButtonKindInfo(c.kind);
    SCOPED_TRACE(c.resource);
    EXPECT_EQ(std::u16string(info.Caption), c.caption);
    EXPECT_EQ(info.ModalResult, c.modalResult);
    EXPECT_EQ(std::string(info.GlyphResource), c.resource);
    EXPECT_EQ(info.MakesDefault, c.makesDefault);
  }
}

}  // namespace

}  // namespace kestrune
