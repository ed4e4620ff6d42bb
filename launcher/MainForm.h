#pragma once
// TfMain: the launcher's window. Its look (background, six tiles, the pulse
// timer) comes from its stored description; this class adds the launcher
// folder, the version in the caption and what a click on a tile does.
#include <string>

#include "framework/win/Form.h"
#include "launcher/TilePulse.h"
#include "launcher/VersionText.h"

namespace kestrune {

enum class TLaunchMethod { lmShell, lmProcess };

struct TToolTile {
  const char* Name;          // the tile's component name
  const char* RelativePath;  // below the launcher folder
  TLaunchMethod Method;
};

// In the order a click is matched against them.
inline constexpr TToolTile kToolTiles[] = {
    {"iORV", "ORV\\orvane.exe", TLaunchMethod::lmShell},
    {"iPEL", "PEL\\pelsic.exe", TLaunchMethod::lmShell},
    {"iTRM", "TRM\\tramby.exe", TLaunchMethod::lmShell},
    {"iQUO", "QUO\\quorrel.exe", TLaunchMethod::lmProcess},
    {"iZEN", "ZEN\\zendle.exe", TLaunchMethod::lmProcess},
    {"iFAS", "FAS\\faskin.exe", TLaunchMethod::lmProcess},
};

// The folder of an executable's full path, ending in a path delimiter.
std::string LauncherFolderOf(const std::string& executablePath);
// The running program's full path.
std::string ExecutablePath();

class TfMain : public TForm {
  KESTRUNE_CLASS(TfMain, TForm)
public:
  explicit TfMain(TComponent* owner);

  static void DescribeMethods(TMethodTable& table);

  void FormCreate(TObject* sender);
  void iPELClick(TObject* sender);
  void tAnimationTimer(TObject* sender);

  const std::string& LauncherFolder() const { return launcherFolder_; }
  TVersionText& VersionText() { return versionText_; }
  const TTilePulses& Pulses() const { return pulses_; }

  void Notification(TComponent* component, TOperation operation) override;

private:
  void LaunchTile(const TToolTile& tile);

  std::string launcherFolder_;
  TVersionText versionText_;
  TTilePulses pulses_;
};

// The launcher's classes and the theme engine's, for its description.
void RegisterLauncherClasses();

}  // namespace kestrune
