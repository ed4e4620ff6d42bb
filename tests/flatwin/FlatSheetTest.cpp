// Every shape-drawing operation of the two code-drawn themes, across its
// states and parts, against a committed sheet per theme
// (tests/flatwin/golden). Each row is one operation, each cell one state or
// part in a 34 x 20 rectangle on white. Text operations are left to the
// probes: their pixels belong to the fonts at hand.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "bitmap/TteBitmap.h"
#include "bitmap/win/BitmapCanvas.h"
#include "engine/ThemeRecords.h"
#include "tests/support/GoldenSheet.h"
#include "tests/support/PngFile.h"
#include "themes/flat/win/FlatTheme.h"

namespace kestrune {
namespace {

// Each cell is 40 x 26 and the theme draws into Rect(3, 3, 37, 23), a 34 x 20 area with a 3-pixel
// white margin. Fourteen columns fit the widest rows (check box states 0-13, the track bar row),
// so the sheet is 560 pixels wide and 26 pixels tall per row.
constexpr int kCellWidth = 40, kCellHeight = 26, kColumns = 14;

using TDraw = void (*)(TteTheme&, TCanvas&, const TRect&, int column);

// One sheet row: a label, how many cells Sheet draws, and the function that draws each of them.
struct TRow {
  const char* Operation;
  // Columns must not exceed kColumns. Otherwise Sheet's index would run past the row's width and
  // wrap into the next row of the sheet.
  int Columns;
  TDraw Draw;
};

// Narrows a column-derived int to the byte-wide state and part fields. Brace initialisation such
// as {r, i} would reject the int-to-uint8_t narrowing.
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }

// The object name passed to every draw call on the sheet.
const std::string kObject = "default";

// Each row is one operation and each entry's lambda maps a column index to the state, part or kind
// that cell shows. Every row's Columns is at most kColumns.
const TRow kRows[] = {
    {"button states 0-6", 7,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) { t.DrawButton(TteButtonSubclass::kbscPushButton, c, {r, U8(i)}, kObject); }},
    {"spin buttons up, down, left, right; normal and pressed", 8,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       // Columns pair up per button: subclass 4 + i / 2 runs 4, 4, 5, 5, 6, 6, 7, 7, and state i %
       // 2 * 2 alternates 0 and 2. For example, i = 5 gives subclass 6 in state 2.
       t.DrawButton(static_cast<TteButtonSubclass>(4 + i / 2), c, {r, U8(i % 2 * 2)}, kObject);
     }},
    {"check box states 0-13", 14,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       t.DrawCheckBox(TteCheckBoxSubclass::kcscCheckBox, c, {r, U8(i)}, kObject);
     }},
    {"radio button states 0-8", 9,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       t.DrawCheckBox(TteCheckBoxSubclass::kcscRadioButton, c, {r, U8(i)}, kObject);
     }},
    {"tool button states 0-6", 7,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) { t.DrawToolButton(1, c, PartRect(r, 0, U8(i)), kObject); }},
    {"tool button parts 1, 3, 4, 13, 14 normal and pressed", 10,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       static constexpr std::uint8_t kParts[] = {1, 3, 4, 13, 14};
       // Each part is drawn in states 0 and 2. For example, i = 7 gives part kParts[3] = 13 in
       // state 2.
       t.DrawToolButton(1, c, PartRect(r, kParts[i / 2], U8(i % 2 * 2)), kObject);
     }},
    {"tool bars 0-2, control bar, scroll box", 5,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       // Columns 0-2 are tool bar kinds 0-2, column 3 the control bar and column 4 the scroll box.
       if (i < 3) t.DrawToolBar(U8(i), c, r, kObject);
       else if (i == 3) t.DrawControlBar(0, c, r, kObject);
       else t.DrawScrollBox(0, c, r, kObject);
     }},
    {"edit states 0, 1, 2, 4, 5, 6; memo and box states 0-2", 12,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       // Edit state 3 is not in the list, so six edit cells come before the three memo cells
       // (columns 6-8) and the three box cells (columns 9-11).
       static constexpr std::uint8_t kStates[] = {0, 1, 2, 4, 5, 6};
       if (i < 6) t.DrawEdit(TteEditSubclass::kescEdit, c, {r, kStates[i]}, kObject);
       else if (i < 9) t.DrawMemo(0, c, {r, U8(i - 6)}, kObject);
       else t.DrawBox(0, c, {r, U8(i - 9)}, kObject);
     }},
    {"edit and combo buttons, parts 0-2 by states 0-1", 12,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       // Columns 0-5 are the right edit button and 6-11 the combo box. Part i % 6 / 2 runs 0-2 and
       // state i % 2 runs 0-1, so i = 9 gives combo box part 1, state 1.
       const auto kind = i < 6 ? TteEditSubclass::kescEditButtonRight : TteEditSubclass::kescComboBox;
       t.DrawEditButton(kind, c, PartRect(r, U8(i % 6 / 2), U8(i % 2)), kObject);
     }},
    {"scroll bar buttons, parts 0-3 by states 0-2; frame", 13,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       // Part i / 3 and state i % 3 cover four parts by three states in columns 0-11, and column
       // 12 is the frame.
       if (i < 12) t.DrawScrollBarButton(0, c, PartRect(r, U8(i / 3), U8(i % 3)), kObject);
       else t.DrawScrollBarFrame(0, c, r, kObject);
     }},
    {"scroll bar track, parts 0-5 by states 0-1", 12,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       // Part i / 2 runs 0-5 and state i % 2 alternates 0 and 1.
       t.DrawScrollBarTrack(0, c, PartRect(r, U8(i / 2), U8(i % 2)), kObject);
     }},
    {"progress bar parts 0-6", 7,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) { t.DrawProgressBarPart(0, c, PartRect(r, U8(i), 0), kObject); }},
    {"track bar, track parts 0-1, thumb parts 0-3 by states 0-2", 14,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       // Column 0 is the whole bar and columns 1-2 are track parts 0-1. From column 3 on, the
       // thumb part is (i - 3) / 3 and the state is (i - 3) % 3, so i = 7 gives part 1, state 1.
       if (i == 0) t.DrawTrackBar(0, c, r, kObject);
       else if (i < 3) t.DrawTrackBarTrack(0, c, PartRect(r, U8(i - 1), 0), kObject);
       else t.DrawTrackBarThumb(0, c, PartRect(r, U8((i - 3) / 3), U8((i - 3) % 3)), kObject);
     }},
    {"header, sections states 0-7", 9,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       // Column 0 is the header and columns 1-8 are sections in states 0-7.
       if (i == 0) t.DrawHeader(0, c, r, kObject);
       else t.DrawHeaderSection(0, c, PartRect(r, 0, U8(i - 1)), kObject);
     }},
    {"status bar, panels states 0-2, group box states 0-2", 7,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       // The group box caption rectangle is 14 x 8 at the top left inside r. Columns 4-6 give
       // group box states 0-2.
       if (i == 0) t.DrawStatusBar(0, c, r, kObject);
       else if (i < 4) t.DrawStatusPanel(0, c, {r, U8(i - 1)}, kObject);
       else t.DrawGroupBox(0, c, {r, Rect(r.Left + 6, r.Top, r.Left + 20, r.Top + 8), U8(i - 4)}, kObject);
     }},
    {"menus popup and bar, popup items states 0-3, bar items states 0-3", 10,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       // Columns 0-1 are the popup and bar menus, 2-5 popup items in states 0-3, and 6-9 bar items
       // in states 0-3.
       if (i < 2) t.DrawMenu(i == 0 ? TteMenuSubclass::kmscPopupMenu : TteMenuSubclass::kmscMenuBar, c, r, kObject);
       else if (i < 6) t.DrawMenuItem(TteMenuSubclass::kmscPopupMenu, c, PartRect(r, 0, U8(i - 2)), kObject);
       else t.DrawMenuItem(TteMenuSubclass::kmscMenuBar, c, PartRect(r, 0, U8(i - 6)), kObject);
     }},
    {"list, list extra, items states 0-3; tree, items states 0-3", 10,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       // Columns 2-5 give list item states 0-3 and columns 7-9 tree item states 0-2.
       if (i == 0) t.DrawList(0, c, r, kObject);
       else if (i == 1) t.DrawListExtra(0, c, r, kObject);
       else if (i < 6) t.DrawListItem(0, c, {r, U8(i - 2)}, kObject);
       else if (i == 6) t.DrawTree(0, c, r, kObject);
       else t.DrawTreeItem(0, c, {r, U8(i - 7)}, kObject);
     }},
    {"grid, cells parts 0-3 by states 0-1", 9,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       // Columns 1-8 map to part (i - 1) / 2 and state (i - 1) % 2, so i = 8 gives part 3, state
       // 1.
       if (i == 0) t.DrawGrid(0, c, r, kObject);
       else t.DrawGridCell(0, c, PartRect(r, U8((i - 1) / 2), U8((i - 1) % 2)), kObject);
     }},
    {"group panel parts 0-1, buttons parts 0-1 by states 0-2, backgrounds 0-1", 10,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       // Columns 2-7 give button part (i - 2) / 3 (0-1) by state (i - 2) % 3 (0-2), and columns
       // 8-9 give backgrounds 0-1.
       if (i < 2) t.DrawGroupPanel(0, c, PartRect(r, U8(i), 0), kObject);
       else if (i < 8) t.DrawGroupPanelButton(0, c, PartRect(r, U8((i - 2) / 3), U8((i - 2) % 3)), kObject);
       else t.DrawGroupPanelBackground(0, c, PartRect(r, U8(i - 8), 0), kObject);
     }},
    {"tab pane, tabs states 0-3, scroll buttons parts 0-1 by states 0-2", 11,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       // Columns 1-4 are tabs in states 0-3, and columns 5-10 are scroll button parts 0-1 by
       // states 0-2.
       if (i == 0) t.DrawTabPane(0, c, r, kObject);
       else if (i < 5) t.DrawTab(0, c, PartRect(r, 0, U8(i - 1)), kObject);
       else t.DrawTabScrollButton(0, c, PartRect(r, U8((i - 5) / 3), U8((i - 5) % 3)), kObject);
     }},
    {"panel, hint, splitter", 3,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       if (i == 0) t.DrawPanel(0, c, r, kObject);
       else if (i == 1) t.DrawHint(0, c, r, kObject);
       else t.DrawSplitter(0, c, r, kObject);
     }},
    {"window client, close, minimize and maximize buttons by states 0-2", 10,
     [](TteTheme& t, TCanvas& c, const TRect& r, int i) {
       // Column 0 returns early after drawing the client, so no button info is built for it.
       if (i == 0) {
         t.DrawWindowClient(TteWindowSubclass::kwscNormal, c, r, kObject);
         return;
       }
       static constexpr TteWindowButton kButtons[] = {TteWindowButton::kwbClose, TteWindowButton::kwbMinimize,
                                                      TteWindowButton::kwbMaximize};
       TteWindowButtonInfo info;
       // The 18 x 16 button sits 8 right and 2 down from r's corner. With r = (3, 3, 37, 23) that
       // is (11, 5, 29, 21), inside the drawing area.
       info.Rect = Rect(r.Left + 8, r.Top + 2, r.Left + 26, r.Top + 18);
       // Columns 1-3 are close, 4-6 minimize and 7-9 maximize, each in states 0-2.
       info.Button = kButtons[(i - 1) / 3];
       info.State = U8((i - 1) % 3);
       t.DrawWindowButton(TteWindowSubclass::kwscNormal, c, info, kObject);
     }},
};

// Each cell drawn into a bitmap of its own: a drawing that strays stays in
// its cell.
template <typename T>
testing::TRgbPicture Sheet() {
  // Each sheet builds its own theme of class T, so the two sheets share no theme state.
  auto theme = CreateTheme<T>();
  const int rows = static_cast<int>(std::size(kRows));
  // The height follows the number of rows in kRows. Every pixel starts white, so cells past a
  // row's Columns stay blank.
  testing::TRgbPicture sheet{kCellWidth * kColumns, kCellHeight * rows, {}};
  sheet.Pixels.assign(static_cast<std::size_t>(sheet.Width) * sheet.Height, 0xFFFFFF);
  // One bitmap is reused for every cell.
  TteBitmap cell;
  cell.SetSize(kCellWidth, kCellHeight);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < kRows[row].Columns; ++column) {
      // The cell is refilled opaque white before each draw so the previous cell's drawing cannot
      // leak into this one.
      cell.Fill(0xFFFFFFFFu);
      kRows[row].Draw(*theme, GetCanvas(cell), Rect(3, 3, kCellWidth - 3, kCellHeight - 3), column);
      ::GdiFlush();
      // The cell is copied whole, margin included, so a drawing that strays from its rectangle
      // still shows on the sheet.
      for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
          // Row-major index into the sheet. For example, row 2, column 1, pixel (0, 0) lands at 52
          // * 560 + 40. The top byte is masked off so only the 24-bit colour is compared.
          sheet.Pixels[static_cast<std::size_t>(row * kCellHeight + y) * sheet.Width + column * kCellWidth + x] =
              cell.Pixels(x, y) & 0xFFFFFFu;
        }
      }
    }
  }
  return sheet;
}

// GoldenDifferences returning "written" skips the test with the sheet's name. Any other result
// must be empty, meaning the sheet matched.
void ExpectGolden(const testing::TRgbPicture& sheet, const std::string& name) {
  const std::string differences = testing::GoldenDifferences(sheet, "tests/flatwin/golden", name);
  if (differences == "written") GTEST_SKIP() << "sheet written: " << name;
  EXPECT_EQ(differences, "");
}

// Each theme is compared against its own committed sheet name.
TEST(FlatSheet, EveryFlatOperationMatchesTheCommittedSheet) { ExpectGolden(Sheet<TTeFlatTheme>(), "operations-flat"); }

TEST(FlatSheet, EveryOfficeXPOperationMatchesTheCommittedSheet) {
  ExpectGolden(Sheet<TTeOfficeXPTheme>(), "operations-officexp");
}

}  // namespace
}  // namespace kestrune
