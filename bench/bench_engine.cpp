// The theme manager's hot paths.
//
// Broadcast: one theme-change message to 1,000 clients through the manager
// against the same message handed to the same 1,000 clients directly (on
// Windows the clients are controls, as themed controls are).
//
// On Windows also: the theme look-up a control makes before every paint,
// Has<Subject>(Kind, Name, no link) with a current theme that knows only
// "default" (the name asked first, then "default"), against the platform's
// DrawFrameControl of a 75 x 25 push button into a memory device context.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/ThemeManager.h"
#include "framework/core/Messages.h"

#ifdef _WIN32
#include <windows.h>

#include "engine/win/ThemeEngineWin.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/win/Control.h"
#endif

namespace kestrune {
namespace {

constexpr int kClients = 1000;
constexpr auto kColours = static_cast<std::uintptr_t>(TThemeChange::tcColors);

#ifdef _WIN32
// A windowless control counting the theme changes it hears.
class TCountingClient : public TControl {
public:
  TCountingClient() : TControl(nullptr) {}
  int Heard = 0;

protected:
  void WndProc(TMessage& message) override {
    if (message.Msg == WM_TETHEMECHANGE) {
      ++Heard;
      return;
    }
    TControl::WndProc(message);
  }
};
void Direct(TCountingClient& client, TMessage& message) { client.Perform(message); }
TteThemeManager& Manager() {
  StartThemeEngine();
  return ThemeManager();
}
#else
class TCountingClient : public TObject {
public:
  int Heard = 0;
  void Dispatch(TMessage& message) override {
    if (message.Msg == WM_TETHEMECHANGE) ++Heard;
  }
};
void Direct(TCountingClient& client, TMessage& message) { client.Dispatch(message); }
TteThemeManager& Manager() { return ThemeManager(); }
#endif

struct TClients {
  std::vector<std::unique_ptr<TCountingClient>> Items;
  TClients() {
    for (int i = 0; i < kClients; ++i) {
      Items.push_back(std::make_unique<TCountingClient>());
      Manager().AddClient(*Items.back());
    }
  }
  ~TClients() {
    for (auto& client : Items) Manager().RemoveClient(*client);
  }
};

void BM_BroadcastTo1000Clients(benchmark::State& state) {
  TClients clients;
  for (auto _ : state) Manager().Broadcast(WM_TETHEMECHANGE, kColours, 0);
  benchmark::DoNotOptimize(clients.Items.front()->Heard);
}
BENCHMARK(BM_BroadcastTo1000Clients);

void BM_DirectDispatchTo1000Clients(benchmark::State& state) {
  TClients clients;
  for (auto _ : state) {
    for (auto& client : clients.Items) {
      TMessage message{WM_TETHEMECHANGE, kColours, 0, 0};
      Direct(*client, message);
    }
  }
  benchmark::DoNotOptimize(clients.Items.front()->Heard);
}
BENCHMARK(BM_DirectDispatchTo1000Clients);

#ifdef _WIN32
// Claims every subject under "default" only.
class TDefaultOnlyTheme : public TteTheme {
  KESTRUNE_THEME_CLASS(TDefaultOnlyTheme, TteTheme)
public:
  bool HasButtonObject(TteButtonSubclass, const std::string& objectName) override {
    return objectName == kDefaultThemeObject;
  }
};
KESTRUNE_IMPLEMENT_CLASS(TDefaultOnlyTheme)

void BM_HasButtonWithACurrentTheme(benchmark::State& state) {
  Manager().SetCurrentTheme(CreateTheme<TDefaultOnlyTheme>());
  const std::string name = "PushButton1";
  for (auto _ : state) benchmark::DoNotOptimize(HasButton(TteButtonSubclass::kbscPushButton, name));
  Manager().RemoveCurrentTheme();
}
BENCHMARK(BM_HasButtonWithACurrentTheme);

void BM_DrawFrameControlPushButton(benchmark::State& state) {
  HDC screen = ::GetDC(nullptr);
  HDC dc = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 75, 25);
  ::ReleaseDC(nullptr, screen);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  RECT rect{0, 0, 75, 25};
  for (auto _ : state) {
    RECT r = rect;
    benchmark::DoNotOptimize(::DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH));
  }
  ::SelectObject(dc, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
}
BENCHMARK(BM_DrawFrameControlPushButton);
#endif

}  // namespace
}  // namespace kestrune

BENCHMARK_MAIN();
