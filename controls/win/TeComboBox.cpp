/*
 * Implements a themed combo box built on the edit control. A borderless, top-most popup form
 * (TTeComboWindow) holds a client-aligned list box. The box shows either editable text
 * (kcsDropDown) or the chosen item as drawn by the list (kcsDropDownList, the ListOnly case). A
 * choice goes through SetItemIndex, which asks OnAllowChange before ApplyIndex, or through
 * ChooseCurrent from the open list; handlers that fire events take a weak token first and stop
 * once an event has freed the box. A timer restarted on each typed change drives auto-completion.
 * The drop-down button lies beside TextRect and is hit-tested as border, so its presses arrive as
 * non-client messages; a registered posted message keeps a press that closed the list from opening
 * it again.
 */
#include "controls/win/TeComboBox.h"

#include <windowsx.h>

#include <algorithm>

#include "controls/win/OpenCombo.h"
#include "controls/win/PaintSurface.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Timer.h"
#include "platform/PlatformBinding.h"
#include "platform/StyleParts.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeComboBox)
KESTRUNE_IMPLEMENT_CLASS(TTeComboWindow)

const TEnumInfo& EnumTypeInfo(TTeComboStyle) {
  static const TEnumInfo info("TTeComboStyle", {"kcsDropDown", "kcsDropDownList"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeComboButtonAlign) {
  static const TEnumInfo info("TTeComboButtonAlign", {"cbaLeft", "cbaRight"});
  return info;
}

void RegisterComboBoxClasses() { RegisterClasses<TTeComboBox>(); }

namespace {

constexpr int kClassicButtonWidth = 15;
constexpr int kListStyleItemHeight = 18;

// The four list styles that SetListStyle gives their own fixed item height.
bool OwnHeightKind(TTeListBoxStyle style) {
  return style == TTeListBoxStyle::lbFonts || style == TTeListBoxStyle::lbFontSamples ||
         style == TTeListBoxStyle::lbColors || style == TTeListBoxStyle::lbColorNames;
}

TRect WindowRectOf(HWND window) {
  RECT r{};
  ::GetWindowRect(window, &r);
  return {r.left, r.top, r.right, r.bottom};
}

// Posted to a combo box when its list lost the activation with the pointer
// over the box: it arrives after the press that took the activation.
UINT PressDoneMessage() {
  // Registered once per process; every window gets the same number for this name.
  static const UINT message = ::RegisterWindowMessageW(L"Kestrune.ComboPressDone");
  return message;
}

}  // namespace

TTeComboBox::TTeComboBox(TComponent* owner) : TTeEdit(owner) {
  // The popup has no owner component, so the destructor frees it; the list and the timer are owned
  // by the popup and go with it.
  window_ = new TTeComboWindow(nullptr, this);
  list_ = CreateListBox();
  list_->SetParent(window_);
  list_->SetAlign(TAlign::alClient);
  list_->SetTabStop(false);
  list_->SetItemHeight(itemHeight_);
  list_->SetFont(Font());
  // A release over an item is the click: two quick presses would make a
  // double click, which the list reports before the press moves its item.
  list_->OnMouseUp = TMouseEvent::Bind<&TTeComboBox::ListReleased>(this);
  // Item changes reach ItemsChanged, which keeps itemIndex_ in range.
  list_->Items().OnItemsChanged = TNotifyEvent::Bind<&TTeComboBox::ItemsChanged>(this);
  selectedFont_.OnChange = TNotifyEvent::Bind<&TTeComboBox::SelectedFontChanged>(this);
  // Owned by the popup window and idle until a typed change starts it.
  completeTimer_ = new TTimer(window_);
  completeTimer_->SetEnabled(false);
  completeTimer_->SetInterval(kAutoCompleteDelay);
  completeTimer_->OnTimer = TNotifyEvent::Bind<&TTeComboBox::CompleteTick>(this);
}

TTeComboBox::~TTeComboBox() {
  alive_.reset();
  // Every callback into this object is cut before the window goes, so the font, the timer and the
  // list cannot reach a freed combo box.
  selectedFont_.OnChange = {};
  HideWindow();
  ClearOpenCombo(this);
  completeTimer_->SetEnabled(false);
  completeTimer_->OnTimer = {};
  list_->OnMouseUp = {};
  list_->Items().OnItemsChanged = {};
  // The popup's KeyDown, Dispatch and CreateParams all check combo_, so a popup that outlives the
  // box leaves it alone.
  window_->combo_ = nullptr;
  // A handler of the list's own messages may be freeing the combo box: the
  // window (with the list and the timer it owns) then goes once they return.
  // The timer's own tick touches nothing after its handler.
  if (window_->MessageChain().Busy() || list_->MessageChain().Busy()) {
    window_->Release();
  } else {
    delete window_;
  }
}

void TTeComboBox::DescribeProperties(TPropertyList& list) {
  list.Enum("ComboStyle", &TTeComboBox::ComboStyle, &TTeComboBox::SetComboStyle)
      .Default(TTeComboStyle::kcsDropDown);
  list.Enum("ButtonAlign", &TTeComboBox::ButtonAlign, &TTeComboBox::SetButtonAlign)
      .Default(TTeComboButtonAlign::cbaRight);
  list.Int("DropDownCount", &TTeComboBox::DropDownCount, &TTeComboBox::SetDropDownCount).Default(8);
  list.Int("ItemHeight", &TTeComboBox::ItemHeight, &TTeComboBox::SetItemHeight).Default(15);
  // Written whenever it differs from a new combo box's value, so that true
  // comes back true.
  list.Bool("AutoComplete", &TTeComboBox::AutoComplete, &TTeComboBox::SetAutoComplete).Default(false);
  list.Enum("ListStyle", &TTeComboBox::ListStyle, &TTeComboBox::SetListStyle).Default(TTeListBoxStyle::lbStandard);
  list.Bool("Sorted", &TTeComboBox::Sorted, &TTeComboBox::SetSorted).Default(false);
  list.Bool("ShowCheckBoxes", &TTeComboBox::ShowCheckBoxes, &TTeComboBox::SetShowCheckBoxes).Default(false);
  // Items has no setter and is streamed as an object through the getter; the cast picks its const
  // overload.
  list.Object("Items", static_cast<const TTeListItems& (TTeComboBox::*)() const>(&TTeComboBox::Items));
  list.Int("ItemIndex", &TTeComboBox::ItemIndex, &TTeComboBox::SetItemIndex).Default(-1);
}

TTeListBox* TTeComboBox::CreateListBox() { return new TTeListBox(window_); }

bool TTeComboBox::Loading() const { return ComponentState().Contains(TComponentState::csLoading); }

void TTeComboBox::Loaded() {
  inherited::Loaded();
  // An index streamed beyond the loaded items is dropped. In edit style the text comes from the
  // item here, because ApplyIndex skipped setting it while loading.
  if (itemIndex_ >= Items().Count()) itemIndex_ = -1;
  if (!ListOnly() && itemIndex_ >= 0) SetOwnText(ItemText(itemIndex_));
}

// --- Items.

TTeListItems& TTeComboBox::Items() { return list_->Items(); }
const TTeListItems& TTeComboBox::Items() const { return list_->Items(); }
bool TTeComboBox::Sorted() const { return list_->Sorted(); }
void TTeComboBox::SetSorted(bool value) { list_->SetSorted(value); }
TTeListBoxStyle TTeComboBox::ListStyle() const { return list_->ListStyle(); }
bool TTeComboBox::ShowCheckBoxes() const { return list_->ShowCheckBoxes(); }
void TTeComboBox::SetShowCheckBoxes(bool value) { list_->SetShowCheckBoxes(value); }

void TTeComboBox::SetListStyle(TTeListBoxStyle value) {
  list_->SetListStyle(value);
  // Font and colour styles force 18 into both itemHeight_ and the list. Other styles give the list
  // the stored height, at least 1: an ItemHeight of 0 gives the list 1 while itemHeight_ keeps 0.
  if (OwnHeightKind(value)) {
    itemHeight_ = kListStyleItemHeight;
    list_->SetItemHeight(kListStyleItemHeight);
  } else {
    list_->SetItemHeight(std::max(itemHeight_, 1));
  }
  Invalidate();
}

void TTeComboBox::SetItemHeight(int value) {
  itemHeight_ = value;
  // itemHeight_ keeps the value as set, so ItemHeight reads back what was assigned even when the
  // list uses 1.
  list_->SetItemHeight(std::max(value, 1));
}

std::u16string TTeComboBox::ItemText(int index) const {
  // Any index outside the items, -1 included, gives empty text; the items themselves are held as
  // UTF-8.
  if (index < 0 || index >= Items().Count()) return {};
  return Utf8ToUtf16(Items().Strings(index));
}

std::vector<std::u16string> TTeComboBox::ItemTexts() const {
  std::vector<std::u16string> texts;
  texts.reserve(static_cast<std::size_t>(Items().Count()));
  for (int i = 0; i < Items().Count(); ++i) texts.push_back(ItemText(i));
  return texts;
}

std::u16string TTeComboBox::ComboText() const {
  // In list-only style the shown text is the chosen item's; otherwise it is what the edit holds.
  if (ListOnly() && itemIndex_ >= 0) return ItemText(itemIndex_);
  return TTeEdit::Text();
}

void TTeComboBox::ItemsChanged(TObject*) {
  // Before anything draws: an index past the last item names nothing.
  if (itemIndex_ >= Items().Count()) itemIndex_ = -1;
  Invalidate();
}

// --- Selection.

void TTeComboBox::SelectedFontChanged(TObject*) {
  const int named = Items().IndexOf(selectedFont_.Name());
  // A font name not found among the items leaves the choice unchanged.
  if (named >= 0) SetItemIndex(named);
}

bool TTeComboBox::AllowChange(int index) {
  // Starts true, so the change goes ahead unless a handler clears it.
  bool allow = true;
  OnAllowChange(this, index, ItemText(index), allow);
  return allow;
}

void TTeComboBox::SetOwnText(const std::u16string& text) {
  // ownText_ marks the text as set by the box itself, so Changed starts no auto-completion for it.
  ownText_ = true;
  SetText(text);
  ownText_ = false;
  complete_.Seen(text);
}

void TTeComboBox::SetItemIndex(int value) {
  // Clamped first, so a value that clamps to the current index returns without asking the handler.
  const int v = ComboClampIndex(value, Items().Count());
  if (v == itemIndex_) return;
  // Taken before OnAllowChange, which may free the box.
  const std::weak_ptr<bool> token = Token();
  const bool allowed = AllowChange(v);
  if (!Alive(token) || !allowed) return;
  ApplyIndex(v);
}

void TTeComboBox::ApplyIndex(int index) {
  itemIndex_ = index;
  // While loading in edit style only the index is stored; Loaded sets the text later. In list-only
  // style the loading case skips OnChange but still repaints.
  if (Loading() && !ListOnly()) return;
  if (!ListOnly()) {
    // In edit style an index of -1 leaves the text as it is.
    if (index >= 0) SetOwnText(ItemText(index));
  } else if (!Loading()) {
    const std::weak_ptr<bool> token = Token();
    OnChange(this);
    if (!Alive(token)) return;
  }
  Invalidate();
}

void TTeComboBox::SetComboStyle(TTeComboStyle value) {
  if (comboStyle_ == value) return;
  comboStyle_ = value;
  const HWND window = HandleIfAllocated();
  if (value == TTeComboStyle::kcsDropDown) {
    // Back to editable text: ReadOnly is restored from before the list style (not while loading),
    // and the caret shows again if focused.
    if (!Loading()) SetReadOnly(savedReadOnly_);
    if (window && Focused()) ::ShowCaret(window);
    savedReadOnly_ = ReadOnly();
  } else {
    // An empty choice becomes the first item, subject to clamping and OnAllowChange. ReadOnly is
    // saved and then forced on.
    if (itemIndex_ == -1) SetItemIndex(0);
    savedReadOnly_ = ReadOnly();
    SetReadOnly(true);
    // The edit's own text is cleared because PaintChoice draws the chosen item instead; SetOwnText
    // keeps this from auto-completing.
    SetOwnText({});
    if (window && Focused()) ::HideCaret(window);
  }
  Invalidate();
}

void TTeComboBox::SetButtonAlign(TTeComboButtonAlign value) {
  if (buttonAlign_ == value) return;
  buttonAlign_ = value;
  // textChanged is false, so Changed only reaches the base and starts no completion.
  Changed(false);
}

// --- Auto-completion.

void TTeComboBox::Changed(bool textChanged) {
  inherited::Changed(textChanged);
  // Completion runs only for typed changes in editable style, at run time, with AutoComplete on.
  if (!textChanged || ownText_ || !autoComplete_ || ListOnly() || Loading() ||
      ComponentState().Contains(TComponentState::csDesigning)) {
    return;
  }
  // Each change starts the pause again.
  completeTimer_->SetEnabled(false);
  // Disabling before enabling restarts the interval: two keys typed within kAutoCompleteDelay give
  // one tick, counted from the second key.
  completeTimer_->SetEnabled(true);
}

void TTeComboBox::CompleteTick(TObject*) {
  completeTimer_->SetEnabled(false);
  const std::u16string typed = TTeEdit::Text();
  const TTeComboAutoComplete::TResult result = complete_.Pause(ItemTexts(), typed);
  const std::weak_ptr<bool> token = Token();
  // Results other than kccNotInList and kccMatch end the tick with nothing done.
  if (result.Completion == TTeComboCompletion::kccNotInList) {
    OnNotInList(this);
    return;
  }
  if (result.Completion != TTeComboCompletion::kccMatch) return;
  SetItemIndex(result.Index);
  if (!Alive(token)) return;
  // The typed characters stay as typed; the rest of the item follows them,
  // selected, so that typing on replaces it.
  const std::u16string item = ItemText(result.Index);
  // Typed "ap" with item "Apple" shows "ap" + "ple" = "apple", and SetSelection gets 5 and 2, the
  // ends of the appended part. Typed text longer than the item takes an empty tail, so it shows as
  // typed.
  const std::u16string shown = typed + item.substr(std::min(typed.size(), item.size()));
  ownText_ = true;
  SetText(shown);
  ownText_ = false;
  SetSelection(static_cast<int>(shown.size()), static_cast<int>(typed.size()));
  complete_.Seen(typed);
  OnMatch(this);
}

// --- Drop-down.

bool TTeComboBox::DroppedDown() const {
  const HWND window = window_->HandleIfAllocated();
  // Open means the popup has a handle and that window is visible.
  return window && ::IsWindowVisible(window);
}

int TTeComboBox::GetButtonWidth() const {
  // Without platform styles the classic width of 15 is used.
  if (!PlatformStylesInForce()) return kClassicButtonWidth;
  const TStyleParts parts(HandleIfAllocated(), L"ComboBox");
  TSize size;
  // The drop-down button part, in its normal state. A style whose part is
  // only its arrow (7 pixels in some) would leave a button too narrow to
  // press: never narrower than the classic one.
  if (!parts || !parts.TrueSize(1, 1, size)) return kClassicButtonWidth;
  // A 17-pixel part gives 17.
  return std::max(size.Cx, kClassicButtonWidth);
}

void TTeComboBox::DropDown() {
  const std::weak_ptr<bool> token = Token();
  // A list that is already open is closed first, firing OnCloseUp, then reopened at fresh bounds;
  // each event may free the box, hence the token checks.
  if (DroppedDown()) CloseUp();
  if (!Alive(token)) return;
  OnDropDown(this);
  if (!Alive(token) || !HandleAllocated()) return;

  const int itemHeight = std::max(itemHeight_, 1);
  const int rows = ComboDropDownRows(Items().Count(), dropDownCount_);
  list_->SetItemHeight(itemHeight);
  list_->SetColor(Color());
  // The list's outer height minus its client height, never below 0.
  const int frame = std::max(0, list_->Height() - list_->GetClientRect().Height());
  const TRect screen = WindowRectOf(Handle());
  const TRect combo{screen.Left, screen.Top, screen.Left + Width(), screen.Top + RecordedHeight()};
  const TRect work = PlatformBinding().MonitorRectAtPoint({combo.Left, combo.Bottom}, true);
  // With 8 rows of 15 and a frame of 4, this gives 124. The 64-bit product is saturated to int
  // instead of overflowing.
  const int height = SaturateToInt32(std::int64_t{rows} * itemHeight + frame);
  // The work area is the monitor rectangle at the box's bottom-left corner.
  const TRect bounds = ComboDropDownBounds(combo, height, work);
  window_->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());

  Items().ClearSelection();
  // The list's cursor starts on the chosen item, or on the first item when none is chosen.
  list_->SetCurrent(itemIndex_ >= 0 ? itemIndex_ : 0);
  ShowList();
  // The list gets the focus only if the box survived and the popup really is visible.
  if (!Alive(token) || !DroppedDown()) return;
  if (list_->CanFocus()) list_->SetFocus();
  list_->Invalidate();
}

void TTeComboBox::ShowList() {
  // The list follows the box's theme link on every show; the font is copied only when the popup
  // was hidden.
  list_->SetThemeLink(ThemeLink());
  if (!DroppedDown()) {
    window_->Show();
    list_->SetFont(Font());
  }
  const std::weak_ptr<bool> token = Token();
  // The closer recorded for this box does nothing once the box is freed; CloseUp and the
  // destructor clear it through ClearOpenCombo.
  RecordOpenCombo(this, [this, token] {
    if (!Alive(token)) return;
    CloseUp();
    if (Alive(token)) HideWindow();
  });
}

void TTeComboBox::HideWindow() {
  if (const HWND window = window_ ? window_->HandleIfAllocated() : nullptr) {
    ::ShowWindow(window, SW_HIDE);
    // Keeps the form's Visible in step with the hidden window.
    window_->SetVisible(false);
  }
}

void TTeComboBox::CloseUp() {
  // Cleared before the early return, so no entry remains even when the list is already hidden.
  ClearOpenCombo(this);
  if (!DroppedDown() || !HandleAllocated()) return;
  buttonPressed_ = false;
  HideWindow();
  Invalidate();
  if (Enabled() && CanFocus()) SetFocus();
  // OnCloseUp fires last, after the focus has returned to the box.
  OnCloseUp(this);
}

void TTeComboBox::ChooseCurrent(bool listBoxClick) {
  const std::weak_ptr<bool> token = Token();
  if (listBoxClick) {
    OnListBoxClick(this);
    if (!Alive(token)) return;
  }
  // Asked once: the choice is applied without a second question.
  const int chosen = ComboClampIndex(list_->Current(), Items().Count());
  if (chosen != itemIndex_) {
    const bool allowed = AllowChange(chosen);
    if (!Alive(token)) return;
    if (allowed) ApplyIndex(chosen);
    if (!Alive(token)) return;
  }
  // The list closes whether the change was refused, applied or not needed.
  CloseUp();
  if (Alive(token)) HideWindow();
}

void TTeComboBox::ListClick() { ChooseCurrent(true); }

void TTeComboBox::ListReleased(TObject*, TMouseButton button, TShiftState, int x, int y) {
  // A release over empty list space chooses nothing and leaves the list open.
  if (button == TMouseButton::mbLeft && list_->ItemAtPos({x, y}) >= 0) ListClick();
}

// --- Geometry and painting.

TRect TTeComboBox::TextRect() const {
  TRect r = inherited::TextRect();
  const int width = GetButtonWidth();
  if (buttonAlign_ == TTeComboButtonAlign::cbaRight) {
    // Narrowed by the button's width on its side, never past the other edge: a 10-pixel text rect
    // with a 15-pixel button ends with Right equal to Left.
    r.Right = std::max(r.Left, r.Right - width);
  } else {
    r.Left = std::min(r.Right, r.Left + width);
  }
  return r;
}

TRect TTeComboBox::ButtonRect() const {
  const TRect text = TextRect();
  const int grow = PlatformStylesInForce() ? 3 : 2;
  TRect r = text;
  // Without AutoSize the bottom mirrors the top margin. With a height of 21 and text.Top 3 under
  // platform styles, Top becomes 3 - 3 = 0 and Bottom becomes 18 + 3 = 21, the full height.
  if (!AutoSize()) r.Bottom = RecordedHeight() - text.Top;
  r.Top -= grow;
  r.Bottom += grow;
  const int width = GetButtonWidth();
  if (buttonAlign_ == TTeComboButtonAlign::cbaRight) {
    r.Left = text.Right;
    r.Right = text.Right + width;
  } else {
    r.Right = text.Left;
    r.Left = text.Left - width;
  }
  return r;
}

std::uint8_t TTeComboBox::DrawState() const {
  // Disabled takes precedence over hot, and hot over focused.
  if (!Enabled()) return 4;
  if (MouseInControl() || buttonHot_) return 1;
  if (Focused()) return 2;
  return 0;
}

void TTeComboBox::PaintButton(TCanvas& canvas, const TRect& rect) {
  const bool right = buttonAlign_ == TTeComboButtonAlign::cbaRight;
  const TteEditSubclass kind = right ? TteEditSubclass::kescComboBoxRight : TteEditSubclass::kescComboBoxLeft;
  if (HasEdit(kind, ThemeObject(), ThemeLink())) {
    if (TteTheme* theme = GetTheme(ThemeLink())) {
      // Precedence is disabled, pressed, hot; the state goes into the high byte of the 16-bit
      // value.
      const std::uint8_t state = !Enabled() ? 4 : buttonPressed_ ? 2 : buttonHot_ ? 1 : 0;
      theme->DrawEditButton(kind, canvas, {rect, static_cast<std::uint16_t>(state << 8)}, kDefaultThemeObject);
      return;
    }
  }
  const int styleState = !Enabled() ? 4 : buttonPressed_ ? 3 : buttonHot_ ? 2 : 1;
  // Falls back from the theme's edit button to the platform style part, and then to the classic
  // frame control.
  if (DrawPlatformPart(Handle(), canvas.Handle(), L"ComboBox", 1, styleState, rect)) return;
  RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
  UINT state = DFCS_SCROLLCOMBOBOX;
  if (buttonPressed_) state |= DFCS_PUSHED | DFCS_FLAT;
  if (!Enabled()) state |= DFCS_INACTIVE;
  ::DrawFrameControl(canvas.Handle(), &r, DFC_SCROLL, state);
}

void TTeComboBox::PaintChoice(TCanvas& canvas) {
  if (itemIndex_ < 0) return;
  TRect rect = TextRect();
  const bool themed = HasEdit(TteEditSubclass::kescEdit, ThemeObject(), ThemeLink());
  // Unthemed, the item rect is widened by one pixel on each side before the list draws into it.
  if (!themed) rect = {rect.Left - 1, rect.Top - 1, rect.Right + 1, rect.Bottom + 1};
  list_->DrawItemFor(canvas, itemIndex_, rect, Focused());
  if (!themed && Focused()) {
    RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
    ::DrawFocusRect(canvas.Handle(), &r);
  }
}

void TTeComboBox::PaintClient() {
  inherited::PaintClient();
  TCanvas& canvas = Canvas();
  // The chosen item is drawn over the edit's paint only in list-only style; the button is always
  // drawn last.
  if (ListOnly()) PaintChoice(canvas);
  PaintButton(canvas, ButtonRect());
}

// --- Keys, mouse and wheel.

void TTeComboBox::StepIndex(int index) {
  // A negative index from the index helpers means no move.
  if (index >= 0) SetItemIndex(index);
}

void TTeComboBox::KeyDown(WORD& key, TShiftState shift) {
  // Alt+Down, with Alt as the only modifier, opens the list.
  if (key == VK_DOWN && OnlyShift(shift, TShiftStateFlag::ssAlt)) {
    key = 0;
    DropDown();
    return;
  }
  const int count = Items().Count();
  auto comboKey = [&](WORD k, TTeComboKey& out) {
    switch (k) {
      case VK_UP: out = TTeComboKey::kckUp; return true;
      case VK_DOWN: out = TTeComboKey::kckDown; return true;
      // Page and Home/End count only in list-only style; in edit style comboKey refuses them, so
      // the edit keeps them.
      case VK_PRIOR: out = TTeComboKey::kckPageUp; return ListOnly();
      case VK_NEXT: out = TTeComboKey::kckPageDown; return ListOnly();
      case VK_HOME: out = TTeComboKey::kckHome; return ListOnly();
      case VK_END: out = TTeComboKey::kckEnd; return ListOnly();
      default: return false;
    }
  };
  TTeComboKey move{};
  // The list-only keys come before the edit's, which would take Home and End.
  if (ListOnly() && comboKey(key, move)) {
    key = 0;
    StepIndex(ComboKeyIndex(move, itemIndex_, count, true));
    return;
  }
  inherited::KeyDown(key, shift);
  // In edit style the edit handles the key first; only a key it leaves nonzero moves the choice up
  // or down.
  if (key != 0 && comboKey(key, move)) {
    key = 0;
    StepIndex(ComboKeyIndex(move, itemIndex_, count, false));
  }
}

void TTeComboBox::KeyUp(WORD& key, TShiftState shift) {
  inherited::KeyUp(key, shift);
  // In kcsDropDownList the text is not the user's: nothing to match.
  if (ListOnly() || key == 0 || key == VK_TAB || key == VK_RETURN || key == VK_UP || key == VK_DOWN) return;
  // An item equal to the typed text becomes the choice.
  const int equal = ComboLastEqualTo(ItemTexts(), TTeEdit::Text());
  if (equal >= 0) SetItemIndex(equal);
}

void TTeComboBox::KeyPress(char16_t& key) {
  // A printable character jumps to the next item starting with it; the key is consumed even when
  // nothing matches.
  if (ListOnly() && key >= 32 && Items().Count() > 0) {
    const int next = ComboNextStartingWith(ItemTexts(), itemIndex_, key);
    key = 0;
    StepIndex(next);
    return;
  }
  inherited::KeyPress(key);
}

void TTeComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // The flag is consumed by every press, so only the press that closed the list is kept from
  // opening it again.
  const bool reopen = std::exchange(pressClosedList_, false);
  // The right button falls through to the edit for its context menu.
  if (ListOnly() && button != TMouseButton::mbRight &&
      !ComponentState().Contains(TComponentState::csDesigning)) {
    if (CanFocus() && !Focused()) SetFocus();
    if (!reopen) DropDown();
    return;
  }
  inherited::MouseDown(button, shift, x, y);
}

void TTeComboBox::MouseMove(TShiftState shift, int x, int y) {
  // Client-area moves lie outside the button, which is hit-tested as border, so the button is not
  // hot.
  SetButtonHot(false);
  inherited::MouseMove(shift, x, y);
}

void TTeComboBox::MouseLeave() {
  SetButtonHot(false);
  inherited::MouseLeave();
}

void TTeComboBox::SetButtonHot(bool value) {
  if (buttonHot_ == value) return;
  buttonHot_ = value;
  Invalidate();
}

bool TTeComboBox::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) {
  if (inherited::DoMouseWheel(shift, wheelDelta, mousePos)) return true;
  // With a WHEEL_DELTA of 120, a delta of 240 gives 2 notches, 60 gives 1 and -60 gives -1. A
  // delta of 0 returns false.
  const std::int64_t notches = wheelDelta / WHEEL_DELTA != 0 ? wheelDelta / WHEEL_DELTA : (wheelDelta > 0 ? 1 : -1);
  if (wheelDelta == 0) return false;
  StepIndex(ComboWheelIndex(itemIndex_, notches, Items().Count()));
  Invalidate();
  return true;
}

void TTeComboBox::DoContextPopup(TPoint mousePos, bool& handled) {
  // The edit's own menu has nothing to act on in a list-only box.
  if (ListOnly() && !PopupMenu()) {
    handled = true;
    return;
  }
  inherited::DoContextPopup(mousePos, handled);
}

void TTeComboBox::NonClientMouse(TMessage& message) {
  // Non-client mouse messages carry screen coordinates in LParam.
  const TPoint p = ScreenToClient({GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)});
  const bool onButton = ButtonRect().Contains(p);
  if (message.Msg == WM_NCMOUSEMOVE) {
    SetButtonHot(onButton);
    return;
  }
  // Consumed here as in MouseDown, so a press that closed the list only clears the flag.
  const bool reopen = std::exchange(pressClosedList_, false);
  if (CanFocus() && !Focused()) SetFocus();
  if (!onButton) return;
  // A press on an open list's button only closes it.
  if (reopen || DroppedDown()) {
    CloseUp();
    return;
  }
  buttonPressed_ = true;
  Invalidate();
  DropDown();
}

void TTeComboBox::Dispatch(TMessage& message) {
  // A registered message is not a constant and cannot be a case label. By the time it arrives the
  // press has been handled, so an unconsumed flag is dropped.
  if (message.Msg == PressDoneMessage()) {
    pressClosedList_ = false;
    return;
  }
  switch (message.Msg) {
    case WM_NCHITTEST: {
      inherited::Dispatch(message);
      // Only client hits are reclassified.
      if (message.Result != HTCLIENT) return;
      const TPoint p = ScreenToClient({GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)});
      // Beside the text is the button's: its presses arrive as non-client ones.
      if (!TextRect().Contains(p)) message.Result = HTBORDER;
      return;
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCMOUSEMOVE:
      NonClientMouse(message);
      // Result 0 with no inherited call keeps the default non-client handling out.
      message.Result = 0;
      return;
    case WM_NCLBUTTONUP:
      // While the list is open the pressed look stays; CloseUp clears it.
      if (buttonPressed_ && !DroppedDown()) {
        buttonPressed_ = false;
        Invalidate();
      }
      message.Result = 0;
      return;
    case WM_SETFOCUS:
      inherited::Dispatch(message);
      // The text cannot be edited in list-only style, so no caret is shown.
      if (ListOnly()) ::HideCaret(Handle());
      Invalidate();
      return;
    case WM_KILLFOCUS:
      inherited::Dispatch(message);
      Invalidate();
      return;
    case WM_SETCURSOR:
      // An arrow over the client area replaces the edit's cursor in list-only style.
      if (ListOnly() && LOWORD(message.LParam) == HTCLIENT) {
        ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
        message.Result = TRUE;
        return;
      }
      break;
    case CM_FONTCHANGED:
      inherited::Dispatch(message);
      // The list follows the box's font.
      list_->SetFont(Font());
      return;
    default: break;
  }
  inherited::Dispatch(message);
}

// --- The drop-down window.

TTeComboWindow::TTeComboWindow(TComponent* owner, TTeComboBox* combo) : TCustomForm(owner), combo_(combo) {
  SetBorderStyle(TFormBorderStyle::bsNone);
  SetPosition(TPosition::poDesigned);
  SetKeyPreview(true);
  SetVisible(false);
}

void TTeComboWindow::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  // A frameless, top-most popup tool window, which gets no taskbar button.
  params.Style = (params.Style & ~(WS_CHILD | WS_CAPTION | WS_THICKFRAME)) | WS_POPUP;
  params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  params.ClassStyle |= CS_SAVEBITS;
  // The drop shadow exists from platform version 5.1 on, NT family only.
  const DWORD version = ::GetVersion();
  const int major = LOBYTE(LOWORD(version));
  const int minor = HIBYTE(LOWORD(version));
  // Low byte is the major version, high byte the minor one, and a set top bit means the non-NT
  // family; version 5.1 gives major 5, minor 1 and so gets the shadow.
  if (!(version & 0x80000000u) && (major > 5 || (major == 5 && minor >= 1))) params.ClassStyle |= CS_DROPSHADOW;
  if (combo_) {
    // For a popup the parent handle is the owner, so the list is owned by the box's top-level
    // window.
    if (const HWND comboWindow = combo_->HandleIfAllocated()) params.WndParent = ::GetAncestor(comboWindow, GA_ROOT);
  }
}

void TTeComboWindow::KeyDown(WORD& key, TShiftState shift) {
  if (!combo_) {
    inherited::KeyDown(key, shift);
    return;
  }
  TTeListBox* list = combo_->ListBox();
  const int count = combo_->Items().Count();
  const int rows = ComboDropDownRows(count, combo_->DropDownCount());
  const int current = list->Current();
  // -2 marks no move; any negative target leaves the list cursor where it is.
  int target = -2;
  switch (key) {
    case VK_ESCAPE:
      key = 0;
      combo_->CloseUp();
      return;
    case VK_RETURN:
    case VK_SPACE:
      key = 0;
      combo_->ChooseCurrent(false);
      return;
    case VK_UP: target = ComboKeyIndex(TTeComboKey::kckUp, current, count, true); break;
    case VK_DOWN: target = ComboKeyIndex(TTeComboKey::kckDown, current, count, true); break;
    // Paging moves by the visible row count, computed in 64 bits and floored at 0: current 3 with
    // 8 rows gives 0.
    case VK_PRIOR: target = ComboClampIndex(std::max<std::int64_t>(std::int64_t{current} - rows, 0), count); break;
    case VK_NEXT: target = ComboClampIndex(std::int64_t{current} + rows, count); break;
    case VK_HOME: target = ComboClampIndex(0, count); break;
    case VK_END: target = ComboClampIndex(count - 1, count); break;
    default: inherited::KeyDown(key, shift); return;
  }
  // Moving through the open list chooses nothing yet.
  key = 0;
  if (target >= 0) list->SetCurrent(target);
}

void TTeComboWindow::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND:
      // Reported as erased; the client-aligned list covers the whole popup.
      message.Result = 1;
      return;
    case WM_CLOSE:
      // The popup is never closed as a form; it is only hidden.
      message.Result = 0;
      return;
    case WM_ACTIVATE:
      inherited::Dispatch(message);
      if (!combo_) return;
      // Losing the activation closes the list.
      if (LOWORD(message.WParam) == WA_INACTIVE) {
        if (!combo_->DroppedDown()) return;
        // A press on the combo box that took the activation away only
        // closes: the press is handled before anything posted now.
        POINT cursor{};
        ::GetCursorPos(&cursor);
        if (combo_->HandleAllocated() && WindowRectOf(combo_->Handle()).Contains({cursor.x, cursor.y})) {
          // Read by the next MouseDown or non-client press; the posted message clears it if no
          // press did.
          combo_->pressClosedList_ = true;
          ::PostMessageW(combo_->Handle(), PressDoneMessage(), 0, 0);
        }
        combo_->CloseUp();
      } else if (combo_->HandleAllocated()) {
        // The owner form's caption stays drawn active while its list is
        // open; an MDI child's and its frame's both.
        const HWND root = ::GetAncestor(combo_->Handle(), GA_ROOT);
        ::SendMessageW(root, WM_NCACTIVATE, TRUE, 0);
        TCustomForm* form = GetParentForm(combo_);
        if (const HWND owner = form ? form->HandleIfAllocated() : nullptr; owner && owner != root) {
          ::SendMessageW(owner, WM_NCACTIVATE, TRUE, 0);
        }
      }
      return;
    default: break;
  }
  inherited::Dispatch(message);
}

}  // namespace kestrune
