#pragma once
// How a menu item looks and how big it is: through the theme in force when
// it has the menu object for the view's kind, else drawn classic with the
// platform's menu font and colours.
#include <windows.h>

#include <memory>

#include "forms/menus/MenuItem.h"
#include "forms/menus/MenuLayout.h"
#include "framework/core/Geometry.h"

namespace kestrune {

class TCanvas;
class TFont;
class TTeItemView;
class TteTheme;

// The theme a view draws with, when it has the menu object for the view's
// kind; nullptr for the classic look.
TteTheme* MenuThemeOf(const TTeItemView& view);

// The platform's menu metrics for a view (item height, no images).
TMenuMetrics MenuMetricsOf(const TTeItemView& view);

// Text sizes in the font a view's items are measured with.
class TMenuDCMeasure : public TMenuTextMeasure {
public:
  explicit TMenuDCMeasure(const TTeItemView& view);
  ~TMenuDCMeasure() override;
  TMenuDCMeasure(const TMenuDCMeasure&) = delete;
  TMenuDCMeasure& operator=(const TMenuDCMeasure&) = delete;
  TSize TextSize(std::u16string_view text) override;

private:
  HDC dc_;
  HGDIOBJ oldFont_ = nullptr;
  std::unique_ptr<TFont> font_;
};

// One item in its state: hot, and whether its view is running its loop.
void DrawMenuItemOn(TCanvas& canvas, const TTeItemView& view, const TTeItem& item, bool hot, bool looping,
                    const TRect& rect);
// A scroll button of a scrolled view (up: true for the top band).
void DrawMenuScrollButton(TCanvas& canvas, const TTeItemView& view, bool hot, bool up, bool enabled,
                          const TRect& rect);
// The background of a view's content where no item covers it.
void DrawMenuBackground(TCanvas& canvas, const TTeItemView& view, const TRect& rect);

}  // namespace kestrune
