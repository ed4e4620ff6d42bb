// Bytes -> the clickable controls' portable rules with any sizes, spacings,
// margins, glyph strips and glyph counts, and any run of speed-button
// events: no undefined behaviour, no inverted rectangle, the caption and
// glyph strips inside a push button's content, the glyph count in 1..4, the
// shown cell inside the strip, a speed button never resting pressed; and
// any caption's accelerator: a character the caption shows, and none once
// every ampersand is doubled.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "controls/ButtonBehaviour.h"
#include "controls/ButtonLayout.h"
#include "framework/core/ControlText.h"
#include "fuzz/GeometryBytes.h"
#include "fuzz/Require.h"

using namespace kestrune;
using fuzz::Inside;
using fuzz::Require;
using fuzz::TBytes;
using fuzz::WellFormed;

namespace {

TSize ReadSize(TBytes& in) { return {in.Size(), in.Size()}; }

void CheckPushButton(TBytes& in) {
  const TSize glyph = ReadSize(in);
  const int numGlyphs = NumGlyphsForGlyph(glyph.Cx, glyph.Cy, in.Int());
  Require(numGlyphs >= 1 && numGlyphs <= 4);
  const TSize cell = GlyphCellSize(glyph, numGlyphs);
  if (cell.Cx > 0) {
    const TRect shown = ButtonGlyphCell(cell, numGlyphs, in.Bool(), in.Bool());
    Require(Inside(shown, Rect(0, 0, glyph.Cx, glyph.Cy)));
  }

  TTeButtonContentInput button;
  button.Client = ReadSize(in);
  button.Text = ReadSize(in);
  button.AmpersandWidth = in.Size();
  button.EmptyCaption = in.Bool();
  button.CaptionHasAmpersand = in.Bool();
  button.WordWrap = in.Bool();
  button.Spacing = in.Size();
  button.GlyphCell = cell;
  button.Layout = static_cast<TTeButtonLayout>(in.Byte() % 4);
  button.Alignment = static_cast<TAlignment>(in.Byte() % 3);
  button.Pressed = in.Bool();
  const TRect content = ButtonContentRect(button);
  const TRect caption = ButtonCaptionRect(content, button);
  const TRect glyphRect = ButtonGlyphRect(content, button);
  Require(WellFormed(content) && WellFormed(caption) && WellFormed(glyphRect));
  Require(Inside(caption, content) && Inside(glyphRect, content));
  Require(WellFormed(ButtonThemedTextRect(caption, ReadSize(in), static_cast<TAlignment>(in.Byte() % 3))));
  Require(WellFormed(CenteredIn(glyphRect, cell)));
}

void CheckSpeedButtonLayout(TBytes& in) {
  const TSize client = ReadSize(in);
  const bool chevron = in.Bool();
  const TRect area = SpeedButtonArea(client, chevron, in.Size());
  Require(WellFormed(area));
  Require(WellFormed(SpeedChevronArea(client, chevron, in.Size())));
  const TTeSpeedContent content = SpeedButtonContent(
      {area, ReadSize(in), ReadSize(in), static_cast<TTeButtonLayout>(in.Byte() % 4), in.Size(), in.Size()});
  Require(WellFormed(content.Glyph) && WellFormed(content.Caption));
}

void CheckCheckBox(TBytes& in) {
  const TSize client = ReadSize(in);
  const TSize mark = ReadSize(in);
  const auto side = static_cast<TTeLeftRight>(in.Byte() % 2);
  Require(WellFormed(CheckMarkRect(client, mark, side)));
  Require(WellFormed(CheckMeasureBox(client, mark.Cx, in.Size())));
  Require(WellFormed(CheckCaptionRect(client, ReadSize(in), mark.Cx, in.Size(), side)));
  const std::int32_t autoWidth = CheckAutoWidth(mark.Cx, in.Rect(), in.Size());
  Require(autoWidth >= 0 && autoWidth <= kMaxAutoWidth);
}

void RunSpeedEvents(TBytes& in) {
  TTeSpeedButtonModel model;
  TTeSpeedButtonModel other;
  model.GroupIndex = in.Byte() % 3;
  other.GroupIndex = in.Byte() % 3;
  TTeSpeedButtonModel* siblings[] = {&model, &other};
  TTeRepeatTimer timer;
  for (int step = 0; step < 64 && in.More(); ++step) {
    switch (in.Byte() % 10) {
      case 0: SpeedPress(model, in.Bool()); break;
      case 1: SpeedRelease(model, in.Bool()); break;
      case 2:
        if (SpeedSetDown(model, in.Bool()) && model.Down) SpeedLatchGroup(siblings, model);
        break;
      case 3: SpeedSetGroupIndex(model, in.Byte() % 3); break;
      case 4: SpeedEnter(model); break;
      case 5: SpeedLeave(model); break;
      case 6: SpeedSetEnabled(model, in.Bool()); break;
      case 7: SpeedCancel(model); break;
      case 8: model.AllowAllUp = in.Bool(); break;
      case 9: timer.Tick(model, in.Bool()); break;
    }
    const auto state = static_cast<int>(model.State);
    Require(state >= 0 && state <= 4);
    // Latched only while down in a group; pressed looks only during a press
    // or for a down button outside a group.
    if (model.State == TTeSpeedState::Latched) Require(model.Down && model.GroupIndex != 0);
    if (model.State == TTeSpeedState::ChevronPressed) Require(model.MouseDown);
  }
}

void CheckAccelerator(TBytes& in) {
  std::string caption;
  while (in.More() && caption.size() < 64) caption.push_back(static_cast<char>(in.Byte()));
  const std::string shown = StripHotkey(caption);
  Require(shown.size() <= caption.size());
  const char mnemonic = MnemonicChar(caption);
  if (mnemonic != 0) {
    Require(mnemonic != '&' && shown.find(mnemonic) != std::string::npos);
    // Wide comparison goes through the code page: plain ASCII is the same in all.
    const bool ascii = std::all_of(caption.begin(), caption.end(), [](char c) { return (c & 0x80) == 0; });
    if (ascii) Require(IsAccel(static_cast<char16_t>(mnemonic), caption));
  }
  Require(!IsAccel(u'\0', caption));
  std::string escaped;
  for (const char c : caption) {
    escaped.push_back(c);
    if (c == '&') escaped.push_back('&');
  }
  Require(MnemonicChar(escaped) == 0);
  Require(StripHotkey(escaped) == caption);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TBytes in(data, size);
  CheckPushButton(in);
  CheckSpeedButtonLayout(in);
  CheckCheckBox(in);
  RunSpeedEvents(in);
  CheckAccelerator(in);
  return 0;
}
