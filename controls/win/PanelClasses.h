#pragma once
// Makes the label, the panels, the notebook with its pages and the frame
// known to the description reader.
namespace kestrune {

void RegisterPanelClasses();

}  // namespace kestrune
