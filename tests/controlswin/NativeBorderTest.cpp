// Under the platform's visual style (the prefix's light style switched on for
// a child run), the border of a control with NativeBorder is the platform's
// "Edit" frame in the control's state, drawn by the platform itself for the
// comparison; with NativeBorder off, the bevels stay.
#include <gtest/gtest.h>

#include <windows.h>
#include <uxtheme.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "controls/win/PaintSurface.h"
#include "controls/win/TeControl.h"
#include "framework/win/Form.h"
#include "platform/PlatformBinding.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/VisualStyleSettings.h"

namespace kestrune {
namespace {

using testing::TPixels;

constexpr char kChildVariable[] = "KESTRUNE_NATIVE_BORDER_CHILD";
constexpr int kWidth = 60;
constexpr int kHeight = 24;

// A 32-bit surface in one colour; its pixels.
struct TSurface {
  TMemoryDC dc{::CreateCompatibleDC(nullptr)};
  TBitmapHandle bitmap;
  TSelectedObject selected;
  TSurface() {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bitmap.reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    selected = TSelectedObject(dc.get(), bitmap.get());
    TBrushHandle fill(::CreateSolidBrush(RGB(255, 0, 255)));
    RECT all{0, 0, kWidth, kHeight};
    ::FillRect(dc.get(), &all, fill.get());
  }
  std::string Pixels() const {
    const TPixels p = TPixels::FromDC(dc.get(), 0, 0, kWidth, kHeight);
    std::string out;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) out += std::to_string(p.At(x, y)) + ",";
    return out;
  }
};

// The platform's own edit frame round an inner rectangle 2 pixels in.
std::string PlatformEditFrame(HWND window, int state) {
  TSurface s;
  TSavedDC saved(s.dc.get());
  ::ExcludeClipRect(s.dc.get(), 2, 2, kWidth - 2, kHeight - 2);
  EXPECT_TRUE(DrawPlatformPart(window, s.dc.get(), L"Edit", 1, state, Rect(0, 0, kWidth, kHeight)));
  return s.Pixels();
}

std::string PaintedBy(TTeControl& control) {
  TSurface s;
  control.Perform(WM_PAINT, reinterpret_cast<WPARAM>(s.dc.get()), 0);
  // Only the border is compared: the client is the control's colour.
  TBrushHandle fill(::CreateSolidBrush(RGB(255, 0, 255)));
  RECT inner{2, 2, kWidth - 2, kHeight - 2};
  ::FillRect(s.dc.get(), &inner, fill.get());
  return s.Pixels();
}

// Run as the child: writes one letter per check, '1' for a match.
TEST(NativeBorderChild, Report) {
  const char* file = std::getenv(kChildVariable);
  if (!file) GTEST_SKIP() << "run by the native-border test only";
  std::ofstream out(file);
  if (!PlatformStylesInForce()) {
    out << "no style";
    return;
  }
  TForm host(nullptr);
  auto* control = new TTeControl(&host);
  control->SetParent(&host);
  control->SetBounds(0, 0, kWidth, kHeight);
  control->SetBorderWidth(2);
  HWND window = control->Handle();
  out << (PaintedBy(*control) == PlatformEditFrame(window, 1));
  control->Perform(CM_MOUSEENTER);
  out << (PaintedBy(*control) == PlatformEditFrame(window, 2));
  control->Perform(CM_ENTER);
  out << (PaintedBy(*control) == PlatformEditFrame(window, 3));
  control->SetEnabled(false);
  out << (PaintedBy(*control) == PlatformEditFrame(window, 4));
  control->SetNativeBorder(false);
  out << (PaintedBy(*control) == PlatformEditFrame(window, 4));
}

TEST(NativeBorderTest, TheBorderIsThePlatformsEditFrameInTheControlsState) {
  testing::TThemeManagerSettings settings;
  settings.SetLightStyleActive();
  // Normal, hot, focused, disabled; then the bevels, not the platform's frame.
  EXPECT_EQ(testing::RunSelfAsChild("NativeBorderChild.Report", kChildVariable), "11110");
}

}  // namespace
}  // namespace kestrune
