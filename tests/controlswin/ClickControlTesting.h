#pragma once
// What the clickable controls' tests share: a click counter for OnClick,
// one paint of a control into a memory surface, and a theme that has every
// button, check-box and tool-button object and logs each call it is asked
// to draw.
#include <windows.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "bitmap/TteBitmap.h"
#include "controls/win/TeControl.h"
#include "engine/win/Theme.h"
#include "framework/win/Form.h"
#include "framework/win/Handles.h"
#include "tests/support/win/Pixels.h"

namespace kestrune::testing {

struct TClicks {
  int count = 0;
  void Click(TObject*) { ++count; }
};

// A borderless form of the given client size in the middle of the screen.
inline void PrepareForm(TForm& form, int clientWidth, int clientHeight) {
  form.SetBorderStyle(TFormBorderStyle::bsNone);
  form.SetPosition(TPosition::poScreenCenter);
  form.SetClientWidth(clientWidth);
  form.SetClientHeight(clientHeight);
}

class TRecordingTheme : public TteTheme {
public:
  struct TCall {
    std::string Op;
    int Kind;
    int State;
    TRect Rect;
    std::string Object;
    // Glyph calls: the picture's rectangle, state and mark, and the pixel
    // in the middle of the picture (0x00RRGGBB), or -1 without a picture.
    TRect GlyphRect{};
    int GlyphState = -1;
    int GlyphMark = -1;
    std::int64_t GlyphMiddle = -1;
    // Text calls: the canvas's font at the call.
    std::string FontName;
    int FontSize = 0;
    TFontStyles FontStyle;
    TColor FontColor = clNone;
  };
  // Where the calls go while a test runs; none are kept otherwise.
  static inline std::vector<TCall>* log = nullptr;

  bool HasButtonObject(TteButtonSubclass, const std::string&) override { return true; }
  bool IsButtonTransparent(TteButtonSubclass, const std::string&) override { return false; }
  void DrawButton(TteButtonSubclass kind, TCanvas&, const TteStateRect& rect, const std::string& object) override {
    Log("face", static_cast<int>(kind), rect, object);
  }
  void DrawButtonText(TteButtonSubclass kind, TCanvas& canvas, const TteTextInfo&, const TteStateRect& rect,
                      const std::string& object) override {
    LogText("text", static_cast<int>(kind), canvas, rect, object);
  }
  void DrawButtonGlyph(TteButtonSubclass kind, TCanvas&, const TteGlyphInfo& glyph, const TteStateRect& rect,
                       const std::string& object) override {
    LogGlyph("glyph", static_cast<int>(kind), glyph, rect, object);
  }
  bool HasCheckBoxObject(TteCheckBoxSubclass, const std::string&) override { return true; }
  bool IsCheckBoxTransparent(TteCheckBoxSubclass, const std::string&) override { return false; }
  TPoint GetCheckBoxSize(TteCheckBoxSubclass, const std::string&) override { return {15, 15}; }
  void DrawCheckBox(TteCheckBoxSubclass kind, TCanvas&, const TteStateRect& rect, const std::string& object) override {
    Log("mark", static_cast<int>(kind), rect, object);
  }
  void DrawCheckBoxText(TteCheckBoxSubclass kind, TCanvas&, const TteTextInfo&, const TteStateRect& rect,
                        const std::string& object) override {
    Log("text", static_cast<int>(kind), rect, object);
  }

  // Only the object "placed" has bounds.
  TRect GetObjectBounds(const std::string& object) override {
    return object == "placed" ? Rect(5, 6, 55, 36) : TRect{};
  }
  bool HasToolBarObject(TteSubclass, const std::string&) override { return true; }
  // Kind is the part (low byte), State the state (high byte).
  void DrawToolButton(TteSubclass, TCanvas&, const TtePartRect& part, const std::string& object) override {
    Log("tool", part.Low(), {part.Rect, part.High()}, object);
  }
  void DrawToolButtonText(TteSubclass, TCanvas&, const TteTextInfo&, const TtePartRect& part,
                          const std::string& object) override {
    Log("tooltext", part.Low(), {part.Rect, part.High()}, object);
  }

  void DrawToolButtonGlyph(TteSubclass, TCanvas&, const TteGlyphInfo& glyph, const TtePartRect& part,
                           const std::string& object) override {
    LogGlyph("toolglyph", part.Low(), glyph, {part.Rect, part.High()}, object);
  }

private:
  static void LogText(const char* op, int kind, TCanvas& canvas, const TteStateRect& rect,
                      const std::string& object) {
    if (!log) return;
    TCall call{op, kind, rect.State, rect.Rect, object};
    const TFont& font = canvas.Font();
    call.FontName = font.Name();
    call.FontSize = font.Size();
    call.FontStyle = font.Style();
    call.FontColor = font.Color();
    log->push_back(call);
  }
  static void LogGlyph(const char* op, int kind, const TteGlyphInfo& glyph, const TteStateRect& rect,
                       const std::string& object) {
    if (!log) return;
    TCall call{op, kind, rect.State, rect.Rect, object, glyph.Rect, glyph.State, glyph.Mark};
    if (const TteBitmap* b = glyph.Bitmap; b && !b->Empty()) {
      call.GlyphMiddle = b->Pixels(b->Width() / 2, b->Height() / 2) & 0xFFFFFF;
    }
    log->push_back(call);
  }
  static void Log(const char* op, int kind, const TteStateRect& rect, const std::string& object) {
    if (log) log->push_back({op, kind, rect.State, rect.Rect, object});
  }
};

// A glyph strip of 16-pixel cells on magenta (its see-through colour), each
// cell with a 4 x 4 square of its colour at (6, 6).
inline std::unique_ptr<TBitmap> GlyphStrip(int width, int height, std::initializer_list<TColor> cellColors) {
  auto strip = std::make_unique<TBitmap>(width, height);
  TCanvas& canvas = strip->Canvas();
  canvas.Brush().SetColor(static_cast<TColor>(0xFF00FF));
  canvas.FillRect(Rect(0, 0, width, height));
  int cell = 0;
  for (TColor color : cellColors) {
    canvas.Brush().SetColor(color);
    canvas.FillRect(Bounds(cell * 16 + 6, 6, 4, 4));
    ++cell;
  }
  return strip;
}

// How many pixels are exactly rgb (0x00RRGGBB).
inline int CountPixels(const TPixels& p, std::uint32_t rgb) {
  int n = 0;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) n += p.At(x, y) == rgb ? 1 : 0;
  return n;
}

// One paint of a window's client (its windowless children included) into a
// 32-bit memory surface of width x height; with eraseFirst the window's
// background is erased into it before.
inline TPixels PaintIntoMemory(TWinControl& control, int width, int height, bool eraseFirst = false) {
  TMemoryDC dc(::CreateCompatibleDC(nullptr));
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  TBitmapHandle bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  TSelectedObject selected(dc.get(), bitmap.get());
  if (eraseFirst) control.Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.get()), 0);
  control.Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc.get()), 0);
  return TPixels::FromDC(dc.get(), 0, 0, width, height);
}

// One paint of the control into a memory surface of its size.
inline TPixels PaintIntoMemory(TTeControl& control) {
  return PaintIntoMemory(control, control.RecordedWidth(), control.RecordedHeight());
}

}  // namespace kestrune::testing
