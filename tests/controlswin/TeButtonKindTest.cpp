// A push button's Kind on a real window: the kind's glyph strip, its two
// cells counted, and the cell of the state painted without its ground.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "controls/ButtonKindGlyphs.h"
#include "controls/win/TeButton.h"
#include "framework/win/Form.h"
#include "tests/controlswin/ClickControlTesting.h"
#include "tests/support/win/Pump.h"

namespace kestrune {
namespace {

// Each of the ten kinds other than bkCustom is checked on a button built with no parent, so the
// kind's glyph is loaded without any window.
TEST(TeButtonKindTest, EachKindBringsItsGlyph) {
  const TTeButtonKind kinds[] = {TTeButtonKind::bkOK,    TTeButtonKind::bkCancel, TTeButtonKind::bkHelp,
                                 TTeButtonKind::bkYes,   TTeButtonKind::bkNo,     TTeButtonKind::bkClose,
                                 TTeButtonKind::bkAbort, TTeButtonKind::bkRetry,  TTeButtonKind::bkIgnore,
                                 TTeButtonKind::bkAll};
  for (TTeButtonKind kind : kinds) {
    const std::string_view name = ButtonKindInfo(kind).GlyphResource;
    SCOPED_TRACE(std::string(name));
    TTeButton b(nullptr);
    // Three cells are asked for first, so reading back two shows that SetKind sets the kind's own
    // count instead of keeping the earlier one.
    b.SetNumGlyphs(3);
    b.SetKind(kind);
    ASSERT_EQ(b.Glyph().Width(), kKindGlyphWidth);
    ASSERT_EQ(b.Glyph().Height(), kKindGlyphHeight);
    EXPECT_EQ(b.NumGlyphs(), 2);
    // The expected strip comes row by row, kKindGlyphWidth values to a row, so index y * width + x
    // lines up with pixel (x, y) of the glyph.
    const std::vector<std::uint32_t> strip = KindGlyphPixels(name);
    int same = 0;
    for (int y = 0; y < kKindGlyphHeight; ++y) {
      // Scan lines are read as 32-bit pixels, and only the low 24 colour bits are compared, so the
      // top byte never counts.
      const auto* row = reinterpret_cast<const std::uint32_t*>(b.Glyph().ScanLine(y));
      for (int x = 0; x < kKindGlyphWidth; ++x) {
        same += (row[x] & 0xFFFFFF) == strip[static_cast<std::size_t>(y) * kKindGlyphWidth + x] ? 1 : 0;
      }
    }
    // Every pixel must match; counting them rather than stopping at the first mismatch shows in a
    // failure how far off the strip is.
    EXPECT_EQ(same, kKindGlyphWidth * kKindGlyphHeight);
  }
}

TEST(TeButtonKindTest, TheCellOfTheStateIsPainted) {
  TForm form(nullptr);
  testing::PrepareForm(form, 120, 60);
  auto* b = new TTeButton(&form);
  b->SetParent(&form);
  b->SetBounds(10, 10, 90, 30);
  b->SetKind(TTeButtonKind::bkOK);
  form.Show();
  testing::Flush(form.Handle());
  // A mouse leave clears any hot look the real pointer may have given, so the cell painted is the
  // plain enabled one.
  b->Perform(CM_MOUSELEAVE);
  // The check's light green is in the picture only; the ground never shows.
  const testing::TPixels enabled = testing::PaintIntoMemory(*b);
  EXPECT_GT(testing::CountPixels(enabled, 0x20B020), 10);
  EXPECT_EQ(testing::CountPixels(enabled, kKindGlyphGround), 0);
  // Disabling must switch to the other cell: the check's green goes, and the shadow colour fills
  // more than 20 extra pixels.
  b->SetEnabled(false);
  const testing::TPixels disabled = testing::PaintIntoMemory(*b);
  EXPECT_EQ(testing::CountPixels(disabled, 0x20B020), 0);
  EXPECT_EQ(testing::CountPixels(disabled, kKindGlyphGround), 0);
  EXPECT_GT(testing::CountPixels(disabled, kKindGlyphShadow), testing::CountPixels(enabled, kKindGlyphShadow) + 20);
}

}  // namespace
}  // namespace kestrune
