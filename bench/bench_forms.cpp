// Form skinning, under Wine. A message no hook handles (an unused WM_USER
// number sent on the same thread), to a hooked form against the same form
// unhooked: the hook's whole cost per message (target: at most 1.1 times).
// WM_NCHITTEST answered by the skinned frame against the platform's own
// answer for a window of the same size and style (target: at most 1.2).
// A full frame repaint (as for each hover change) of the launcher's window
// and of a 1920 x 1080 one under the launcher's theme, in each buffering
// mode, against the platform's own WM_NCPAINT of an unhooked window of the
// same size and style (target: at most 1.5 without a buffer and with the
// shared one). The large window needs a screen of at least 1920 x 1200
// (KESTRUNE_XVFB_SCREEN=1920x1200x24 for scripts/wine-up.sh).
// A caption-drag step against SetWindowPos + RedrawWindow of an unhooked
// window of the same style moved as far (target: at most 1.5 plain, at most
// 3 with Blending and Shadow).
#include <benchmark/benchmark.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/ThemeManager.h"
#include "forms/win/DefaultForm.h"
#include "forms/win/Hooks.h"
#include "forms/win/ScreenCapture.h"
#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "resources/themes/RevUdavi/MakeCurrent.h"
#include "WinBenchSupport.h"

using namespace kestrune;
using bench::CompareInTurn;

namespace {

constexpr UINT kUnhandled = WM_USER + 0x2F1;
constexpr int kBatch = 2000;

// A hook like the form component: it handles its own messages and lets the
// rest through.
class TPassingHook : public TTeHook {
public:
  using TTeHook::TTeHook;
};

double SecondsFor(HWND window) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(::SendMessageW(window, kUnhandled, i, 0));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct TForms {
  std::unique_ptr<TForm> plain = std::make_unique<TForm>(nullptr);
  std::unique_ptr<TForm> hooked = std::make_unique<TForm>(nullptr);
  TForms() {
    plain->HandleNeeded();
    auto* hook = new TPassingHook(hooked.get());
    hook->SetControl(hooked.get());
    hook->SetActive(true);
  }
};

void BM_UnhandledMessageHookedVsUnhooked(benchmark::State& state) {
  TForms forms;
  CompareInTurn(
      state, [&] { return SecondsFor(forms.plain->Handle()); }, [&] { return SecondsFor(forms.hooked->Handle()); },
      kBatch, "unhooked_ns", "hooked_ns", 1e9);
}
BENCHMARK(BM_UnhandledMessageHookedVsUnhooked)->UseManualTime()->Iterations(100)->Unit(benchmark::kNanosecond);

// The caption's point: the platform and the frame both find the caption
// after looking at the buttons and the edges.
double HitTestSecondsFor(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  const LPARAM point = MAKELPARAM(r.left + (r.right - r.left) / 3, r.top + 8);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(::SendMessageW(window, WM_NCHITTEST, 0, point));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct TFrames {
  std::unique_ptr<TForm> plain = std::make_unique<TForm>(nullptr);
  std::unique_ptr<TForm> skinned = std::make_unique<TForm>(nullptr);
  TFrames() {
    for (TForm* form : {plain.get(), skinned.get()}) {
      form->SetBorderStyle(TFormBorderStyle::bsDialog);
      form->SetBounds(100, 100, 760, 540);
      form->HandleNeeded();
    }
    auto* skin = new TTeDefaultForm(skinned.get());
    skin->SetBorderStyle(TTeBorderStyle::kbsDialog);
    skin->Loaded();
    skinned->SetBounds(100, 100, 760, 540);
  }
};

void BM_HitTestSkinnedVsPlatform(benchmark::State& state) {
  TFrames frames;
  std::vector<double> plain, skinned;
  for (auto _ : state) {
    const double p = HitTestSecondsFor(frames.plain->Handle());
    const double s = HitTestSecondsFor(frames.skinned->Handle());
    plain.push_back(p);
    skinned.push_back(s);
    state.SetIterationTime(s / kBatch);
  }
  state.counters["platform_ns"] = bench::Median(plain) / kBatch * 1e9;
  state.counters["skinned_ns"] = bench::Median(skinned) / kBatch * 1e9;
  state.counters["ratio"] = bench::Median(skinned) / bench::Median(plain);
}
BENCHMARK(BM_HitTestSkinnedVsPlatform)->UseManualTime()->Iterations(60)->Unit(benchmark::kNanosecond);

// ---- full frame repaints

// The launcher's theme made current, compiled from its source text.
bool MakeRevUdaviCurrent() {
  static const bool ready = revudavi::MakeCurrentFromSource(KESTRUNE_SOURCE_DIR);
  return ready;
}

constexpr int kRepaints = 10;

double RepaintSecondsFor(HWND window) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kRepaints; ++i) ::SendMessageW(window, WM_NCPAINT, 1, 0);
  ::GdiFlush();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The launcher's frame settings on a skinned form and the platform's dialog
// frame on another, both width x height and shown.
struct TRepaintPair {
  std::unique_ptr<TForm> plain = std::make_unique<TForm>(nullptr);
  std::unique_ptr<TForm> skinned = std::make_unique<TForm>(nullptr);
  TRepaintPair(int width, int height, TTeFormPerformance mode) {
    for (TForm* form : {plain.get(), skinned.get()}) {
      form->SetBorderStyle(TFormBorderStyle::bsDialog);
      form->SetBorderIcons({TBorderIcon::biSystemMenu, TBorderIcon::biMinimize});
      form->SetCaption("Kestrune 2.1");
      form->HandleNeeded();
    }
    auto* skin = new TTeForm(skinned.get());
    skin->SetBorderStyle(TTeBorderStyle::kbsDialog);
    skin->SetBorderIcons({TTeBorderIcon::kbiClose, TTeBorderIcon::kbiSystemMenu, TTeBorderIcon::kbiMinimize,
                          TTeBorderIcon::kbiRollup, TTeBorderIcon::kbiTray});
    skin->SetPerformance(mode);
    skin->Loaded();
    for (TForm* form : {plain.get(), skinned.get()}) {
      form->SetBounds(0, 0, width, height);
      form->Show();
      ::UpdateWindow(form->Handle());
    }
  }
  bool SameSize(int width, int height) const {
    RECT a{}, b{};
    ::GetWindowRect(plain->Handle(), &a);
    ::GetWindowRect(skinned->Handle(), &b);
    return a.right - a.left == width && b.right - b.left == width && a.bottom - a.top == height &&
           b.bottom - b.top == height;
  }
};

// Arguments: window width, height and the skinned form's Performance.
void BM_FrameRepaintSkinnedVsPlatform(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  if (!MakeRevUdaviCurrent()) {
    state.SkipWithError("the launcher's theme could not be made");
    return;
  }
  TRepaintPair pair(width, height, static_cast<TTeFormPerformance>(state.range(2)));
  if (!pair.SameSize(width, height)) {
    state.SkipWithError("the two windows do not have the asked size (is the screen large enough?)");
    return;
  }
  CompareInTurn(
      state, [&] { return RepaintSecondsFor(pair.plain->Handle()); },
      [&] { return RepaintSecondsFor(pair.skinned->Handle()); }, kRepaints, "platform_us", "skinned_us", 1e6);
}
BENCHMARK(BM_FrameRepaintSkinnedVsPlatform)
    ->ArgNames({"width", "height", "mode"})
    ->ArgsProduct({{752}, {537}, {0, 1, 2, 3}})
    ->ArgsProduct({{1920}, {1080}, {0, 1, 2, 3}})
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond);

// ---- blending, shadow and the show picture

// A skinned form with Blending and Shadow (or one of them) and an unhooked
// form of the same platform style, both shown at the same place.
struct TBlendPair {
  std::unique_ptr<TForm> plain = std::make_unique<TForm>(nullptr);
  std::unique_ptr<TForm> skinned = std::make_unique<TForm>(nullptr);
  TTeForm* skin = nullptr;
  explicit TBlendPair(bool blending = true, bool shadow = true) {
    for (TForm* form : {plain.get(), skinned.get()}) {
      form->SetBorderStyle(TFormBorderStyle::bsDialog);
      form->SetBorderIcons({TBorderIcon::biSystemMenu, TBorderIcon::biMinimize});
      form->SetCaption("Kestrune 2.1");
      form->HandleNeeded();
    }
    skin = new TTeForm(skinned.get());
    skin->SetBorderStyle(TTeBorderStyle::kbsDialog);
    skin->Blending().SetEnabled(blending);
    skin->Shadow().SetEnabled(shadow);
    skin->Loaded();
    for (TForm* form : {plain.get(), skinned.get()}) {
      form->SetBounds(100, 100, 760, 540);
      form->Show();
      ::UpdateWindow(form->Handle());
    }
  }
};

// Lets the new windows be shown and painted before anything is timed.
void ShowAndSettle(int milliseconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < until) {
    Application().ProcessMessages();
    ::Sleep(10);
  }
}

// The pair under the launcher's theme, shown; none (the benchmark skipped)
// without the theme.
std::unique_ptr<TBlendPair> ShownBlendPair(benchmark::State& state, bool blending = true, bool shadow = true) {
  if (!MakeRevUdaviCurrent()) {
    state.SkipWithError("the launcher's theme could not be made");
    return nullptr;
  }
  auto pair = std::make_unique<TBlendPair>(blending, shadow);
  ShowAndSettle(200);
  return pair;
}

constexpr int kDragSteps = 10;

// Seconds for body, with the drawing it queued flushed.
template <typename Body>
double TimedSeconds(Body body) {
  const auto start = std::chrono::steady_clock::now();
  body();
  ::GdiFlush();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Caption-drag steps of 3 pixels back and forth.
int DragOffset(int step) { return step % 2 == 0 ? 3 : -3; }

// The drag step of the frame: the bounds set within limits, the frame
// repainted.
double SkinnedDragSeconds(TBlendPair& pair) {
  return TimedSeconds([&] {
    for (int i = 0; i < kDragSteps; ++i) {
      TForm& form = *pair.skinned;
      const int left = form.Left() + DragOffset(i);
      pair.skin->SetBoundsLimited(Rect(left, form.Top(), left + form.Width(), form.Top() + form.Height()));
      pair.skin->RepaintFrame();
    }
  });
}

double PlatformDragSeconds(HWND window) {
  return TimedSeconds([&] {
    for (int i = 0; i < kDragSteps; ++i) {
      RECT r{};
      ::GetWindowRect(window, &r);
      ::SetWindowPos(window, nullptr, r.left + DragOffset(i), r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      ::RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    }
  });
}

// Argument: 0 blending and shadow, 1 the shadow alone, 2 blending alone,
// 3 neither.
void BM_CaptionDragBlendedVsPlatform(benchmark::State& state) {
  std::unique_ptr<TBlendPair> shown = ShownBlendPair(state, state.range(0) == 0 || state.range(0) == 2,
                                                     state.range(0) <= 1);
  if (!shown) return;
  TBlendPair& pair = *shown;
  CompareInTurn(
      state, [&] { return PlatformDragSeconds(pair.plain->Handle()); }, [&] { return SkinnedDragSeconds(pair); },
      kDragSteps, "platform_us", "blended_us", 1e6);
}
BENCHMARK(BM_CaptionDragBlendedVsPlatform)->ArgName("options")->DenseRange(0, 3)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

// The drag as the mouse makes it: a press on the caption, then moves of the
// held mouse that the frame follows (the form's own drag step, snapping and
// the frame's hot part included), the release after the timed steps.
class TCaptionDrag {
public:
  explicit TCaptionDrag(HWND window) : window_(window) {
    RECT r{};
    ::GetWindowRect(window, &r);
    anchor_ = {r.left + (r.right - r.left) / 3, r.top + 10};
    mouse_ = anchor_;
    ::SendMessageW(window_, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(anchor_.x, anchor_.y));
  }
  ~TCaptionDrag() {
    const POINT client = ClientPoint(anchor_);
    ::SendMessageW(window_, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
    ::ReleaseCapture();
  }
  TCaptionDrag(const TCaptionDrag&) = delete;
  TCaptionDrag& operator=(const TCaptionDrag&) = delete;

  void Step(int i) {
    mouse_.x += DragOffset(i);
    const POINT client = ClientPoint(mouse_);
    ::SendMessageW(window_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
  }

private:
  POINT ClientPoint(POINT screen) const {
    ::ScreenToClient(window_, &screen);
    return screen;
  }

  HWND window_;
  POINT anchor_{};
  POINT mouse_{};
};

// Argument as above.
void BM_CaptionDragByMouseVsPlatform(benchmark::State& state) {
  std::unique_ptr<TBlendPair> shown = ShownBlendPair(state, state.range(0) == 0 || state.range(0) == 2,
                                                     state.range(0) <= 1);
  if (!shown) return;
  TBlendPair& pair = *shown;
  TCaptionDrag drag(pair.skinned->Handle());
  int step = 0;
  CompareInTurn(
      state, [&] { return PlatformDragSeconds(pair.plain->Handle()); },
      [&] {
        return TimedSeconds([&] {
          for (int i = 0; i < kDragSteps; ++i) drag.Step(step++);
        });
      },
      kDragSteps, "platform_us", "dragged_us", 1e6);
}
BENCHMARK(BM_CaptionDragByMouseVsPlatform)->ArgName("options")->DenseRange(0, 3)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

constexpr int kCaptures = 10;
const TRect kCaptured = Rect(100, 100, 860, 640);

// A capture moved by 10 pixels, back and forth: only the uncovered band is
// read from the screen.
double CaptureUpdateSeconds(TScreenCapture& capture) {
  return TimedSeconds([&] {
    for (int i = 0; i < kCaptures; ++i) {
      const int dx = (i % 2 == 0) ? 10 : 0;
      capture.Update(Rect(kCaptured.Left + dx, kCaptured.Top, kCaptured.Right + dx, kCaptured.Bottom));
    }
  });
}

double ScreenReadSeconds(TteBitmap& bitmap, const TRect& screenRect, int count) {
  return TimedSeconds([&] {
    for (int i = 0; i < count; ++i) ReadScreen(bitmap, 0, 0, screenRect);
  });
}

void BM_CaptureUpdateVsFullScreenRead(benchmark::State& state) {
  TScreenCapture capture;
  capture.Update(kCaptured);
  TteBitmap whole;
  whole.SetSize(kCaptured.Width(), kCaptured.Height());
  CompareInTurn(
      state, [&] { return ScreenReadSeconds(whole, kCaptured, kCaptures); },
      [&] { return CaptureUpdateSeconds(capture); }, kCaptures, "full_read_us", "update_us", 1e6);
}
BENCHMARK(BM_CaptureUpdateVsFullScreenRead)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

constexpr int kPictures = 5;

void BM_ShowPictureVsWindowBlit(benchmark::State& state) {
  std::unique_ptr<TBlendPair> shown = ShownBlendPair(state);
  if (!shown) return;
  TBlendPair& pair = *shown;
  RECT r{};
  ::GetWindowRect(pair.skinned->Handle(), &r);
  const TRect screenRect = Rect(r.left, r.top, r.right, r.bottom);
  TteBitmap picture;
  picture.SetSize(screenRect.Width(), screenRect.Height());
  TteBitmap blit;
  blit.SetSize(screenRect.Width(), screenRect.Height());
  CompareInTurn(
      state, [&] { return ScreenReadSeconds(blit, screenRect, kPictures); },
      [&] {
        return TimedSeconds([&] {
          for (int i = 0; i < kPictures; ++i) pair.skin->ComposeShowPicture(picture, screenRect);
        });
      },
      kPictures, "blit_us", "show_picture_us", 1e6);
}
BENCHMARK(BM_ShowPictureVsWindowBlit)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
