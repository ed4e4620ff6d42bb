/*
 * Holds a theme's 22 named colours and its 26 system-colour entries in fixed arrays. Each set has
 * bounds-checked access, copying from a set of the same class, and hue and brightness shifts that
 * rewrite every entry. Its stream format is one count followed by pairs of name and colour text.
 * Named colours are written under their names in index order. System colours are written under the
 * name of their table entry, so entries 1 and 10 both go out as clActiveCaption. The two sets
 * store the count in different forms, so each reads only its own.
 */
#include "engine/ThemeColors.h"

#include "bitmap/TteColor.h"
#include "engine/ThemeSetStream.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/SysColors.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TteThemeColors)
KESTRUNE_IMPLEMENT_CLASS(TteThemeSysColors)

namespace {

// Listed in the order of TteThemeColors::Index; these names are what WriteToStream stores.
constexpr std::array<std::string_view, TteThemeColors::kCount> kColorNames{
    "CaptionNormal", "CaptionInactive", "WindowBorder", "Window",        "Border",        "PanelNormal",
    "PanelDisabled", "ButtonNormal",    "ButtonHot",    "ButtonPressed", "ButtonFocused", "ButtonDisabled",
    "EditNormal",    "EditHot",         "EditFocused",  "EditDisabled",  "EditSelection", "Hint",
    "List",          "Tree",            "Grid",         "BarDock",
};

// Only the last name is checked, which ties the list's final slot to BarDock.
static_assert(kColorNames.back() == "BarDock", "one name per colour");

struct TDefaultColor {
  int Index;
  TColor Value;
};

// Every named colour but Border, which keeps what it has.
constexpr TDefaultColor kDefaultColors[] = {
    {TteThemeColors::CaptionNormal, clBlue},     {TteThemeColors::CaptionInactive, clSilver},
    {TteThemeColors::WindowBorder, clGray},      {TteThemeColors::Window, clSilver},
    {TteThemeColors::PanelNormal, clBtnFace},    {TteThemeColors::PanelDisabled, clBtnFace},
    {TteThemeColors::ButtonNormal, clBtnFace},   {TteThemeColors::ButtonHot, clBtnFace},
    {TteThemeColors::ButtonPressed, clBtnFace},  {TteThemeColors::ButtonFocused, clBtnFace},
    {TteThemeColors::ButtonDisabled, clBtnFace}, {TteThemeColors::EditNormal, clWindow},
    {TteThemeColors::EditHot, clWindow},         {TteThemeColors::EditFocused, clWindow},
    {TteThemeColors::EditDisabled, clBtnFace},   {TteThemeColors::EditSelection, clHighlight},
    {TteThemeColors::Hint, clInfoBk},            {TteThemeColors::List, clWindow},
    {TteThemeColors::Tree, clWindow},            {TteThemeColors::Grid, clWindow},
    {TteThemeColors::BarDock, clBtnFace},
};

using TSysColorName = TIdentMapEntry<TColor>;

// One entry more than kCount: loops that stop at kCount never reach clWindowText, which only
// NameTable exposes.
constexpr std::array<TSysColorName, TteThemeSysColors::kCount + 1> kSysColorNames{
    TSysColorName{clActiveBorder, "clActiveBorder"},
    TSysColorName{clActiveCaption, "clActiveCaption"},
    TSysColorName{clAppWorkSpace, "clAppWorkSpace"},
    TSysColorName{clBackground, "clBackground"},
    TSysColorName{clBtnFace, "clBtnFace"},
    TSysColorName{clBtnHighlight, "clBtnHighlight"},
    TSysColorName{clBtnShadow, "clBtnShadow"},
    TSysColorName{clBtnText, "clBtnText"},
    TSysColorName{clCaptionText, "clCaptionText"},
    TSysColorName{clDefault, "clDefault"},
    TSysColorName{clActiveCaption, "clActiveCaption"},
    TSysColorName{clGrayText, "clGrayText"},
    TSysColorName{clHighlight, "clHighlight"},
    TSysColorName{clHighlightText, "clHighlightText"},
    TSysColorName{clInactiveBorder, "clInactiveBorder"},
    TSysColorName{clInactiveCaption, "clInactiveCaption"},
    TSysColorName{clInactiveCaptionText, "clInactiveCaptionText"},
    TSysColorName{clInfoBk, "clInfoBk"},
    TSysColorName{clInfoText, "clInfoText"},
    TSysColorName{clMenu, "clMenu"},
    TSysColorName{clMenuText, "clMenuText"},
    TSysColorName{clScrollBar, "clScrollBar"},
    TSysColorName{cl3DDkShadow, "cl3DDkShadow"},
    TSysColorName{cl3DLight, "cl3DLight"},
    TSysColorName{clWindow, "clWindow"},
    TSysColorName{clWindowFrame, "clWindowFrame"},
    TSysColorName{clWindowText, "clWindowText"},
};

bool InRange(int index, int count) { return index >= 0 && index < count; }

template <std::size_t N>
void ShiftAll(std::array<TColor, N>& colors, TColor (*shift)(TColor, int), int delta) {
  // A zero shift leaves each colour as stored, so system or special colour values are not resolved
  // to plain ones.
  if (delta == 0) return;
  for (TColor& color : colors) color = shift(color, delta);
}

template <std::size_t N>
void WriteColors(TStream& stream, const std::array<TColor, N>& colors, TSetCountForm form,
                 std::string_view (*name)(int)) {
  // The count is N itself, written in the form the set uses; the names come from name by index.
  WriteSetCount(stream, static_cast<int>(N), form);
  for (std::size_t i = 0; i < N; ++i) WriteSetEntry(stream, name(static_cast<int>(i)), ColorToString(colors[i]));
}

template <std::size_t N>
void ReadColors(TStream& stream, std::array<TColor, N>& colors, TSetCountForm form) {
  // Each value is stored as soon as it is read, so a throw partway through keeps the entries read
  // before it.
  ReadSetEntries(stream, form, static_cast<int>(N), [&](int index, const std::string& value) {
    colors[static_cast<std::size_t>(index)] = StringToColor(value);
  });
}

// Looks up by entry index rather than by value, so the repeated entry still gets a name.
std::string_view SysColorEntryName(int index) { return kSysColorNames[static_cast<std::size_t>(index)].Name; }

}  // namespace

// Round-trips through the bitmap colour type, whose hue shift does the work.
TColor ChangeColorHue(TColor Color, int Delta) { return TeColorToColor(ChangeHueOf(ColorToTeColor(Color, 255), Delta)); }

TColor ChangeColorBrightness(TColor Color, int Delta) {
  return TeColorToColor(ChangeBrightnessOf(ColorToTeColor(Color, 255), Delta));
}

// ---- TteThemeColors ----

std::string_view TteThemeColors::ColorName(int Index) {
  // Out-of-range indices, negative ones included, give an empty view rather than throwing.
  return InRange(Index, kCount) ? kColorNames[static_cast<std::size_t>(Index)] : std::string_view();
}

TColor TteThemeColors::Colors(int Index) const {
  // Out of range gives 0, the same value as an unset colour, so the two cannot be told apart.
  return InRange(Index, kCount) ? colors_[static_cast<std::size_t>(Index)] : 0;
}

void TteThemeColors::SetColors(int Index, TColor Value) {
  if (InRange(Index, kCount)) colors_[static_cast<std::size_t>(Index)] = Value;
}

void TteThemeColors::SetDefaults() {
  // Goes through SetColors, so each table index is range-checked; Border has no row in the table.
  for (const TDefaultColor& entry : kDefaultColors) SetColors(entry.Index, entry.Value);
}

void TteThemeColors::Assign(const TPersistent& Source) {
  const auto* other = dynamic_cast<const TteThemeColors*>(&Source);
  if (other == nullptr) return TteThemeSet::Assign(Source);
  // A whole-array copy: all entries are replaced at once, Border included.
  colors_ = other->colors_;
}

void TteThemeColors::ChangeHue(int Delta) { ShiftAll(colors_, ChangeColorHue, Delta); }

void TteThemeColors::ChangeBrightness(int Delta) { ShiftAll(colors_, ChangeColorBrightness, Delta); }

void TteThemeColors::ReadFromStream(TStream& Stream) { ReadColors(Stream, colors_, TSetCountForm::scfByteLessOne); }

void TteThemeColors::WriteToStream(TStream& Stream) const {
  WriteColors(Stream, colors_, TSetCountForm::scfByteLessOne, &TteThemeColors::ColorName);
}

// ---- TteThemeSysColors ----

TteThemeSysColors::TteThemeSysColors(TteThemeSetOwner* Theme) : TteThemeSet(Theme) {
  // ColorToRGB resolves each table value, so entries 1 and 10 start with the same colour.
  for (int i = 0; i < kCount; ++i) colors_[static_cast<std::size_t>(i)] = ColorToRGB(kSysColorNames[static_cast<std::size_t>(i)].Value);
}

std::span<const TIdentMapEntry<TColor>> TteThemeSysColors::NameTable() { return kSysColorNames; }

std::optional<int> TteThemeSysColors::EntryOf(TColor SysColor) {
  // The first entry with the value: entry 10 repeats entry 1 and is never found.
  for (int i = 0; i < kCount; ++i) {
    // A linear scan of the first 26 entries. clWindowText matches nothing, so GetColor gives
    // clNone for it.
    if (kSysColorNames[static_cast<std::size_t>(i)].Value == SysColor) return i;
  }
  return std::nullopt;
}

TColor TteThemeSysColors::GetColor(TColor SysColor) const {
  const std::optional<int> entry = EntryOf(SysColor);
  return entry ? colors_[static_cast<std::size_t>(*entry)] : clNone;
}

void TteThemeSysColors::SetColor(TColor SysColor, TColor Value) {
  if (const std::optional<int> entry = EntryOf(SysColor)) colors_[static_cast<std::size_t>(*entry)] = Value;
}

TColor TteThemeSysColors::Entry(int Index) const {
  // Reaches entry 10 as well, which GetColor and SetColor cannot, since their value search stops
  // at entry 1.
  return InRange(Index, kCount) ? colors_[static_cast<std::size_t>(Index)] : 0;
}

void TteThemeSysColors::Assign(const TPersistent& Source) {
  const auto* other = dynamic_cast<const TteThemeSysColors*>(&Source);
  if (other == nullptr) return TteThemeSet::Assign(Source);
  colors_ = other->colors_;
}

// The same shift as for the named colours, over all 26 entries, including both copies of the
// active caption colour.
void TteThemeSysColors::ChangeHue(int Delta) { ShiftAll(colors_, ChangeColorHue, Delta); }

void TteThemeSysColors::ChangeBrightness(int Delta) { ShiftAll(colors_, ChangeColorBrightness, Delta); }

// The count uses the scfInt32 form, while the named colours use scfByteLessOne, so the two streams
// are not interchangeable.
void TteThemeSysColors::ReadFromStream(TStream& Stream) { ReadColors(Stream, colors_, TSetCountForm::scfInt32); }

void TteThemeSysColors::WriteToStream(TStream& Stream) const {
  WriteColors(Stream, colors_, TSetCountForm::scfInt32, &SysColorEntryName);
}

}  // namespace kestrune
