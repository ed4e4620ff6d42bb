#pragma once
// The face both tool bars paint behind their children. With a tool-bar
// object named (theme given): on a control bar that bar's background shows
// through, elsewhere the theme's control bar, tool bar and bar gripper.
// Without one: on a control bar its background (the platform's style in
// force) or the bar's colour; elsewhere the platform's "Rebar" look with a
// raised edge, or the colour with two grip bars and the raised edge drawn
// by code.
#include <string>

#include "framework/core/Colors.h"
#include "framework/core/Geometry.h"

namespace kestrune {

class TCanvas;
class TWinControl;
class TteTheme;

struct TToolBarFace {
  TWinControl& Bar;
  TCanvas& Canvas;
  // (0, 0, width, height) of the bar.
  TRect Whole;
  TColor Color;
  bool OnControlBar = false;
  // The theme with the tool-bar object and the name to draw it by; nullptr
  // when the theme has none.
  TteTheme* Theme = nullptr;
  std::string Name;
};

void PaintToolBarFace(const TToolBarFace& face);

}  // namespace kestrune
