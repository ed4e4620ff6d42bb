/*
 * Keeps a theme's fonts in one array indexed by the Index enumeration, whose order the name table,
 * the default runs and the stream all follow. SetDefaults paints runs of that order from a table,
 * and ChangeHue and ChangeBrightness rewrite every colour in place. GetFont returns either a
 * stored font or a scratch copy that the owning theme adjusts for one object. The stream holds one
 * entry per font: its stored name with its font text, which FontToText and TextToFont convert to
 * and from.
 */
#include "engine/ThemeFonts.h"

#include <algorithm>
#include <vector>

#include "engine/ThemeColors.h"
#include "engine/ThemeSetStream.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Exceptions.h"
#include "framework/core/StrUtils.h"
#include "framework/core/SysColors.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TteThemeFonts)

namespace {

using F = TteThemeFonts;

// Names in Index order: entry i is the name WriteToStream writes for fonts_[i], so inserting or
// reordering a name shifts every later font.
constexpr std::array<std::string_view, TteThemeFonts::kCount> kFontNames{
    "CaptionTextNormal",       "CaptionTextInactive",       "SmCaptionTextNormal",
    "SmCaptionTextInactive",   "StaticTextNormal",          "StaticTextHot",
    "StaticTextFocused",       "StaticTextDisabled",        "PanelTextNormal",
    "PanelTextDisabled",       "ButtonTextNormal",          "ButtonTextPressed",
    "ButtonTextHot",           "ButtonTextFocused",         "ButtonTextDisabled",
    "CheckBoxTextNormal",      "CheckBoxTextPressed",       "CheckBoxTextHot",
    "CheckBoxTextFocused",     "CheckBoxTextDisabled",      "RadioButtonTextNormal",
    "RadioButtonTextPressed",  "RadioButtonTextHot",        "RadioButtonTextFocused",
    "RadioButtonTextDisabled", "GroupBoxTextNormal",        "GroupBoxTextDisabled",
    "WindowTextNormal",        "WindowTextDisabled",        "EditBoxTextNormal",
    "EditBoxTextFocused",      "EditBoxTextHot",            "EditBoxTextDisabled",
    "EditBoxTextSelected",     "MenuItemTextNormal",        "MenuItemTextSelected",
    "MenuItemTextHot",         "MenuItemTextDisabled",      "ToolItemTextNormal",
    "ToolItemTextSelected",    "ToolItemTextHot",           "ToolItemTextDisabled",
    "HeaderSectionTextNormal", "HeaderSectionTextPressed",  "HeaderSectionTextDraggedOut",
    "HeaderSectionTextDragging", "HeaderSectionTextHot",    "HeaderSectionTextUnderDrag",
    "HeaderSectionTextDisabled", "StatusPanelTextNormal",   "StatusPanelTextDisabled",
    "TabTextInactiveNormal",   "TabTextInactiveHot",        "TabTextInactiveDisabled",
    "TabTextActiveNormal",     "TabTextActiveHot",          "TabTextActiveDisabled",
    "ListItemTextNormal",      "ListItemTextHot",           "ListItemTextSelected",
    "ListItemTextFocused",     "ListItemTextDisabled",      "PopupMenuItemTextNormal",
    "PopupMenuItemTextSelected", "PopupMenuItemTextHot",    "PopupMenuItemTextDisabled",
};

// The array is sized by kCount, so a list one name short would still compile with an empty last
// entry; checking the last name catches that, and a list too long fails to compile anyway.
static_assert(kFontNames.back() == "PopupMenuItemTextDisabled", "one name per font");

constexpr std::string_view kDefaultFace = "Tahoma";

// A run of fonts First .. Last that the defaults give one look.
struct TDefaultFont {
  // First and Last are inclusive Index values, so a run depends on the enumeration order.
  int First;
  int Last;
  int Size;
  TColor Color;
  bool Bold;
};

// Example: the run CheckBoxTextNormal .. GroupBoxTextNormal covers indices 15 to 25, which are the
// five check box fonts, the five radio button fonts and GroupBoxTextNormal. Indices in no run,
// such as the panel, tab and list item fonts, are left alone by SetDefaults.
constexpr TDefaultFont kDefaultFonts[] = {
    {F::CaptionTextNormal, F::CaptionTextNormal, 10, clWhite, true},
    {F::CaptionTextInactive, F::CaptionTextInactive, 10, clSilver, true},
    {F::SmCaptionTextNormal, F::SmCaptionTextNormal, 8, clWhite, true},
    {F::SmCaptionTextInactive, F::SmCaptionTextInactive, 8, clSilver, true},
    {F::StaticTextNormal, F::StaticTextDisabled, 8, clBlack, false},
    {F::ButtonTextNormal, F::ButtonTextFocused, 8, clBlack, false},
    {F::ButtonTextDisabled, F::ButtonTextDisabled, 8, clBtnShadow, false},
    {F::CheckBoxTextNormal, F::GroupBoxTextNormal, 8, clBlack, false},
    {F::GroupBoxTextDisabled, F::GroupBoxTextDisabled, 8, clBtnShadow, false},
    {F::WindowTextNormal, F::WindowTextNormal, 8, clBlack, false},
    {F::WindowTextDisabled, F::WindowTextDisabled, 8, clBtnShadow, false},
    {F::EditBoxTextNormal, F::EditBoxTextHot, 8, clBlack, false},
    {F::EditBoxTextDisabled, F::EditBoxTextDisabled, 8, clBtnShadow, false},
    {F::EditBoxTextSelected, F::EditBoxTextSelected, 8, clWhite, false},
    {F::MenuItemTextDisabled, F::MenuItemTextDisabled, 8, clBtnShadow, false},
    {F::ToolItemTextDisabled, F::ToolItemTextDisabled, 8, clBtnShadow, false},
    {F::HeaderSectionTextHot, F::HeaderSectionTextHot, 8, clBlack, false},
    {F::PopupMenuItemTextDisabled, F::PopupMenuItemTextDisabled, 8, clBtnShadow, false},
};

struct TStyleWord {
  TFontStyle Style;
  std::string_view Word;
};

// Also the order in which FontToText appends the style words.
constexpr TStyleWord kStyleWords[] = {
    {TFontStyle::fsBold, "bold"},
    {TFontStyle::fsItalic, "italic"},
    {TFontStyle::fsUnderline, "underline"},
    {TFontStyle::fsStrikeOut, "strikeout"},
};

// Fields of a font text: face, size, character set, red, green, blue.
constexpr std::size_t kFontTextFields = 6;

std::vector<std::string> SplitFontText(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // Runs up to text.size() inclusive so that the text after the last separator becomes a field; an
  // empty text gives one empty field, and adjacent separators give empty fields.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ',' || text[i] == ';') {
      fields.push_back(Trim(text.substr(start, i - start)));
      start = i + 1;
    }
  }
  return fields;
}

// Every parse failure reports the whole text, not the field that failed.
[[noreturn]] void BadFontText(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid font text");
}

int FontNumber(const std::string& field, std::string_view text) {
  int value = 0;
  if (!TryStrToInt(field, value)) BadFontText(text);
  return value;
}

// A channel must fit one byte; 256 or -1 throws instead of spilling into a neighbouring channel.
int ColorChannel(const std::string& field, std::string_view text) {
  const int value = FontNumber(field, text);
  if (value < 0 || value > 255) BadFontText(text);
  return value;
}

}  // namespace

std::string FontToText(const TteFont& Font) {
  // Resolved to plain RGB first so that a system colour is written as its current value. Red is
  // the low byte: for rgb 0x336699 the text ends ",153,102,51".
  const TColor rgb = ColorToRGB(Font.Color());
  std::string text = Font.Name();
  for (int value : {Font.Size(), int{Font.Charset()}, static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                    static_cast<int>((rgb >> 16) & 0xFF)}) {
    text += ',';
    text += std::to_string(value);
  }
  for (const TStyleWord& style : kStyleWords) {
    if (!Font.Style().Contains(style.Style)) continue;
    text += ',';
    text += style.Word;
  }
  return text;
}

void TextToFont(std::string_view Text, TteFont& Font) {
  const std::vector<std::string> fields = SplitFontText(Text);
  // Too few fields or an empty face throws before any setter runs. This is what leaves Font
  // unchanged on a failed parse.
  if (fields.size() < kFontTextFields || fields[0].empty()) BadFontText(Text);
  const int size = FontNumber(fields[1], Text);
  FontNumber(fields[2], Text);  // the character set must be a number, but the font keeps its own
  const int red = ColorChannel(fields[3], Text);
  const int green = ColorChannel(fields[4], Text);
  const int blue = ColorChannel(fields[5], Text);
  TFontStyles styles;
  // Every field after blue is matched against the style words without regard to case. Unknown
  // words are ignored and repeats are harmless, so "a,8,1,0,0,0,Bold,xyz,bold" sets only bold.
  for (std::size_t i = kFontTextFields; i < fields.size(); ++i) {
    for (const TStyleWord& style : kStyleWords) {
      if (SameText(fields[i], style.Word)) styles.Include(style.Style);
    }
  }
  // The setters run only after every field has parsed; the font's charset and pitch keep their
  // values.
  Font.SetName(fields[0]);
  Font.SetSize(size);
  Font.SetColor(static_cast<TColor>(red | (green << 8) | (blue << 16)));
  Font.SetStyle(styles);
}

std::string_view TteThemeFonts::FontName(int Index) {
  return Index >= 0 && Index < kCount ? kFontNames[static_cast<std::size_t>(Index)] : std::string_view();
}

TteFont& TteThemeFonts::Fonts(int Index) { return fonts_[static_cast<std::size_t>(std::clamp(Index, 0, kCount - 1))]; }

const TteFont& TteThemeFonts::Fonts(int Index) const {
  return fonts_[static_cast<std::size_t>(std::clamp(Index, 0, kCount - 1))];
}

TteFont& TteThemeFonts::GetFont(int Index, const std::string& ObjectName) {
  // Object names compare without case, as theme objects are looked up.
  if (Theme() == nullptr || SameText(ObjectName, "default")) return Fonts(Index);
  // Copied first so that the theme's AssignFont changes only the scratch font, never the stored
  // one. A reference kept from an earlier call sees this copy overwrite it.
  scratch_.Assign(Fonts(Index));
  // The same clamped index that Fonts used, so the theme adjusts the font that was copied.
  Theme()->AssignFont(scratch_, std::clamp(Index, 0, kCount - 1), ObjectName);
  return scratch_;
}

void TteThemeFonts::SetDefaults() {
  for (const TDefaultFont& look : kDefaultFonts) {
    for (int i = look.First; i <= look.Last; ++i) {
      TteFont& font = Fonts(i);
      font.SetName(std::string(kDefaultFace));
      font.SetSize(look.Size);
      font.SetColor(look.Color);
      // The style is replaced, not added to: a non-bold run also clears italic or underline.
      // Charset and pitch stay.
      font.SetStyle(look.Bold ? TFontStyles{TFontStyle::fsBold} : TFontStyles{});
    }
  }
}

void TteThemeFonts::Assign(const TPersistent& Source) {
  const auto* other = dynamic_cast<const TteThemeFonts*>(&Source);
  if (other == nullptr) return TteThemeSet::Assign(Source);
  // Each font copies through TteFont::Assign; scratch_ is not copied.
  for (int i = 0; i < kCount; ++i) Fonts(i).Assign(other->Fonts(i));
}

// Works on fonts_ only; scratch_ keeps its colour until the next GetFont copies over it.
void TteThemeFonts::ChangeHue(int Delta) {
  for (TteFont& font : fonts_) font.SetColor(ChangeColorHue(font.Color(), Delta));
}

void TteThemeFonts::ChangeBrightness(int Delta) {
  for (TteFont& font : fonts_) font.SetColor(ChangeColorBrightness(font.Color(), Delta));
}

// Each entry's text goes through TextToFont into the font at the entry's index. An entry that
// throws stops the read, and the fonts before it are already replaced.
void TteThemeFonts::ReadFromStream(TStream& Stream) {
  ReadSetEntries(Stream, TSetCountForm::scfByteLessOne, kCount,
                 [this](int index, const std::string& value) { TextToFont(value, Fonts(index)); });
}

void TteThemeFonts::WriteToStream(TStream& Stream) const {
  WriteSetCount(Stream, kCount, TSetCountForm::scfByteLessOne);
  // Written in index order, one entry per font, with the same count form that ReadFromStream
  // passes to ReadSetEntries.
  for (int i = 0; i < kCount; ++i) WriteSetEntry(Stream, FontName(i), FontToText(Fonts(i)));
}

}  // namespace kestrune
