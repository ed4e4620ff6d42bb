/*
 * Shows one notification-area icon for a window, using the shell's first record layout and an ANSI
 * tip. Each object takes an identifier from a process-wide counter, so two icons on the same
 * window never share a record. Add sends a full record, modifying the icon while it is shown and
 * adding it otherwise. Remove and the destructor delete the icon only when shown_ says it is
 * there. The shell function is looked up once, and when it is missing every call reports failure.
 */
#include "forms/win/FormTray.h"

#include <shellapi.h>

#include <algorithm>
#include <cstring>

#include "forms/TrayTip.h"
#include "framework/core/Messages.h"
#include "framework/win/ShellLibrary.h"

namespace kestrune {

namespace {

// The first layout's size: hWnd, uID, uFlags, uCallbackMessage, hIcon and
// a 64-byte tip.
constexpr DWORD kFirstRecordSize = NOTIFYICONDATAA_V1_SIZE;
// Checked only in 32-bit builds; with 8-byte handles the same layout is larger.
static_assert(sizeof(void*) != 4 || kFirstRecordSize == 88);

UINT NextIconId() {
  static UINT next = 0;
  return ++next;
}

bool IsLeadByte(unsigned char byte) { return ::IsDBCSLeadByte(byte) != FALSE; }

// False also when the shell cannot be loaded: then there is no icon.
bool NotifyIcon(DWORD action, NOTIFYICONDATAA& data) {
  // Resolved on the first call and kept for the process; a failed lookup stays null.
  static auto* const notify = ShellLibrary().Function<decltype(::Shell_NotifyIconA)>("Shell_NotifyIconA");
  return notify && notify(action, &data) != FALSE;
}

NOTIFYICONDATAA Record(HWND window, UINT id) {
  NOTIFYICONDATAA data{};
  // The small size makes the shell read only the first fields; the rest stay zero from the
  // value-initialisation.
  data.cbSize = kFirstRecordSize;
  data.hWnd = window;
  data.uID = id;
  return data;
}

}  // namespace

TFormTrayIcon::TFormTrayIcon(HWND window) : window_(window), id_(NextIconId()) {}

TFormTrayIcon::~TFormTrayIcon() { Remove(); }

std::string TFormTrayIcon::TipText(const std::u16string& text) {
  // Cut in UTF-16 units before conversion, so the conversion never handles more than the record
  // can show.
  const std::u16string head = text.substr(0, kTrayTipBytes);
  if (head.empty()) return {};
  const auto* wide = reinterpret_cast<const wchar_t*>(head.data());
  const int length = static_cast<int>(head.size());
  // The first call only measures; the buffer is then sized to exactly that many bytes.
  const int bytes = ::WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string ansi(static_cast<std::size_t>(bytes), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, wide, length, ansi.data(), bytes, nullptr, nullptr);
  // The final byte cut uses the ANSI lead-byte test, so a double-byte character is dropped whole
  // rather than split.
  return CutTrayTip(ansi, &IsLeadByte);
}

bool TFormTrayIcon::Add(HICON icon, const std::u16string& tip) {
  NOTIFYICONDATAA data = Record(window_, id_);
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = WM_TETRAYCALLBACK;
  data.hIcon = icon;
  const std::string text = TipText(tip);
  // At most sizeof(szTip) - 1 bytes are copied, so the zeroed last byte stays as the terminator.
  std::memcpy(data.szTip, text.data(), std::min(text.size(), sizeof(data.szTip) - 1));
  // When modifying fails, for instance after the shell dropped the icon, the record is added
  // afresh.
  if (shown_ && NotifyIcon(NIM_MODIFY, data)) return true;
  shown_ = NotifyIcon(NIM_ADD, data);
  return shown_;
}

void TFormTrayIcon::Remove() {
  if (!shown_) return;
  shown_ = false;
  NOTIFYICONDATAA data = Record(window_, id_);
  NotifyIcon(NIM_DELETE, data);
}

}  // namespace kestrune
