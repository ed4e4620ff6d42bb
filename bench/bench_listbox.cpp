// The themed list box against the platform's own (LBS_OWNERDRAWVARIABLE)
// under Wine, both 300 x 400 client pixels with owner-drawn items of 16 to
// 40 pixels from one table, drawn by one routine: filling (both batched),
// repainting at the top, middle and end, line steps with repaint, a thumb
// drag, End then Home. Classic look (no theme, the platform's visual style
// off for the process) and the launcher's theme; goals: at most 1.0 classic
// and 2.0 themed. End, Home and a drag move are also run with
// 1,000 items: they should cost about as much as with 100,000.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "WinBenchSupport.h"
#include "controls/win/PaintSurface.h"
#include "controls/win/TeListBox.h"
#include "controls/win/TeScrollBar.h"
#include "engine/ThemeManager.h"
#include "resources/themes/RevUdavi/MakeCurrent.h"
#include "framework/win/Form.h"

using namespace kestrune;
using namespace kestrune::bench;

namespace {

// Both lists must show exactly this client area. The themed list is sized to reach it and checked
// by RightSize; the platform list's window is derived from it.
constexpr int kClientWidth = 300;
constexpr int kClientHeight = 400;
// Thirteen heights between 16 and 40, cycled by item index. Item 14 takes kHeights[14 % 13] =
// kHeights[1] = 22 pixels.
constexpr std::array<int, 13> kHeights{16, 22, 28, 34, 40, 19, 25, 31, 37, 18, 24, 30, 36};
// Row tints, cycled by index modulo 4, so item 5 gets the second colour.
constexpr std::array<COLORREF, 4> kRowColours{RGB(255, 255, 255), RGB(232, 240, 255), RGB(255, 244, 228),
                                              RGB(236, 255, 236)};

// The one height rule both lists measure with, so their items line up pixel for pixel.
int RowHeight(int index) { return kHeights[static_cast<std::size_t>(index) % kHeights.size()]; }

// The captions both lists hold and draw.
const std::vector<std::wstring>& Captions(int count) {
  // Grows on demand and never shrinks, so captions made for one benchmark are reused by later ones
  // with the same or fewer items.
  static std::vector<std::wstring> captions;
  while (static_cast<int>(captions.size()) < count) {
    // Each caption is numbered by its own position, so the first is "Item 0 of the benchmark
    // list".
    captions.push_back(L"Item " + std::to_wstring(captions.size()) + L" of the benchmark list");
  }
  return captions;
}

// Fetched once. Being a stock object, it is selected into DCs but never deleted.
HFONT RowFont() {
  static HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  return font;
}

// The one drawing both lists use: a tinted row and its caption.
void DrawRow(HDC dc, const RECT& r, int index, bool selected) {
  // The previous font is kept and put back at the end, leaving the DC as the caller gave it.
  const HGDIOBJ oldFont = ::SelectObject(dc, RowFont());
  ::SetBkColor(dc, selected ? ::GetSysColor(COLOR_HIGHLIGHT) : kRowColours[static_cast<std::size_t>(index) % 4]);
  ::SetTextColor(dc, selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : RGB(0, 0, 0));
  // Asking for index + 1 captions makes sure entry index exists even when a list holds more items
  // than any earlier Fill built.
  const std::wstring& caption = Captions(index + 1)[static_cast<std::size_t>(index)];
  ::ExtTextOutW(dc, r.left + 2, r.top + (r.bottom - r.top - 13) / 2, ETO_OPAQUE | ETO_CLIPPED, &r, caption.c_str(),
                static_cast<UINT>(caption.size()), nullptr);
  ::SelectObject(dc, oldFont);
}

// ---- the platform's list box, in a plain parent that measures and draws.

LRESULT CALLBACK PlatformHostProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The owner-draw parent: the platform list box asks it for each item's height and drawing
  // through these two messages.
  switch (msg) {
    case WM_MEASUREITEM: {
      auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // itemID is the item's index, so the height comes from the same table the themed list uses.
      measure->itemHeight = static_cast<UINT>(RowHeight(static_cast<int>(measure->itemID)));
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // itemID arrives as -1 when there is no item to draw, such as focus on an empty list. Those
      // notifications are acknowledged but draw nothing.
      if (static_cast<int>(draw->itemID) >= 0) {
        DrawRow(draw->hDC, draw->rcItem, static_cast<int>(draw->itemID), (draw->itemState & ODS_SELECTED) != 0);
      }
      return TRUE;
    }
    default: return ::DefWindowProcW(window, msg, wParam, lParam);
  }
}

// Owns a top-level host and its list child. Copying is deleted because the destructor destroys the
// host.
struct TPlatformList {
  HWND host = nullptr;
  HWND list = nullptr;
  TPlatformList() {
    // Registration runs once per process through the static initialiser; later instances reuse the
    // class.
    static const ATOM atom = [] {
      WNDCLASSW wc{};
      wc.lpfnWndProc = PlatformHostProc;
      wc.hInstance = ::GetModuleHandleW(nullptr);
      wc.lpszClassName = L"KestruneListBenchHost";
      wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
      return ::RegisterClassW(&wc);
    }();
    (void)atom;
    // Placed to the right of the themed form (which sits at 20,20) so neither window covers the
    // other while painting.
    host = ::CreateWindowExW(0, L"KestruneListBenchHost", L"platform", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 420, 20,
                             kClientWidth + 60, kClientHeight + 80, nullptr, nullptr, ::GetModuleHandleW(nullptr),
                             nullptr);
    // LBS_HASSTRINGS keeps the captions in the list. LBS_NOINTEGRALHEIGHT stops the list trimming
    // its height to whole rows, which variable heights would otherwise change.
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS |
                        LBS_NOINTEGRALHEIGHT | LBS_NOTIFY;
    // The window rectangle is grown from the 300 x 400 client by whatever border this style adds.
    RECT r{0, 0, kClientWidth, kClientHeight};
    ::AdjustWindowRectEx(&r, style & ~WS_VSCROLL, FALSE, 0);
    list = ::CreateWindowExW(0, L"LISTBOX", L"", style, 10, 10, r.right - r.left, r.bottom - r.top, host, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
  }
  // Destroying the host also destroys its child list.
  ~TPlatformList() { ::DestroyWindow(host); }
  TPlatformList(const TPlatformList&) = delete;
  TPlatformList& operator=(const TPlatformList&) = delete;

  // Redraw is off while adding and storage is reserved up front, 48 bytes per item. The list is
  // painted once, synchronously, at the end.
  void Fill(int count) {
    const auto& captions = Captions(count);
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(list, LB_RESETCONTENT, 0, 0);
    ::SendMessageW(list, LB_INITSTORAGE, static_cast<WPARAM>(count), static_cast<LPARAM>(count) * 48);
    for (int i = 0; i < count; ++i) {
      ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(captions[static_cast<std::size_t>(i)].c_str()));
    }
    ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(list, nullptr, TRUE);
    ::UpdateWindow(list);
  }
  // A thumb track step: the platform list makes the tracked position its top
  // item (a direct message, as its own tracking loop is modal).
  void TrackTo(int top) { ::SendMessageW(list, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0); }
  // lParam 0 means the list's own standard scroll bar, so it scrolls exactly as a click on its
  // down arrow would.
  void LineDown() { ::SendMessageW(list, WM_VSCROLL, SB_LINEDOWN, 0); }
};

// ---- the themed list box on a form.

struct TDrawing {
  // Bound as the themed list's measure event; it sets the height from the same table as the
  // platform host.
  void Measure(TObject*, TCanvas&, int index, int& height) { height = RowHeight(index); }
  // Converts the framework rectangle to a RECT so the one DrawRow paints both lists.
  void Draw(TObject*, TCanvas& canvas, int index, const TRect& rect, TTeOwnerDrawState state) {
    const RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
    DrawRow(canvas.Handle(), r, index, state.Contains(TTeOwnerDrawFlag::odSelected));
  }
};

// drawing is declared before form, so it outlives the form and the events bound to it during
// destruction.
struct TThemedList {
  TDrawing drawing;
  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  TTeListBox* list = nullptr;
  TThemedList() {
    form->SetBounds(20, 20, kClientWidth + 60, kClientHeight + 80);
    // The form is both the constructor argument and the parent, and the list is owner-drawn with
    // variable heights, as the platform list is.
    list = new TTeListBox(form.get());
    list->SetParent(form.get());
    list->SetListStyle(TTeListBoxStyle::lbOwnerDrawVariable);
    list->SetDefaultDrawing(false);
    list->OnMeasureItem = TTeMeasureItemEvent::Bind<&TDrawing::Measure>(&drawing);
    list->OnDrawItem = TTeDrawItemEvent::Bind<&TDrawing::Draw>(&drawing);
    // Sizes the list twice. After the first SetBounds, the client comes out narrower by the bar
    // and border. If it measures 283 wide, the second width is 600 - 283 = 317, which yields a
    // 300-pixel client.
    list->SetBounds(10, 10, kClientWidth, kClientHeight);
    const TRect client = list->GetClientRect();
    list->SetBounds(10, 10, 2 * kClientWidth - client.Width(), 2 * kClientHeight - client.Height());
    form->Show();
  }
  HWND Handle() const { return list->Handle(); }
  // Checked by TListPair before any timing; a wrong size fails the benchmark instead of comparing
  // unequal areas.
  bool RightSize() const {
    const TRect client = list->GetClientRect();
    return client.Width() == kClientWidth && client.Height() == kClientHeight;
  }
  // BeginUpdate/EndUpdate batch the adds, matching the platform's WM_SETREDRAW batching. The
  // explicit paint makes the timed fill include drawing.
  void Fill(int count) {
    const auto& captions = Captions(count);
    list->Items().BeginUpdate();
    list->Items().Clear();
    for (int i = 0; i < count; ++i) {
      const std::wstring& caption = captions[static_cast<std::size_t>(i)];
      // A char-by-char copy, which the ASCII-only captions allow.
      list->Items().Add(std::string(caption.begin(), caption.end()));  // the captions are ASCII
    }
    list->Items().EndUpdate();
    ::InvalidateRect(Handle(), nullptr, TRUE);
    ::UpdateWindow(Handle());
  }
  // Dereferences the list's scroll bar pointer, so a bar must exist.
  TTeScrollBar& Bar() const { return *list->ScrollBar(); }
  // The thumb's centre in the list's client coordinates.
  TPoint ThumbCentre() const {
    // ThumbRect is in the bar's own coordinates; adding the bar's Left and Top moves it into the
    // list's client.
    const TRect thumb = Bar().Geometry().ThumbRect();
    return {Bar().Left() + (thumb.Left + thumb.Right) / 2, Bar().Top() + (thumb.Top + thumb.Bottom) / 2};
  }
};

// Invalidation followed by UpdateWindow paints synchronously, so the timing covers the whole
// paint.
void Repaint(HWND window) {
  ::InvalidateRect(window, nullptr, TRUE);
  ::UpdateWindow(window);
}

// The key-up lParam sets the previous-state and transition bits with a repeat count of 1, as a
// real release carries. UpdateWindow shows the result before returning.
void Key(HWND window, WPARAM key) {
  ::SendMessageW(window, WM_KEYDOWN, key, 1);
  ::SendMessageW(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  ::UpdateWindow(window);
}

// Both lists filled with count items, shown, under the asked look.
struct TListPair {
  // Both windows exist before the look is chosen in the constructor body.
  TPlatformList platform;
  TThemedList themed;
  bool ok = false;
  std::string failure;
  // Any failure leaves ok false and a reason in failure; the macro below reports it.
  TListPair(int count, bool themedLook) {
    if (themedLook) {
      if (!revudavi::MakeCurrentFromSource(KESTRUNE_SOURCE_DIR)) {
        failure = "the launcher's theme could not be made";
        return;
      }
    } else {
      RemoveCurrentTheme();
      // The classic run needs the platform's visual style off. If it is still on, the comparison
      // is refused.
      if (PlatformStylesInForce()) {
        failure = "the platform's visual style is in force: not the classic look";
        return;
      }
    }
    if (!themed.RightSize()) {
      failure = "the themed list's client is not 300 x 400";
      return;
    }
    platform.Fill(count);
    themed.Fill(count);
    // Lets queued messages settle before the counts are checked and timing begins.
    PumpFor(200);
    // Both lists must hold exactly count items, or the benchmark is skipped.
    const int platformCount = static_cast<int>(::SendMessageW(platform.list, LB_GETCOUNT, 0, 0));
    if (platformCount != count || themed.list->Items().Count() != count) {
      failure = "the lists were not filled";
      return;
    }
    ok = true;
  }
};

// The benchmarks' first argument: 0 for classic, 1 for the launcher's theme.
enum TLook : int { kClassic = 0, kThemed = 1 };

// Declares pair in the caller's scope and returns from the benchmark on failure, so it must open a
// function returning void.
#define KESTRUNE_LIST_PAIR(state, count)                                      \
  TListPair pair(static_cast<int>(count), (state).range(0) == kThemed);      \
  if (!pair.ok) {                                                            \
    (state).SkipWithError(pair.failure.c_str());                             \
    return;                                                                  \
  }

// The large list size. 1,000 items is the small case the drag and End/Home runs compare against.
constexpr int kItems = 100000;

// The pair starts with 1,000 items; each turn refills both sides with kItems, one fill per turn,
// in milliseconds.
void BM_ListFill(benchmark::State& state) {
  KESTRUNE_LIST_PAIR(state, 1000)
  CompareInTurn(
      state, [&] { return SecondsFor([&] { pair.platform.Fill(kItems); }); },
      [&] { return SecondsFor([&] { pair.themed.Fill(kItems); }); }, 1, "platform_ms", "themed_ms", 1e3);
}
BENCHMARK(BM_ListFill)->ArgName("themed")->Arg(kClassic)->Arg(kThemed)->UseManualTime()->Iterations(3)->Unit(
    benchmark::kMillisecond);

// Repaints of the whole list at its top, middle and end.
void BM_ListRepaint(benchmark::State& state) {
  // Three places are visited per turn, so each turn reports 3 * kRepaints repaints.
  KESTRUNE_LIST_PAIR(state, kItems)
  constexpr int kRepaints = 20;
  // The same repaints at the three places, one batch each.
  auto batch = [](HWND window, const std::function<void(int)>& place) {
    // Copies window and place, so the turn lambda stays valid after batch returns.
    return [window, place] {
      double seconds = 0;
      // Tops 0, 50,000 and 99,999. Only the repaints are timed; positioning and its first paint
      // happen before each SecondsFor.
      for (const int top : {0, kItems / 2, kItems - 1}) {
        place(top);
        seconds += SecondsFor([&] {
          for (int i = 0; i < kRepaints; ++i) Repaint(window);
        });
      }
      // The three batches' seconds are summed, matching the 3 * kRepaints operation count passed
      // below.
      return seconds;
    };
  };
  CompareInTurn(
      state,
      batch(pair.platform.list,
            [&](int top) {
              // The platform list is placed by setting its top index; the themed one is placed by
              // its scroll bar position.
              pair.platform.TrackTo(top);
              Repaint(pair.platform.list);
            }),
      batch(pair.themed.Handle(),
            [&](int top) {
              pair.themed.Bar().SetPosition(top);
              Repaint(pair.themed.Handle());
            }),
      3 * kRepaints, "platform_us", "themed_us", 1e6);
}
BENCHMARK(BM_ListRepaint)->ArgName("themed")->Arg(kClassic)->Arg(kThemed)->UseManualTime()->Iterations(5)->Unit(
    benchmark::kMicrosecond);

// 1,000 steps of one line down, each shown at once.
void BM_ListLineSteps(benchmark::State& state) {
  // Each turn first returns both lists to the top, untimed, so every turn steps the same 1,000
  // lines.
  KESTRUNE_LIST_PAIR(state, kItems)
  constexpr int kSteps = 1000;
  CompareInTurn(
      state,
      [&] {
        pair.platform.TrackTo(0);
        Repaint(pair.platform.list);
        return SecondsFor([&] {
          for (int i = 0; i < kSteps; ++i) {
            pair.platform.LineDown();
            ::UpdateWindow(pair.platform.list);
          }
        });
      },
      [&] {
        pair.themed.Bar().SetPosition(0);
        Repaint(pair.themed.Handle());
        return SecondsFor([&] {
          for (int i = 0; i < kSteps; ++i) {
            // A one-line step through the bar, as the platform's SB_LINEDOWN is, with each step
            // painted before the next.
            pair.themed.Bar().ScrollStep(VK_DOWN);
            ::UpdateWindow(pair.themed.Handle());
          }
        });
      },
      kSteps, "platform_us", "themed_us", 1e6);
  // same_top is 1 when both lists stopped on the same top item after the last turn.
  const int top = static_cast<int>(::SendMessageW(pair.platform.list, LB_GETTOPINDEX, 0, 0));
  state.counters["same_top"] = top == pair.themed.Bar().Position() ? 1 : 0;
}
BENCHMARK(BM_ListLineSteps)->ArgName("themed")->Arg(kClassic)->Arg(kThemed)->UseManualTime()->Iterations(5)->Unit(
    benchmark::kMicrosecond);

// Both drags make this many position changes per turn.
constexpr int kDragMoves = 100;

// The themed list's thumb pressed, moved 100 times down its track (each move
// shown) and released, through the list window's own mouse messages.
double ThemedDrag(TThemedList& themed) {
  // Starting at the top puts the thumb at the track's start, so the drag covers the whole track.
  themed.Bar().SetPosition(0);
  Repaint(themed.Handle());
  const HWND window = themed.Handle();
  const TPoint start = themed.ThumbCentre();
  const TRect bar = themed.Bar().BoundsRect();
  // From the thumb centre down to the bar's bottom edge. Move i lands at start.Y + travel * i /
  // 100, so the last move reaches the edge.
  const int travel = bar.Bottom - start.Y;
  return SecondsFor([&] {
    ::SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(start.X, start.Y));
    for (int i = 1; i <= kDragMoves; ++i) {
      ::SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(start.X, start.Y + travel * i / kDragMoves));
      ::UpdateWindow(window);
    }
    ::SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(start.X, start.Y + travel));
    ::UpdateWindow(window);
  });
}

// The platform's tracking loop is modal, so its drag is simulated by setting the top index in
// proportion. With 1,000 items, move 50 sets 999 * 50 / 100 = 499.
double PlatformDrag(TPlatformList& platform, int count) {
  platform.TrackTo(0);
  Repaint(platform.list);
  return SecondsFor([&] {
    for (int i = 1; i <= kDragMoves; ++i) {
      platform.TrackTo(static_cast<int>(static_cast<long long>(count - 1) * i / kDragMoves));
      ::UpdateWindow(platform.list);
    }
  });
}

// Args: look, item count.
void BM_ListThumbDrag(benchmark::State& state) {
  // The second argument is both the fill count and the count the drag scales to.
  KESTRUNE_LIST_PAIR(state, state.range(1))
  const int count = static_cast<int>(state.range(1));
  CompareInTurn(
      state, [&] { return PlatformDrag(pair.platform, count); }, [&] { return ThemedDrag(pair.themed); }, kDragMoves,
      "platform_us", "themed_us", 1e6);
  // reached_end is 1 when the themed drag left the bar at its scroll limit for Max and PageSize.
  state.counters["reached_end"] =
      pair.themed.Bar().Position() == ScrollLimit(pair.themed.Bar().Max(), pair.themed.Bar().PageSize()) ? 1 : 0;
}
// Four runs: each look with 1,000 and 100,000 items.
BENCHMARK(BM_ListThumbDrag)
    ->ArgNames({"themed", "items"})
    ->ArgsProduct({{kClassic, kThemed}, {1000, kItems}})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMicrosecond);

// End then Home, each shown, ten times.
void BM_ListEndHome(benchmark::State& state) {
  // Repeats the check at both sizes; End and Home should cost about the same at either.
  KESTRUNE_LIST_PAIR(state, state.range(1))
  constexpr int kRounds = 10;
  auto endHome = [](HWND window) {
    return [window] {
      return SecondsFor([&] {
        for (int i = 0; i < kRounds; ++i) {
          // End then Home, each painted before the next key.
          Key(window, VK_END);
          Key(window, VK_HOME);
        }
      });
    };
  };
  ::SetFocus(pair.themed.Handle());
  // Each round is two keys, so 2 * kRounds operations per turn.
  CompareInTurn(state, endHome(pair.platform.list), endHome(pair.themed.Handle()), 2 * kRounds, "platform_us",
                "themed_us", 1e6);
  // One more End outside the timing, so the check below reads the list at its end.
  Key(pair.themed.Handle(), VK_END);
  // end_is_last is 1 when End made the last item current.
  state.counters["end_is_last"] = pair.themed.list->Current() == state.range(1) - 1 ? 1 : 0;
}
BENCHMARK(BM_ListEndHome)
    ->ArgNames({"themed", "items"})
    ->ArgsProduct({{kClassic, kThemed}, {1000, kItems}})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// Ends the second file with the support header's main macro.
KESTRUNE_CLASSIC_BENCHMARK_MAIN()
