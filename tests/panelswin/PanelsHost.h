#pragma once
// A shown form for the panel tests, optionally skinned by a TTeForm, under
// the theme a case asks for (none, RevUdavi, the frame tests' theme); the
// theme is removed when the host goes.
#include <memory>

#include "forms/win/DefaultForm.h"
#include "framework/core/Colors.h"
#include "framework/win/Form.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/Pixels.h"

namespace kestrune::testing {

enum class TThemeChoice { None, RevUdavi, FrameTest };
const char* ThemeName(TThemeChoice choice);

// The form's own colour: what shows where nothing themed paints.
inline constexpr TColor kHostColor = 0x000000C8;  // red

class TPanelsHost {
public:
  explicit TPanelsHost(TThemeChoice theme, bool skinned = false);
  ~TPanelsHost();
  TPanelsHost(const TPanelsHost&) = delete;
  TPanelsHost& operator=(const TPanelsHost&) = delete;

  TForm& Form() { return form_; }
  // Handles what is waiting and paints.
  void Flush();
  TPixels Pixels();
  // The form's client pixel at (x, y).
  std::uint32_t At(int x, int y);

  TApplicationErrors errors;

private:
  TForm form_{nullptr};
};

// Makes the choice current (or none).
void UseTheme(TThemeChoice choice);

}  // namespace kestrune::testing
