// The clickable controls hear a theme taken into use like every themed
// control: each repaints on its own, and one whose object the theme places
// takes exactly the theme's rectangle.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/win/TeButton.h"
#include "controls/win/TeCheckBox.h"
#include "controls/win/TeSpeedButton.h"
#include "engine/ThemeManager.h"
#include "framework/win/Form.h"
#include "tests/controlswin/ClickControlTesting.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

using testing::TRecordingTheme;

TEST(ClickControlThemeChangeTest, ATakenThemeRepaintsAndPlacesEachControl) {
  testing::TApplicationErrors errors;
  TForm form(nullptr);
  testing::PrepareForm(form, 240, 120);
  auto* button = new TTeButton(&form);
  auto* check = new TTeCheckBox(&form);
  auto* speed = new TTeSpeedButton(&form);
  auto* placed = new TTeButton(&form);
  int top = 5;
  for (TControl* c : std::vector<TControl*>{button, check, speed, placed}) {
    c->SetParent(&form);
    c->SetBounds(120, top, 75, 25);
    top += 28;
  }
  placed->SetThemeObject("placed");
  form.Show();
  testing::Flush(form.Handle());

  std::vector<TRecordingTheme::TCall> calls;
  TRecordingTheme::log = &calls;
  SetCurrentTheme(std::make_unique<TRecordingTheme>());
  testing::Flush(form.Handle());
  const auto drawn = [&](const std::string& op) {
    int n = 0;
    for (const auto& call : calls) n += call.Op == op ? 1 : 0;
    return n;
  };
  EXPECT_GE(drawn("face"), 2);  // both push buttons
  EXPECT_GE(drawn("mark"), 1);
  EXPECT_GE(drawn("tool"), 1);
  EXPECT_EQ(placed->BoundsRect(), Rect(5, 6, 55, 36));
  EXPECT_EQ(button->BoundsRect(), Bounds(120, 5, 75, 25));

  // A control freed before the next change is no longer told (a broadcast
  // to it would reach freed memory).
  TRecordingTheme::log = nullptr;
  delete check;
  RemoveCurrentTheme();
  testing::Flush(form.Handle());
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
