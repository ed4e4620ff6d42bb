// Keys: key down, up and press events (the form first when it previews
// keys), the dialog keys a control does not want (Tab, arrows, Enter,
// Escape) handed to its form, mnemonics offered to the form's controls, and
// the messages reflected back to the control they concern.
#include <algorithm>
#include <vector>

#include "framework/win/Form.h"
#include "framework/win/Menus.h"
#include "framework/win/WinControl.h"

namespace kestrune {

// The three keys read in one query of the thread's key state: every query
// is a round trip to the window system's server on some platforms, and each
// key message asks.
TShiftState KeyboardShiftState() {
  BYTE keys[256];
  auto down = [&keys](int key) { return (keys[key] & 0x80) != 0; };
  if (!::GetKeyboardState(keys)) {
    for (const int key : {VK_SHIFT, VK_CONTROL, VK_MENU}) keys[key] = ::GetKeyState(key) < 0 ? 0x80 : 0;
  }
  TShiftState shift;
  if (down(VK_SHIFT)) shift += TShiftStateFlag::ssShift;
  if (down(VK_CONTROL)) shift += TShiftStateFlag::ssCtrl;
  if (down(VK_MENU)) shift += TShiftStateFlag::ssAlt;
  return shift;
}

namespace {

// The shift state of a key message: Alt as the message says.
TShiftState KeyDataShiftState(LPARAM keyData) {
  TShiftState shift = KeyboardShiftState() - TShiftStateFlag::ssAlt;
  if (keyData & (static_cast<LPARAM>(KF_ALTDOWN) << 16)) shift += TShiftStateFlag::ssAlt;
  return shift;
}

// What a control must answer to WM_GETDLGCODE to keep a dialog key.
UINT DialogCodeFor(WPARAM key) {
  switch (key) {
    case VK_TAB: return DLGC_WANTTAB;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: return DLGC_WANTARROWS;
    case VK_RETURN:
    case VK_EXECUTE:
    case VK_ESCAPE:
    case VK_CANCEL: return DLGC_WANTALLKEYS;
    default: return 0;
  }
}

}  // namespace

bool TWinControl::DispatchInput(TMessage& message) {
  switch (message.Msg) {
    case WM_SETFOCUS:
      WMSetFocus(message);
      return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
      WMKey(message);
      return true;
    case CN_KEYDOWN:
    case CN_SYSKEYDOWN:
      CNKeyDown(message);
      return true;
    case CN_CHAR:
    case CN_SYSCHAR:
      CNChar(message);
      return true;
    case CM_ENTER:
      DoEnter();
      return true;
    case CM_EXIT:
      DoExit();
      return true;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
      Broadcast(message);
      return true;
    default:
      return false;
  }
}

void TWinControl::WMKey(TMessage& message) {
  switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      WORD key = static_cast<WORD>(message.WParam);
      if (DoKeyDown(key, KeyDataShiftState(message.LParam))) return;
      message.WParam = key;
      break;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      WORD key = static_cast<WORD>(message.WParam);
      if (DoKeyUp(key, KeyDataShiftState(message.LParam))) return;
      message.WParam = key;
      break;
    }
    case WM_CHAR: {
      // A Unicode window's character: one UTF-16 unit (a character beyond
      // the first plane comes as two, its surrogates, one after the other).
      auto key = static_cast<char16_t>(message.WParam);
      if (DoKeyPress(key)) return;
      message.WParam = key;
      break;
    }
    default: break;
  }
  DefWndProc(message);
}

bool TWinControl::DoKeyDown(WORD& key, TShiftState shift) {
  TCustomForm* form = GetParentForm(this);
  if (form && form != this && form->KeyPreview() && form->DoKeyDown(key, shift)) return true;
  KeyDown(key, shift);
  return key == 0;
}

bool TWinControl::DoKeyUp(WORD& key, TShiftState shift) {
  TCustomForm* form = GetParentForm(this);
  if (form && form != this && form->KeyPreview() && form->DoKeyUp(key, shift)) return true;
  KeyUp(key, shift);
  return key == 0;
}

bool TWinControl::DoKeyPress(char16_t& key) {
  TCustomForm* form = GetParentForm(this);
  if (form && form != this && form->KeyPreview() && form->DoKeyPress(key)) return true;
  KeyPress(key);
  return key == 0;
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) { OnKeyDown(this, key, shift); }
void TWinControl::KeyUp(WORD& key, TShiftState shift) { OnKeyUp(this, key, shift); }
void TWinControl::KeyPress(char16_t& key) { OnKeyPress(this, key); }

void TCustomForm::AddShortCutHandler(const TObject* owner, TShortCutEvent handler) {
  shortCutHandlers_.push_back({owner, handler});
}

void TCustomForm::RemoveShortCutHandlers(const TObject* owner) {
  std::erase_if(shortCutHandlers_, [owner](const TShortCutHandler& h) { return h.owner == owner; });
}

bool TCustomForm::IsShortCut(TMessage& message) {
  bool handled = false;
  // A copy: a handler may take handlers out (its own object freed by what
  // the key ran); one taken out meanwhile is not asked.
  const std::vector<TShortCutHandler> chain = shortCutHandlers_;
  for (const TShortCutHandler& link : chain) {
    const bool present = std::any_of(shortCutHandlers_.begin(), shortCutHandlers_.end(),
                                     [&link](const TShortCutHandler& h) { return h.owner == link.owner; });
    if (!present) continue;
    link.handler(message, handled);
    if (handled) return true;
  }
  OnShortCut(message, handled);
  if (handled) return true;
  if (menu_ &&
      menu_->IsShortCut(ShortCut(static_cast<std::uint16_t>(message.WParam), KeyDataShiftState(message.LParam)))) {
    return true;
  }
  // An MDI child's keys go on to the bar of its frame.
  TCustomForm* frame = MDIFrame();
  return frame && frame->IsShortCut(message);
}

void TWinControl::CNKeyDown(TMessage& message) {
  message.Result = 1;
  // The form's shortcuts come before the dialog keys.
  if (TCustomForm* form = GetParentForm(this); form && form->IsShortCut(message)) return;
  UINT mask = DialogCodeFor(message.WParam);
  if (mask != 0 && Perform(CM_WANTSPECIALKEY, message.WParam, message.LParam) == 0 &&
      (static_cast<UINT>(Perform(WM_GETDLGCODE)) & mask) == 0) {
    TCustomForm* form = GetParentForm(this);
    if (form && form->Perform(CM_DIALOGKEY, message.WParam, message.LParam) != 0) return;
  }
  message.Result = 0;
}

void TWinControl::CNChar(TMessage& message) {
  message.Result = 1;
  // Alt+letter always goes to the mnemonics; a plain letter only when the
  // focused control does not take characters itself.
  bool offer = message.Msg == CN_SYSCHAR || (static_cast<UINT>(Perform(WM_GETDLGCODE)) & DLGC_WANTCHARS) == 0;
  TCustomForm* form = GetParentForm(this);
  if (offer && form && form->Perform(CM_DIALOGCHAR, message.WParam, message.LParam) != 0) return;
  message.Result = 0;
}

}  // namespace kestrune
