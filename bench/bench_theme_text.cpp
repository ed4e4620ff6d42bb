// The theme's text drawing against the platform's DrawTextW of the same text
// into the same rectangle of the same bitmap, with the same font: a single
// line at the top left, centred and at the middle right, and a wrapped text
// at the top left and centred; the theme also with no text size remembered. Win32 only (under Wine); the native program
// has nothing to measure.
#include <benchmark/benchmark.h>

#ifdef _WIN32
#include <windows.h>

#include <string>

#include "bitmap/TteBitmap.h"
#include "bitmap/win/BitmapCanvas.h"
#include "bitmap/win/BitmapWinBinding.h"
#include "engine/win/TextMeasure.h"
#include "engine/win/Theme.h"

namespace kestrune {
namespace {

struct TTextCase {
  const char* Name;
  std::u16string Text;
  TteTextAlignment Alignment;
  TteTextFlags Flags;
  UINT PlatformFlags;  // the same layout asked of the platform directly
};

const TTextCase& Case(int Index) {
  static const TTextCase cases[] = {
      {"single line, top left", u"Kestrune theme caption", TteTextAlignment::ktaTopLeft,
       {TteTextFlag::ktfSingleLine}, DT_SINGLELINE},
      {"single line, centred", u"Kestrune theme caption", TteTextAlignment::ktaCenter, {TteTextFlag::ktfSingleLine},
       DT_SINGLELINE | DT_CENTER | DT_VCENTER},
      {"single line, middle right", u"Kestrune theme caption", TteTextAlignment::ktaMiddleRight,
       {TteTextFlag::ktfSingleLine}, DT_SINGLELINE | DT_RIGHT | DT_VCENTER},
      {"wrapped, top left", u"A longer text of a label that the theme wraps inside its rectangle, word by word",
       TteTextAlignment::ktaTopLeft, {TteTextFlag::ktfWordBreak}, DT_WORDBREAK},
      {"wrapped, centred", u"A longer text of a label that the theme wraps inside its rectangle, word by word",
       TteTextAlignment::ktaCenter, {TteTextFlag::ktfWordBreak}, DT_WORDBREAK | DT_CENTER},
  };
  return cases[Index];
}

constexpr TRect kRect{10, 10, 250, 70};

// A white bitmap with a canvas whose font is the theme's usual one.
struct TTextTarget {
  TTextTarget() {
    RegisterBitmapWinBinding();
    bitmap.SetSize(260, 80);
    bitmap.Fill(0xFFFFFFFFu);
    TCanvas& canvas = GetCanvas(bitmap);
    canvas.Font().SetName("Tahoma");
    canvas.Font().SetSize(8);
    canvas.Font().SetColor(clBlack);
    canvas.RequireFont();
  }
  TteBitmap bitmap;
};

// Second argument 1: nothing remembered, every text laid out anew as on its
// first paint.
void BM_ThemeDrawText(benchmark::State& state) {
  const TTextCase& c = Case(static_cast<int>(state.range(0)));
  const bool firstTime = state.range(1) != 0;
  state.SetLabel(std::string(c.Name) + (firstTime ? ", first time" : ""));
  TTextTarget target;
  auto theme = CreateTheme<TteTheme>();
  TCanvas& canvas = GetCanvas(target.bitmap);
  const TteTextInfo info{kRect, c.Text, c.Alignment, c.Flags};
  for (auto _ : state) {
    if (firstTime) ClearTextMeasures();
    theme->DrawText(canvas, info);
    ::GdiFlush();
  }
}
BENCHMARK(BM_ThemeDrawText)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_PlatformDrawTextW(benchmark::State& state) {
  const TTextCase& c = Case(static_cast<int>(state.range(0)));
  state.SetLabel(c.Name);
  TTextTarget target;
  TCanvas& canvas = GetCanvas(target.bitmap);
  HDC dc = canvas.Handle();
  ::SetBkMode(dc, TRANSPARENT);
  const auto* text = reinterpret_cast<const wchar_t*>(c.Text.c_str());
  const int length = static_cast<int>(c.Text.size());
  for (auto _ : state) {
    RECT r{kRect.Left, kRect.Top, kRect.Right, kRect.Bottom};
    ::DrawTextW(dc, text, length, &r, c.PlatformFlags);
    ::GdiFlush();
  }
}
BENCHMARK(BM_PlatformDrawTextW)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrune
#endif

BENCHMARK_MAIN();
