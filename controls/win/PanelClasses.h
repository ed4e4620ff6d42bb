#pragma once
// Makes the label, the panels, the notebook with its pages, the frame and
// the themed platform tab and page controls known to the description reader.
namespace kestrune {

void RegisterPanelClasses();

}  // namespace kestrune
