/*
 * Holds the table of top-level skin objects and children that the skin-file theme looks up, and
 * checks a skin source against it. The table is a function-local static built on the first call;
 * its string_views point at literals, so the span returned over it stays valid. MissingSkinObjects
 * walks the table in order. An absent object is reported once and its children are skipped;
 * otherwise each absent child is reported as Object\Child.
 */
#include "SkinExpectations.h"

namespace kestrune::themetool {

std::span<const TSkinExpectation> SkinExpectations() {
  // Children in the order the theme falls back through them.
  static const std::vector<TSkinExpectation> table = {
      {"Form", {}},
      {"ToolWindow", {}},
      {"Button", {"Face"}},
      {"SpinButton", {"Face"}},
      {"Checkbox", {"Checked", "Unchecked", "Mixed"}},
      {"RadioButton", {"Checked", "Unchecked"}},
      {"GroupBox", {"Frame", "Caption"}},
      {"ScrollBar",
       {"Frame", "TopButton", "BottomButton", "LeftButton", "RightButton", "HorzSlider", "VertSlider", "HorzFrame",
        "VertFrame"}},
      {"ProgressBar", {"Frame", "FrameVert", "FrameHorz", "Bar", "BarVert", "BarHorz", "Solid", "SolidVert", "SolidHorz"}},
      {"Edit", {"Frame", "Button"}},
      {"ComboBox", {"Button"}},
      {"TrackBar",
       {"Track", "TrackVert", "TrackHorz", "Thumb", "ThumbVert", "ThumbHorz", "ThumbVertBoth", "ThumbVertRight",
        "ThumbVertLeft", "ThumbHorzBoth", "ThumbHorzBottom", "ThumbHorzTop"}},
      {"MenuBar", {"Frame", "Item", "Separator", "Min", "Restore", "Close"}},
      {"PopupMenu", {"Frame", "Item", "Separator", "UpButton", "DownButton"}},
      {"Header", {"Frame", "Section", "SectionFirst", "SectionLast"}},
      {"StatusBar", {"Frame", "Panel", "Gripper"}},
      {"Tabs", {"Frame", "Tab", "TabTop", "TabLeft", "TabRight", "LeftButton", "RightButton"}},
      {"Container", {"Panel"}},
      {"ScrollBox", {"Frame"}},
      {"Splitter", {}},
      {"ControlBar", {"Back", "Frame", "Grabber", "GrabberVert"}},
      {"Grid", {"Frame", "Fixed", "Cell"}},
      {"ListBox", {"Frame", "Item", "Checked", "Unchecked", "Mixed"}},
      {"Hint", {}},
      {"SpeedButton", {"Face", "FlatFace", "Chevron", "FlatChevron", "Separator"}},
      {"Panel",
       {"Frame", "FrameNoBorder", "FrameNoCaption", "FrameNoBorderCaption", "Caption", "CaptionNoBorder",
        "ButtonRollup", "ButtonRollDown", "ButtonHide"}},
      {"ToolBar", {"Frame"}},
      {"Divider", {}},
      {"Picture", {}},
  };
  // Converts to a span over the static vector, so callers see the entries without copying them.
  return table;
}

std::vector<std::string> MissingSkinObjects(const TSeSkinSource& Source) {
  std::vector<std::string> missing;
  for (const TSkinExpectation& expected : SkinExpectations()) {
    TSeSkinObject* object = Source.FindObject(expected.Object);
    // For an absent object no child is checked: a skin without "Button" reports "Button", not also
    // "Button\Face".
    if (object == nullptr) {
      missing.emplace_back(expected.Object);
      continue;
    }
    for (std::string_view child : expected.Children) {
      // Children are looked up only through the found object's FindChild.
      if (object->FindChild(child) == nullptr) missing.push_back(std::string(expected.Object) + "\\" + std::string(child));
    }
  }
  return missing;
}

}  // namespace kestrune::themetool
