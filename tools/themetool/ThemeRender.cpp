/*
 * Draws a fixed contact sheet of a theme: every control group the abstract theme can paint, laid
 * out in rows on one bitmap and saved as a picture. TSheet owns the bitmap and a vertical cursor;
 * each section reads the cursor, draws at fixed x positions, and advances by its own height plus a
 * gap. Windows are drawn on a bitmap of their own and copied onto the sheet, while the other
 * controls draw straight onto the sheet's canvas. The theme classes and the bitmap binding are
 * registered before the theme is built.
 */
#include "ThemeRender.h"

#include <windows.h>

#include <string>
#include <vector>

#include "PictureFiles.h"
#include "bitmap/TteBitmap.h"
#include "bitmap/win/BitmapCanvas.h"
#include "bitmap/win/BitmapWinBinding.h"
#include "engine/ThemeManager.h"
#include "engine/win/Theme.h"
#include "framework/core/Exceptions.h"
#include "framework/win/Canvas.h"
#include "themes/flat/win/FlatTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"
#include "themes/skin/win/SkinFileTheme.h"

namespace kestrune::themetool {
namespace {

constexpr int kSheetWidth = 820;
constexpr int kSheetHeight = 900;
constexpr TColor kGround = 0x00FAF7F5;  // platform order: blue, green, red
constexpr TColor kLabelInk = 0x00594C40;
constexpr int kRowGap = 14;

// Bitmaps on device contexts, and every theme class the tool can read made
// known to the manager; the sheet itself only talks to the abstract theme.
void SetUpPlatform() {
  // The binding and all three theme families are registered on every call, before the theme is
  // looked up.
  RegisterBitmapWinBinding();
  RegisterSkinFileTheme();
  RegisterMsStylesTheme();
  RegisterFlatThemes();
}

// A built-in theme by its format name ("Flat", "OfficeXP"), else the file.
std::unique_ptr<TteCustomTheme> ThemeByNameOrFile(const std::string& NameOrFile) {
  // A built-in format name is tried first, so a file named like a built-in theme is never read as
  // a file.
  if (TteThemeClass builtin = FindBuiltinClass(NameOrFile)) return builtin->Create();
  return LoadThemeFromFile(NameOrFile);
}

class TSheet {
public:
  // The sheet keeps a reference to the theme, which the caller's pointer owns for as long as the
  // sheet exists.
  explicit TSheet(TteTheme& Theme) : theme_(Theme) {
    bitmap_.SetSize(kSheetWidth, kSheetHeight);
    bitmap_.Fill(ColorToTeColor(kGround, 255));
  }
  TteBitmap& Bitmap() { return bitmap_; }
  TCanvas& Canvas() { return GetCanvas(bitmap_); }
  TteTheme& Theme() { return theme_; }

  void Heading(const std::string& Text) {
    Label(12, y_, Text, true);
    y_ += 18;
  }
  // The font is set on every call, because the sections draw on the same canvas and PushButtons
  // changes the font colour. The clear brush keeps the label from painting a box behind its text.
  void Label(int X, int Y, const std::string& Text, bool Bold = false) {
    TCanvas& canvas = Canvas();
    canvas.Font().SetName("Tahoma");
    canvas.Font().SetSize(8);
    canvas.Font().SetColor(kLabelInk);
    canvas.Font().SetStyle(Bold ? TFontStyles{TFontStyle::fsBold} : TFontStyles{});
    canvas.Brush().SetStyle(TBrushStyle::bsClear);
    canvas.TextOut(X, Y, Text);
  }
  int Y() const { return y_; }
  // The heights are fixed, so the layout is fixed: from y 10, the title, the headings (18 each)
  // and the advances (height + 14 each) end the Panels row at 846, inside the 900-pixel sheet. A
  // new row must fit kSheetHeight.
  void Advance(int Height) { y_ += Height + kRowGap; }

private:
  TteTheme& theme_;
  TteBitmap bitmap_;
  // The cursor starts 10 pixels down; the title label is drawn there before the first Advance.
  int y_ = 10;
};

const char* const kStateNames[] = {"normal", "hot", "pressed", "disabled", "default"};

// A window at the origin of its own bitmap (the frame operations measure
// from the window's top), copied onto the sheet: keyed corners show the ground.
void DrawWindowAt(TSheet& Sheet, int X, int Y, int W, int H, TteWindowSubclass Kind, bool Active,
                  std::uint8_t ButtonState, const std::u16string& Caption) {
  TteTheme& theme = Sheet.Theme();
  TteBitmap window;
  window.SetSize(W, H);
  window.Fill(ColorToTeColor(kGround, 255));
  TCanvas& canvas = GetCanvas(window);
  TteWindowInfo info;
  info.Rect = {0, 0, W, H};
  info.Active = Active;
  info.Caption = Caption;
  // A tool window gets only a close button; other windows get the full set. The system-menu button
  // is requested but is not among the buttons drawn below.
  info.Buttons = Kind == TteWindowSubclass::kwscToolWindow
                     ? TteWindowButtons{TteWindowButton::kwbClose}
                     : TteWindowButtons{TteWindowButton::kwbSysMenu, TteWindowButton::kwbClose,
                                        TteWindowButton::kwbMaximize, TteWindowButton::kwbMinimize,
                                        TteWindowButton::kwbHelp};
  theme.DrawWindow(Kind, canvas, info, "");
  const TRect client = theme.GetWindowClientRect(Kind, info.Rect, "");
  theme.DrawWindowClient(Kind, canvas, client, "");
  theme.DrawWindowCaption(Kind, canvas, theme.GetWindowCaptionRect(Kind, info, ""), info, "");
  for (TteWindowButton button : {TteWindowButton::kwbClose, TteWindowButton::kwbMaximize,
                                 TteWindowButton::kwbMinimize, TteWindowButton::kwbHelp}) {
    if (!info.Buttons.Contains(button)) continue;
    TteWindowButtonInfo b;
    b.Rect = theme.GetWindowButtonRect(Kind, info, button, "");
    // A rectangle with a negative left edge is treated as a button the theme has no place for, and
    // it is skipped.
    if (b.Rect.Left < 0) continue;
    b.Button = button;
    b.State = ButtonState;
    theme.DrawWindowButton(Kind, canvas, b, "");
  }
  // The platform may batch drawing; the pixels are read directly next.
  GdiFlush();
  window.Draw(Sheet.Bitmap(), X, Y);
}

void WindowFrames(TSheet& Sheet) {
  Sheet.Heading("Window frame: active, inactive, tool window");
  const int y = Sheet.Y();
  DrawWindowAt(Sheet, 12, y, 330, 110, TteWindowSubclass::kwscNormal, true, 0, u"RevUdavi \u2014 active window");
  DrawWindowAt(Sheet, 356, y, 250, 110, TteWindowSubclass::kwscNormal, false, 0, u"Inactive window");
  DrawWindowAt(Sheet, 620, y, 180, 80, TteWindowSubclass::kwscToolWindow, true, 0, u"Tool window");
  Sheet.Advance(110);
}

void CaptionButtons(TSheet& Sheet) {
  Sheet.Heading("Caption buttons: normal, hot, pressed, disabled (close, maximize, minimize, help)");
  const int y = Sheet.Y();
  // x = 12 + state * 200 places state 3 at 612..802, inside the 820-pixel width; kStateNames gives
  // the label for each state.
  for (std::uint8_t state = 0; state < 4; ++state) {
    const int x = 12 + state * 200;
    DrawWindowAt(Sheet, x, y, 190, 40, TteWindowSubclass::kwscNormal, true, state, u"");
    Sheet.Label(x, y + 44, kStateNames[state]);
  }
  Sheet.Advance(58);
}

void PushButtons(TSheet& Sheet) {
  Sheet.Heading("Push buttons");
  const int y = Sheet.Y();
  TCanvas& canvas = Sheet.Canvas();
  for (std::uint8_t state = 0; state < 5; ++state) {
    // Buttons step 96 pixels apart and are 84 wide: state 4 runs from 396 to 480.
    const TRect r{12 + state * 96, y, 12 + state * 96 + 84, y + 25};
    Sheet.Theme().DrawButton(TteButtonSubclass::kbscPushButton, canvas, {r, state}, "");
    TteTextInfo text;
    text.Rect = r;
    text.Text = u"Button";
    text.Alignment = TteTextAlignment::ktaCenter;
    // State 3, named disabled in kStateNames, gets the lighter caption ink.
    canvas.Font().SetColor(state == 3 ? 0x00B8ADA3 : 0x00332719);
    Sheet.Theme().DrawText(canvas, text);
    Sheet.Label(r.Left, r.Bottom + 3, kStateNames[state]);
  }
  Sheet.Advance(42);
}

void MarkBoxes(TSheet& Sheet) {
  Sheet.Heading("Check boxes and radio buttons: checked, unchecked, mixed; normal, hot, pressed, disabled");
  const int y = Sheet.Y();
  // Rows follow the heading's marks (checked, unchecked, mixed) and columns its states; the values
  // are passed to the theme as they stand.
  const std::uint8_t states[3][4] = {{0, 1, 2, 3}, {5, 6, 7, 8}, {10, 11, 12, 13}};
  for (int kind = 0; kind < 2; ++kind)
    for (int mark = 0; mark < 3; ++mark)
      for (int i = 0; i < 4; ++i) {
        // Kind picks the half of the sheet, mark a 128-pixel group and state a 28-pixel step: kind
        // 1, mark 2, state 3 gives x = 12 + 400 + 256 + 84 = 752, so the 13-pixel box ends at 765.
        const int x = 12 + kind * 400 + mark * 128 + i * 28;
        const TRect r{x, y, x + 13, y + 13};
        Sheet.Theme().DrawCheckBox(static_cast<TteCheckBoxSubclass>(kind), Sheet.Canvas(), {r, states[mark][i]}, "");
      }
  Sheet.Advance(16);
}

TtePartRect Part(const TRect& R, int Low, int High) {
  // Low goes in the low byte and High in the byte above it: Part(R, 4, 2) carries 4 | 2 << 8 =
  // 516.
  return {R, static_cast<std::uint16_t>(Low | (High << 8))};
}

void ScrollBars(TSheet& Sheet) {
  Sheet.Heading("Scroll bars: arrows (normal, pressed, hot, disabled), thumbs, tracks");
  const int y = Sheet.Y();
  TteTheme& theme = Sheet.Theme();
  TCanvas& canvas = Sheet.Canvas();
  const int parts[] = {0, 1, 4, 5};
  for (int p = 0; p < 4; ++p)
    for (int state = 0; state < 4; ++state) {
      // The arrow grid ends with p = 3 and state 3 at 324..341, left of the assembled bar that
      // starts at 360.
      const int x = 12 + p * 84 + state * 20;
      theme.DrawScrollBarButton(0, canvas, Part({x, y, x + 17, y + 17}, parts[p], state), "");
    }
  const int x = 360;
  // The track is drawn first, so the arrows and thumbs drawn after it lie on top of it.
  theme.DrawScrollBarTrack(0, canvas, Part({x, y, x + 200, y + 17}, 1, 0), "");
  theme.DrawScrollBarButton(0, canvas, Part({x, y, x + 17, y + 17}, 4, 0), "");
  theme.DrawScrollBarButton(0, canvas, Part({x + 40, y, x + 110, y + 17}, 8, 0), "");
  theme.DrawScrollBarButton(0, canvas, Part({x + 120, y, x + 160, y + 17}, 8, 2), "");
  theme.DrawScrollBarButton(0, canvas, Part({x + 183, y, x + 200, y + 17}, 5, 0), "");
  theme.DrawScrollBarTrack(0, canvas, Part({x + 220, y - 4, x + 237, y + 60}, 0, 0), "");
  theme.DrawScrollBarButton(0, canvas, Part({x + 220, y + 4, x + 237, y + 44}, 9, 1), "");
  Sheet.Advance(60);
}

void RangeControls(TSheet& Sheet) {
  Sheet.Heading("Progress bar, track bar, edit fields, combo box");
  const int y = Sheet.Y();
  TteTheme& theme = Sheet.Theme();
  TCanvas& canvas = Sheet.Canvas();
  theme.DrawProgressBarPart(0, canvas, Part({12, y, 212, y + 16}, 1, 0), "");
  // The second part is drawn inset 3 pixels inside the first, after it.
  theme.DrawProgressBarPart(0, canvas, Part({15, y + 3, 140, y + 13}, 3, 0), "");
  theme.DrawTrackBarTrack(0, canvas, Part({230, y + 6, 400, y + 11}, 1, 0), "");
  for (int state = 0; state < 5; ++state) {
    const int x = 240 + state * 32;
    theme.DrawTrackBarThumb(0, canvas, Part({x, y - 2, x + 11, y + 19}, 3, state), "");
  }
  // Six edit states, 100 pixels apart and 90 wide, end at 602, before the combo box at 620.
  for (std::uint8_t state = 0; state < 6; ++state) {
    const int x = 12 + state * 100;
    theme.DrawEdit(TteEditSubclass::kescEdit, canvas, {{x, y + 30, x + 90, y + 51}, state}, "");
  }
  theme.DrawEdit(TteEditSubclass::kescComboBox, canvas, {{620, y + 30, 760, y + 51}, 0}, "");
  theme.DrawEditButton(TteEditSubclass::kescComboBox, canvas, Part({742, y + 32, 758, y + 49}, 1, 0), "");
  Sheet.Advance(52);
}

void Bars(TSheet& Sheet) {
  Sheet.Heading("Header, tool bar (normal, hot, pressed, disabled, checked, hot checked), tabs, status bar");
  const int y = Sheet.Y();
  TteTheme& theme = Sheet.Theme();
  TCanvas& canvas = Sheet.Canvas();
  theme.DrawHeader(0, canvas, {12, y, 400, y + 22}, "");
  for (int state = 0; state < 3; ++state)
    theme.DrawHeaderSection(0, canvas, Part({12 + state * 100, y, 112 + state * 100, y + 22}, 0, state == 0 ? 0 : state == 1 ? 3 : 1), "");
  theme.DrawControlBar(0, canvas, {420, y, 800, y + 26}, "");
  const int toolStates[] = {0, 1, 2, 3, 4, 6};
  for (int i = 0; i < 6; ++i)
    theme.DrawToolButton(kToolBarSubclass, canvas, Part({424 + i * 28, y + 2, 448 + i * 28, y + 24}, 0, toolStates[i]), "");
  const int ty = y + 40;
  theme.DrawTabPane(0, canvas, {12, ty + 21, 400, ty + 80}, "");
  for (int state = 0; state < 4; ++state)
    theme.DrawTab(0, canvas, Part({14 + state * 80, state == 2 ? ty : ty + 2, 92 + state * 80, ty + 22}, 0, state), "");
  theme.DrawStatusBar(0, canvas, {420, ty + 58, 800, ty + 80}, "");
  theme.DrawStatusPanel(0, canvas, {{422, ty + 60, 600, ty + 80}, 0}, "");
  theme.DrawStatusPanel(0, canvas, {{780, ty + 64, 798, ty + 80}, 3}, "");
  Sheet.Advance(120);
}

void Panels(TSheet& Sheet) {
  Sheet.Heading("Group box, group panel, menus, list");
  const int y = Sheet.Y();
  TteTheme& theme = Sheet.Theme();
  TCanvas& canvas = Sheet.Canvas();
  theme.DrawGroupBox(0, canvas, {{12, y + 6, 220, y + 100}, {20, y, 80, y + 14}, 0}, "");
  theme.DrawGroupPanel(0, canvas, Part({240, y, 420, y + 100}, 0, 0), "");
  theme.DrawGroupPanelCaption(0, canvas, {{241, y + 1, 419, y + 25}, 0}, Part({241, y + 1, 419, y + 25}, 0, 0), "");
  for (int state = 0; state < 3; ++state)
    theme.DrawGroupPanelButton(0, canvas, Part({360 + state * 20, y + 4, 378 + state * 20, y + 22}, 1, state), "");
  theme.DrawMenu(TteMenuSubclass::kmscMenuBar, canvas, {440, y, 800, y + 20}, "");
  theme.DrawMenuItem(TteMenuSubclass::kmscMenuBar, canvas, Part({444, y, 490, y + 20}, 0, 1), "");
  theme.DrawMenu(TteMenuSubclass::kmscPopupMenu, canvas, {460, y + 20, 620, y + 100}, "");
  theme.DrawMenuItem(TteMenuSubclass::kmscPopupMenu, canvas, Part({462, y + 22, 618, y + 42}, 0, 0), "");
  theme.DrawMenuItem(TteMenuSubclass::kmscPopupMenu, canvas, Part({462, y + 42, 618, y + 62}, 0, 1), "");
  theme.DrawMenuItem(TteMenuSubclass::kmscPopupMenu, canvas, Part({462, y + 62, 618, y + 70}, 1, 0), "");
  theme.DrawList(0, canvas, {640, y, 800, y + 100}, "");
  for (std::uint8_t state = 0; state < 3; ++state)
    theme.DrawListItem(0, canvas, {{642, y + 2 + state * 18, 798, y + 20 + state * 18}, state == 1 ? std::uint8_t{2} : std::uint8_t{0}}, "");
  Sheet.Advance(100);
}

}  // namespace

std::string RenderContactSheet(const std::string& FileName, const std::string& Out) {
  SetUpPlatform();
  std::unique_ptr<TteCustomTheme> loaded = ThemeByNameOrFile(FileName);
  // The sheet uses TteTheme operations, so a loaded class that is not a TteTheme is refused;
  // loaded keeps ownership until the function returns.
  auto* theme = dynamic_cast<TteTheme*>(loaded.get());
  if (theme == nullptr) throw Exception("no theme class reads this file");
  TSheet sheet(*theme);
  sheet.Label(12, sheet.Y(), "Theme \"" + theme->Name() + "\"", true);
  sheet.Advance(8);
  WindowFrames(sheet);
  CaptionButtons(sheet);
  PushButtons(sheet);
  MarkBoxes(sheet);
  ScrollBars(sheet);
  RangeControls(sheet);
  Bars(sheet);
  Panels(sheet);
  // Flushes any drawing the platform still holds, because the bitmap's pixels are read when the
  // picture is saved.
  GdiFlush();
  return preview::SavePicture(Out, sheet.Bitmap());
}

}  // namespace kestrune::themetool
