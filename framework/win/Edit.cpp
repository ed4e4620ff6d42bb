/*
 * Wraps the platform EDIT window as a single-line edit and a multi-line memo. Read-only, length
 * limit and selection live in fields and are sent to the window by message whenever it exists.
 * Styles taken only at creation go through CreateParams, so changing them calls RecreateWnd. The
 * selection survives recreation: DestroyWnd saves it and CreateWnd restores it, then clears the
 * modified flag. The memo adds wrapping, scroll bars, alignment and line access that works with or
 * without a window.
 */
#include "framework/win/Edit.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"
#include "framework/win/WideText.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TCustomEdit)
KESTRUNE_IMPLEMENT_CLASS(TEdit)
KESTRUNE_IMPLEMENT_CLASS(TCustomMemo)
KESTRUNE_IMPLEMENT_CLASS(TMemo)

const TEnumInfo& EnumTypeInfo(TBorderStyle) {
  static const TEnumInfo info("TBorderStyle", {"bsNone", "bsSingle"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TScrollStyle) {
  static const TEnumInfo info("TScrollStyle", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"});
  return info;
}

// ---- TCustomEdit

TCustomEdit::TCustomEdit(TComponent* owner) : TPlatformControl(owner) {
  // The memo constructor replaces this size with its own.
  SetBounds(0, 0, 121, 21);
}

void TCustomEdit::DescribeProperties(TPropertyList& list) {
  list.Enum("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle).Default(TBorderStyle::bsSingle);
  list.Enum("CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase).Default(TEditCharCase::ecNormal);
  list.Bool("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection).Default(true);
  list.Int("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength).Default(0);
  list.Bool("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly).Default(false);
  // Text is published over Caption and SetCaption, so the edit's text is the control's caption.
  list.String("Text", &TCustomEdit::Caption, &TCustomEdit::SetCaption).Default(std::string());
  list.Event("OnChange", &TCustomEdit::OnChange);
}

void TCustomEdit::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.PlatformClass = "EDIT";
  // ES_AUTOHSCROLL lets a single line scroll past the right edge; the memo removes it together
  // with ES_LEFT and then decides both itself.
  params.Style |= WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT;
  if (readOnly_) params.Style |= ES_READONLY;
  if (!hideSelection_) params.Style |= ES_NOHIDESEL;
  if (charCase_ == TEditCharCase::ecUpperCase) params.Style |= ES_UPPERCASE;
  if (charCase_ == TEditCharCase::ecLowerCase) params.Style |= ES_LOWERCASE;
  if (borderStyle_ == TBorderStyle::bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomEdit::CreateWnd() {
  inherited::CreateWnd();
  // A maxLength_ of 0 passed to EM_LIMITTEXT means the platform's default limit, not zero
  // characters.
  HWND window = HandleIfAllocated();
  ::SendMessageW(window, EM_LIMITTEXT, static_cast<WPARAM>(maxLength_), 0);
  // Reapplies the selection saved by DestroyWnd, or set while there was no window. The modify flag
  // is then cleared, so a recreated window's text does not count as edited.
  SetSelection(savedSelection_.Start, savedSelection_.Length);
  ::SendMessageW(window, EM_SETMODIFY, FALSE, 0);
}

void TCustomEdit::DestroyWnd() {
  // The selection is read before the base destroys the window; afterwards Selection would return
  // only the older saved value.
  if (HandleAllocated()) savedSelection_ = Selection();
  inherited::DestroyWnd();
}

// Without a window the saved selection is the answer. With one, EM_GETSEL gives start and end, so
// start 2 and end 7 give {2, 5}.
TCustomEdit::TSelection TCustomEdit::Selection() const {
  HWND window = HandleIfAllocated();
  if (!window) return savedSelection_;
  DWORD start = 0;
  DWORD end = 0;
  ::SendMessageW(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {static_cast<int>(start), static_cast<int>(end - start)};
}

// Negative arguments become 0. Without a window the selection is kept for CreateWnd. With one,
// EM_SETSEL takes start and end, so (3, 4) selects from 3 to 7, and EM_SCROLLCARET brings the
// caret into view.
void TCustomEdit::SetSelection(int start, int length) {
  start = std::max(start, 0);
  length = std::max(length, 0);
  HWND window = HandleIfAllocated();
  if (!window) {
    savedSelection_ = {start, length};
    return;
  }
  ::SendMessageW(window, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start + length));
  ::SendMessageW(window, EM_SCROLLCARET, 0, 0);
}

int TCustomEdit::SelStart() const { return Selection().Start; }
// Setting the start collapses the selection to a caret there, while SetSelLength keeps the current
// start.
void TCustomEdit::SetSelStart(int value) { SetSelection(value, 0); }
int TCustomEdit::SelLength() const { return Selection().Length; }
void TCustomEdit::SetSelLength(int value) { SetSelection(SelStart(), value); }

std::string TCustomEdit::SelText() const {
  TSelection selection = Selection();
  std::u16string text = WideText();
  // Positions count UTF-16 units. Start is clamped to the text size so substr cannot throw, and
  // substr cuts a length that runs past the end: with 5 units, start 3 and length 10 take 2 units.
  const auto start = std::min(static_cast<std::size_t>(selection.Start), text.size());
  return Utf16ToAnsi(std::u16string_view(text).substr(start, static_cast<std::size_t>(selection.Length)));
}

void TCustomEdit::SetSelText(const std::string& value) {
  const std::u16string text = AnsiToUtf16(value);
  ::SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(WideChars(text)));
}

void TCustomEdit::SelectAll() { SetSelection(0, static_cast<int>(WideText().size())); }
void TCustomEdit::CopyToClipboard() { ::SendMessageW(Handle(), WM_COPY, 0, 0); }
void TCustomEdit::CutToClipboard() { ::SendMessageW(Handle(), WM_CUT, 0, 0); }
void TCustomEdit::PasteFromClipboard() { ::SendMessageW(Handle(), WM_PASTE, 0, 0); }

bool TCustomEdit::Modified() const {
  HWND window = HandleIfAllocated();
  // With no window this is false. CreateWnd clears the flag on every new window, so the flag does
  // not survive recreation.
  return window && ::SendMessageW(window, EM_GETMODIFY, 0, 0) != 0;
}

void TCustomEdit::SetModified(bool value) {
  // Without a window the value is dropped.
  if (HWND window = HandleIfAllocated()) ::SendMessageW(window, EM_SETMODIFY, value ? TRUE : FALSE, 0);
}

void TCustomEdit::SetReadOnly(bool value) {
  if (readOnly_ == value) return;
  readOnly_ = value;
  // EM_SETREADONLY changes a live window, so unlike the creation-only styles this needs no
  // recreation.
  if (HWND window = HandleIfAllocated()) ::SendMessageW(window, EM_SETREADONLY, value ? TRUE : FALSE, 0);
}

void TCustomEdit::SetMaxLength(int value) {
  // Negative limits become 0, which the window reads as its default limit.
  value = std::max(value, 0);
  if (maxLength_ == value) return;
  maxLength_ = value;
  if (HWND window = HandleIfAllocated()) ::SendMessageW(window, EM_LIMITTEXT, static_cast<WPARAM>(value), 0);
}

// Styles the platform takes only at creation.
void TCustomEdit::SetBorderStyle(TBorderStyle value) {
  if (borderStyle_ == value) return;
  borderStyle_ = value;
  // RecreateWnd rebuilds the window so CreateParams applies the new border.
  RecreateWnd();
}

void TCustomEdit::SetCharCase(TEditCharCase value) {
  if (charCase_ == value) return;
  charCase_ = value;
  RecreateWnd();
}

void TCustomEdit::SetHideSelection(bool value) {
  if (hideSelection_ == value) return;
  hideSelection_ = value;
  RecreateWnd();
}

void TCustomEdit::Change() { OnChange(this); }

void TCustomEdit::CNCtlColor(TMessage& message) {
  auto dc = reinterpret_cast<HDC>(message.WParam);
  ::SetTextColor(dc, PlatformColor(Font().Color()));
  ::SetBkColor(dc, PlatformColor(Color()));
  // The brush is kept in colorBrush_ after returning because the platform paints the background
  // with the returned brush; each colour message makes a new one.
  colorBrush_.reset(::CreateSolidBrush(PlatformColor(Color())));
  message.Result = reinterpret_cast<std::intptr_t>(colorBrush_.get());
}

void TCustomEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      // Other command codes are consumed here and not passed on.
      if (HIWORD(message.WParam) == EN_CHANGE) Change();
      return;
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC:
      CNCtlColor(message);
      return;
    case CM_TEXTCHANGED:
      // A multi-line edit sends no change notification when its text is set,
      // and without a window there is nobody to send one.
      if (!HandleAllocated() || (::GetWindowLongPtrW(HandleIfAllocated(), GWL_STYLE) & ES_MULTILINE)) Change();
      inherited::Dispatch(message);
      return;
    case WM_ERASEBKGND:
      // The platform control paints its whole client area itself.
      DefWndProc(message);
      return;
    default:
      inherited::Dispatch(message);
  }
}

// ---- TCustomMemo

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomEdit(owner) { SetBounds(0, 0, 185, 89); }

void TCustomMemo::DescribeProperties(TPropertyList& list) {
  list.Enum("Alignment", &TCustomMemo::Alignment, &TCustomMemo::SetAlignment).Default(TAlignment::taLeftJustify);
  list.Enum("ScrollBars", &TCustomMemo::ScrollBars, &TCustomMemo::SetScrollBars).Default(TScrollStyle::ssNone);
  list.Bool("WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::SetWantReturns).Default(true);
  list.Bool("WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::SetWantTabs).Default(false);
  list.Bool("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap).Default(true);
}

void TCustomMemo::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  // The edit's ES_AUTOHSCROLL and ES_LEFT are removed so wrapping and alignment below decide them.
  params.Style &= ~static_cast<DWORD>(ES_AUTOHSCROLL | ES_LEFT);
  params.Style |= ES_MULTILINE | ES_AUTOVSCROLL;
  if (wantReturns_) params.Style |= ES_WANTRETURN;
  // Words wrap at the right edge unless the text scrolls sideways.
  const bool horizontal = scrollBars_ == TScrollStyle::ssHorizontal || scrollBars_ == TScrollStyle::ssBoth;
  // For example, WordWrap true with ssVertical leaves ES_AUTOHSCROLL off and lines wrap. WordWrap
  // false, ssHorizontal or ssBoth sets it, and lines scroll sideways instead.
  if (!wordWrap_ || horizontal) params.Style |= ES_AUTOHSCROLL;
  if (horizontal) params.Style |= WS_HSCROLL;
  if (scrollBars_ == TScrollStyle::ssVertical || scrollBars_ == TScrollStyle::ssBoth) params.Style |= WS_VSCROLL;
  switch (alignment_) {
    case TAlignment::taLeftJustify: params.Style |= ES_LEFT; break;
    case TAlignment::taRightJustify: params.Style |= ES_RIGHT; break;
    case TAlignment::taCenter: params.Style |= ES_CENTER; break;
  }
}

// Alignment, scroll bars, wrapping and returns are creation styles, so each setter recreates the
// window.
void TCustomMemo::SetAlignment(TAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  RecreateWnd();
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
  if (scrollBars_ == value) return;
  scrollBars_ = value;
  RecreateWnd();
}

void TCustomMemo::SetWordWrap(bool value) {
  if (wordWrap_ == value) return;
  wordWrap_ = value;
  RecreateWnd();
}

void TCustomMemo::SetWantReturns(bool value) {
  if (wantReturns_ == value) return;
  wantReturns_ = value;
  RecreateWnd();
}

int TCustomMemo::LineCount() const {
  HWND window = HandleIfAllocated();
  if (!window) {
    int lines = 0;
    // Without a window, lines are counted in the text by ForEachLine. With one, EM_GETLINECOUNT
    // counts lines as laid out, wrapped lines included, so the two counts can differ.
    ForEachLine(WideText(), [&](std::u16string_view) { ++lines; });
    return lines;
  }
  return static_cast<int>(::SendMessageW(window, EM_GETLINECOUNT, 0, 0));
}

std::string TCustomMemo::Line(int index) const { return Utf16ToAnsi(WideLine(index)); }

std::u16string TCustomMemo::WideLine(int index) const {
  // An index outside the range LineCount gives returns an empty string.
  if (index < 0 || index >= LineCount()) return {};
  HWND window = HandleIfAllocated();
  if (!window) {
    std::u16string found;
    int current = 0;
    ForEachLine(WideText(), [&](std::u16string_view line) {
      if (current++ == index) found = line;
    });
    return found;
  }
  // EM_LINEINDEX gives the offset of the line's first character, and EM_LINELENGTH takes that
  // offset rather than the line index.
  const LRESULT start = ::SendMessageW(window, EM_LINEINDEX, static_cast<WPARAM>(index), 0);
  const LRESULT length = ::SendMessageW(window, EM_LINELENGTH, static_cast<WPARAM>(start), 0);
  // A negative start or an empty line returns empty here, so the buffer below has at least one
  // unit to hold its size.
  if (start < 0 || length <= 0) return {};
  // EM_GETLINE: the buffer's first unit holds its size; no terminating null.
  std::u16string line(static_cast<std::size_t>(length), u'\0');
  // The size prefix must fit one 16-bit unit, hence the cap. A 10-unit line writes 10 into
  // line[0], which EM_GETLINE then overwrites with text.
  line[0] = static_cast<char16_t>(std::min<LRESULT>(length, 0xFFFF));
  const LRESULT copied =
      ::SendMessageW(window, EM_GETLINE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(WideChars(line)));
  // The copied count is clamped to 0..length before the string is cut to it.
  line.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length)));
  return line;
}

int TCustomMemo::CaretLine() const {
  HWND window = HandleIfAllocated();
  // -1 asks for the line holding the caret or the selection start. Without a window the answer is
  // 0.
  return window ? static_cast<int>(::SendMessageW(window, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0)) : 0;
}

void TCustomMemo::Dispatch(TMessage& message) {
  // Tab moves the focus on unless the memo takes tabs.
  if (message.Msg == WM_GETDLGCODE) {
    // The platform's own dialog codes come first and are then narrowed. Clearing DLGC_WANTALLKEYS
    // when returns are not wanted lets Enter go to the dialog instead of the memo.
    DefWndProc(message);
    if (!wantTabs_) message.Result &= ~DLGC_WANTTAB;
    if (!wantReturns_) message.Result &= ~DLGC_WANTALLKEYS;
    return;
  }
  inherited::Dispatch(message);
}

}  // namespace kestrune
