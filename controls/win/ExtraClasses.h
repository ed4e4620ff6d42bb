#pragma once
// Makes the picture, the divider, the simple tool bar and the bars declared
// beside them known to the description reader.
namespace kestrune {

void RegisterExtraClasses();

}  // namespace kestrune
