#pragma once
// TFormTrayIcon: the notification-area icon of a skinned form hidden to the
// tray, in the shell's first (88-byte) record layout so that every shell
// takes it. The record names the component's utility window, which gets the
// icon's clicks as WM_TETRAYCALLBACK.
#include <windows.h>

#include <cstdint>
#include <string>

namespace kestrune {

class TFormTrayIcon {
public:
  explicit TFormTrayIcon(HWND window);
  ~TFormTrayIcon();
  TFormTrayIcon(const TFormTrayIcon&) = delete;
  TFormTrayIcon& operator=(const TFormTrayIcon&) = delete;

  // Adds the icon (or renews it when it is there); false when the shell
  // refused, and then there is no icon.
  bool Add(HICON icon, const std::u16string& tip);
  // Gone from the shell; nothing when there is none.
  void Remove();
  bool Shown() const { return shown_; }
  // The identifier the record carries, unique within the process.
  UINT Id() const { return id_; }
  HWND Window() const { return window_; }

  // The tip as the record holds it: the first 63 characters in the ANSI
  // code page, cut to 63 bytes without splitting a double-byte character.
  static std::string TipText(const std::u16string& text);

private:
  HWND window_;
  UINT id_;
  bool shown_ = false;
};

}  // namespace kestrune
