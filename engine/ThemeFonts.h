#pragma once
// A theme's 66 named fonts, with their defaults, the colour shifts, the look-up
// by theme object and the stream format; and the text form of one font.
#include <array>
#include <string>
#include <string_view>

#include "engine/ThemeFont.h"
#include "engine/ThemeSet.h"
#include "framework/core/Stream.h"

namespace kestrune {

class TteThemeFonts : public TteThemeSet {
  KESTRUNE_CLASS(TteThemeFonts, TteThemeSet)
public:
  static constexpr int kCount = 66;
  // Indices of the named fonts.
  enum Index : int {
    CaptionTextNormal, CaptionTextInactive, SmCaptionTextNormal, SmCaptionTextInactive,
    StaticTextNormal, StaticTextHot, StaticTextFocused, StaticTextDisabled,
    PanelTextNormal, PanelTextDisabled,
    ButtonTextNormal, ButtonTextPressed, ButtonTextHot, ButtonTextFocused, ButtonTextDisabled,
    CheckBoxTextNormal, CheckBoxTextPressed, CheckBoxTextHot, CheckBoxTextFocused, CheckBoxTextDisabled,
    RadioButtonTextNormal, RadioButtonTextPressed, RadioButtonTextHot, RadioButtonTextFocused,
    RadioButtonTextDisabled,
    GroupBoxTextNormal, GroupBoxTextDisabled,
    WindowTextNormal, WindowTextDisabled,
    EditBoxTextNormal, EditBoxTextFocused, EditBoxTextHot, EditBoxTextDisabled, EditBoxTextSelected,
    MenuItemTextNormal, MenuItemTextSelected, MenuItemTextHot, MenuItemTextDisabled,
    ToolItemTextNormal, ToolItemTextSelected, ToolItemTextHot, ToolItemTextDisabled,
    HeaderSectionTextNormal, HeaderSectionTextPressed, HeaderSectionTextDraggedOut, HeaderSectionTextDragging,
    HeaderSectionTextHot, HeaderSectionTextUnderDrag, HeaderSectionTextDisabled,
    StatusPanelTextNormal, StatusPanelTextDisabled,
    TabTextInactiveNormal, TabTextInactiveHot, TabTextInactiveDisabled,
    TabTextActiveNormal, TabTextActiveHot, TabTextActiveDisabled,
    ListItemTextNormal, ListItemTextHot, ListItemTextSelected, ListItemTextFocused, ListItemTextDisabled,
    PopupMenuItemTextNormal, PopupMenuItemTextSelected, PopupMenuItemTextHot, PopupMenuItemTextDisabled,
  };

  // Every font "Tahoma" with the other attributes of a new font.
  explicit TteThemeFonts(TteThemeSetOwner* Theme = nullptr) : TteThemeSet(Theme) {}

  // The stored name of an index; empty outside 0 .. kCount - 1.
  static std::string_view FontName(int Index);

  // The font of an index, clamped into 0 .. kCount - 1 (an index from a
  // caller is a programming error, not input).
  TteFont& Fonts(int Index);
  const TteFont& Fonts(int Index) const;

  // Fonts(Index) itself when the set has no theme or ObjectName is "default"
  // (in any letter case);
  // otherwise the scratch font, given a copy of Fonts(Index) and fitted by
  // the theme's AssignFont. The scratch font is valid until the next call.
  TteFont& GetFont(int Index, const std::string& ObjectName);

  // The base theme's defaults; fonts the defaults do not name keep theirs.
  void SetDefaults();
  // Another font set: font by font; anything else: the persistent base.
  void Assign(const TPersistent& Source) override;
  // Every font colour resolved, shifted and stored plain, also for Delta 0.
  void ChangeHue(int Delta);
  void ChangeBrightness(int Delta);

  // Throws EReadError for a stream that ends early or lies about a length,
  // EConvertError for an unreadable font text; the fonts read so far stay.
  void ReadFromStream(TStream& Stream);
  void WriteToStream(TStream& Stream) const;

private:
  std::array<TteFont, kCount> fonts_;
  TteFont scratch_;
};

// "Tahoma,8,1,255,255,255,bold": face, size, character set, red, green, blue,
// then the styles that are on. The colour is resolved to its plain value.
std::string FontToText(const TteFont& Font);
// Splits at "," and ";", trims each field; sets face, size, colour and the
// styles named after the blue value (the character set is checked, not
// applied). Throws EConvertError for a missing or unreadable field; Font is
// then unchanged.
void TextToFont(std::string_view Text, TteFont& Font);

}  // namespace kestrune
