// The font options of buttons, labels and edits: what applying them does to
// a font, the change notices, what Assign copies, and a round trip through a
// description.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "controls/FontOptions.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Properties.h"
#include "framework/core/Stream.h"
#include "tests/support/DescriptionText.h"

namespace kestrune {

// A component with one options object, used to write and read the options as part of a
// description.
class TFontOptionsHolder : public TComponent {
  KESTRUNE_CLASS(TFontOptionsHolder, TComponent)
public:
  explicit TFontOptionsHolder(TComponent* owner) : TComponent(owner) {}
  TTeFontOptions options;
  // Lists the options as a nested object under the name "FontOptions", which gives the description
  // its FontOptions entry.
  static void DescribeProperties(TPropertyList& list) { list.Object("FontOptions", &TFontOptionsHolder::options); }
};
KESTRUNE_IMPLEMENT_CLASS(TFontOptionsHolder)

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A font as the options see one; records which setters ran.
struct TFakeFont {
  TFontStyles style;
  std::int32_t size = 8;
  std::string name = "Base Face";
  TColor color = clRed;
  int sets = 0;
  TFontStyles Style() const { return style; }
  void SetStyle(TFontStyles v) { style = v, ++sets; }
  std::int32_t Size() const { return size; }
  void SetSize(std::int32_t v) { size = v, ++sets; }
  const std::string& Name() const { return name; }
  void SetName(const std::string& v) { name = v, ++sets; }
  TColor Color() const { return color; }
  void SetColor(TColor v) { color = v, ++sets; }
};

using testing::TChangeCounter;
// Renders a component as description text, so two components can be compared as strings.
std::string WriteText(TComponent& root) { return testing::DescriptionText(root); }

TEST(FontOptionsTest, OptionsAllOffLeaveTheFontUntouched) {
  TTeFontOptions options;
  TFakeFont font;
  font.style = TFontStyles{TFontStyle::fsItalic};
  options.ApplyTo(font);
  // With no option switched on, ApplyTo calls no setter at all.
  EXPECT_EQ(font.sets, 0);
  EXPECT_EQ(font.style, TFontStyles{TFontStyle::fsItalic});
  EXPECT_EQ(font.size, 8);
  EXPECT_EQ(font.name, "Base Face");
  EXPECT_EQ(font.color, clRed);
}

TEST(FontOptionsTest, ApplyingAddsStylesAndSizeAndReplacesOnlyWhatIsSet) {
  struct Case {
    const char* what;
    void (*set)(TTeFontOptions&);
    TFontStyles baseStyle;
    std::int32_t baseSize;
    TFontStyles style;
    std::int32_t size;
    std::string name;
    TColor color;
  };
  const TFontStyles italic{TFontStyle::fsItalic};
  const Case cases[] = {
      {"bold added to italic", [](TTeFontOptions& o) { o.SetBold(true); }, italic, 8,
       italic + TFontStyle::fsBold, 8, "Base Face", clRed},
      {"bold off never removes bold", [](TTeFontOptions& o) { o.SetUnderline(true); },
       TFontStyles{TFontStyle::fsBold}, 8, TFontStyles{TFontStyle::fsBold, TFontStyle::fsUnderline}, 8,
       "Base Face", clRed},
      {"all four styles", [](TTeFontOptions& o) {
         o.SetBold(true), o.SetItalic(true), o.SetUnderline(true), o.SetStrikeOut(true);
       }, TFontStyles{}, 8,
       TFontStyles{TFontStyle::fsBold, TFontStyle::fsItalic, TFontStyle::fsUnderline, TFontStyle::fsStrikeOut}, 8,
       "Base Face", clRed},
      {"size grows", [](TTeFontOptions& o) { o.SetSizeDelta(3); }, TFontStyles{}, 8, TFontStyles{}, 11,
       "Base Face", clRed},
      {"size shrinks below zero", [](TTeFontOptions& o) { o.SetSizeDelta(-10); }, TFontStyles{}, 8, TFontStyles{},
       -2, "Base Face", clRed},
      {"size held at the top", [](TTeFontOptions& o) { o.SetSizeDelta(kMax); }, TFontStyles{}, 8, TFontStyles{},
       kMax, "Base Face", clRed},
      {"size held at the bottom", [](TTeFontOptions& o) { o.SetSizeDelta(kMin); }, TFontStyles{}, -8,
       TFontStyles{}, kMin, "Base Face", clRed},
      {"face replaced", [](TTeFontOptions& o) { o.SetFontName("Other Face"); }, TFontStyles{}, 8, TFontStyles{}, 8,
       "Other Face", clRed},
      {"colour replaced", [](TTeFontOptions& o) { o.SetFontColor(clBlue); }, TFontStyles{}, 8, TFontStyles{}, 8,
       "Base Face", clBlue},
      {"black is a colour", [](TTeFontOptions& o) { o.SetFontColor(clBlack); }, TFontStyles{}, 8, TFontStyles{}, 8,
       "Base Face", clBlack},
  };
  for (const Case& c : cases) {
    TTeFontOptions options;
    c.set(options);
    TFakeFont font;
    font.style = c.baseStyle;
    font.size = c.baseSize;
    options.ApplyTo(font);
    EXPECT_EQ(font.style, c.style) << c.what;
    EXPECT_EQ(font.size, c.size) << c.what;
    EXPECT_EQ(font.name, c.name) << c.what;
    EXPECT_EQ(font.color, c.color) << c.what;
  }
}

TEST(FontOptionsTest, EveryChangeOfAValueNotifiesOnceAndTheSameValueNotAtAll) {
  const struct {
    const char* what;
    void (*set)(TTeFontOptions&);
  } setters[] = {
      {"Bold", [](TTeFontOptions& o) { o.SetBold(true); }},
      {"Italic", [](TTeFontOptions& o) { o.SetItalic(true); }},
      {"Underline", [](TTeFontOptions& o) { o.SetUnderline(true); }},
      {"StrikeOut", [](TTeFontOptions& o) { o.SetStrikeOut(true); }},
      {"SizeDelta", [](TTeFontOptions& o) { o.SetSizeDelta(-4); }},
      {"FontName", [](TTeFontOptions& o) { o.SetFontName("Face"); }},
      {"FontColor", [](TTeFontOptions& o) { o.SetFontColor(clGreen); }},
  };
  for (const auto& s : setters) {
    TTeFontOptions options;
    TChangeCounter counter;
    options.OnChange = counter.Event();
    s.set(options);
    EXPECT_EQ(counter.count, 1) << s.what;
    s.set(options);
    // Setting the value it already holds sends no second notice.
    EXPECT_EQ(counter.count, 1) << s.what << " set again";
  }
}

TEST(FontOptionsTest, AssignCopiesAllSevenValuesAndNotifiesOnce) {
  TTeFontOptions source;
  source.SetBold(true);
  source.SetItalic(true);
  source.SetUnderline(true);
  source.SetStrikeOut(true);
  source.SetSizeDelta(kMin);
  source.SetFontName("Copied Face");
  source.SetFontColor(clTeal);
  TTeFontOptions target;
  target.SetFontColor(clRed);
  TChangeCounter counter;
  target.OnChange = counter.Event();
  target.Assign(source);
  // Seven values change, yet Assign sends a single notice.
  EXPECT_EQ(counter.count, 1);
  EXPECT_TRUE(target.Bold());
  EXPECT_TRUE(target.Italic());
  EXPECT_TRUE(target.Underline());
  EXPECT_TRUE(target.StrikeOut());
  EXPECT_EQ(target.SizeDelta(), kMin);
  EXPECT_EQ(target.FontName(), "Copied Face");
  EXPECT_EQ(target.FontColor(), clTeal);

  // Assigning equal values is still a notice: the owner asked for it.
  target.Assign(source);
  // The second Assign copies nothing new but still notifies.
  EXPECT_EQ(counter.count, 2);
}

TEST(FontOptionsTest, FreshOptionsWriteNothingAndChangedOnesRoundTrip) {
  TFontOptionsHolder fresh(nullptr);
  fresh.SetName("Holder");
  // Options left at their defaults add nothing, so only the holder's header and end are written.
  EXPECT_EQ(WriteText(fresh), "object Holder: TFontOptionsHolder\nend\n");

  TFontOptionsHolder holder(nullptr);
  holder.SetName("Holder");
  holder.options.SetBold(true);
  holder.options.SetStrikeOut(true);
  holder.options.SetSizeDelta(kMin);
  holder.options.SetFontName("Some Face");
  holder.options.SetFontColor(clBlack);
  TMemoryStream stream;
  WriteComponentToStream(stream, holder, TDescriptionFormat::dfBinary);
  // The stream is rewound so the reader starts at the first byte written.
  stream.SetPosition(0);
  TFontOptionsHolder copy(nullptr);
  ReadComponentFromStream(stream, copy);
  EXPECT_TRUE(copy.options.Bold());
  EXPECT_FALSE(copy.options.Italic());
  EXPECT_FALSE(copy.options.Underline());
  EXPECT_TRUE(copy.options.StrikeOut());
  EXPECT_EQ(copy.options.SizeDelta(), kMin);
  EXPECT_EQ(copy.options.FontName(), "Some Face");
  EXPECT_EQ(copy.options.FontColor(), clBlack);
  // After the binary round trip, both holders must render to the same description text.
  EXPECT_EQ(WriteText(copy), WriteText(holder));
}

}  // namespace
}  // namespace kestrune
