// The plain frame against the platform drawing the same parts in the same
// places: classic edges, faces and caption buttons without a visual style,
// and the "Window" parts and caption shape of the platform's visual style
// with light.msstyles made the prefix's style for a child run of this test.
#include <gtest/gtest.h>

#include <windows.h>
#include <uxtheme.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/PlatformBinding.h"
#include "tests/formswin/FormFrameFixture.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/VisualStyleSettings.h"

namespace kestrune {
namespace {

using testing::CountDifferent;
using testing::TPixels;

constexpr const char* kReportVariable = "KESTRUNE_PLAIN_FRAME_REPORT";

// A memory picture the test draws the platform's parts into.
class TPlatformPicture {
public:
  TPlatformPicture(int width, int height)
      : width_(width), height_(height), section_(testing::TopDownSection(width, height, bits_)),
        dc_(::CreateCompatibleDC(nullptr)), selected_(dc_.get(), section_.get()) {}
  HDC DC() const { return dc_.get(); }
  TPixels Pixels() const { return TPixels::FromDC(dc_.get(), 0, 0, width_, height_); }

private:
  int width_;
  int height_;
  void* bits_ = nullptr;
  TBitmapHandle section_;
  TMemoryDC dc_;
  TSelectedObject selected_;
};

RECT ToRECT(const TRect& r) { return RECT{r.Left, r.Top, r.Right, r.Bottom}; }

class PlainFrameTest : public FormFrameTest {
protected:
  void OpenPlain() {
    RemoveCurrentTheme();
    Open("TTeDefaultForm");
    size = {WindowRect().right - WindowRect().left, WindowRect().bottom - WindowRect().top};
    client = skin->GetClientArea();
    painted = TPixels::FromPaintFrame(form.Handle(), size.X, size.Y);
  }
  // The border strips left, right and bottom of the client.
  std::vector<TRect> Strips() const {
    return {Rect(0, client.Top, client.Left, client.Bottom), Rect(client.Right, client.Top, size.X, client.Bottom),
            Rect(0, client.Bottom, size.X, size.Y)};
  }
  TRect Button(TTeBorderIcon icon) { return skin->GetButtonRect(icon); }

  // Pixels of the strips and buttons that differ from the classic frame
  // the platform draws in the same places.
  int ClassicDifferences() {
    TPlatformPicture expected(size.X, size.Y);
    HDC dc = expected.DC();
    for (const TRect& strip : Strips()) {
      const RECT r = ToRECT(strip);
      ::FillRect(dc, &r, ::GetSysColorBrush(COLOR_BTNFACE));
    }
    RECT whole{0, 0, size.X, size.Y};
    ::DrawEdge(dc, &whole, EDGE_RAISED, BF_RECT);
    RECT close = ToRECT(Button(TTeBorderIcon::kbiClose));
    ::DrawFrameControl(dc, &close, DFC_CAPTION, DFCS_CAPTIONCLOSE);
    RECT minimize = ToRECT(Button(TTeBorderIcon::kbiMinimize));
    ::DrawFrameControl(dc, &minimize, DFC_CAPTION, DFCS_CAPTIONMIN);
    const TPixels platform = expected.Pixels();
    int count = 0;
    for (const TRect& strip : Strips()) count += CountDifferent(painted, platform, strip);
    count += CountDifferent(painted, platform, Button(TTeBorderIcon::kbiClose));
    count += CountDifferent(painted, platform, Button(TTeBorderIcon::kbiMinimize));
    return count;
  }

  // The same with the platform's visual-style parts, and the window's shape
  // against the caption part's.
  std::string StyleDifferences() {
    std::ostringstream out;
    HTHEME theme = ::OpenThemeData(form.Handle(), L"Window");
    if (!theme) return "the platform opened no Window style data";
    TPlatformPicture expected(size.X, size.Y);
    HDC dc = expected.DC();
    const int parts[] = {7, 8, 9};
    const std::vector<TRect> strips = Strips();
    for (int i = 0; i < 3; ++i) {
      const RECT r = ToRECT(strips[i]);
      ::DrawThemeBackground(theme, dc, parts[i], 1, &r, nullptr);
    }
    const RECT close = ToRECT(Button(TTeBorderIcon::kbiClose));
    ::DrawThemeBackground(theme, dc, 18, 1, &close, nullptr);
    const RECT minimize = ToRECT(Button(TTeBorderIcon::kbiMinimize));
    ::DrawThemeBackground(theme, dc, 15, 1, &minimize, nullptr);
    const TPixels platform = expected.Pixels();
    int count = 0;
    for (const TRect& strip : strips) count += CountDifferent(painted, platform, strip);
    count += CountDifferent(painted, platform, Button(TTeBorderIcon::kbiClose));
    count += CountDifferent(painted, platform, Button(TTeBorderIcon::kbiMinimize));
    if (count != 0) out << count << " frame pixels differ; ";
    const RECT band{0, 0, size.X, client.Top};
    HRGN caption = nullptr;
    ::GetThemeBackgroundRegion(theme, nullptr, 1, 1, &band, &caption);
    ::CloseThemeData(theme);
    TRegionHandle shape(::CreateRectRgn(0, 0, 0, 0));
    const bool shaped = ::GetWindowRgn(form.Handle(), shape.get()) != ERROR;
    if (caption) {
      TRegionHandle below(::CreateRectRgn(0, client.Top, size.X, size.Y));
      ::CombineRgn(caption, caption, below.get(), RGN_OR);
      if (!shaped || !::EqualRgn(caption, shape.get())) out << "the window's shape is not the caption's; ";
      ::DeleteObject(caption);
    } else if (shaped) {
      out << "a shape where the style gives none; ";
    }
    return out.str();
  }

  TPoint size;
  TRect client;
  TPixels painted;
};

TEST_F(PlainFrameTest, PlainFrameIsThePlatformsDrawingOfTheSameParts) {
  OpenPlain();
  ASSERT_FALSE(client.IsEmpty());
  if (PlatformBinding().StylesActive()) {
    EXPECT_EQ(StyleDifferences(), "");
  } else {
    EXPECT_EQ(ClassicDifferences(), 0);
  }
  EXPECT_TRUE(errors.messages.empty());
}

// Run as a child with light.msstyles active: writes "ok" or what differed.
TEST_F(PlainFrameTest, ChildWithVisualStyle) {
  const char* report = std::getenv(kReportVariable);
  if (!report) GTEST_SKIP() << "run by PlainFrameWithLightStyleIsThePlatformsStyleDrawing";
  std::ofstream out(report);
  OpenPlain();
  if (!PlatformBinding().StylesActive()) {
    out << "no visual style in force";
    return;
  }
  const std::string differences = StyleDifferences();
  out << (differences.empty() ? std::string("ok") : differences);
}

TEST(PlainFrameStyle, PlainFrameWithLightStyleIsThePlatformsStyleDrawing) {
  std::error_code error;
  if (!std::filesystem::exists("C:\\windows\\resources\\themes\\light\\light.msstyles", error)) {
    GTEST_SKIP() << "light.msstyles not installed (it comes with the wine32 package)";
  }
  testing::TThemeManagerSettings settings;
  settings.Set("ThemeActive", "1");
  settings.Set("DllName", "C:\\windows\\resources\\themes\\light\\light.msstyles");
  settings.Set("ColorName", "Blue");
  settings.Set("SizeName", "NormalSize");
  EXPECT_EQ(testing::RunSelfAsChild("PlainFrameTest.ChildWithVisualStyle", kReportVariable), "ok");
}

}  // namespace
}  // namespace kestrune
