#include "launcher/MainForm.h"

#include <windows.h>

#include "controls/win/ExtraClasses.h"
#include "engine/win/ThemeEngineWin.h"
#include "forms/win/DefaultForm.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"
#include "launcher/ToolLaunch.h"
#include "themes/flat/win/FlatTheme.h"
#include "themes/msstyles/win/ThemeMsStyles.h"
#include "themes/skin/win/SkinFileTheme.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TfMain)

std::string LauncherFolderOf(const std::string& executablePath) {
  return IncludeTrailingPathDelimiter(ExtractFilePath(executablePath));
}

std::string ExecutablePath() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);  // a long path was cut: try a larger buffer
  }
}

TfMain::TfMain(TComponent* owner) : TForm(owner), versionText_(ExecutablePath()) {}

void TfMain::DescribeMethods(TMethodTable& table) {
  table.Add<&TfMain::FormCreate>("FormCreate");
  table.Add<&TfMain::iPELClick>("iPELClick");
  table.Add<&TfMain::tAnimationTimer>("tAnimationTimer");
}

void TfMain::FormCreate(TObject*) {
  launcherFolder_ = LauncherFolderOf(ExecutablePath());
  SetCaption(versionText_.ApplyVersion(Caption()));
}

void TfMain::iPELClick(TObject* sender) {
  auto* tile = dynamic_cast<TControl*>(sender);
  if (!tile) return;
  pulses_.StartPulse(*tile);
  for (const TToolTile& entry : kToolTiles) {
    if (FindComponent(entry.Name) == tile) {
      LaunchTile(entry);
      return;
    }
  }
}

void TfMain::LaunchTile(const TToolTile& tile) {
  const std::string fileName = launcherFolder_ + tile.RelativePath;
  if (tile.Method == TLaunchMethod::lmShell)
    LaunchShell(fileName, "", ".", SW_SHOWNORMAL);
  else
    LaunchProcess(fileName);
}

void TfMain::tAnimationTimer(TObject*) { pulses_.Step(); }

void TfMain::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  if (operation == TOperation::opRemove)
    if (auto* control = dynamic_cast<TControl*>(component)) pulses_.Forget(*control);
}

void RegisterLauncherClasses() {
  // The window's description carries the skinning component, a theme
  // engine and a theme list.
  StartThemeEngine();
  RegisterFormSkinClasses();
  // Skin files are the second class asked, before visual styles.
  RegisterSkinFileTheme();
  // The stored theme is a visual style: its class reads the "KSMSSTL" data.
  RegisterMsStylesTheme();
  // Built-in themes come after it, selectable by name.
  RegisterFlatThemes();
  // The divider at the top of the window.
  RegisterExtraClasses();
  RegisterClasses<TfMain>();
}

}  // namespace kestrune
