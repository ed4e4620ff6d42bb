#pragma once
// Makes the speed-button tool bar, its divider, gap and container, and the
// large-button bar known to the description reader.
namespace kestrune {

void RegisterToolBarClasses();

}  // namespace kestrune
