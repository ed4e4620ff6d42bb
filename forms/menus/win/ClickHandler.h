#pragma once
// TTeClickHandler: the hidden window a menu posts its chosen item's click
// to, so the click runs from the message loop after the menu's windows have
// gone. The message carries the item's registry number, not its address: a
// click for an item freed meanwhile, or a number no item ever had, runs
// nothing.
#include <windows.h>

#include <cstdint>
#include <memory>

#include "framework/core/Message.h"

namespace kestrune {

class TTeItem;
class TUtilWindow;

// lParam: the registry number of the item to click.
inline constexpr UINT CM_TEMENUCLICK = 0x8BA;

class TTeClickHandler {
public:
  TTeClickHandler();
  ~TTeClickHandler();
  TTeClickHandler(const TTeClickHandler&) = delete;
  TTeClickHandler& operator=(const TTeClickHandler&) = delete;

  HWND Handle() const;
  // Posts the item's click.
  void Post(const TTeItem& item);
  // Runs the click of the live item with that number: pending messages
  // first, then the item looked up again, as they may have freed it.
  static void RunClick(std::uint32_t id);

private:
  void WndProc(TMessage& message);
  std::unique_ptr<TUtilWindow> window_;
};

}  // namespace kestrune
