#include "forms/menus/win/ClickHandler.h"

#include "forms/menus/MenuItem.h"
#include "framework/win/Application.h"
#include "framework/win/UtilWindow.h"

namespace kestrune {

TTeClickHandler::TTeClickHandler()
    : window_(std::make_unique<TUtilWindow>(nullptr, [this](TMessage& message) { WndProc(message); })) {}

TTeClickHandler::~TTeClickHandler() = default;

HWND TTeClickHandler::Handle() const { return window_->Handle(); }

void TTeClickHandler::Post(const TTeItem& item) {
  ::PostMessageW(Handle(), CM_TEMENUCLICK, 0, static_cast<LPARAM>(item.Id()));
}

void TTeClickHandler::RunClick(std::uint32_t id) {
  if (!TTeItem::FindLive(id)) return;
  // The menu's windows finish closing (and their owner repaints) first.
  Application().ProcessMessages();
  TTeItem* item = TTeItem::FindLive(id);
  if (!item) return;
  // The action decides last whether the item is enabled; its update
  // handler may free the item.
  item->InitiateAction();
  item = TTeItem::FindLive(id);
  if (!item || !item->ClickRuns()) return;
  item->RunClick();
}

void TTeClickHandler::WndProc(TMessage& message) {
  switch (message.Msg) {
    case CM_TEMENUCLICK:
      RunClick(static_cast<std::uint32_t>(message.LParam));
      message.Result = 0;
      break;
    case WM_QUERYENDSESSION:
      message.Result = 1;
      break;
    default:
      message.Result = ::DefWindowProcW(Handle(), message.Msg, message.WParam, message.LParam);
      break;
  }
}

}  // namespace kestrune
