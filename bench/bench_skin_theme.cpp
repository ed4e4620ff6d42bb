// The skin-file theme over a frame skin of bitmap objects (a nine-part form
// picture, caption buttons, a title), each benchmark pairing the theme's work
// with a baseline measured in the same run; the "ratio" counter is the
// theme's median over the baseline's.
//
// UpdateHue30 against ChangeHueImages: a hue change (the working skin copied
// from the loaded one, shifted by 30, the table prepared) against ChangeHue
// by 30 over the skin's images alone.
// DuskToReadyTheme against Inflate: Kestrune's skin Dusk read from each
// compressed variant and prepared (the working copy made, the table filled)
// against zlib's inflate of its body alone; the uncompressed variant
// reported alone; UpdateHue30 against ChangeHue on Dusk too.
// On Windows also: HitTestWindow against DefWindowProcA's WM_NCHITTEST on a
// plain window of the same size; the frame painted (window, caption,
// buttons) at 744 x 504 and 1920 x 1080 against a BitBlt of a window-sized
// bitmap into the same device context; the window's region at 1920 x 1080
// against the same BitBlt.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "framework/core/Stream.h"
#include "themes/skin/SkinObjects.h"
#include "themes/skin/SkinThemeSkins.h"

#ifdef _WIN32
#include <windows.h>

#include "bitmap/win/BitmapCanvas.h"
#include "themes/skin/win/SkinFileTheme.h"
#endif

namespace kestrune {
namespace {

constexpr int kBatch = 20;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double SecondsFor(const std::function<void()>& Work, int Batch = kBatch) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < Batch; ++i) Work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both measured in turn on every iteration; the counters give each median
// per call and the theme's over the baseline's.
void Paired(benchmark::State& state, const std::function<void()>& Baseline, const std::function<void()>& Theme,
            int Batch = kBatch) {
  std::vector<double> base, theme;
  for (auto _ : state) {
    base.push_back(SecondsFor(Baseline, Batch));
    theme.push_back(SecondsFor(Theme, Batch));
    state.SetIterationTime(theme.back() / Batch);
  }
  state.counters["baseline_us"] = Median(base) / Batch * 1e6;
  state.counters["theme_us"] = Median(theme) / Batch * 1e6;
  state.counters["ratio"] = Median(theme) / Median(base);
}

std::unique_ptr<TteBitmap> Picture(const char* Name, std::int32_t W, std::int32_t H, TteColor Base) {
  auto picture = std::make_unique<TteBitmap>();
  picture->SetSize(W, H);
  for (std::int32_t y = 0; y < H; ++y) {
    for (std::int32_t x = 0; x < W; ++x) picture->SetPixels(x, y, Base + static_cast<TteColor>((x * 3 + y * 5) & 0x3F));
  }
  picture->SetName(Name);
  return picture;
}

template <typename T>
void SetPicture(T& Object, const char* Name, const TRect& R) {
  TteBitmapLink link;
  link.SetName(Name);
  link.SetRect(R);
  Object.SetBitmap(link);
}

template <typename T>
T& Add(TSeSkinObject& Parent, const char* Name, TSeAlign Align, const TRect& Bounds) {
  auto object = std::make_unique<T>(nullptr);
  object->SetName(Name);
  object->SetAlign(Align);
  object->SetBounds(Bounds);
  return static_cast<T&>(Parent.AddChild(std::move(object)));
}

// A frame of bitmap objects: the form's nine-part picture with a 30-pixel
// caption band, three caption buttons, a title and the client.
std::unique_ptr<TSeSkinSource> FrameSkin() {
  auto skin = std::make_unique<TSeSkinSource>();
  skin->SetSkinName("Bench");
  skin->Bitmaps().Add(Picture("frame", 160, 120, 0xFF304060));
  skin->Bitmaps().Add(Picture("buttons", 72, 18, 0xFF803020));
  auto form = std::make_unique<TSeBitmapObject>(nullptr);
  form->SetName("Form");
  SetPicture(*form, "frame", {0, 0, 160, 120});
  form->SetMarginLeft(8);
  form->SetMarginTop(30);
  form->SetMarginRight(8);
  form->SetMarginBottom(8);
  form->SetTileStyle(TscTileStyle::tsStretch);
  form->SetBorderTileStyle(TscTileStyle::tsStretch);
  form->SetBounds({0, 0, 160, 120});
  auto& caption = Add<TSeSkinObject>(*form, "Caption", TSeAlign::saMostTop, {0, 0, 0, 30});
  caption.SetKind(TSeKind::skCaption);
  caption.SetColor(clNone);
  const struct {
    const char* Name;
    TSeAction Action;
    std::int32_t Offset;
  } buttons[] = {{"Close", TSeAction::sbaClose, 0}, {"Max", TSeAction::sbaMaximize, 18}, {"Min", TSeAction::sbaMinimize, 36}};
  for (const auto& b : buttons) {
    auto& button = Add<TSeSystemButton>(caption, b.Name, TSeAlign::saRight, {0, 0, 18, 18});
    button.SetAction(b.Action);
    SetPicture(button, "buttons", {b.Offset, 0, b.Offset + 18, 18});
    button.SetColor(clNone);
  }
  auto& title = Add<TSeTextObject>(caption, "Title", TSeAlign::saClient, {});
  title.SetKind(TSeKind::skTitle);
  title.SetColor(clNone);
  for (const auto& edge : {std::pair{"Left", TSeAlign::saMostLeft}, std::pair{"Right", TSeAlign::saMostRight},
                           std::pair{"Bottom", TSeAlign::saMostBottom}}) {
    auto& part = Add<TSeSkinObject>(*form, edge.first, edge.second, {0, 0, 8, 8});
    part.SetColor(clNone);
  }
  auto& client = Add<TSeSkinObject>(*form, "Client", TSeAlign::saClient, {});
  client.SetKind(TSeKind::skClient);
  client.SetColor(0x00C0C0C0);
  skin->AddObject(std::move(form));
  skin->ResolveBitmaps();
  return skin;
}

// Skins' hue change by 30 against ChangeHue by 30 over copies of its images.
void UpdateAgainstChangeHue(benchmark::State& state, TSeSkinThemeSkins& skins) {
  std::vector<std::unique_ptr<TteBitmap>> images;
  for (std::int32_t i = 0; i < skins.Loaded().Bitmaps().Count(); ++i) {
    images.push_back(std::make_unique<TteBitmap>());
    images.back()->Assign(*skins.Loaded().Bitmaps().Bitmaps(i));
  }
  Paired(
      state,
      [&] {
        for (auto& image : images) image->ChangeHue(30);
      },
      [&] { skins.Update(30, 0); });
}

void BM_UpdateHue30VsChangeHueImages(benchmark::State& state) {
  TSeSkinThemeSkins skins;
  skins.Loaded().Assign(*FrameSkin());
  UpdateAgainstChangeHue(state, skins);
}
BENCHMARK(BM_UpdateHue30VsChangeHueImages)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

// --- Kestrune's own skin Dusk, as the build packs it.

// The folder of the packed skins: the environment's KESTRUNE_SKINS_DIR (a
// benchmark build of its own need not pack them), else this build's.
std::string SkinsFolder() {
  if (const char* folder = std::getenv("KESTRUNE_SKINS_DIR"); folder != nullptr && *folder != 0) return folder;
#ifdef KESTRUNE_SKINS_DIR
  return KESTRUNE_SKINS_DIR;
#else
  return {};
#endif
}

struct TPackedSkin {
  std::vector<std::uint8_t> Bytes;
  std::size_t InflatedSize = 0;
};

// Signature and mark before a compressed variant's zlib stream.
constexpr std::size_t kFraming = 9;

// Dusk.<Extension> read once; empty when the file is not there.
const TPackedSkin& Dusk(const std::string& Extension) {
  static std::map<std::string, TPackedSkin> read;
  if (auto found = read.find(Extension); found != read.end()) return found->second;
  TPackedSkin packed;
  std::ifstream file(SkinsFolder() + "/Dusk." + Extension, std::ios::binary);
  packed.Bytes.assign(std::istreambuf_iterator<char>(file), {});
  if (Extension != "uskn" && packed.Bytes.size() > kFraming) {
    std::vector<std::uint8_t> out(64u << 20);
    uLongf length = static_cast<uLongf>(out.size());
    if (uncompress(out.data(), &length, packed.Bytes.data() + kFraming,
                   static_cast<uLong>(packed.Bytes.size() - kFraming)) == Z_OK) {
      packed.InflatedSize = length;
    }
  }
  return read.emplace(Extension, std::move(packed)).first->second;
}

// Read and prepared as the theme does on a load: the skin read, the working
// copy made and the table filled.
void LoadReady(const TPackedSkin& Packed) {
  TSeSkinThemeSkins skins;
  TReadOnlyMemoryStream stream(Packed.Bytes.data(), Packed.Bytes.size());
  if (!skins.LoadFromStream(stream)) throw std::runtime_error("Dusk did not load");
  skins.Update(0, 0);
  benchmark::DoNotOptimize(skins.Core().Form().Object);
}

void BM_DuskToReadyThemeVsInflate(benchmark::State& state, const char* Extension) {
  const TPackedSkin& packed = Dusk(Extension);
  if (packed.InflatedSize == 0) {
    state.SkipWithError("Dusk is not packed (build kestrune_skins or set KESTRUNE_SKINS_DIR)");
    return;
  }
  std::vector<std::uint8_t> out(packed.InflatedSize);
  Paired(
      state,
      [&] {
        uLongf length = static_cast<uLongf>(out.size());
        uncompress(out.data(), &length, packed.Bytes.data() + kFraming,
                   static_cast<uLong>(packed.Bytes.size() - kFraming));
        benchmark::DoNotOptimize(out.data());
      },
      [&] { LoadReady(packed); }, 2);
  state.counters["bytes"] = static_cast<double>(packed.Bytes.size());
}
BENCHMARK_CAPTURE(BM_DuskToReadyThemeVsInflate, kskn, "kskn")->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DuskToReadyThemeVsInflate, xskn, "xskn")->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DuskToReadyThemeVsInflate, mskn, "mskn")->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// The uncompressed variant has no inflate to set against: reported alone.
void BM_DuskToReadyThemeUncompressed(benchmark::State& state) {
  const TPackedSkin& packed = Dusk("uskn");
  if (packed.Bytes.empty()) {
    state.SkipWithError("Dusk is not packed (build kestrune_skins or set KESTRUNE_SKINS_DIR)");
    return;
  }
  for (auto _ : state) LoadReady(packed);
  state.counters["bytes"] = static_cast<double>(packed.Bytes.size());
}
BENCHMARK(BM_DuskToReadyThemeUncompressed)->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_DuskUpdateHue30VsChangeHueImages(benchmark::State& state) {
  const TPackedSkin& packed = Dusk("mskn");
  TSeSkinThemeSkins skins;
  TReadOnlyMemoryStream stream(packed.Bytes.data(), packed.Bytes.size());
  if (packed.Bytes.empty() || !skins.LoadFromStream(stream)) {
    state.SkipWithError("Dusk is not packed (build kestrune_skins or set KESTRUNE_SKINS_DIR)");
    return;
  }
  UpdateAgainstChangeHue(state, skins);
}
BENCHMARK(BM_DuskUpdateHue30VsChangeHueImages)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

// The frame's pixel work alone (the portable drawing onto a bitmap, no
// device contexts) against copying a window-sized bitmap.
void BM_DrawFrameOntoBitmap744x504VsCopy(benchmark::State& state) {
  TSeSkinThemeSkins skins;
  skins.Loaded().Assign(*FrameSkin());
  skins.Update(0, 0);
  TteBitmap target;
  target.SetSize(744, 504);
  TteBitmap window;
  window.SetSize(744, 504);
  TteWindowInfo info;
  info.Rect = {0, 0, 744, 504};
  info.Active = true;
  Paired(
      state, [&] { window.Draw(target, 0, 0); },
      [&] {
        TSeCanvas canvas(target, kNoRect);
        skins.Core().DrawWindow(TteWindowSubclass::kwscNormal, canvas, info, "default");
      },
      5);
}
BENCHMARK(BM_DrawFrameOntoBitmap744x504VsCopy)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

#ifdef _WIN32

std::unique_ptr<TTeSkinFile> FrameTheme() {
  auto theme = CreateTheme<TTeSkinFile>();
  TMemoryStream stream;
  FrameSkin()->SaveToStream(stream, TSeSkinFilterMaxCompression::Instance());
  stream.SetPosition(0);
  theme->LoadFromStream(stream);
  return theme;
}

TteWindowInfo WindowOf(std::int32_t W, std::int32_t H) {
  TteWindowInfo info;
  info.Rect = {0, 0, W, H};
  info.Active = true;
  info.Buttons = TteWindowButtons{} + TteWindowButton::kwbClose + TteWindowButton::kwbMinimize +
                 TteWindowButton::kwbMaximize;
  info.Caption = u"Kestrune 1.0";
  return info;
}

void BM_HitTestWindowVsDefWindowProc(benchmark::State& state) {
  auto theme = FrameTheme();
  HWND window = ::CreateWindowExA(0, "STATIC", "plain", WS_OVERLAPPEDWINDOW, 100, 100, 744, 504, nullptr, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
  RECT r{};
  ::GetWindowRect(window, &r);
  const TteWindowInfo info = WindowOf(r.right - r.left, r.bottom - r.top);
  const LPARAM point = MAKELPARAM(r.left + (r.right - r.left) / 3, r.top + 8);
  Paired(
      state, [&] { benchmark::DoNotOptimize(::DefWindowProcA(window, WM_NCHITTEST, 0, point)); },
      [&] {
        benchmark::DoNotOptimize(theme->HitTestWindow(TteWindowSubclass::kwscNormal, info, (r.right - r.left) / 3, 8,
                                                      "default"));
      },
      200);
  ::DestroyWindow(window);
}
BENCHMARK(BM_HitTestWindowVsDefWindowProc)->UseManualTime()->Iterations(40)->Unit(benchmark::kNanosecond);

void FramePaint(benchmark::State& state, std::int32_t W, std::int32_t H) {
  auto theme = FrameTheme();
  TteBitmap target;
  target.SetSize(W, H);
  TteBitmap window;
  window.SetSize(W, H);
  TCanvas& canvas = GetCanvas(target);
  const TteWindowInfo info = WindowOf(W, H);
  const auto kind = TteWindowSubclass::kwscNormal;
  Paired(
      state,
      [&] {
        ::BitBlt(static_cast<HDC>(target.DC()), 0, 0, W, H, static_cast<HDC>(window.DC()), 0, 0, SRCCOPY);
        ::GdiFlush();
      },
      [&] {
        theme->DrawWindow(kind, canvas, info, "default");
        const TRect caption = theme->GetWindowCaptionRect(kind, info, "default");
        theme->DrawWindowCaption(kind, canvas, caption, info, "default");
        for (TteWindowButton button :
             {TteWindowButton::kwbClose, TteWindowButton::kwbMaximize, TteWindowButton::kwbMinimize}) {
          const TRect rect = theme->GetWindowButtonRect(kind, info, button, "default");
          theme->DrawWindowButton(kind, canvas, WindowButtonInfo(rect, button, 0), "default");
        }
        ::GdiFlush();
      },
      5);
}

void BM_FramePaint744x504VsBitBlt(benchmark::State& state) { FramePaint(state, 744, 504); }
BENCHMARK(BM_FramePaint744x504VsBitBlt)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

void BM_FramePaint1920x1080VsBitBlt(benchmark::State& state) { FramePaint(state, 1920, 1080); }
BENCHMARK(BM_FramePaint1920x1080VsBitBlt)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);

void BM_Region1920x1080VsBitBlt(benchmark::State& state) {
  auto theme = FrameTheme();
  TteBitmap target;
  target.SetSize(1920, 1080);
  TteBitmap window;
  window.SetSize(1920, 1080);
  bool wide = false;
  Paired(
      state,
      [&] {
        ::BitBlt(static_cast<HDC>(target.DC()), 0, 0, 1920, 1080, static_cast<HDC>(window.DC()), 0, 0, SRCCOPY);
        ::GdiFlush();
      },
      [&] {
        // Alternate the width by a pixel so that every call lays out and masks anew.
        wide = !wide;
        benchmark::DoNotOptimize(
            theme->GetWindowRegion(TteWindowSubclass::kwscNormal, {0, 0, wide ? 1920 : 1919, 1080}, "default"));
      },
      3);
}
BENCHMARK(BM_Region1920x1080VsBitBlt)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);

#endif

}  // namespace
}  // namespace kestrune

BENCHMARK_MAIN();
