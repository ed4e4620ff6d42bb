/*
 * Maps the icon bits of message box flags to a stock platform icon and paints it stretched over
 * the control.
 */
#include "forms/win/TeMessageIcon.h"

#include "forms/MessageBoxLayout.h"
#include "framework/core/ClassInfo.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeMessageIcon)

namespace {

LPCWSTR StockIcon(UINT flags) {
  // Only the bits under kMbIconMask count; a value that matches none of the four kinds, including
  // 0, gives nullptr and so no icon.
  switch (flags & kMbIconMask) {
    case MB_ICONHAND: return MAKEINTRESOURCEW(32513);         // IDI_HAND
    case MB_ICONQUESTION: return MAKEINTRESOURCEW(32514);     // IDI_QUESTION
    case MB_ICONEXCLAMATION: return MAKEINTRESOURCEW(32515);  // IDI_EXCLAMATION
    case MB_ICONASTERISK: return MAKEINTRESOURCEW(32516);     // IDI_ASTERISK
    default: return nullptr;
  }
}

}  // namespace

TTeMessageIcon::TTeMessageIcon(TComponent* owner) : TGraphicControl(owner) {
  // Starts as a kMessageIconSize square until the form sets its bounds.
  SetBounds(0, 0, kMessageIconSize, kMessageIconSize);
}

bool TTeMessageIcon::HasIcon(UINT flags) { return StockIcon(flags) != nullptr; }

void TTeMessageIcon::SetIconFlags(UINT flags) {
  const LPCWSTR id = StockIcon(flags);
  // A null module loads the system's predefined icon; flags without an icon leave icon_ null and
  // Paint draws nothing.
  icon_ = id ? ::LoadIconW(nullptr, id) : nullptr;
  Invalidate();
}

void TTeMessageIcon::Paint() {
  // Drawn from the top-left corner and stretched to the control's width and height.
  if (icon_) ::DrawIconEx(Canvas().Handle(), 0, 0, icon_, Width(), Height(), 0, nullptr, DI_NORMAL);
}

}  // namespace kestrune
