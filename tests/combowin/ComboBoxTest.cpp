// The themed combo box on real forms: its drop-down window at the work
// area's bottom and right edges, an empty combo, the open-combo record when
// the combo goes while open and a skinned frame is pressed afterwards, a
// click outside closing the list and giving the focus back, choices refused
// by OnAllowChange, auto-completion after its pause, and what a description
// keeps.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "controls/win/OpenCombo.h"
#include "controls/win/TeComboBox.h"
#include "engine/ThemeManager.h"
#include "engine/win/Theme.h"
#include "engine/win/ThemeLookup.h"
#include "forms/win/DefaultForm.h"
#include "framework/core/ComponentReader.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/CoreClasses.h"
#include "framework/core/Stream.h"
#include "framework/core/StrUtils.h"
#include "framework/core/TextDescription.h"
#include "framework/win/Clipboard.h"
#include "framework/win/Form.h"
#include "framework/win/Graphics.h"
#include "framework/win/FormResources.h"
#include "framework/win/Timer.h"
#include "framework/win/WinClasses.h"
#include "platform/PlatformBinding.h"
#include "tests/support/win/ApplicationErrors.h"
#include "tests/support/win/FrameForm.h"
#include "tests/support/win/Input.h"
#include "tests/support/win/Pixels.h"
#include "tests/support/win/Pump.h"
#include "tests/support/win/RevUdaviTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"

namespace kestrune {
namespace {

// What the combo box told its handlers.
struct TComboLog {
  // Counts of each handler call, reset between cases by assigning a fresh log.
  int matches = 0;
  int notInList = 0;
  int closeUps = 0;
  int asked = 0;
  // The answer AllowChange gives for every choice.
  bool allow = true;
  // When set, AllowChange deletes the combo this points at and nulls the pointer, so the test can
  // wait for null and later calls do not delete twice.
  TTeComboBox** freeOnAsk = nullptr;
  void Match(TObject*) { ++matches; }
  void NotInList(TObject*) { ++notInList; }
  void CloseUp(TObject*) { ++closeUps; }
  void AllowChange(TObject*, int, const std::u16string&, bool& allowed) {
    ++asked;
    allowed = allow;
    if (freeOnAsk && *freeOnAsk) {
      delete *freeOnAsk;
      *freeOnAsk = nullptr;
    }
  }
};

// Window rectangle in screen coordinates, frame included.
TRect ScreenRect(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  return {r.left, r.top, r.right, r.bottom};
}

// Integer midpoint, used as a click target.
TPoint Middle(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

class ComboBoxTest : public ::testing::Test {
protected:
  // Class registration runs once for the suite, before any form or combo is built.
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterWinClasses();
    RegisterFormSkinClasses();
    RegisterComboBoxClasses();
  }

  // Each test gets a shown host form holding the combo with five items and an edit that can take
  // the focus away; bringing it to the foreground lets the sent keys and clicks reach it, and
  // Flush lets it paint first.
  void SetUp() override {
    host.SetBounds(40, 40, 360, 200);
    combo = new TTeComboBox(&host);
    combo->SetParent(&host);
    combo->SetNativeBorder(false);
    combo->SetBounds(10, 10, 150, 21);
    other = new TTeEdit(&host);
    other->SetParent(&host);
    other->SetBounds(10, 120, 150, 21);
    for (const char* item : {"Apple", "Apricot", "Banana", "Cherry", "Damson"}) combo->Items().Add(item);
    host.Show();
    ::SetForegroundWindow(host.Handle());
    testing::Flush(host.Handle());
  }

  void TearDown() override { testing::MouseButton(true, false); }

  // Null until the drop-down window exists.
  HWND ListWindow() const { return combo->ComboWindow()->HandleIfAllocated(); }

  // The whole list window, frame included.
  TRect ListRect() const { return ScreenRect(ListWindow()); }

  // Waits for the list to report open; a failed ASSERT here returns only from Open, so the calling
  // test carries on.
  void Open() {
    combo->DropDown();
    ASSERT_TRUE(testing::PumpUntil([&] { return combo->DroppedDown(); }));
    testing::Flush(host.Handle());
  }

  // Collects errors the application reports; each test ends expecting it empty.
  testing::TApplicationErrors errors;
  TForm host{nullptr};
  TTeComboBox* combo = nullptr;
  TTeEdit* other = nullptr;
};

TEST_F(ComboBoxTest, ListOpensInsideTheWorkAreaAtItsEdges) {
  // Work area of the monitor holding (100, 100), against which each case places the form.
  const TRect work = PlatformBinding().MonitorRectAtPoint({100, 100}, true);
  struct TCase {
    const char* name;
    int formLeft, formTop;  // from the work area's left and bottom-right corner when negative
    bool above, movedLeft;
  };
  // At -70 the form's top sits 70 pixels above the work area's bottom, so the list must open
  // above; at -100 the 360-wide form overhangs the right edge, so the list must move left.
  const TCase cases[] = {
      {"room below and right", 40, 40, false, false},
      {"at the bottom edge", 40, -70, true, false},
      {"at the right edge", -100, 40, false, true},
      {"at the bottom right corner", -100, -70, true, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Negative offsets count from the right or bottom: -100 gives work.Right - 100.
    const int left = c.formLeft >= 0 ? work.Left + c.formLeft : work.Right + c.formLeft;
    const int top = c.formTop >= 0 ? work.Top + c.formTop : work.Bottom + c.formTop;
    host.SetBounds(left, top, 360, 200);
    testing::Flush(host.Handle());
    Open();
    const TRect box = ScreenRect(combo->Handle());
    const TRect list = ListRect();
    EXPECT_EQ(list.Width(), combo->Width());
    // Five items with a DropDownCount of 8: five rows.
    EXPECT_EQ(combo->ListBox()->GetClientRect().Height(), 5 * combo->ItemHeight());
    // Opened upward, the list's bottom meets the combo's top; downward it starts the combo's
    // recorded height below its top.
    if (c.above) {
      EXPECT_EQ(list.Bottom, box.Top);
    } else {
      EXPECT_EQ(list.Top, box.Top + combo->RecordedHeight());
    }
    EXPECT_GE(list.Top, work.Top);
    EXPECT_LE(list.Bottom, work.Bottom);
    EXPECT_LE(list.Right, work.Right);
    // The list stays aligned with the combo's left unless the right edge pushed it left.
    EXPECT_EQ(list.Left == box.Left, !c.movedLeft);
    // Closed each round so the next case opens afresh.
    combo->CloseUp();
    EXPECT_FALSE(combo->DroppedDown());
  }
  EXPECT_TRUE(errors.messages.empty());
}

// Pixels of area near colour (matching) or not near it.
int CountNear(const testing::TPixels& pixels, const TRect& area, std::uint32_t colour, bool matching = true) {
  // Each pixel adds 1 when its nearness to colour equals matching, so matching false counts pixels
  // unlike it.
  int count = 0;
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) count += testing::NearColor(pixels.At(x, y), colour) == matching;
  }
  return count;
}

TEST_F(ComboBoxTest, PaintsItsChoiceAndItsButton) {
  // List-only, so the chosen item is painted as the box's text.
  combo->SetComboStyle(TTeComboStyle::kcsDropDownList);
  combo->SetItemIndex(2);
  // Focus goes to the other edit first, so the first shot is the unfocused look.
  other->SetFocus();
  testing::Flush(host.Handle());
  const TRect text = combo->TextRect();
  const TRect button = combo->ButtonRect();
  // Wide enough to press whatever size the platform's style gives its part.
  EXPECT_GE(button.Width(), 15);
  const int textArea = text.Width() * text.Height();
  // System colours as they appear on screen, to compare with captured pixels.
  const std::uint32_t highlight = testing::ScreenRgb(clHighlight);
  const std::uint32_t window = testing::ScreenRgb(clWindow);
  testing::TPixels unfocused = testing::TPixels::Client(combo->Handle());
  EXPECT_EQ(CountNear(unfocused, text, highlight), 0);
  // The chosen item's text is drawn.
  EXPECT_GT(CountNear(unfocused, text, window, false), 10);
  // The button is drawn over the edit's background (some styles draw only
  // its arrow there).
  EXPECT_GT(CountNear(unfocused, button, window, false), 2 * button.Height());
  // Focused, the choice is drawn selected.
  combo->SetFocus();
  testing::Flush(host.Handle());
  testing::TPixels focused = testing::TPixels::Client(combo->Handle());
  // Over half the text area must be highlight when focused.
  EXPECT_GT(CountNear(focused, text, highlight), textArea / 2);
  // No choice: nothing selected is drawn.
  combo->Items().Clear();
  testing::Flush(host.Handle());
  testing::TPixels empty = testing::TPixels::Client(combo->Handle());
  EXPECT_EQ(CountNear(empty, text, highlight), 0);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ComboBoxTest, RevUdaviDrawsTheBoxAsACombo) {
  combo->SetText(u"");
  other->SetFocus();
  testing::MouseTo({700, 600});
  auto theme = testing::RevUdaviTheme();
  ASSERT_NE(theme, nullptr);
  // The theme is installed as current and removed at the end, so it does not carry into later
  // tests.
  SetCurrentTheme(std::move(theme));
  testing::Flush(host.Handle());
  TteTheme* current = GetTheme(nullptr);
  ASSERT_NE(current, nullptr);
  ASSERT_TRUE(current->HasEditObject(TteEditSubclass::kescComboBoxRight, "default"));
  // The expected image draws the combo frame over the whole recorded size, then the button into
  // ButtonRect, with the current theme.
  const TRect whole = Rect(0, 0, combo->RecordedWidth(), combo->RecordedHeight());
  TBitmap expected;
  expected.SetSize(whole.Width(), whole.Height());
  current->DrawEdit(TteEditSubclass::kescComboBox, expected.Canvas(), {whole, 0}, "default");
  current->DrawEditButton(TteEditSubclass::kescComboBoxRight, expected.Canvas(), {combo->ButtonRect(), 0}, "default");
  const testing::TPixels wanted = testing::TPixels::FromDC(expected.Canvas().Handle(), 0, 0, whole.Width(), whole.Height());
  const testing::TPixels drawn = testing::TPixels::Client(combo->Handle());
  EXPECT_EQ(testing::CountDifferent(wanted, drawn, whole, 0, 0, 8), 0);
  // Not the edit's look.
  TBitmap edit;
  edit.SetSize(whole.Width(), whole.Height());
  current->DrawEdit(TteEditSubclass::kescEdit, edit.Canvas(), {whole, 0}, "default");
  const testing::TPixels asEdit = testing::TPixels::FromDC(edit.Canvas().Handle(), 0, 0, whole.Width(), whole.Height());
  // The edit look must differ somewhere, so the match above is not one an edit would also pass.
  EXPECT_GT(testing::CountDifferent(asEdit, drawn, whole, 0, 0, 8), 0);
  RemoveCurrentTheme();
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ComboBoxTest, AnEmptyComboSelectsNothing) {
  combo->Items().Clear();
  combo->SetFocus();
  combo->SetItemIndex(3);
  // Any index set on an empty combo reads back as -1.
  EXPECT_EQ(combo->ItemIndex(), -1);
  testing::TypeKey(VK_DOWN);
  testing::TypeKey(VK_UP);
  testing::Flush(host.Handle());
  EXPECT_EQ(combo->ItemIndex(), -1);
  ::SendMessageW(combo->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(50, 50));
  // Neither does a wheel turn down.
  EXPECT_EQ(combo->ItemIndex(), -1);
  combo->SetComboStyle(TTeComboStyle::kcsDropDownList);
  EXPECT_EQ(combo->ItemIndex(), -1);
  // List-only style makes the combo read-only.
  EXPECT_TRUE(combo->ReadOnly());
  // Still DropDownCount rows; below 1 it counts as 1.
  struct TRows {
    int dropDownCount, itemHeight, rows, rowHeight;
  };
  // {count, item height, expected rows, expected row height}: a count of 0 or -7 gives one row,
  // and an item height of 0 gives rows 1 pixel high.
  const TRows cases[] = {{8, 15, 8, 15}, {3, 20, 3, 20}, {0, 15, 1, 15}, {-7, 0, 1, 1}};
  for (const TRows& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dropDownCount << " x " << c.itemHeight);
    combo->SetDropDownCount(c.dropDownCount);
    combo->SetItemHeight(c.itemHeight);
    Open();
    EXPECT_EQ(combo->ListBox()->GetClientRect().Height(), c.rows * c.rowHeight);
    // Nothing is current in an empty list.
    EXPECT_EQ(combo->ListBox()->Current(), -1);
    EXPECT_EQ(combo->ItemIndex(), -1);
    // Return closes the empty list without choosing.
    testing::TypeKey(VK_RETURN);
    ASSERT_TRUE(testing::PumpUntil([&] { return !combo->DroppedDown(); }));
    EXPECT_EQ(combo->ItemIndex(), -1);
  }
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ComboBoxTest, IndexesKeysAndItemsChanging) {
  struct TCase {
    int set, expected;
  };
  // Out-of-range sets clamp: 10 gives the last index 4 and -5 gives 0, while -1 clears the choice.
  const TCase cases[] = {{10, 4}, {-5, 0}, {-1, -1}, {2, 2}};
  for (const TCase& c : cases) {
    combo->SetItemIndex(c.set);
    EXPECT_EQ(combo->ItemIndex(), c.expected) << c.set;
  }
  // Index 2 was set last, so the text shows its item.
  EXPECT_EQ(combo->Text(), u"Banana");
  // Items going: an index past the last names nothing before any paint.
  combo->SetItemIndex(4);
  combo->Items().Delete(4);
  EXPECT_EQ(combo->ItemIndex(), -1);

  // List-only: the keys move through the items; a letter finds the next.
  combo->SetComboStyle(TTeComboStyle::kcsDropDownList);
  // Switching to list-only with nothing chosen picks the first item.
  EXPECT_EQ(combo->ItemIndex(), 0);
  combo->SetFocus();
  struct TKey {
    WORD key;
    int expected;
  };
  // With Damson gone four items remain: Page Down runs to 3, Up 2, Home 0, End 3; 'A' from Cherry
  // finds Apple, again Apricot, again wraps to Apple; 'C' finds Cherry.
  const TKey keys[] = {{VK_NEXT, 3}, {VK_UP, 2}, {VK_HOME, 0}, {VK_END, 3}, {'A', 0}, {'A', 1}, {'A', 0}, {'C', 3}};
  for (const TKey& k : keys) {
    testing::TypeKey(k.key);
    testing::Flush(host.Handle());
    EXPECT_EQ(combo->ItemIndex(), k.expected) << k.key;
  }
  EXPECT_EQ(combo->Text(), u"Cherry");
  // Read-only: nothing is pasted into a list-only combo.
  Clipboard().SetWideText(u"pasted");
  // Both paste shortcuts are tried.
  testing::TypeKeyHolding(VK_CONTROL, 'V');
  testing::TypeKeyHolding(VK_SHIFT, VK_INSERT);
  testing::Flush(host.Handle());
  // The edit's own text must stay empty and the choice stays at 3.
  EXPECT_EQ(combo->TTeEdit::Text(), u"");
  EXPECT_EQ(combo->ItemIndex(), 3);
  combo->SetComboStyle(TTeComboStyle::kcsDropDown);
  EXPECT_FALSE(combo->ReadOnly());
  // The combo's own font chooses the item named like it, when there is one.
  combo->SelectedFont().SetName("Banana");
  // Naming the selected font after an item chooses it; a name no item has leaves the choice at 2.
  EXPECT_EQ(combo->ItemIndex(), 2);
  combo->SelectedFont().SetName("Quince");
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ComboBoxTest, AClickOutsideClosesTheListAndGivesTheFocusBack) {
  combo->SetFocus();
  Open();
  // Opening records the combo as the open one, and the list takes the focus.
  EXPECT_EQ(OpenCombo(), combo);
  EXPECT_TRUE(combo->ListBox()->Focused());
  // The host's empty client area.
  POINT p{300, 150};
  ::ClientToScreen(host.Handle(), &p);
  testing::ClickAt({p.x, p.y});
  ASSERT_TRUE(testing::PumpUntil([&] { return !combo->DroppedDown(); }));
  // Closing must give the focus back to the combo and clear the record.
  ASSERT_TRUE(testing::PumpUntil([&] { return combo->Focused(); }));
  EXPECT_EQ(OpenCombo(), nullptr);

  // A press on the button of the open list only closes it.
  Open();
  const TRect button = combo->ButtonRect();
  // The button's middle in screen coordinates, pressed once to close and again to open.
  const TPoint at = combo->ClientToScreen(Middle(button));
  testing::ClickAt(at);
  ASSERT_TRUE(testing::PumpUntil([&] { return !combo->DroppedDown(); }));
  testing::Flush(host.Handle());
  EXPECT_FALSE(combo->DroppedDown());
  // And a press on the closed one opens it.
  testing::ClickAt(at);
  EXPECT_TRUE(testing::PumpUntil([&] { return combo->DroppedDown(); }));
  // Escape closes it.
  testing::TypeKey(VK_ESCAPE);
  EXPECT_TRUE(testing::PumpUntil([&] { return !combo->DroppedDown(); }));
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ComboBoxTest, ChoicesInTheListAskOnceAndMayBeRefused) {
  TComboLog log;
  // Handlers bound to the log's members; the log lives until the test ends.
  combo->OnAllowChange = TTeComboBoxAllowChangeEvent::Bind<&TComboLog::AllowChange>(&log);
  combo->OnCloseUp = TNotifyEvent::Bind<&TComboLog::CloseUp>(&log);
  combo->SetItemIndex(1);
  struct TCase {
    bool allow;
    WORD key;
    int expected;
  };
  // {allow, key, expected index} starting from 1: a refused Down stays at 1, an allowed Down goes
  // to 2 and Up back to 1.
  const TCase cases[] = {{false, VK_DOWN, 1}, {true, VK_DOWN, 2}, {true, VK_UP, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.allow << " " << c.key);
    // A fresh log per case, so each Return must ask once and close once.
    log = {};
    log.allow = c.allow;
    Open();
    testing::TypeKey(c.key);
    testing::TypeKey(VK_RETURN);
    ASSERT_TRUE(testing::PumpUntil([&] { return !combo->DroppedDown(); }));
    EXPECT_EQ(combo->ItemIndex(), c.expected);
    EXPECT_EQ(log.asked, 1);
    EXPECT_EQ(log.closeUps, 1);
  }
  // A click on an item: asked once, the list closes either way.
  log = {};
  log.allow = false;
  Open();
  // Item 3's row in list coordinates; the first, refused click keeps index 1, the next, allowed
  // one takes Cherry.
  const TRect row = combo->ListBox()->GetItemRect(3);
  testing::ClickAt(combo->ListBox()->ClientToScreen(Middle(row)));
  ASSERT_TRUE(testing::PumpUntil([&] { return !combo->DroppedDown(); }));
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(log.asked, 1);
  log = {};
  Open();
  testing::ClickAt(combo->ListBox()->ClientToScreen(Middle(row)));
  ASSERT_TRUE(testing::PumpUntil([&] { return !combo->DroppedDown(); }));
  EXPECT_EQ(combo->ItemIndex(), 3);
  EXPECT_EQ(combo->Text(), u"Cherry");
  EXPECT_EQ(log.asked, 1);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ComboBoxTest, AHandlerThatFreesTheComboEndsTheChoiceSafely) {
  TComboLog log;
  // AllowChange will delete the combo and null the fixture's pointer.
  log.freeOnAsk = &combo;
  combo->OnAllowChange = TTeComboBoxAllowChangeEvent::Bind<&TComboLog::AllowChange>(&log);
  Open();
  const HWND list = ListWindow();
  testing::TypeKey(VK_DOWN);
  testing::TypeKey(VK_RETURN);
  // Waits until the handler has run, which the null pointer shows.
  ASSERT_TRUE(testing::PumpUntil([&] { return combo == nullptr; }));
  EXPECT_EQ(OpenCombo(), nullptr);
  EXPECT_FALSE(::IsWindowVisible(list));
  // Freed from inside the list's own key: the window goes once that returns.
  EXPECT_TRUE(testing::PumpUntil([&] { return !::IsWindow(list); }));
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ComboBoxTest, AComboFreedWhileOpenLeavesNoRecordForTheSkinnedFrame) {
  TForm skinned(nullptr);
  // The form is read from a description with a default form skin and a dialog border; the skin's
  // component is TeForm1.
  const std::string text = testing::FrameFormDescription("TTeDefaultForm", "kbsDialog");
  TReadOnlyMemoryStream stream(text.data(), text.size());
  ReadForm(skinned, stream);
  auto* open = new TTeComboBox(&skinned);
  open->SetParent(&skinned);
  open->SetBounds(10, 10, 150, 21);
  open->Items().Add("One");
  skinned.Show();
  ::SetForegroundWindow(skinned.Handle());
  testing::Flush(skinned.Handle());
  open->DropDown();
  ASSERT_TRUE(testing::PumpUntil([&] { return open->DroppedDown(); }));
  EXPECT_EQ(OpenCombo(), open);
  // The list has the activation; the form's frame is still drawn active.
  auto* frameSkin = dynamic_cast<TTeDefaultForm*>(skinned.FindComponent("TeForm1"));
  ASSERT_NE(frameSkin, nullptr);
  EXPECT_TRUE(::GetActiveWindow() == open->ComboWindow()->Handle());
  EXPECT_TRUE(frameSkin->FrameActive());
  const HWND list = open->ComboWindow()->Handle();
  // Deleting the combo while open must clear the record and destroy its list window.
  delete open;
  EXPECT_EQ(OpenCombo(), nullptr);
  EXPECT_FALSE(::IsWindow(list));
  // A press on the frame's caption, where the record would be used.
  const TRect frame = ScreenRect(skinned.Handle());
  // A click 40 pixels in from the frame's left, halfway down a caption plus 2.
  testing::ClickAt({frame.Left + 40, frame.Top + ::GetSystemMetrics(SM_CYCAPTION) / 2 + 2});
  testing::Flush(skinned.Handle());
  EXPECT_EQ(OpenCombo(), nullptr);

  // The frame's press runs whatever close routine is recorded, once.
  TTeComboBox stand(nullptr);
  int closed = 0;
  // A combo never shown is recorded with a routine that counts calls; a caption press and release
  // sent to the skinned form must call it once and clear the record.
  RecordOpenCombo(&stand, [&] { ++closed; });
  ::SendMessageW(skinned.Handle(), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(frame.Left + 40, frame.Top + 5));
  ::SendMessageW(skinned.Handle(), WM_NCLBUTTONUP, HTCAPTION, MAKELPARAM(frame.Left + 40, frame.Top + 5));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(OpenCombo(), nullptr);

  // Still open when the frame is pressed: the press closes it.
  auto* second = new TTeComboBox(&skinned);
  second->SetParent(&skinned);
  second->SetBounds(10, 40, 150, 21);
  second->DropDown();
  ASSERT_TRUE(testing::PumpUntil([&] { return second->DroppedDown(); }));
  ::SendMessageW(skinned.Handle(), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(frame.Left + 40, frame.Top + 5));
  ::SendMessageW(skinned.Handle(), WM_NCLBUTTONUP, HTCAPTION, MAKELPARAM(frame.Left + 40, frame.Top + 5));
  // The press closed the second combo and left no record.
  EXPECT_FALSE(second->DroppedDown());
  EXPECT_EQ(OpenCombo(), nullptr);
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ComboBoxTest, AutoCompletionAfterThePause) {
  TComboLog log;
  combo->OnMatch = TNotifyEvent::Bind<&TComboLog::Match>(&log);
  combo->OnNotInList = TNotifyEvent::Bind<&TComboLog::NotInList>(&log);
  // Completion runs on a timer after typing stops, so each check pumps until its handler fires.
  combo->SetAutoComplete(true);
  combo->SetText(u"");
  combo->SetFocus();
  testing::TypeKey('A');
  testing::TypeKey('P');
  ASSERT_TRUE(testing::PumpUntil([&] { return log.matches == 1; }));
  // Typed letters stay lower case; the rest of Apple is appended and selected.
  EXPECT_EQ(combo->Text(), u"apple");
  EXPECT_EQ(combo->SelText(), u"ple");
  EXPECT_EQ(combo->ItemIndex(), 0);
  // A completion is not an edit: nothing of it is undone.
  EXPECT_EQ(combo->Model().UndoDepth(), 0u);
  // Backspace takes the completed part away and completes nothing.
  testing::TypeKey(VK_BACK);
  testing::Flush(host.Handle());
  // Waits for the timer to stop so no late completion lands after Backspace.
  ASSERT_TRUE(testing::PumpUntil([&] { return !combo->AutoCompleteTimer()->Enabled(); }));
  EXPECT_EQ(combo->Text(), u"ap");
  EXPECT_EQ(log.matches, 1);
  testing::TypeKey('X');
  // apx matches no item, so OnNotInList fires.
  ASSERT_TRUE(testing::PumpUntil([&] { return log.notInList == 1; }));
  EXPECT_EQ(combo->Text(), u"apx");
  EXPECT_TRUE(errors.messages.empty());
}

TEST_F(ComboBoxTest, ADescriptionKeepsWhatDiffersFromANewCombo) {
  combo->SetName("Combo");
  combo->SetAutoComplete(true);
  combo->SetComboStyle(TTeComboStyle::kcsDropDownList);
  combo->SetItemIndex(2);
  combo->SetDropDownCount(5);
  // Written to text and read back into a new combo of the same name.
  const std::string text = WriteTextDescription(WriteComponent(*combo));
  TTeComboBox copy(nullptr);
  copy.SetName("Combo");
  ReadComponent(ReadTextDescription(text), copy);
  EXPECT_TRUE(copy.AutoComplete()) << text;
  EXPECT_EQ(copy.ComboStyle(), TTeComboStyle::kcsDropDownList);
  // The items travel with it, all five.
  EXPECT_EQ(copy.Items().Count(), 5);
  EXPECT_EQ(copy.ItemIndex(), 2);
  EXPECT_EQ(copy.DropDownCount(), 5);
  // Read-only follows from the list-only style read back.
  EXPECT_TRUE(copy.ReadOnly());

  // Out-of-range values read without harm.
  const std::string bad =
      "object Combo: TTeComboBox\n  DropDownCount = -3\n  ItemHeight = 0\n  ItemIndex = 7\nend\n";
  TTeComboBox odd(nullptr);
  odd.SetName("Combo");
  ReadComponent(ReadTextDescription(bad), odd);
  // With no items, index 7 reads as -1.
  EXPECT_EQ(odd.ItemIndex(), -1);
  EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace kestrune
