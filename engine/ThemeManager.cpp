/*
 * Holds the process's theme machinery: the registered theme classes, the client objects told of
 * changes through WM_TETHEMECHANGE, and the one current theme it owns. Loading picks a class by
 * file extension or by letting each class probe a stream, and every failure becomes nullptr.
 * Setting, removing or colour-shifting the current theme broadcasts a fixed sequence of change
 * codes. TStoreServices adapts the manager for stored themes, and a function-local holder creates
 * the single manager on first use, installs those services and serves the free functions at the
 * end.
 */
#include "engine/ThemeManager.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TteThemeManager)

namespace {

// The extensions a file-dialog filter opens: every pattern "*.ext" among
// its "|" and ";" separated parts, lower-cased with the dot (".ext").
std::vector<std::string> FilterExtensions(std::string_view filter) {
  std::vector<std::string> extensions;
  std::size_t start = 0;
  // Example: "Themes|*.abc;*.DEF" splits into "Themes", "*.abc" and "*.DEF" and yields ".abc" and
  // ".def"; "*.*" is skipped because of its second wildcard. The loop runs while start <= size so
  // that the last part is read, and an empty filter gives one empty part and no extension.
  while (start <= filter.size()) {
    std::size_t end = filter.find_first_of("|;", start);
    if (end == std::string_view::npos) end = filter.size();
    std::string_view part = filter.substr(start, end - start);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (part.size() > 2 && part.substr(0, 2) == "*." && part.find_first_of("*?", 1) == std::string_view::npos)
      extensions.push_back(LowerCase(part.substr(1)));
    start = end + 1;
  }
  return extensions;
}

}  // namespace

TteThemeManager::TteThemeManager(TComponent* owner) : TComponent(owner) {}

TteThemeManager::~TteThemeManager() {
  // Uninstalls only its own services, so services someone else installed later stay in place.
  if (ThemeStoreServices() == &storeServices_) SetThemeStoreServices(nullptr);
}

// ---- theme classes

void TteThemeManager::RegisterThemeClass(TteThemeClass themeClass) {
  // A null class is ignored; nothing stops the same class from being registered twice.
  if (themeClass) classes_.push_back(themeClass);
}

TteThemeClass TteThemeManager::Classes(int index) const {
  if (index < 0 || index >= ClassCount()) return nullptr;
  return classes_[static_cast<std::size_t>(index)];
}

// ---- clients

int TteThemeManager::AddClient(TObject& client) {
  // A client already listed gets index + 1, so a nonzero result means nothing was added; a new
  // client gets 0.
  if (int index = clients_.IndexOf(client); index >= 0) return index + 1;
  // The delivery is chosen once, when the client is added.
  TDeliver deliver = deliveryOf_ ? deliveryOf_(client) : &DispatchToClient;
  clients_.Add(client, deliver);
  // Only the new client hears of an existing theme, as tcFirst.
  if (current_) {
    TMessage message{WM_TETHEMECHANGE, static_cast<std::uintptr_t>(TThemeChange::tcFirst), 0, 0};
    deliver(client, message);
  }
  return 0;
}

void TteThemeManager::RemoveClient(TObject& client) { clients_.Remove(client); }

void TteThemeManager::DispatchToClient(TObject& client, TMessage& message) { client.Dispatch(message); }

void TteThemeManager::Broadcast(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
  clients_.Broadcast(msg, wParam, lParam);
}

void TteThemeManager::BroadcastChange(TThemeChange change, std::intptr_t lParam) {
  Broadcast(WM_TETHEMECHANGE, static_cast<std::uintptr_t>(change), lParam);
}

// ---- loading and saving

TteThemeClass TteThemeManager::FindClassForFile(const std::string& fileName) const {
  const std::string extension = LowerCase(ExtractFileExt(fileName));
  // A name with no extension, or only the dot, matches no class.
  if (extension.size() < 2) return nullptr;
  // Classes are tried in registration order; the first loadable class whose filter lists the
  // extension wins.
  for (TteThemeClass themeClass : classes_) {
    const TteThemeConfig config = themeClass->GetConfig();
    if (!config.CanLoadFile) continue;
    for (const std::string& pattern : FilterExtensions(config.Filter))
      if (pattern == extension) return themeClass;
  }
  return nullptr;
}

std::unique_ptr<TteCustomTheme> TteThemeManager::LoadWith(TteThemeClass themeClass,
                                                          const std::function<bool(TteCustomTheme&)>& load) {
  try {
    std::unique_ptr<TteCustomTheme> theme = themeClass->Create();
    // A class that creates nothing, or a load that returns false, gives nullptr.
    if (theme && load(*theme)) return theme;
  } catch (...) {
    // A conversion error, a damaged body, a read error: no theme.
  }
  return nullptr;
}

std::unique_ptr<TteCustomTheme> TteThemeManager::LoadThemeFromStream(TStream& stream) {
  try {
    const std::int64_t start = stream.Position();
    for (TteThemeClass themeClass : classes_) {
      bool claimed = false;
      try {
        // A probe that throws counts as a refusal.
        claimed = themeClass->CanLoadFromStream && themeClass->CanLoadFromStream(stream);
      } catch (...) {
        claimed = false;
      }
      // Rewound after every probe, claimed or not, so the next probe and the loader both start at
      // the original position.
      stream.SetPosition(start);
      // The first class that claims decides: if its load fails the result is nullptr, and later
      // classes are not tried.
      if (claimed) return LoadWith(themeClass, [&stream](TteCustomTheme& theme) { return theme.LoadFromStream(stream); });
    }
  } catch (...) {
    // The stream could not even be positioned.
  }
  return nullptr;
}

std::string TteThemeManager::ExistingThemeFile(const std::string& fileName) const {
  if (fileName.empty()) return {};
  // A one-character name is returned as it is even when no such file exists, because the check
  // below reads fileName[1].
  if (FileExists(fileName) || fileName.size() <= 1) return fileName;
  if (fileName[1] == ':') return {};  // a drive path that is not there
  if (programFolder_.empty()) return {};
  // Example: "blue.abc" with programFolder_ "C:\App" becomes "C:\App\blue.abc", returned only when
  // that file exists.
  std::string inProgramFolder = IncludeTrailingPathDelimiter(programFolder_) + fileName;
  return FileExists(inProgramFolder) ? inProgramFolder : std::string();
}

std::unique_ptr<TteCustomTheme> TteThemeManager::LoadThemeFromFile(const std::string& fileName) {
  try {
    const std::string name = ExistingThemeFile(fileName);
    if (name.empty()) return nullptr;
    // A registered extension loads through that class's file loader; any other file has its
    // contents probed.
    if (TteThemeClass themeClass = FindClassForFile(name))
      return LoadWith(themeClass, [&name](TteCustomTheme& theme) { return theme.LoadFromFile(name); });
    TFileStream file(name, TFileMode::fmOpenRead);
    return LoadThemeFromStream(file);
  } catch (...) {
    // The file could not be opened or read.
  }
  return nullptr;
}

void TteThemeManager::SaveThemeToStream(TteCustomTheme* theme, TStream& stream) {
  // Nothing is written for a null theme, a theme without a class, or a class that cannot save.
  if (!theme || !theme->ThemeClass() || !theme->ThemeClass()->GetConfig().CanSave) return;
  theme->SaveToStream(stream);
}

// ---- the current theme

void TteThemeManager::SetCurrentTheme(std::unique_ptr<TteCustomTheme> theme) {
  if (!theme) {
    RemoveCurrentTheme();
    return;
  }
  // The theme is already current and current_ owns it, so the incoming pointer is released, not
  // deleted, and nothing is broadcast.
  if (theme.get() == current_.get()) {
    // Already current and owned here: the second owner lets go.
    (void)theme.release();
    return;
  }
  // Clients get tcChanging while the old theme is still current, then tcFirst or tcReplaced and
  // tcChanged with the new one in place.
  BroadcastChange(TThemeChange::tcChanging);
  const TThemeChange change = current_ ? TThemeChange::tcReplaced : TThemeChange::tcFirst;
  current_ = std::move(theme);
  BroadcastChange(change);
  BroadcastChange(TThemeChange::tcChanged);
}

void TteThemeManager::RemoveCurrentTheme() {
  // The same three broadcasts go out when there was no current theme.
  BroadcastChange(TThemeChange::tcChanging);
  current_.reset();
  BroadcastChange(TThemeChange::tcRemoved);
  BroadcastChange(TThemeChange::tcChanged);
}

// ---- shifts

void TteThemeManager::ApplyDeltaHue(std::int32_t delta) {
  // No theme or a zero delta changes and broadcasts nothing. The lParam is 1 here and 0 for the
  // platform notices in WindowProc.
  if (!current_ || delta == 0) return;
  current_->SetDeltaHue(delta);
  BroadcastChange(TThemeChange::tcColors, 1);
}

void TteThemeManager::ApplyDeltaBrightness(std::int32_t delta) {
  if (!current_ || delta == 0) return;
  current_->SetDeltaBrightness(delta);
  BroadcastChange(TThemeChange::tcColors, 1);
}

void TteThemeManager::ApplyDeltas(std::int32_t hue, std::int32_t brightness) {
  // Skipped only when both deltas are zero.
  if (!current_ || (hue == 0 && brightness == 0)) return;
  current_->SetDeltas(hue, brightness);
  BroadcastChange(TThemeChange::tcColors, 1);
}

// ---- the platform's notices

void TteThemeManager::WindowProc(TMessage& message) {
  switch (message.Msg) {
    // A platform theme change refreshes styles first, then falls through to the same tcColors
    // broadcast as colour and display changes.
    case kPlatformThemeChanged:
      if (stylesRefresh_) stylesRefresh_();
      [[fallthrough]];
    case kPlatformSysColorChange:
    case kPlatformDisplayChange:
      BroadcastChange(TThemeChange::tcColors, 0);
      break;
    default:
      break;
  }
}

// ---- stored themes

std::unique_ptr<TPersistent> TteThemeManager::TStoreServices::LoadThemeFromStream(TStream& stream) {
  return manager_.LoadThemeFromStream(stream);
}

void TteThemeManager::TStoreServices::SaveThemeToStream(TPersistent& theme, TStream& stream) {
  // A non-theme object casts to nullptr, and the manager's save writes nothing for it.
  manager_.SaveThemeToStream(dynamic_cast<TteCustomTheme*>(&theme), stream);
}

std::string TteThemeManager::TStoreServices::ThemeName(const TPersistent& theme) {
  const auto* custom = dynamic_cast<const TteCustomTheme*>(&theme);
  return custom ? custom->Name() : std::string();
}

// ---- the process's manager

namespace {

// Set once the process's manager is gone: clients freed later still leave
// it (a form freed with the application object at the very end).
constinit bool managerEnded = false;

// Built on the first call of ThemeManager; it installs the manager's store services so stored
// themes can build themes from then on.
struct TManagerHolder {
  std::unique_ptr<TteThemeManager> Manager;
  TManagerHolder() : Manager(std::make_unique<TteThemeManager>(nullptr)) {
    SetThemeStoreServices(&Manager->StoreServices());
  }
  ~TManagerHolder() {
    // The manager's destructor uninstalls its services before the flag is set.
    Manager.reset();
    managerEnded = true;
  }
};

}  // namespace

TteThemeManager& ThemeManager() {
  // A function-local static, created on first use and destroyed at process end.
  static TManagerHolder holder;
  return *holder.Manager;
}

TteThemeClass FindBuiltinClass(const std::string& name) {
  TteThemeManager& manager = ThemeManager();
  for (int i = 0; i < manager.ClassCount(); ++i) {
    TteThemeClass themeClass = manager.Classes(i);
    // Only built-in classes match, by format name in any letter case; the first match wins.
    if (themeClass->GetConfig().Builtin && SameText(themeClass->GetFormatName(), name)) return themeClass;
  }
  return nullptr;
}

void RegisterThemeClass(TteThemeClass themeClass) { ThemeManager().RegisterThemeClass(themeClass); }
int ClassCount() { return ThemeManager().ClassCount(); }
TteThemeClass Classes(int index) { return ThemeManager().Classes(index); }
int AddClient(TObject& client) { return ThemeManager().AddClient(client); }
void RemoveClient(TObject& client) {
  // Once the holder is destroyed, this does nothing instead of reaching the destroyed manager.
  if (!managerEnded) ThemeManager().RemoveClient(client);
}
void Broadcast(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
  ThemeManager().Broadcast(msg, wParam, lParam);
}
TteThemeClass FindClassForFile(const std::string& fileName) { return ThemeManager().FindClassForFile(fileName); }
void SaveThemeToStream(TteCustomTheme* theme, TStream& stream) { ThemeManager().SaveThemeToStream(theme, stream); }
void SetCurrentTheme(std::unique_ptr<TteCustomTheme> theme) { ThemeManager().SetCurrentTheme(std::move(theme)); }
void RemoveCurrentTheme() { ThemeManager().RemoveCurrentTheme(); }
bool IsCurrentTheme(const TteCustomTheme* theme) { return ThemeManager().IsCurrentTheme(theme); }
TteCustomTheme* CurrentTheme() { return ThemeManager().CurrentTheme(); }
std::unique_ptr<TteCustomTheme> LoadThemeFromFile(const std::string& fileName) {
  return ThemeManager().LoadThemeFromFile(fileName);
}
std::unique_ptr<TteCustomTheme> LoadThemeFromStream(TStream& stream) {
  return ThemeManager().LoadThemeFromStream(stream);
}
void ApplyDeltaHue(std::int32_t delta) { ThemeManager().ApplyDeltaHue(delta); }
void ApplyDeltaBrightness(std::int32_t delta) { ThemeManager().ApplyDeltaBrightness(delta); }
void ApplyDeltas(std::int32_t hue, std::int32_t brightness) { ThemeManager().ApplyDeltas(hue, brightness); }

}  // namespace kestrune
