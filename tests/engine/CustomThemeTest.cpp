/*
 * Tests the custom theme base class through its class objects: creation through a class reference
 * with defaults filled in, the class-level operations (format name, configuration, stream
 * signature check) that a derived class overrides or inherits, the base's refusing load and save,
 * Assign, and hue and brightness shifts. TSignedTheme supplies its own class-level operations and
 * colour update, and TPlainDerivedTheme declares none, so it shows which of them are inherited.
 * TScopedSysColors replaces the desktop's system colours for a test's scope, so expected system
 * colours can be computed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bitmap/TteColor.h"
#include "engine/CustomTheme.h"
#include "engine/ThemeSets.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Exceptions.h"
#include "framework/core/SysColors.h"
#include "tests/support/ScopedSysColors.h"

namespace kestrune {
namespace {

// A theme class with its own format, configuration, signature and colours,
// as the built-in themes have.
class TSignedTheme : public TteCustomTheme {
  KESTRUNE_THEME_CLASS(TSignedTheme, TteCustomTheme)
public:
  static std::string GetFormatName() { return "Signed"; }
  static TteThemeConfig GetConfig() { return {true, true, false, "Signed (*.sgn)|*.sgn", "sgn"}; }
  // Reading advances the stream. A stream shorter than three bytes fails on the count before any
  // comparison, and the string is built with an explicit length because the buffer has no
  // terminator.
  static bool CanLoadFromStream(TStream& Stream) {
    char signature[3]{};
    return Stream.Read(signature, 3) == 3 && std::string(signature, 3) == "SGN";
  }
  void UpdateColors() override {
    // The base update runs first because it refills the colours; setting Hint before it would be
    // overwritten.
    TteCustomTheme::UpdateColors();
    Colors().SetColors(TteThemeColors::Hint, 0x00123456);
  }
};
KESTRUNE_IMPLEMENT_CLASS(TSignedTheme)

// A class that declares none of the class-level operations keeps its parent's.
class TPlainDerivedTheme : public TSignedTheme {
  KESTRUNE_THEME_CLASS(TPlainDerivedTheme, TSignedTheme)
};
KESTRUNE_IMPLEMENT_CLASS(TPlainDerivedTheme)

TColor DistinctSysColor(int index) { return static_cast<TColor>(0x00102030 + 0x00010101 * index); }

TEST(CustomTheme, CreatedThroughItsClassWithDefaultsFilled) {
  // The theme copies the desktop's system colours when it is created: clBtnFace reads index 15,
  // that is 0x00102030 + 15 * 0x00010101 = 0x001F2F3F.
  TScopedSysColors desktop(&DistinctSysColor);
  auto theme = ThemeClassOf<TteCustomTheme>()->Create();
  EXPECT_EQ(theme->Name(), "Default theme");
  EXPECT_EQ(theme->FileName(), "");
  EXPECT_EQ(theme->DeltaHue(), 0);
  EXPECT_EQ(theme->DeltaBrightness(), 0);
  EXPECT_EQ(theme->Colors().Colors(TteThemeColors::CaptionNormal), 0x00FF0000u);
  EXPECT_EQ(theme->Colors().Colors(TteThemeColors::Border), 0u);
  EXPECT_EQ(theme->Fonts().Fonts(TteThemeFonts::CaptionTextNormal).Size(), 10);
  EXPECT_EQ(theme->SysColors().GetColor(clBtnFace), DistinctSysColor(15));
  EXPECT_EQ(theme->ThemeClass(), ThemeClassOf<TteCustomTheme>());
}

// The base class has no format of its own: its configuration is all false and empty, and it
// refuses even a stream that starts with SGN.
TEST(CustomTheme, ClassLevelOperationsOfTheBase) {
  TteThemeClass cls = ThemeClassOf<TteCustomTheme>();
  EXPECT_EQ(cls->GetFormatName(), "Default");
  const TteThemeConfig config = cls->GetConfig();
  EXPECT_FALSE(config.Builtin);
  EXPECT_FALSE(config.CanSave);
  EXPECT_FALSE(config.CanLoadFile);
  EXPECT_EQ(config.Filter, "");
  EXPECT_EQ(config.DefaultExt, "");
  TMemoryStream stream({'S', 'G', 'N'});
  EXPECT_FALSE(cls->CanLoadFromStream(stream));
  EXPECT_EQ(cls->ClassName(), "TteCustomTheme");
}

TEST(CustomTheme, DerivedClassAnswersWithItsOwnOperations) {
  TteThemeClass cls = ThemeClassOf<TSignedTheme>();
  EXPECT_EQ(cls->GetFormatName(), "Signed");
  EXPECT_TRUE(cls->GetConfig().Builtin);
  // Only three bytes are read, so the trailing zero does not matter; the two-byte stream fails on
  // the short read.
  TMemoryStream signed_({'S', 'G', 'N', 0});
  EXPECT_TRUE(cls->CanLoadFromStream(signed_));
  TMemoryStream shortStream({'S', 'G'});
  EXPECT_FALSE(cls->CanLoadFromStream(shortStream));
  // The virtual constructor runs the class's own UpdateColors.
  auto theme = cls->Create();
  EXPECT_EQ(theme->Colors().Colors(TteThemeColors::Hint), 0x00123456u);
  EXPECT_EQ(theme->ThemeClass(), cls);
  EXPECT_TRUE(cls->InheritsFrom(*ThemeClassOf<TteCustomTheme>()));
  EXPECT_FALSE(ThemeClassOf<TteCustomTheme>()->InheritsFrom(*cls));

  // The plain derived class gets its own class object and class name but answers with its parent's
  // format name, and creating through it yields an instance of itself.
  TteThemeClass derived = ThemeClassOf<TPlainDerivedTheme>();
  EXPECT_NE(derived, cls);
  EXPECT_EQ(derived->GetFormatName(), "Signed");
  EXPECT_EQ(derived->ClassName(), "TPlainDerivedTheme");
  EXPECT_EQ(derived->Create()->ThemeClass(), derived);
}

// The base load returns false without moving the stream (position 0), and the base save writes
// nothing (size stays 3).
TEST(CustomTheme, BaseLoadingAndSavingAnswerFalse) {
  auto theme = CreateTheme<TteCustomTheme>();
  TMemoryStream stream({1, 2, 3});
  EXPECT_FALSE(theme->LoadFromStream(stream));
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_FALSE(theme->SaveToStream(stream));
  EXPECT_EQ(stream.Size(), 3);
  EXPECT_FALSE(theme->LoadFromFile("whatever.theme"));
  EXPECT_FALSE(theme->SaveToFile("whatever.theme"));
}

// Assign copies the name, colours, system colours, fonts and options, but not the file name or the
// hue shift, which stay at their defaults.
TEST(CustomTheme, AssignCopiesNameAndSetsButNotShiftsOrFile) {
  auto source = CreateTheme<TteCustomTheme>();
  source->SetDeltaHue(20);
  source->SetName("Source");
  source->SetFileName("source.theme");
  source->Colors().SetColors(TteThemeColors::Border, 0x00ABCDEF);
  source->SysColors().SetColor(clHighlight, 0x00010203);
  source->Fonts().Fonts(3).SetName("Verdana");
  source->Options().SetOption(1, 7);

  auto target = CreateTheme<TteCustomTheme>();
  target->Assign(*source);
  EXPECT_EQ(target->Name(), "Source");
  EXPECT_EQ(target->FileName(), "");
  EXPECT_EQ(target->DeltaHue(), 0);
  EXPECT_EQ(target->Colors().Colors(TteThemeColors::Border), 0x00ABCDEFu);
  EXPECT_EQ(target->SysColors().GetColor(clHighlight), source->SysColors().GetColor(clHighlight));
  EXPECT_EQ(target->Fonts().Fonts(3).Name(), "Verdana");
  EXPECT_EQ(target->Options().Option(1), 7);

  // Something that is not a theme: the persistent base's copy, which fails.
  TteThemeColors colors;
  // A non-theme source raises EConvertError and leaves the target's name as it was.
  EXPECT_THROW(target->Assign(colors), EConvertError);
  EXPECT_EQ(target->Name(), "Source");
}

TEST(CustomTheme, ShiftsRefillTheColoursFromTheDefaults) {
  auto theme = CreateTheme<TteCustomTheme>();
  theme->SetDeltaBrightness(30);
  // Every setter recomputes from the unshifted defaults: 0x80 + 30 = 0x9E, and 0x80 + 40 = 0xA8
  // instead of 0xC6.
  EXPECT_EQ(theme->Colors().Colors(TteThemeColors::WindowBorder), 0x009E9E9Eu);  // grey + 30
  theme->SetDeltaBrightness(40);
  EXPECT_EQ(theme->Colors().Colors(TteThemeColors::WindowBorder), 0x00A8A8A8u);  // grey + 40, not + 70
  theme->SetDeltaBrightness(0);
  EXPECT_EQ(theme->Colors().Colors(TteThemeColors::WindowBorder), 0x00808080u);
  // Red turned by 85 is green.
  theme->SetDeltaHue(85);
  EXPECT_EQ(theme->Colors().Colors(TteThemeColors::CaptionNormal), TeColorToColor(ChangeHueOf(0xFF0000FFu, 85)));
  // The white caption text font stays white after the hue turn.
  EXPECT_EQ(theme->Fonts().Fonts(TteThemeFonts::CaptionTextNormal).Color(), 0x00FFFFFFu);
}

TEST(CustomTheme, SystemColourShiftsDoNotAddUp) {
  TScopedSysColors desktop(&DistinctSysColor);
  auto theme = CreateTheme<TteCustomTheme>();
  const TColor face = DistinctSysColor(15);
  theme->SetDeltaBrightness(10);
  // System colours are shifted from the desktop values each time, so the second shift is
  // ShiftSysColor(face, 20) and not a shift of the already shifted colour; SetDeltas(0, 0)
  // restores the exact desktop value.
  EXPECT_EQ(theme->SysColors().GetColor(clBtnFace), ShiftSysColor(face, 10));
  theme->SetDeltaBrightness(20);
  EXPECT_EQ(theme->SysColors().GetColor(clBtnFace), ShiftSysColor(face, 20));
  theme->SetDeltas(0, 0);
  EXPECT_EQ(theme->SysColors().GetColor(clBtnFace), face);
}

TEST(CustomTheme, SettingTheSameShiftsRunsNoUpdate) {
  auto theme = CreateTheme<TteCustomTheme>();
  // Setting the shifts they already hold, through either setter or SetDeltas, refills nothing, so
  // the hand-set Window colour survives; a real change refills and overwrites it.
  theme->SetDeltas(5, 6);
  theme->Colors().SetColors(TteThemeColors::Window, 0x00010101);
  theme->SetDeltas(5, 6);
  theme->SetDeltaHue(5);
  theme->SetDeltaBrightness(6);
  EXPECT_EQ(theme->Colors().Colors(TteThemeColors::Window), 0x00010101u);
  theme->SetDeltaHue(0);
  EXPECT_NE(theme->Colors().Colors(TteThemeColors::Window), 0x00010101u);
}

TEST(CustomTheme, GetFontFitsTheScratchFontThroughTheTheme) {
  auto theme = CreateTheme<TteCustomTheme>();
  TteFont& own = theme->Fonts().Fonts(TteThemeFonts::ButtonTextDisabled);
  // Asking for the name "default" returns the theme's own font; any other name gives a separate
  // scratch font that still compares equal to it.
  EXPECT_EQ(&theme->Fonts().GetFont(TteThemeFonts::ButtonTextDisabled, "default"), &own);
  TteFont& scratch = theme->Fonts().GetFont(TteThemeFonts::ButtonTextDisabled, "Other");
  EXPECT_NE(&scratch, &own);
  EXPECT_TRUE(scratch == own);
}

}  // namespace
}  // namespace kestrune
