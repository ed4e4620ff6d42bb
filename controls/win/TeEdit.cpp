/*
 * Implements an edit control that draws its own text. Text, selection, undo and clipboard rules
 * live in model_. Key, mouse, menu and window-text handlers call the model and then report through
 * Outcome or Changed, whose flag says whether the text itself changed. Window text messages are
 * answered from the model, with a password's text hidden. Theme messages and changes to the theme
 * object or link reapply the theme bounds. Refusals beep through one function pointer shared by
 * every edit, which SetEditBeep can replace.
 */
#include "controls/win/TeEdit.h"

#include <algorithm>

#include "controls/win/ParentBackground.h"
#include "engine/ThemeManager.h"
#include "engine/win/ThemeLookup.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/ComponentReference.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/win/Clipboard.h"
#include "framework/win/Handles.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeEdit)

const TEnumInfo& EnumTypeInfo(TTePasswordKind) {
  static const TEnumInfo info("TTePasswordKind",
                              {"pkNone", "pkChar", "pkRect", "pkRoundRect", "pkCircle", "pkTriangle"});
  return info;
}

const TEnumInfo& EnumTypeInfo(TTeEditMenuItem) {
  static const TEnumInfo info("TTeEditMenuItem",
                              {"emUndo", "emCut", "emCopy", "emPaste", "emDelete", "emSelectAll"});
  return info;
}

void RegisterEditClasses() { RegisterClasses<TTeEdit>(); }

namespace {

void PlatformBeep() { ::MessageBeep(MB_OK); }
// Shared by all edits. SetEditBeep swaps it, and a null beep falls back to the platform beep.
TEditBeep editBeep = &PlatformBeep;

// New edits start with every item, and this is also the description default, so only a narrowed
// menu is written.
const TTeEditMenuItems kAllMenuItems{TTeEditMenuItem::emUndo,   TTeEditMenuItem::emCut,
                                     TTeEditMenuItem::emCopy,   TTeEditMenuItem::emPaste,
                                     TTeEditMenuItem::emDelete, TTeEditMenuItem::emSelectAll};

// The default branch stands for emSelectAll. The "&" marks each caption's access key in a Windows
// menu.
const char16_t* MenuCaption(TTeEditMenuItem item) {
  switch (item) {
    case TTeEditMenuItem::emUndo: return u"&Undo";
    case TTeEditMenuItem::emCut: return u"Cu&t";
    case TTeEditMenuItem::emCopy: return u"&Copy";
    case TTeEditMenuItem::emPaste: return u"&Paste";
    case TTeEditMenuItem::emDelete: return u"&Delete";
    default: return u"Select &All";
  }
}

}  // namespace

// Mouse-button and double-click flags are removed before comparing. For example, {ssCtrl, ssLeft}
// counts as Ctrl only, but {ssCtrl, ssShift} does not.
bool TTeEdit::OnlyShift(TShiftState shift, TShiftStateFlag flag) {
  const TShiftState keys = shift - TShiftState{TShiftStateFlag::ssLeft, TShiftStateFlag::ssRight,
                                               TShiftStateFlag::ssMiddle, TShiftStateFlag::ssDouble};
  return keys == TShiftState{flag};
}

// Returns the beep that was in use so the caller can put it back.
TEditBeep SetEditBeep(TEditBeep beep) {
  const TEditBeep previous = editBeep;
  editBeep = beep ? beep : &PlatformBeep;
  return previous;
}

TTeEdit::TTeEdit(TComponent* owner)
    : TTeControl(owner), menuOptions_(kAllMenuItems), themeObject_(kDefaultThemeObject) {
  SetPerformance(TTePerformance::kspDoubleBuffer);
  SetBevelKind(TTeBevelKind::kbkSingle);
  SetBevelWidth(1);
  SetBorderWidth(3);
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(Left(), Top(), 121, 21);
  // A change to the font options repaints the control in the designer and readjusts the height.
  fontOptions_.OnChange = TNotifyEvent::Bind<&TTeEdit::FontOptionsChanged>(this);
  AddClient(*this);
}

// At run time the options show at the next repaint (a designer sees them at
// once); the height follows them either way.
void TTeEdit::FontOptionsChanged(TObject*) {
  if (ComponentState().Contains(TComponentState::csDesigning)) Invalidate();
  AdjustHeight();
}

TTeEdit::~TTeEdit() {
  // Matches the AddClient call in the constructor and runs before destruction begins.
  RemoveClient(*this);
  BeginDestruction();
}

void TTeEdit::DescribeProperties(TPropertyList& list) {
  list.WideString("Text", &TTeEdit::Text, &TTeEdit::SetText).Default(std::u16string());
  list.Int("MaxLength", &TTeEdit::MaxLength, &TTeEdit::SetMaxLength).Default(0);
  list.Bool("ReadOnly", &TTeEdit::ReadOnly, &TTeEdit::SetReadOnly).Default(false);
  list.Enum("CharCase", &TTeEdit::CharCase, &TTeEdit::SetCharCase).Default(TEditCharCase::ecNormal);
  list.Bool("HideSelection", &TTeEdit::HideSelection, &TTeEdit::SetHideSelection).Default(true);
  list.Bool("AutoSelect", &TTeEdit::AutoSelect, &TTeEdit::SetAutoSelect).Default(true);
  list.Bool("AutoSize", &TTeEdit::AutoSize, &TTeEdit::SetAutoSize).Default(true);
  list.Enum("TextAlignment", &TTeEdit::TextAlignment, &TTeEdit::SetTextAlignment)
      .Default(TAlignment::taLeftJustify);
  list.Enum("PasswordKind", &TTeEdit::PasswordKind, &TTeEdit::SetPasswordKind).Default(TTePasswordKind::pkNone);
  list.Int("PasswordWideChar", &TTeEdit::PasswordWideChar, &TTeEdit::SetPasswordWideChar).Default(0);
  list.Set("ContextMenuOptions", &TTeEdit::ContextMenuOptions, &TTeEdit::SetContextMenuOptions)
      .Default(kAllMenuItems);
  // The getter is overloaded, so the cast selects the const one. The options are described as a
  // nested object, with no setter.
  list.Object("FontOptions", static_cast<const TTeFontOptions& (TTeEdit::*)() const>(&TTeEdit::FontOptions));
  list.String("ThemeObject", &TTeEdit::ThemeObject, &TTeEdit::SetThemeObject).Default(kDefaultThemeObject);
  list.Enum("Performance", &TTeEdit::Performance, &TTeEdit::SetPerformance)
      .Default(TTePerformance::kspDoubleBuffer);
  list.Bool("TabStop", &TTeEdit::TabStop, &TTeEdit::SetTabStop).Default(true);
}

// --- Properties.

void TTeEdit::SetText(const std::u16string& value) {
  model_.SetText(value);
  first_ = 0;
  Changed(true);
}

void TTeEdit::SetMaxLength(int value) { model_.SetMaxLength(value); }

void TTeEdit::SetReadOnly(bool value) {
  if (model_.ReadOnly() == value) return;
  model_.SetReadOnly(value);
  Invalidate();
}

void TTeEdit::SetCharCase(TEditCharCase value) {
  if (model_.CharCase() == value) return;
  model_.SetCharCase(value);
  Changed(true);
}

void TTeEdit::SetHideSelection(bool value) {
  if (hideSelection_ == value) return;
  hideSelection_ = value;
  Invalidate();
}

void TTeEdit::SetAutoSize(bool value) {
  if (autoSize_ == value) return;
  autoSize_ = value;
  AdjustHeight();
}

void TTeEdit::SetTextAlignment(TAlignment value) {
  if (textAlignment_ == value) return;
  textAlignment_ = value;
  Changed(false);
}

void TTeEdit::SetPasswordKind(TTePasswordKind value) {
  if (passwordKind_ == value) return;
  passwordKind_ = value;
  // The model only learns whether this is a password edit. The kind and the character affect only
  // drawing, so Changed gets false.
  model_.SetPassword(value != TTePasswordKind::pkNone);
  Changed(false);
}

void TTeEdit::SetPasswordWideChar(int value) {
  // Clamped before the comparison. For example, 70000 becomes 0xFFFF and -5 becomes 0, so
  // repeating an out-of-range value changes nothing.
  value = std::clamp(value, 0, 0xFFFF);
  if (passwordWideChar_ == value) return;
  passwordWideChar_ = value;
  Changed(false);
}

void TTeEdit::SetThemeObject(const std::string& value) {
  if (themeObject_ == value) return;
  themeObject_ = value;
  ApplyThemeBounds(*this, themeLink_, themeObject_, true);
}

void TTeEdit::SetThemeLink(TteCustomThemeLink* value) {
  // Bounds are reapplied only when ReplaceReference reports that the link actually changed.
  if (!ReplaceReference(*this, themeLink_, value)) return;
  ApplyThemeBounds(*this, themeLink_, themeObject_, true);
}

void TTeEdit::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // The link's component is going away, so the pointer is cleared before any later theme message
  // or paint can use it.
  if (operation == TOperation::opRemove && component == themeLink_) {
    themeLink_ = nullptr;
    Invalidate();
  }
}

void TTeEdit::SetSelection(int anchor, int caret) {
  model_.SetSelection(anchor, caret);
  Changed(false);
}

void TTeEdit::SelectAll() {
  model_.SelectAll();
  Changed(false);
}

void TTeEdit::SetBounds(int left, int top, int width, int height) {
  inherited::SetBounds(left, top, width, height);
  // Changed runs only once the window exists.
  if (HandleAllocated()) Changed(false);
}

// --- Editing.

void TTeEdit::Beep() const { editBeep(); }

// kRefused beeps and then calls Changed(false). kChanged calls Changed(true). Any other outcome
// calls Changed(false).
void TTeEdit::Outcome(TEditOutcome outcome) {
  if (outcome == TEditOutcome::kRefused) Beep();
  Changed(outcome == TEditOutcome::kChanged);
}

void TTeEdit::CopyToClipboard() {
  std::u16string text;
  if (model_.Copy(text)) Clipboard().SetWideText(text);
}

void TTeEdit::CutToClipboard() {
  std::u16string text;
  // When cutting is not allowed, the model's Cut supplies the outcome, for example a refusal that
  // beeps.
  if (!model_.CanCut()) {
    Outcome(model_.Cut(text));
    return;
  }
  // The clipboard first: when it refuses (and throws) the text stays whole.
  Clipboard().SetWideText(model_.SelText());
  Outcome(model_.DeleteSelection());
}

void TTeEdit::PasteFromClipboard() {
  // A read-only edit refuses before the clipboard is read.
  if (model_.ReadOnly()) {
    Outcome(TEditOutcome::kRefused);
    return;
  }
  Outcome(model_.Paste(Clipboard().WideText()));
}

void TTeEdit::ClearSelection() { Outcome(model_.DeleteSelection()); }

void TTeEdit::Undo() { Outcome(model_.Undo()); }

bool TTeEdit::MenuItemEnabled(TTeEditMenuItem item) const {
  switch (item) {
    case TTeEditMenuItem::emUndo: return model_.CanUndo();
    case TTeEditMenuItem::emCut: return model_.CanCut();
    case TTeEditMenuItem::emCopy: return model_.CanCopy();
    case TTeEditMenuItem::emPaste: return model_.CanPaste(Clipboard().HasText());
    case TTeEditMenuItem::emDelete: return model_.CanDelete();
    default: return model_.CanSelectAll();
  }
}

void TTeEdit::ExecuteMenuItem(TTeEditMenuItem item) {
  // The check runs again at execution, so a command chosen from the menu still obeys the model's
  // current state.
  if (!MenuItemEnabled(item)) return;
  switch (item) {
    case TTeEditMenuItem::emUndo: Undo(); break;
    case TTeEditMenuItem::emCut: CutToClipboard(); break;
    case TTeEditMenuItem::emCopy: CopyToClipboard(); break;
    case TTeEditMenuItem::emPaste: PasteFromClipboard(); break;
    case TTeEditMenuItem::emDelete: ClearSelection(); break;
    default: SelectAll(); break;
  }
}

void TTeEdit::ShowContextMenu(TPoint screen) {
  TMenuHandle menu(::CreatePopupMenu());
  if (!menu) return;
  int added = 0;
  // Items are visited in enum order, and each gets command id index + 1, because TrackPopupMenu
  // returns 0 when nothing is chosen. For example, emCopy (index 2) gets id 3.
  for (int i = 0; i <= static_cast<int>(TTeEditMenuItem::emSelectAll); ++i) {
    const auto item = static_cast<TTeEditMenuItem>(i);
    if (!menuOptions_.Contains(item)) continue;
    // The separators of the usual edit menu: after Undo and before Select All.
    if (added > 0 && (item == TTeEditMenuItem::emCut || item == TTeEditMenuItem::emSelectAll)) {
      ::AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    }
    const UINT flags = MF_STRING | (MenuItemEnabled(item) ? MF_ENABLED : MF_GRAYED);
    ::AppendMenuW(menu.get(), flags, static_cast<UINT_PTR>(i + 1), reinterpret_cast<const wchar_t*>(MenuCaption(item)));
    ++added;
  }
  // When ContextMenuOptions is empty, no menu is shown.
  if (added == 0) return;
  // TPM_RETURNCMD returns the chosen id instead of posting WM_COMMAND, and TPM_NONOTIFY suppresses
  // menu notifications, so the choice is handled right here.
  const int chosen = ::TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, screen.X, screen.Y,
                                      0, Handle(), nullptr);
  if (chosen > 0) ExecuteMenuItem(static_cast<TTeEditMenuItem>(chosen - 1));
}

void TTeEdit::DoContextPopup(TPoint mousePos, bool& handled) {
  inherited::DoContextPopup(mousePos, handled);
  // A handler that already handled the request, or an assigned PopupMenu, takes precedence over
  // the built-in menu.
  if (handled || PopupMenu()) return;
  handled = true;
  TPoint client = mousePos;
  // A negative position, as when the menu is opened from the keyboard, places the menu at the
  // caret, below the text.
  if (client.X < 0 || client.Y < 0) client = {CaretX(), TextRect().Bottom};
  POINT p{client.X, client.Y};
  ::ClientToScreen(Handle(), &p);
  ShowContextMenu({p.x, p.y});
}

// --- Keys and mouse.

void TTeEdit::KeyDown(WORD& key, TShiftState shift) {
  inherited::KeyDown(key, shift);
  // A key cleared by an inherited handler is left alone.
  if (key == 0) return;
  const bool ctrl = shift.Contains(TShiftStateFlag::ssCtrl);
  const bool extend = shift.Contains(TShiftStateFlag::ssShift);
  switch (key) {
    case VK_BACK:
    case VK_DELETE:
      // Only Shift+Delete or Shift+Backspace with a selection takes this branch. A plain Delete on
      // a selection goes to the model's Delete.
      if (model_.HasSelection() && OnlyShift(shift, TShiftStateFlag::ssShift)) {
        // A password edit only deletes: its text never reaches the clipboard.
        if (Password()) {
          ClearSelection();
        } else {
          CutToClipboard();
        }
      } else {
        Outcome(key == VK_BACK ? model_.Backspace() : model_.Delete());
      }
      break;
    // Caret moves never alter the text, so each one reports Changed(false).
    case VK_HOME: model_.MoveHome(extend); Changed(false); break;
    case VK_END: model_.MoveEnd(extend); Changed(false); break;
    case VK_LEFT: model_.MoveLeft(ctrl, extend); Changed(false); break;
    case VK_RIGHT: model_.MoveRight(ctrl, extend); Changed(false); break;
    case VK_INSERT:
      // Ctrl+Insert copies and Shift+Insert pastes. Any other combination returns with the key
      // intact, so it passes on unhandled.
      if (OnlyShift(shift, TShiftStateFlag::ssCtrl)) {
        CopyToClipboard();
      } else if (OnlyShift(shift, TShiftStateFlag::ssShift)) {
        PasteFromClipboard();
      } else {
        return;
      }
      break;
    case 'A':
    case 'C':
    case 'V':
    case 'X':
    case 'Z':
      // The letters act only with Ctrl alone. Ctrl+Shift+Z, for example, passes through.
      if (!OnlyShift(shift, TShiftStateFlag::ssCtrl)) return;
      if (key == 'A') SelectAll();
      if (key == 'C') CopyToClipboard();
      if (key == 'V') PasteFromClipboard();
      if (key == 'X') CutToClipboard();
      if (key == 'Z') Undo();
      break;
    default: return;
  }
  // Clearing the key marks it as handled.
  key = 0;
}

void TTeEdit::KeyPress(char16_t& key) {
  inherited::KeyPress(key);
  if (key == 0) return;
  const char16_t unit = key;
  key = 0;
  // A high surrogate waits for its partner. For example, U+1F600 arrives as D83D then DE00:
  // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    pendingHigh_ = unit;
    return;
  }
  char32_t codePoint = unit;
  if (unit >= 0xDC00 && unit <= 0xDFFF) {
    // A low surrogate with no high surrogate before it is dropped.
    if (pendingHigh_ == 0) return;
    codePoint = 0x10000 + ((static_cast<char32_t>(pendingHigh_) - 0xD800) << 10) + (unit - 0xDC00);
  }
  // A non-surrogate unit also discards any pending high surrogate.
  pendingHigh_ = 0;
  Outcome(model_.Type(codePoint));
}

void TTeEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft) {
    // SetFocus runs WM_SETFOCUS first, which skips AutoSelect while the left button is down, so
    // this click's caret placement is kept.
    if (CanFocus() && !Focused()) SetFocus();
    const int position = PositionAt(x);
    // A double-click selects the word and does not start drag selection.
    if (shift.Contains(TShiftStateFlag::ssDouble)) {
      model_.SelectWordAt(position);
      selecting_ = false;
    } else {
      model_.MoveTo(position, shift.Contains(TShiftStateFlag::ssShift));
      selecting_ = true;
    }
    Changed(false);
  }
  inherited::MouseDown(button, shift, x, y);
}

void TTeEdit::MouseMove(TShiftState shift, int x, int y) {
  if (selecting_ && shift.Contains(TShiftStateFlag::ssLeft)) {
    const int position = PositionAt(x);
    // Changed runs only when the drag actually moves the caret.
    if (position != model_.Caret()) {
      model_.MoveTo(position, true);
      Changed(false);
    }
  }
  inherited::MouseMove(shift, x, y);
}

void TTeEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft) selecting_ = false;
  inherited::MouseUp(button, shift, x, y);
}

// --- Messages.

void TTeEdit::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  // The window's own text stays empty: the model answers for it.
  params.Caption.clear();
}

void TTeEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      // Tab is not requested, so it still moves focus between controls.
      message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return;
    case WM_GETTEXTLENGTH:
      // A password edit reports length 0, which matches the empty copy made for WM_GETTEXT.
      message.Result = Password() ? 0 : static_cast<LRESULT>(model_.Length());
      return;
    case WM_GETTEXT: {
      auto* out = reinterpret_cast<wchar_t*>(message.LParam);
      const auto room = static_cast<std::size_t>(message.WParam);
      message.Result = 0;
      if (!out || room == 0) return;
      const std::u16string& text = model_.Text();
      // room counts the terminator. For example, with room 5 and text "hello world", 4 units are
      // copied, then a NUL, and the result is 4.
      const std::size_t count = Password() ? 0 : std::min(text.size(), room - 1);
      // This relies on wchar_t being 16 bits, as it is on Windows.
      std::copy_n(text.data(), count, reinterpret_cast<char16_t*>(out));
      out[count] = L'\0';
      message.Result = static_cast<LRESULT>(count);
      return;
    }
    case WM_SETTEXT: {
      const auto* in = reinterpret_cast<const char16_t*>(message.LParam);
      // A null text pointer empties the edit.
      SetText(in ? std::u16string(in) : std::u16string());
      message.Result = TRUE;
      return;
    }
    case WM_SETFOCUS:
      inherited::Dispatch(message);
      // The caret is as tall as the text rectangle, and at least 1 pixel. If it cannot be created,
      // no selection or showing happens.
      if (!caret_.Create(Handle(), 1, std::max(1, TextRect().Height()))) return;
      if (autoSelect_ && !(::GetKeyState(VK_LBUTTON) & 0x8000)) model_.SelectAll();
      Changed(false);
      caret_.Show();
      return;
    case WM_KILLFOCUS:
      inherited::Dispatch(message);
      caret_.Destroy();
      // Losing focus ends drag selection and drops a pending high surrogate, so that surrogate
      // cannot pair with a key typed after focus returns.
      selecting_ = false;
      pendingHigh_ = 0;
      Invalidate();
      return;
    case WM_CAPTURECHANGED:
      // Capture lost to another window ends drag selection. The break still passes the message to
      // the inherited handler.
      if (reinterpret_cast<HWND>(message.LParam) != HandleIfAllocated()) selecting_ = false;
      break;
    case CM_ENABLEDCHANGED:
      Invalidate();
      break;
    case CM_FONTCHANGED:
      inherited::Dispatch(message);
      AdjustHeight();
      Changed(false);
      return;
    case WM_TETHEMECHANGE:
      // Only these WParam values act. Theme messages are never passed to the inherited handler.
      if (message.WParam == 0 || message.WParam == 3) ApplyThemeBounds(*this, themeLink_, themeObject_, true);
      if (message.WParam == 4 || message.WParam == 5) Invalidate();
      return;
    case WM_TETHEMELINK:
      // The bounds are reapplied only when the message names this edit's own link.
      if (themeLink_ && message.LParam == reinterpret_cast<LPARAM>(themeLink_)) {
        ApplyThemeBounds(*this, themeLink_, themeObject_, true);
      }
      return;
    default:
      break;
  }
  inherited::Dispatch(message);
}

}  // namespace kestrune
