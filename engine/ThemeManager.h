#pragma once
// The theme manager: the one current theme, the registry of theme classes
// and the clients that hear of every change.
//
// At most one theme is current; the manager owns it and frees it when it is
// replaced or removed. Clients (windows, controls, engine components) are
// told synchronously with the theme-change message WM_TETHEMECHANGE, whose
// WParam is a TThemeChange. Every operation is also reachable through a free
// function that forwards to the process's one manager (ThemeManager()).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/CustomTheme.h"
#include "engine/ThemeClients.h"
#include "engine/ThemeList.h"
#include "framework/core/Component.h"
#include "framework/core/Stream.h"

namespace kestrune {

// The reason codes of the theme-change message.
enum class TThemeChange : std::uintptr_t {
  tcReplaced = 0,  // a new theme replaced the previous one (already freed)
  tcChanging = 1,  // the current theme is about to change or go
  tcChanged = 2,   // the change is complete
  tcFirst = 3,     // a theme became current where there was none; or a client registered while one is
  tcRemoved = 4,   // there is no theme now
  tcColors = 5,    // colours changed without a theme change; LParam 1 for a hue or brightness shift
};

// The platform's notices the manager answers (the numbers are the platform's).
inline constexpr std::uint32_t kPlatformSysColorChange = 0x0015;
inline constexpr std::uint32_t kPlatformDisplayChange = 0x007E;
inline constexpr std::uint32_t kPlatformThemeChanged = 0x031A;

class TteThemeManager : public TComponent {
  KESTRUNE_CLASS(TteThemeManager, TComponent)
public:
  // Hands one client its copy of a theme-change message.
  using TDeliver = TThemeClients::TDeliver;
  using TStylesRefresh = void (*)();

  explicit TteThemeManager(TComponent* owner);
  ~TteThemeManager() override;

  // ---- theme classes, in registration order
  void RegisterThemeClass(TteThemeClass themeClass);
  int ClassCount() const { return static_cast<int>(classes_.size()); }
  // nullptr outside 0 .. ClassCount() - 1.
  TteThemeClass Classes(int index) const;

  // ---- clients
  // Already a client: its position + 1, and nothing else happens. Otherwise
  // appended (answer 0) and, while a theme is current, sent tcFirst.
  int AddClient(TObject& client);
  void RemoveClient(TObject& client);
  const TThemeClients& Clients() const { return clients_; }
  // Every client in list order, over the list as it stood at the start.
  void Broadcast(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam);
  void BroadcastChange(TThemeChange change, std::intptr_t lParam = 0);
  // How a client receives messages, chosen once when it registers: by
  // default through its dispatch; the platform side hands controls their
  // control message (and tcColors only to visible ones).
  using TDeliveryOf = TDeliver (*)(TObject& client);
  void SetClientDelivery(TDeliveryOf deliveryOf) { deliveryOf_ = deliveryOf; }
  static void DispatchToClient(TObject& client, TMessage& message);

  // ---- loading and saving
  // The first class that loads files and whose filter holds a pattern *.ext
  // for the file's extension (case ignored); none for a name without one.
  TteThemeClass FindClassForFile(const std::string& fileName) const;
  // A theme read from the file or the stream, or none. Errors of the class
  // or of the file never escape: the instance is freed and none answered.
  std::unique_ptr<TteCustomTheme> LoadThemeFromFile(const std::string& fileName);
  std::unique_ptr<TteCustomTheme> LoadThemeFromStream(TStream& stream);
  // Writes the theme when it exists and its class can save.
  void SaveThemeToStream(TteCustomTheme* theme, TStream& stream);
  // Relative theme files are also looked for here (the running program's folder).
  void SetProgramFolder(std::string folder) { programFolder_ = std::move(folder); }

  // ---- the current theme
  TteCustomTheme* CurrentTheme() const { return current_.get(); }
  bool IsCurrentTheme(const TteCustomTheme* theme) const { return current_ && theme == current_.get(); }
  // Clients hear tcChanging, then tcReplaced (the old theme freed) or
  // tcFirst, then tcChanged. The current theme handed in again changes
  // nothing; none removes the current theme.
  void SetCurrentTheme(std::unique_ptr<TteCustomTheme> theme);
  // tcChanging, tcRemoved, tcChanged; also when there is no theme.
  void RemoveCurrentTheme();

  // ---- hue and brightness shifts of the current theme
  // A non-zero shift is passed to the current theme and clients hear
  // tcColors with LParam 1; a zero shift alone is not passed on.
  void ApplyDeltaHue(std::int32_t delta);
  void ApplyDeltaBrightness(std::int32_t delta);
  void ApplyDeltas(std::int32_t hue, std::int32_t brightness);

  // ---- the platform's notices
  // The visual style, the system colours or the display changed: clients
  // hear tcColors (a changed visual style refreshes the platform-styles flag
  // first). Other messages are left alone.
  void WindowProc(TMessage& message);
  void SetStylesRefresh(TStylesRefresh refresh) { stylesRefresh_ = refresh; }

  // What stored themes ask of the manager: these loaders, under the
  // persistent type the list knows.
  TteThemeStoreServices& StoreServices() { return storeServices_; }

private:
  class TStoreServices : public TteThemeStoreServices {
  public:
    explicit TStoreServices(TteThemeManager& manager) : manager_(manager) {}
    std::unique_ptr<TPersistent> LoadThemeFromStream(TStream& stream) override;
    void SaveThemeToStream(TPersistent& theme, TStream& stream) override;
    std::string ThemeName(const TPersistent& theme) override;

  private:
    TteThemeManager& manager_;
  };

  // Runs the class's loader; none when it fails or raises.
  std::unique_ptr<TteCustomTheme> LoadWith(TteThemeClass themeClass, const std::function<bool(TteCustomTheme&)>& load);
  // The name of the theme file to open, or empty when there is none.
  std::string ExistingThemeFile(const std::string& fileName) const;
  std::vector<TteThemeClass> classes_;
  TThemeClients clients_;
  TDeliveryOf deliveryOf_ = nullptr;
  TStylesRefresh stylesRefresh_ = nullptr;
  std::unique_ptr<TteCustomTheme> current_;
  std::string programFolder_;
  TStoreServices storeServices_{*this};
};

// The process's one manager, made on first use (it then also serves stored
// themes, see TteThemeStoreServices).
TteThemeManager& ThemeManager();

// ---- free functions forwarding to ThemeManager()
void RegisterThemeClass(TteThemeClass themeClass);
int ClassCount();
TteThemeClass Classes(int index);
int AddClient(TObject& client);
void RemoveClient(TObject& client);
void Broadcast(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam);
TteThemeClass FindClassForFile(const std::string& fileName);
// The first registered built-in class whose format name is Name, ignoring
// case; none otherwise.
TteThemeClass FindBuiltinClass(const std::string& name);
void SaveThemeToStream(TteCustomTheme* theme, TStream& stream);
void SetCurrentTheme(std::unique_ptr<TteCustomTheme> theme);
void RemoveCurrentTheme();
bool IsCurrentTheme(const TteCustomTheme* theme);
TteCustomTheme* CurrentTheme();
std::unique_ptr<TteCustomTheme> LoadThemeFromFile(const std::string& fileName);
std::unique_ptr<TteCustomTheme> LoadThemeFromStream(TStream& stream);
void ApplyDeltaHue(std::int32_t delta);
void ApplyDeltaBrightness(std::int32_t delta);
void ApplyDeltas(std::int32_t hue, std::int32_t brightness);

}  // namespace kestrune
