/*
 * Keeps the process-wide menu resources as function-local statics, each built on its first use:
 * the non-client metrics record (menu font, item width and height), the check-mark bitmap, the
 * click handler and the pointer to the pop-up menu shown now.
 */
#include "forms/menus/win/MenuResources.h"

#include <memory>

#include "forms/menus/win/ClickHandler.h"
#include "framework/win/Handles.h"

namespace kestrune {

namespace {

struct TMenuMetricsRecord {
  TFontHandle font;
  int width = 0;
  // 19 stays when the metrics call fails or reports a height of zero or less; the width then stays
  // 0.
  int height = 19;

  TMenuMetricsRecord() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
      font.reset(::CreateFontIndirectW(&metrics.lfMenuFont));
      width = metrics.iMenuWidth;
      if (metrics.iMenuHeight > 0) height = metrics.iMenuHeight;
    }
  }
};

const TMenuMetricsRecord& Metrics() {
  static const TMenuMetricsRecord record;
  return record;
}

TTePopupMenu*& ShownMenu() {
  static TTePopupMenu* shown = nullptr;
  return shown;
}

}  // namespace

HFONT MenuFont() {
  HFONT font = Metrics().font.get();
  // Falls back to the stock GUI font when no menu font could be made.
  return font ? font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

int MenuItemWidth() { return Metrics().width; }
int MenuItemHeight() { return Metrics().height; }

HBITMAP MenuCheckMark() {
  static const TBitmapHandle mark = [] {
    constexpr int kSize = 20;
    TBitmapHandle bitmap(::CreateBitmap(kSize, kSize, 1, 1, nullptr));
    HDC dc = ::CreateCompatibleDC(nullptr);
    // With no bitmap or no device context nothing is drawn, and the empty bitmap is still
    // answered.
    if (dc && bitmap) {
      HGDIOBJ old = ::SelectObject(dc, bitmap.get());
      RECT r{0, 0, kSize, kSize};
      ::PatBlt(dc, 0, 0, kSize, kSize, WHITENESS);
      ::DrawFrameControl(dc, &r, DFC_MENU, DFCS_MENUCHECK);
      ::SelectObject(dc, old);
    }
    if (dc) ::DeleteDC(dc);
    return bitmap;
  }();
  return mark.get();
}

TTeClickHandler& ClickHandler() {
  static TTeClickHandler handler;
  return handler;
}

TTePopupMenu* CurrentPopupMenu() { return ShownMenu(); }
void SetCurrentPopupMenu(TTePopupMenu* menu) { ShownMenu() = menu; }

}  // namespace kestrune
