#pragma once
// The theme engine on the platform: the process's theme manager learns how
// controls hear theme changes, where the program lives, the program's text
// for "No theme", and it answers the platform's notices (visual style,
// system colours, display) that reach the application's window.
#include <string>

namespace kestrune {

// Once per process, before the first description carrying an engine is
// read: registers the base theme class first of all theme classes, the
// engine and list classes for descriptions, and binds the manager to the
// platform. Later calls do nothing.
void StartThemeEngine();

// The program's translation of "No theme" (a string resource), or the
// English text when the program has none.
std::string LoadNoThemeText();

}  // namespace kestrune
