/*
 * Tests TFont on its own and as a published property of a component. Defaults, point size to pixel
 * height conversion, change notices, Assign and equality are checked on plain TFont objects.
 * TFontHolder gives the font a name in a text description, so ReadHolder can fill it from
 * description text and WriteComponent can write it back. The last tests watch the font's platform
 * handle: a change that alters the font's shape drops the handle, while equal values keep it.
 */
#include <gtest/gtest.h>

#include "framework/core/ClassInfo.h"
#include "framework/core/Component.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/TextDescription.h"
#include "framework/win/Canvas.h"
#include "framework/win/WinClasses.h"

namespace kestrune {
namespace {

// Stands for a form: a component with a published font.
class TFontHolder : public TComponent {
  KESTRUNE_CLASS(TFontHolder, TComponent)
public:
  using TComponent::TComponent;
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  // Makes font_ a property named Font, so lines such as Font.Height in a description reach it.
  static void DescribeProperties(TPropertyList& list) { list.Object("Font", &TFontHolder::font_); }

private:
  TFont font_;
};
KESTRUNE_IMPLEMENT_CLASS(TFontHolder)

std::unique_ptr<TFontHolder> ReadHolder(const std::string& text) {
  // Both registrations run before reading, so the description's class name TFontHolder can be
  // resolved; one test calls ReadHolder twice, so registering again must be allowed.
  RegisterWinClasses();
  RegisterClasses<TFontHolder>();
  // The holder has no owner; the returned unique_ptr is its only owner.
  auto holder = std::make_unique<TFontHolder>(nullptr);
  ReadComponent(ReadTextDescription(text), *holder);
  return holder;
}

TEST(FontTest, DefaultsAreThoseOfTheFrameworkFont) {
  TFont font;
  EXPECT_EQ(font.Name(), "MS Sans Serif");
  EXPECT_EQ(font.Height(), -11);
  EXPECT_EQ(font.Size(), 8);
  EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
  EXPECT_EQ(font.Color(), clWindowText);
  EXPECT_TRUE(font.Style().Empty());
  EXPECT_EQ(font.PixelsPerInch(), 96);
}

TEST(FontTest, SizeAndHeightConvertAtTheFontsResolution) {
  struct Case {
    int pixelsPerInch;
    int size;
    int height;
  };
  // Each case fits height = -(size * dpi / 72) rounded: 8 pt at 96 gives 10.67, so -11; 10 at 96
  // gives -13; 8 at 120 gives -13; 12 at 144 gives -24.
  for (const Case& c : {Case{96, 8, -11}, Case{96, 10, -13}, Case{120, 8, -13}, Case{144, 12, -24}}) {
    TFont font;
    font.SetPixelsPerInch(c.pixelsPerInch);
    font.SetSize(c.size);
    EXPECT_EQ(font.Height(), c.height) << c.pixelsPerInch << " dpi, " << c.size << " pt";
    EXPECT_EQ(font.Size(), c.size);
  }
}

TEST(FontTest, ChangesNotifyAndAssignCopiesEveryValue) {
  TFont source;
  source.SetName("Courier New");
  source.SetHeight(-20);
  source.SetColor(clRed);
  source.SetCharset(ANSI_CHARSET);
  source.SetPitch(TFontPitch::fpFixed);
  source.SetStyle({TFontStyle::fsItalic, TFontStyle::fsUnderline});

  struct TCounter {
    int calls = 0;
    void Count(TObject*) { ++calls; }
  } counter;
  TFont target;
  target.OnChange = TNotifyEvent::Bind<&TCounter::Count>(&counter);
  // Assign copies six values but raises one notice, not one for each value.
  target.Assign(source);
  EXPECT_TRUE(target == source);
  EXPECT_EQ(counter.calls, 1);
  target.SetColor(clRed);  // unchanged value: no notice
  EXPECT_EQ(counter.calls, 1);
  target.SetColor(clBlue);
  EXPECT_EQ(counter.calls, 2);
}

TEST(FontTest, FormFontValuesReadFromADescription) {
  const auto holder = ReadHolder(
      "object Holder: TFontHolder\n"
      "  Font.Charset = DEFAULT_CHARSET\n"
      "  Font.Color = clWindowText\n"
      "  Font.Height = -11\n"
      "  Font.Name = 'MS Sans Serif'\n"
      "  Font.Style = []\n"
      "end\n");
  EXPECT_EQ(holder->Font().Charset(), DEFAULT_CHARSET);
  EXPECT_EQ(holder->Font().Color(), clWindowText);
  EXPECT_EQ(holder->Font().Height(), -11);
  EXPECT_EQ(holder->Font().Name(), "MS Sans Serif");
  EXPECT_TRUE(holder->Font().Style().Empty());
}

TEST(FontTest, NonDefaultValuesSurviveWriteAndRead) {
  const auto holder = ReadHolder(
      "object Holder: TFontHolder\n"
      "  Font.Charset = RUSSIAN_CHARSET\n"
      "  Font.Color = clRed\n"
      "  Font.Height = -16\n"
      "  Font.Name = 'Arial'\n"
      "  Font.Style = [fsBold, fsStrikeOut]\n"
      "end\n");
  EXPECT_EQ(holder->Font().Charset(), RUSSIAN_CHARSET);
  EXPECT_EQ(holder->Font().Style(), (TFontStyles{TFontStyle::fsBold, TFontStyle::fsStrikeOut}));
  const std::string written = WriteTextDescription(WriteComponent(*holder));
  // The charset is written as its identifier rather than as a number.
  EXPECT_NE(written.find("RUSSIAN_CHARSET"), std::string::npos) << written;
  const auto again = ReadHolder(written);
  EXPECT_TRUE(again->Font() == holder->Font());
}

TEST(FontTest, UnknownCharsetNameIsAReadError) {
  // Both an unknown identifier and the number 300 must fail the read rather than be accepted.
  EXPECT_THROW(ReadHolder("object Holder: TFontHolder\n  Font.Charset = NO_SUCH_CHARSET\nend\n"), EReadError);
  EXPECT_THROW(ReadHolder("object Holder: TFontHolder\n  Font.Charset = 300\nend\n"), EReadError);
}

TEST(FontTest, CharsetNamesMapBothWays) {
  for (const TCharsetName& entry : CharsetNames()) {
    TFontCharset value = 0;
    ASSERT_TRUE(IdentToCharset(entry.Name, value));
    EXPECT_EQ(value, entry.Value);
    EXPECT_EQ(CharsetToIdent(entry.Value), entry.Name);
  }
  TFontCharset value = 0;
  // Identifiers match regardless of case.
  EXPECT_TRUE(IdentToCharset("default_charset", value));
  EXPECT_EQ(value, DEFAULT_CHARSET);
}

struct TChangeCounter {
  int changes = 0;
  void Changed(TObject*) { ++changes; }
};

TEST(FontAssignTest, OnlyADifferenceIsAnnouncedAndOnlyAShapeChangeMakesANewFont) {
  TFont font, same, coloured, larger;
  coloured.SetColor(clRed);
  larger.SetHeight(-20);
  TChangeCounter counter;
  font.OnChange = TNotifyEvent::Bind<&TChangeCounter::Changed>(&counter);
  // Asking for Handle creates the platform font.
  const HFONT first = font.Handle();
  ASSERT_NE(first, nullptr);

  // Assigning equal values raises no notice and keeps the handle.
  font.Assign(same);
  EXPECT_EQ(counter.changes, 0);
  EXPECT_EQ(font.Handle(), first);

  font.Assign(coloured);
  EXPECT_EQ(counter.changes, 1);
  EXPECT_EQ(font.Color(), clRed);
  EXPECT_EQ(font.Handle(), first);  // the colour is no part of the platform font

  font.Assign(larger);
  EXPECT_EQ(counter.changes, 2);
  EXPECT_EQ(font.Height(), -20);
  // A new height drops the handle, so a later Handle call builds a font of the new size.
  EXPECT_FALSE(font.HandleAllocated());  // made anew when next needed
}

TEST(FontAssignTest, SettingTheSameFontOnACanvasKeepsItsPlatformFont) {
  TCanvas canvas;
  TFont control;
  control.SetName("Tahoma");
  canvas.SetFont(control);
  const HFONT first = canvas.Font().Handle();
  // Repeated paints set the same font again; each time the values are equal, so the handle is
  // kept.
  for (int paint = 0; paint < 3; ++paint) canvas.SetFont(control);
  EXPECT_EQ(canvas.Font().Handle(), first);
}

}  // namespace
}  // namespace kestrune
