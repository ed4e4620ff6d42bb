// The part renderer against the platform's DrawThemeBackground over the
// platform layer's own light.msstyles, made the prefix's active style for a
// child process. Each part is drawn by both onto the same grey backdrop and
// the share of identical pixels is printed; nothing here fails on a
// difference, only on the comparison not running at all.
#include <gtest/gtest.h>
#include <windows.h>
#include <uxtheme.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "themes/msstyles/MsStylesData.h"
#include "themes/msstyles/MsStylesObjects.h"
#include "themes/msstyles/PartDraw.h"
#include "tests/support/win/VisualStyleSettings.h"

namespace kestrune {
namespace {

// Environment variable through which the parent passes the report file's path. Its presence is
// what tells the child test that it was started by the comparison and not on its own.
constexpr char kReportVariable[] = "KESTRUNE_MSSTYLES_COMPARE";
// Both renderers start from this backdrop. Pixels a part leaves untouched or fully transparent
// therefore compare equal on both sides.
constexpr TteColor kBackdrop = 0xFF808080u;

// One part to compare. ClassName, Part and State go to OpenThemeData and DrawThemeBackground.
// Section is the name the part renderer looks up. Width and Height size both drawings.
struct TPartCase {
  const wchar_t* ClassName;
  int Part;
  int State;
  const char* Section;
  std::int32_t Width, Height;
};

// Class, part and state numbers as the platform's style interface counts them.
const TPartCase kCases[] = {
    {L"BUTTON", 1, 1, "Button.Pushbutton", 75, 23},   {L"BUTTON", 1, 2, "Button.Pushbutton", 75, 23},
    {L"BUTTON", 1, 3, "Button.Pushbutton", 75, 23},   {L"BUTTON", 1, 4, "Button.Pushbutton", 75, 23},
    {L"BUTTON", 1, 5, "Button.Pushbutton", 75, 23},   {L"BUTTON", 3, 1, "button.checkbox", 13, 13},
    {L"BUTTON", 3, 2, "button.checkbox", 13, 13},     {L"BUTTON", 3, 5, "button.checkbox", 13, 13},
    {L"BUTTON", 3, 6, "button.checkbox", 13, 13},     {L"BUTTON", 3, 9, "button.checkbox", 13, 13},
    {L"BUTTON", 2, 1, "button.radiobutton", 13, 13},  {L"BUTTON", 2, 5, "button.radiobutton", 13, 13},
    {L"WINDOW", 1, 1, "Window.Caption", 200, 30},     {L"WINDOW", 1, 2, "Window.Caption", 200, 30},
    {L"WINDOW", 7, 1, "Window.FrameLeft", 4, 100},    {L"WINDOW", 8, 1, "Window.FrameRight", 4, 100},
    {L"WINDOW", 9, 1, "Window.FrameBottom", 200, 4},  {L"SCROLLBAR", 1, 1, "ScrollBar.ArrowBtn", 17, 17},
    {L"SCROLLBAR", 1, 5, "ScrollBar.ArrowBtn", 17, 17}, {L"SCROLLBAR", 1, 9, "ScrollBar.ArrowBtn", 17, 17},
    {L"SCROLLBAR", 1, 13, "ScrollBar.ArrowBtn", 17, 17}, {L"WINDOW", 17, 1, "Window.MaxButton", 21, 21},
    {L"STATUS", 1, 1, "status.pane", 60, 15},
};

// Returns the first of the two paths that exists, or an empty string if neither does. The
// error_code overload makes a failing check count as "not found" instead of throwing.
std::string FindLightModule() {
  for (const char* path : {"C:\\windows\\resources\\themes\\light\\light.msstyles",
                           "Z:\\usr\\lib\\i386-linux-gnu\\wine\\i386-windows\\light.msstyles"}) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) return path;
  }
  return {};
}

// The platform's drawing of one part onto the backdrop, read back from a
// 32-bit section.
std::optional<std::vector<TteColor>> PlatformPixels(const TPartCase& Case) {
  // With a null window, theme data is opened for the class list alone. A null result means the
  // active style has no such class, and the caller reports no platform drawing.
  HTHEME theme = ::OpenThemeData(nullptr, Case.ClassName);
  if (theme == nullptr) return std::nullopt;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = Case.Width;
  // A negative height makes the section top-down, so pixel (x, y) is word y * Width + x, the index
  // order the comparison loop pairs with the other drawing.
  info.bmiHeader.biHeight = -Case.Height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = ::CreateCompatibleDC(nullptr);
  // With 32 bits per pixel, bits receives Width * Height words owned by the section. They stay
  // valid only until the DeleteObject below.
  HBITMAP section = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::vector<TteColor> pixels;
  if (section != nullptr) {
    HGDIOBJ old = ::SelectObject(dc, section);
    auto* words = static_cast<TteColor*>(bits);
    // Pre-fills the backdrop so DrawThemeBackground blends onto the same pixels that OwnPixels
    // starts from.
    std::fill(words, words + Case.Width * Case.Height, kBackdrop);
    RECT rect{0, 0, Case.Width, Case.Height};
    ::DrawThemeBackground(theme, dc, Case.Part, Case.State, &rect, nullptr);
    ::GdiFlush();
    // The pixels are copied out here because bits points into the section, which is deleted two
    // lines later.
    pixels.assign(words, words + Case.Width * Case.Height);
    ::SelectObject(dc, old);
    ::DeleteObject(section);
  }
  ::DeleteDC(dc);
  ::CloseThemeData(theme);
  // Empty only when the section could not be created; that case is treated the same as a missing
  // theme.
  if (pixels.empty()) return std::nullopt;
  return pixels;
}

// If Section is not in Objects, this returns the bare backdrop, so the share then measures the
// platform drawing against plain grey.
std::vector<TteColor> OwnPixels(TmsuxObjectSet& Objects, const TPartCase& Case) {
  TteBitmap target;
  target.SetSize(Case.Width, Case.Height);
  target.Fill(kBackdrop);
  if (TmsuxThemeObject* object = Objects.Find(Case.Section)) {
    TmsuxBitmapTarget to(target);
    // Only the state is passed: the part is already fixed by the section found by name.
    DrawThemeObject(*object, to, {0, 0, Case.Width, Case.Height}, Case.State);
  }
  return {target.Bits(), target.Bits() + Case.Width * Case.Height};
}

// Run as the child: the table, one line per part, into the named file.
TEST(MsStylesComparisonChild, Report) {
  // Without the variable the test was started directly, not as the comparison's child, so it
  // skips.
  const char* file = std::getenv(kReportVariable);
  if (!file) GTEST_SKIP() << "run by the comparison only";
  std::ofstream out(file);
  TMsStylesData data;
  const std::string module = FindLightModule();
  // On a failed import the message is written to the report in place of the table, so the parent
  // prints it.
  if (module.empty() || !data.ImportModule(module)) {
    out << "light.msstyles could not be imported\n";
    return;
  }
  TmsuxObjectSet objects(data);
  out << "class      part state section                  size     identical\n";
  for (const TPartCase& c : kCases) {
    char line[160];
    const std::optional<std::vector<TteColor>> platform = PlatformPixels(c);
    const std::vector<TteColor> own = OwnPixels(objects, c);
    std::string share = "no platform drawing";
    if (platform) {
      std::size_t same = 0;
      // Only the low 24 bits are compared, so alpha is ignored. For example, 0xFF808080 and
      // 0x00808080 count as the same pixel.
      for (std::size_t i = 0; i < own.size(); ++i) same += ((own[i] ^ (*platform)[i]) & 0xFFFFFFu) == 0 ? 1 : 0;
      char text[32];
      // Worked example: 863 identical pixels of a 75 x 23 button (1725 pixels) gives 100 * 863 /
      // 1725, printed as " 50.0 %".
      std::snprintf(text, sizeof text, "%5.1f %%", 100.0 * static_cast<double>(same) / static_cast<double>(own.size()));
      share = text;
    }
    // %ls prints the wide class name. Fixed field widths line the rows up under the header above.
    std::snprintf(line, sizeof line, "%-10ls %4d %5d %-24s %3dx%-4d %s\n", c.ClassName, c.Part, c.State, c.Section,
                  c.Width, c.Height, share.c_str());
    out << line;
  }
}

// The parent test. It writes the theme manager values for light.msstyles before starting the
// child, so the platform calls in the child draw with that style. It then echoes the child's
// report.
TEST(MsStylesComparison, IdenticalPixelSharesPerPart) {
  if (FindLightModule().empty()) GTEST_SKIP() << "light.msstyles not installed (it comes with the wine32 package)";
  testing::TThemeManagerSettings settings;
  settings.Set("ThemeActive", "1");
  settings.Set("DllName", "C:\\windows\\resources\\themes\\light\\light.msstyles");
  settings.Set("ColorName", "Blue");
  settings.Set("SizeName", "NormalSize");
  // Returns the text the child wrote to the file named by kReportVariable. An empty result means
  // the child produced no report at all.
  const std::string report = testing::RunSelfAsChild("MsStylesComparisonChild.Report", kReportVariable);
  std::cout << report;
  ASSERT_FALSE(report.empty()) << "the comparison did not run";
}

}  // namespace
}  // namespace kestrune
