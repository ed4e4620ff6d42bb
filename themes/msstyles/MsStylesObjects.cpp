/*
 * Builds one theme object per name in kMsStylesSections, in array order, over the shared text and
 * image list of a TMsStylesData. The frame metrics are read from [SysMetrics] once, after the
 * window sections and before the rest. Lookups scan the built objects by section name, and the hue
 * and brightness changes go to every object. The colour, font and metric readers parse
 * [SysMetrics] values through the value parsers, whose conversion errors propagate.
 */
#include "themes/msstyles/MsStylesObjects.h"

#include "framework/core/StrUtils.h"

namespace kestrune {

// Find returns the first match, so the second "TrackBar.Tics" object can only be reached through
// Objects().
const std::array<std::string_view, 107> kMsStylesSections = {
    "Window", "Window.Caption", "Window.FrameLeft", "Window.FrameRight", "Window.FrameBottom",
    "Window.CloseButton", "Window.HelpButton", "Window.MaxButton", "Window.MinButton", "Window.RestoreButton",
    "Window.SmallCaption", "Window.SmallFrameLeft", "Window.SmallFrameRight", "Window.SmallFrameBottom",
    "Window.SmallCloseButton", "Window.SysButton", "Window.Caption(Active)", "Window.Caption(Inactive)",
    "Window.MDIMinButton", "Window.MDICloseButton", "Window.MDIRestoreButton",
    // The metrics are read here.
    "Button.Pushbutton", "Button.Pushbutton(Disabled)", "Button.Pushbutton(Defaulted)", "Spin", "Spin.Up",
    "Spin.Down", "Spin.Uphorz", "Spin.Downhorz", "button.checkbox", "Button.checkbox(checkeddisabled)",
    "Button.checkbox(unchecked disabled)", "Button.checkbox(mixeddisabled)", "button.radiobutton",
    "Button.radiobutton(checkeddisabled)", "Button.radiobutton(unchecked disabled)", "ScrollBar.ArrowBtn",
    "ScrollBar.ThumbBtnHorz", "ScrollBar.ThumbBtnVert", "ScrollBar.LowerTrackHorz", "ScrollBar.UpperTrackHorz",
    "ScrollBar.LowerTrackVert", "ScrollBar.UpperTrackVert", "ScrollBar.GripperHorz", "ScrollBar.GripperVert",
    "Progress", "Progress.Bar", "Progress.BarVert", "Progress.Chunk", "Progress.ChunkVert", "TrackBar",
    "TrackBar.Thumb", "TrackBar.ThumbTop", "TrackBar.ThumbBottom", "TrackBar.ThumbVert", "TrackBar.ThumbLeft",
    "TrackBar.ThumbRight", "TrackBar.Track", "TrackBar.TrackVert", "TrackBar.Tics", "TrackBar.Tics",
    "button.groupbox", "edit", "edit.edittext(disabled)", "edit.edittext(readonly)", "combobox",
    "combobox(disabled)", "combobox(hot)", "Combobox.DropDownButton", "header", "header.headeritem", "status",
    "status.pane", "status.gripperpane", "status.gripper", "rebar", "rebar.band", "rebar.gripper",
    "rebar.grippervert", "rebar.chevron", "rebar.chevronvert", "toolbar", "toolbar.button", "toolbar.separator",
    "toolbar.dropdownbutton", "toolbar.splitbutton", "toolbar.splitbuttondropdown", "tab", "tab.pane",
    "tab.toptabitem", "tab.body", "tab.toptabitemleftedge", "tab.toptabitemrightedge", "explorerbar",
    "explorerbar.SpecialGroupBackground", "explorerbar.NormalGroupCollapse", "explorerbar.NormalGroupExpand",
    "explorerbar.NormalGroupHead", "explorerbar.headerclose", "listview",
};

// An absent key parses the default instead, so "100 100 100" gives 100 + 256 × 100 + 65536 × 100 =
// 6579300.
TColor ReadSysMetricColor(const TMemIniFile& Ini, std::string_view Key, std::string_view Default) {
  return ParseMsColor(Ini.ReadString(kSysMetricsSection, Key, Default));
}

TmsuxFontSpec ReadSysMetricFont(const TMemIniFile& Ini, std::string_view Key, std::string_view Default) {
  return ParseMsFont(Ini.ReadString(kSysMetricsSection, Key, Default));
}

// The fallbacks match the struct defaults. A present but non-numeric value throws EConvertError
// rather than falling back.
TmsuxFrameMetrics ReadFrameMetrics(const TMemIniFile& Ini) {
  const auto read = [&](std::string_view key, std::string_view fallback) {
    return ParseMsInteger(Ini.ReadString(kSysMetricsSection, key, fallback));
  };
  TmsuxFrameMetrics metrics;
  metrics.CaptionBarHeight = read("CaptionBarHeight", "25");
  metrics.SmallCaptionBarHeight = read("SMCaptionBarHeight", "17");
  metrics.BorderWidth = read("BorderWidth", "4");
  metrics.SmallBorderWidth = read("SMBorderWidth", "3");
  return metrics;
}

TmsuxObjectSet::TmsuxObjectSet(TMsStylesData& Data) {
  objects_.reserve(kMsStylesSections.size());
  for (std::size_t i = 0; i < kMsStylesSections.size(); ++i) {
    // This runs once, at index 21, so the window objects are built before the metrics exist. If
    // the read throws, the objects built so far are destroyed along with the half-built set.
    if (i == kWindowSectionCount) metrics_ = ReadFrameMetrics(Data.Ini());
    // Passing &Data makes the data the image provider, so missing images are fetched from its
    // module as objects bind them.
    objects_.push_back(std::make_unique<TmsuxThemeObject>(Data.Ini(), kMsStylesSections[i], Data.Bitmaps(), &Data));
  }
}

// A linear scan that compares names with SameText, so "BUTTON.PUSHBUTTON" finds
// "Button.Pushbutton".
TmsuxThemeObject* TmsuxObjectSet::Find(std::string_view Name) const {
  for (const auto& object : objects_) {
    if (SameText(object->Section(), Name)) return object.get();
  }
  return nullptr;
}

bool TmsuxObjectSet::IsDefined(std::string_view Name) const {
  const TmsuxThemeObject* object = Find(Name);
  return object != nullptr && object->IsLoaded();
}

void TmsuxObjectSet::ChangeHue(int Delta) {
  for (const auto& object : objects_) object->ChangeHue(Delta);
}

void TmsuxObjectSet::ChangeBrightness(int Delta) {
  for (const auto& object : objects_) object->ChangeBrightness(Delta);
}

bool IsEmptyMsStylesTheme(const TMsStylesData& Data, const TmsuxObjectSet& Objects) {
  // The image count is checked first, so an empty list answers true without a lookup.
  return Data.Bitmaps().Count() == 0 || !Objects.IsDefined("Button.Pushbutton");
}

}  // namespace kestrune
