// A windowless control on a skinned form asks for its parent's background:
// the form's painter (what the form-skinning unit registers for its forms:
// the skin's client background for the requested part) fills exactly the
// control's rectangle with the theme's client look.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "controls/win/ParentBackground.h"
#include "controls/win/TeGraphicControl.h"
#include "engine/ThemeManager.h"
#include "forms/win/DefaultForm.h"
#include "framework/core/ClassInfo.h"
#include "framework/win/Form.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/FrameTestTheme.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"

namespace kestrune {

// A form class of this test alone, so that its painter stays out of the
// other tests' way.
class TSkinnedHost : public TForm {
  KESTRUNE_CLASS(TSkinnedHost, TForm)
public:
  using TForm::TForm;
};
KESTRUNE_IMPLEMENT_CLASS(TSkinnedHost)

namespace {

using testing::TFrameTestTheme;
using testing::TPixels;

TteBackgroundRequest lastRequest;

void PaintSkinnedClient(TCanvas& canvas, const TteBackgroundRequest& request) {
  lastRequest = request;
  for (int i = 0; i < request.Parent->ComponentCount(); ++i) {
    if (auto* skin = dynamic_cast<TTeDefaultForm*>(request.Parent->Components(i))) {
      skin->PaintBackgroundPart(canvas.Handle(), request.Rect);
      return;
    }
  }
}

TEST(SkinnedFormBackgroundTest, TheThemesFillCoversExactlyTheControlsRectangle) {
  testing::TApplicationErrors errors;
  SetCurrentTheme(std::make_unique<TFrameTestTheme>());
  RegisterBackgroundPainter(&TSkinnedHost::StaticClassInfo(), &PaintSkinnedClient);
  {
    TSkinnedHost form(nullptr);
    form.SetBounds(100, 100, 320, 240);
    auto* skin = new TTeForm(&form);
    skin->Loaded();
    form.Show();
    testing::Flush(form.Handle());
    auto* child = new TTeGraphicControl(&form);
    child->SetParent(&form);
    child->SetBounds(30, 20, 50, 40);

    // A surface with a 10-pixel margin round the control's place.
    constexpr int kMargin = 10;
    const int width = 50 + 2 * kMargin, height = 40 + 2 * kMargin;
    TMemoryDC dc(::CreateCompatibleDC(nullptr));
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    TBitmapHandle bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    TSelectedObject selected(dc.get(), bitmap.get());
    TBrushHandle magenta(::CreateSolidBrush(RGB(255, 0, 255)));
    RECT all{0, 0, width, height};
    ::FillRect(dc.get(), &all, magenta.get());
    ::SetViewportOrgEx(dc.get(), kMargin, kMargin, nullptr);

    DrawParentBackground(*child, dc.get());

    EXPECT_EQ(lastRequest.Rect, Rect(30, 20, 80, 60));
    EXPECT_EQ(lastRequest.Control, child);
    EXPECT_EQ(lastRequest.Parent, &form);
    POINT origin{};
    ::GetViewportOrgEx(dc.get(), &origin);
    EXPECT_EQ(origin.x, kMargin);  // the device context's state is back
    const TPixels p = TPixels::FromDC(dc.get(), -kMargin, -kMargin, width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool inside = x >= kMargin && x < kMargin + 50 && y >= kMargin && y < kMargin + 40;
        ASSERT_EQ(p.At(x, y), inside ? TFrameTestTheme::ClientColor() : 0xFF00FFu) << x << "," << y;
      }
    }
    EXPECT_FALSE(child->ParentPainting());
  }
  RemoveCurrentTheme();
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
