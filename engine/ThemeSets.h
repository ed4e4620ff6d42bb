#pragma once
// Everything a theme owns besides its drawing: colours, system colours,
// fonts, and the drawing, metric and option companions.
#include "engine/ThemeColors.h"
#include "engine/ThemeFonts.h"
#include "engine/ThemeOptions.h"
