#pragma once
// Makes the clickable controls known to the description reader.
namespace kestrune {

void RegisterButtonClasses();

}  // namespace kestrune
