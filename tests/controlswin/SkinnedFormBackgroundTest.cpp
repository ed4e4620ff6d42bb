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

// Paints child's parent background into a surface with a 10-pixel margin
// round the control's place and checks that exactly the control's rectangle
// holds the theme's client look.
void ExpectClientFillExactlyUnder(TTeGraphicControl& child) {
  constexpr int kMargin = 10;
  const int width = child.Width() + 2 * kMargin, height = child.Height() + 2 * kMargin;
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

  DrawParentBackground(child, dc.get());

  POINT origin{};
  ::GetViewportOrgEx(dc.get(), &origin);
  EXPECT_EQ(origin.x, kMargin);  // the device context's state is back
  const TPixels p = TPixels::FromDC(dc.get(), -kMargin, -kMargin, width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inside =
          x >= kMargin && x < kMargin + child.Width() && y >= kMargin && y < kMargin + child.Height();
      ASSERT_EQ(p.At(x, y), inside ? TFrameTestTheme::ClientColor() : 0xFF00FFu) << x << "," << y;
    }
  }
  EXPECT_FALSE(child.ParentPainting());
}

// A shown form of class F skinned by a TTeForm, with a windowless control at
// (30, 20) of 50 x 40.
template <typename F>
struct TSkinnedFormWithChild {
  F form{nullptr};
  TTeGraphicControl* child = nullptr;
  TSkinnedFormWithChild() {
    form.SetBounds(100, 100, 320, 240);
    auto* skin = new TTeForm(&form);
    skin->Loaded();
    form.Show();
    testing::Flush(form.Handle());
    child = new TTeGraphicControl(&form);
    child->SetParent(&form);
    child->SetBounds(30, 20, 50, 40);
  }
};

TEST(SkinnedFormBackgroundTest, TheThemesFillCoversExactlyTheControlsRectangle) {
  testing::TApplicationErrors errors;
  SetCurrentTheme(std::make_unique<TFrameTestTheme>());
  RegisterBackgroundPainter(&TSkinnedHost::StaticClassInfo(), &PaintSkinnedClient);
  {
    TSkinnedFormWithChild<TSkinnedHost> host;
    ExpectClientFillExactlyUnder(*host.child);
    EXPECT_EQ(lastRequest.Rect, Rect(30, 20, 80, 60));
    EXPECT_EQ(lastRequest.Control, host.child);
    EXPECT_EQ(lastRequest.Parent, &host.form);
  }
  RemoveCurrentTheme();
  EXPECT_TRUE(errors.messages.empty());
}

// What the form unit registers at start serves every form, even after the
// standard painters were registered without it.
TEST(SkinnedFormBackgroundTest, TheFormUnitsPainterServesAnyForm) {
  testing::TApplicationErrors errors;
  RegisterStandardBackgroundPainters();
  RegisterFormSkinClasses();
  SetCurrentTheme(std::make_unique<TFrameTestTheme>());
  {
    TSkinnedFormWithChild<TForm> host;
    ASSERT_NE(FindBackgroundPainter(host.form), nullptr);
    ExpectClientFillExactlyUnder(*host.child);
  }
  RemoveCurrentTheme();
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
