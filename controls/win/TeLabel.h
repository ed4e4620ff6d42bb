#pragma once
// TTeLabel: a windowless text label, optionally led by a square glyph the
// theme draws as a button. It never fills its background; with Transparent
// off its parent treats it as opaque. With AutoSize it takes the size of its
// text (a right-justified label keeps its right edge), and with a focus
// control its accelerator key focuses that control.
#include <string>

#include "controls/FontOptions.h"
#include "controls/LabelLayout.h"
#include "controls/win/TeGraphicControl.h"
#include "framework/win/Handles.h"

namespace kestrune {

class TteCustomThemeLink;
class TteTheme;
class TWinControl;

class TTeLabel : public TTeGraphicControl {
  KESTRUNE_CLASS(TTeLabel, TTeGraphicControl)
public:
  explicit TTeLabel(TComponent* owner);
  ~TTeLabel() override;

  static void DescribeProperties(TPropertyList& list);

  std::u16string Caption() const { return GetText(); }
  void SetCaption(const std::u16string& value) { SetText(value); }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);
  void SetAutoSize(bool value) override;
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool value);
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool value);
  bool ShowGlyph() const { return showGlyph_; }
  void SetShowGlyph(bool value);
  const std::string& GlyphThemeObject() const { return glyphThemeObject_; }
  void SetGlyphThemeObject(const std::string& value);
  int GlyphSpace() const { return glyphSpace_; }
  void SetGlyphSpace(int value);
  bool ActiveGlyph() const { return activeGlyph_; }
  void SetActiveGlyph(bool value);
  // Applied to the text's font; a change shows at the next repaint.
  const TTeFontOptions& FontOptions() const { return fontOptions_; }
  TTeFontOptions& FontOptions() { return fontOptions_; }
  void SetFontOptions(const TTeFontOptions& value) { fontOptions_.Assign(value); }
  const std::string& ThemeObject() const { return themeObject_; }
  void SetThemeObject(const std::string& value);
  TteCustomThemeLink* ThemeLink() const { return themeLink_; }
  void SetThemeLink(TteCustomThemeLink* value);

  // The pointer's effect on the glyph: 0 normal, 1 hot, 2 pressed.
  std::uint8_t GlyphState() const;
  // Takes the size of the text now (with AutoSize, outside reading).
  void AdjustBounds();

  void Loaded() override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

protected:
  void PaintControl() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
  bool HasLabelTheme() const;
  bool GlyphShown() const { return showGlyph_ && !glyphThemeObject_.empty(); }
  TLabelRects Rects() const;
  // Glyph (when glyphTheme is given) and text on Canvas.
  void PaintContent(TteTheme* glyphTheme);
  // The one text step: measures into rect (DT_CALCRECT) or paints in it.
  void DrawLabelText(TCanvas& canvas, TRect& rect, bool measuring);
  void ThemeChanged(WPARAM code);
  void SetGlyphFlag(bool TLabelPointer::*flag, bool value);
  void FontOptionsChanged(TObject*);

  TAlignment alignment_ = TAlignment::taLeftJustify;
  TTextLayout layout_ = TTextLayout::tlTop;
  bool wordWrap_ = false;
  bool showAccelChar_ = true;
  TWinControl* focusControl_ = nullptr;
  bool transparent_ = true;
  bool hotTrack_ = false;
  bool showGlyph_ = false;
  std::string glyphThemeObject_;
  int glyphSpace_ = 5;
  bool activeGlyph_ = false;
  TTeFontOptions fontOptions_;
  std::string themeObject_;
  TteCustomThemeLink* themeLink_ = nullptr;
  TLabelPointer pointer_;
};

}  // namespace kestrune
