#include "engine/win/ThemeEngineWin.h"

#include <windows.h>

#include "engine/ThemeEngine.h"
#include "engine/ThemeManager.h"
#include "engine/win/EngineResources.h"
#include "engine/win/Theme.h"
#include "framework/core/StrUtils.h"
#include "framework/win/Application.h"
#include "framework/win/Control.h"
#include "platform/PlatformBinding.h"

namespace kestrune {

namespace {

// Controls hear theme changes as control messages, and colour changes only
// while visible; other clients through their dispatch.
void DeliverToControl(TObject& client, TMessage& message) {
  auto& control = static_cast<TControl&>(client);
  if (message.WParam == static_cast<std::uintptr_t>(TThemeChange::tcColors) && !control.Visible()) return;
  control.Perform(message);
}

TteThemeManager::TDeliver DeliveryOf(TObject& client) {
  if (dynamic_cast<TControl*>(&client)) return &DeliverToControl;
  return &TteThemeManager::DispatchToClient;
}

void RefreshStylesActive() { PlatformBinding().RefreshStylesActive(); }

std::string ProgramFolder() {
  char path[MAX_PATH + 1] = {};
  DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
  return ExtractFilePath(std::string_view(path, length));
}

// The application window is the one receiver of the platform's broadcasts;
// the manager sees them there before the window's own handling.
class TPlatformNotices {
public:
  void Hook(TMessage& message, bool& handled) {
    handled = false;
    ThemeManager().WindowProc(message);
  }
};

}  // namespace

std::string LoadNoThemeText() {
  char text[256] = {};
  int length = ::LoadStringA(::GetModuleHandleA(nullptr), IDS_TE_NOTHEME, text, sizeof text);
  return length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string("No theme");
}

void StartThemeEngine() {
  static bool started = false;
  if (started) return;
  started = true;
  TteThemeManager& manager = ThemeManager();
  manager.RegisterThemeClass(ThemeClassOf<TteTheme>());
  manager.SetClientDelivery(&DeliveryOf);
  manager.SetStylesRefresh(&RefreshStylesActive);
  manager.SetProgramFolder(ProgramFolder());
  SetNoThemeText(LoadNoThemeText());
  static TPlatformNotices notices;
  Application().HookMainWindow(TApplicationHook::Bind<&TPlatformNotices::Hook>(&notices));
  RegisterThemeEngineClasses();
  RegisterThemeListClasses();
}

}  // namespace kestrune
