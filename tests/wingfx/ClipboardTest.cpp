#include <gtest/gtest.h>

#include "framework/win/Clipboard.h"
#include "framework/win/Graphics.h"
#include "tests/wingfx/TestImages.h"

namespace kestrune {
namespace {

// One test: the clipboard is shared by every process on the display, and the
// test runner may run tests side by side.
TEST(ClipboardTest, BitmapsGoThereAsDibsAndComeBack) {
  for (std::uint16_t bits : {24, 32}) {
    SCOPED_TRACE(bits);
    TBitmap original;
    const std::vector<std::uint8_t> file = test::MakeBmp({.Width = 5, .Height = -3, .BitCount = bits});
    TReadOnlyMemoryStream stream(file.data(), file.size());
    original.LoadFromStream(stream);
    Clipboard().Assign(original);
    EXPECT_TRUE(Clipboard().HasFormat(CF_DIB));

    TBitmap pasted;
    pasted.Assign(Clipboard());
    EXPECT_EQ(pasted.Width(), 5);
    EXPECT_EQ(pasted.Height(), 3);
    EXPECT_EQ(pasted.Pixels().Rows, original.Pixels().Rows);
  }

  // Other graphics are drawn into a bitmap first; a picture gets a bitmap back.
  TPicture picture;
  const std::vector<std::uint8_t> ico = test::MakeIco({{32, 0xFF2040C0}});
  TReadOnlyMemoryStream icoStream(ico.data(), ico.size());
  picture.Icon().LoadFromStream(icoStream);
  Clipboard().Assign(picture);
  TPicture pasted;
  pasted.Assign(Clipboard());
  ASSERT_NE(dynamic_cast<TBitmap*>(pasted.Graphic()), nullptr);
  EXPECT_EQ(pasted.Width(), 32);

  // Nothing there: no bitmap, and the target keeps what it had.
  Clipboard().Clear();
  TBitmap target(2, 2);
  EXPECT_FALSE(Clipboard().GetBitmap(target));
  EXPECT_THROW(target.Assign(Clipboard()), EConvertError);
  EXPECT_EQ(target.Width(), 2);
}

}  // namespace
}  // namespace kestrune
