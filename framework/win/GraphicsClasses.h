#pragma once

namespace kestrune {

// Registers the font, pen, brush, picture and graphic classes by name; call
// once at start-up, before reading descriptions.
void RegisterGraphicsClasses();

}  // namespace kestrune
