/*
 * Keeps the engine's theme-source properties in step with the theme manager. Each setter builds a
 * theme from its source, makes it current with the engine's non-zero shifts, and clears the other
 * sources' fields. Theme-change messages arriving through Dispatch only update those fields to
 * match the theme now current. The no-theme text is one replaceable string shared by every engine.
 */
#include "engine/ThemeEngine.h"

#include "engine/CustomTheme.h"
#include "engine/ThemeManager.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Messages.h"
#include "framework/core/Properties.h"
#include "framework/core/StrUtils.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TTeThemeEngine)

namespace {
std::string& NoThemeTextStore() {
  // A function-local static, built on first use, so SetNoThemeText works before any engine exists.
  static std::string text = "No theme";
  return text;
}
}  // namespace

const std::string& NoThemeText() { return NoThemeTextStore(); }
void SetNoThemeText(std::string text) { NoThemeTextStore() = std::move(text); }

TTeThemeEngine::TTeThemeEngine(TComponent* owner) : TComponent(owner), themeBuilding_(NoThemeText()) {
  AddClient(*this);
}

TTeThemeEngine::~TTeThemeEngine() {
  BeginDestruction();
  RemoveClient(*this);
}

void TTeThemeEngine::BeforeDestruction() {
  RemoveClient(*this);
  inherited::BeforeDestruction();
}

void TTeThemeEngine::DescribeProperties(TPropertyList& list) {
  list.Int("DeltaHue", &TTeThemeEngine::DeltaHue, &TTeThemeEngine::SetDeltaHue).NoDefault();
  list.Int("DeltaBrightness", &TTeThemeEngine::DeltaBrightness, &TTeThemeEngine::SetDeltaBrightness).NoDefault();
  list.String("ThemeFile", &TTeThemeEngine::ThemeFileValue, &TTeThemeEngine::SetThemeFile).NoDefault();
  list.Reference("ThemeList", &TTeThemeEngine::ThemeList, &TTeThemeEngine::SetThemeList);
  list.Int("ThemeIndex", &TTeThemeEngine::ThemeIndex, &TTeThemeEngine::SetThemeIndex).Default(-1);
  list.String("ThemeBuilding", &TTeThemeEngine::ThemeBuildingValue, &TTeThemeEngine::SetThemeBuilding).NoDefault();
  list.String("Version", &TTeThemeEngine::Version, &TTeThemeEngine::SetVersion).NoDefault();
  list.Event("OnThemeChanged", &TTeThemeEngine::OnThemeChanged);
}

bool TTeThemeEngine::DesigningOrLoading() const {
  return ComponentState().Contains(TComponentState::csDesigning) ||
         ComponentState().Contains(TComponentState::csLoading);
}

void TTeThemeEngine::MakeCurrent(std::unique_ptr<TteCustomTheme> theme) {
  SetCurrentTheme(std::move(theme));
  // The shifts come after SetCurrentTheme so they act on the new theme; a zero shift is not
  // applied.
  if (deltaHue_ != 0) ApplyDeltaHue(deltaHue_);
  if (deltaBrightness_ != 0) ApplyDeltaBrightness(deltaBrightness_);
}

// ---- setters

void TTeThemeEngine::SetDeltaHue(std::int32_t value) {
  // An unchanged value returns early, so reassigning a shift does not apply it a second time.
  if (value == deltaHue_) return;
  deltaHue_ = value;
  // When the other shift is non-zero, both go through ApplyDeltas together; otherwise only this
  // one is applied.
  if (deltaBrightness_ != 0) ApplyDeltas(deltaHue_, deltaBrightness_);
  else ApplyDeltaHue(deltaHue_);
}

void TTeThemeEngine::SetDeltaBrightness(std::int32_t value) {
  if (value == deltaBrightness_) return;
  deltaBrightness_ = value;
  if (deltaHue_ != 0) ApplyDeltas(deltaHue_, deltaBrightness_);
  else ApplyDeltaBrightness(deltaBrightness_);
}

void TTeThemeEngine::SetThemeList(TTeThemeList* value) {
  if (value != themeList_) {
    if (themeList_) themeList_->RemoveFreeNotification(this);
    themeList_ = value;
    // Asking for free notification lets Notification drop the list when the list is freed.
    if (themeList_) themeList_->FreeNotification(this);
  }
  // Checked even when the value is unchanged.
  if (!themeList_) themeIndex_ = -1;  // the current theme stays
}

void TTeThemeEngine::SetThemeIndex(std::int32_t value) {
  themeIndex_ = value;
  const int count = themeList_ ? themeList_->Themes().Count() : 0;
  if (count > 0 && value >= 0) {
    // An index past the end is clamped: 7 with three themes selects item 2.
    if (value > count - 1) themeIndex_ = count - 1;
    std::unique_ptr<TteCustomTheme> theme = themeList_->Themes().Items(themeIndex_)->CreateTheme<TteCustomTheme>();
    if (!theme) return;  // nothing changes
    MakeCurrent(std::move(theme));
    // The other sources are cleared as plain stores, so no other setter runs.
    themeFile_.clear();
    themeBuilding_ = NoThemeText();
  } else if (themeFile_.empty()) {
    RemoveCurrentTheme();
  }
}

void TTeThemeEngine::SetThemeFile(const std::string& value) {
  themeFile_ = value;
  std::unique_ptr<TteCustomTheme> theme = ThemeManager().LoadThemeFromFile(value);
  if (theme) {
    MakeCurrent(std::move(theme));
    themeIndex_ = -1;
    themeBuilding_ = NoThemeText();
  } else if (themeIndex_ == -1) {
    RemoveCurrentTheme();
  }
}

void TTeThemeEngine::SetThemeBuilding(const std::string& value) {
  themeBuilding_ = value;
  if (value == NoThemeText()) return;
  TteThemeClass found = FindBuiltinClass(value);
  if (!found) {
    themeBuilding_ = NoThemeText();
    return;
  }
  std::unique_ptr<TteCustomTheme> theme;
  try {
    theme = found->Create();
  } catch (...) {
    theme.reset();  // not created: the current theme stays
  }
  if (theme) {
    MakeCurrent(std::move(theme));
    themeFile_.clear();
    themeIndex_ = -1;
  }
  // Set whether or not creation succeeded, so a failed build still shows the class's format name.
  themeBuilding_ = found->GetFormatName();
}

// ---- life cycle

void TTeThemeEngine::Loaded() {
  inherited::Loaded();
  // Reapplies the stored index once loading has finished, now that the list and the index have
  // both been read.
  if (themeList_ && themeIndex_ >= 0) SetThemeIndex(themeIndex_);
}

void TTeThemeEngine::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // Only the removal of the engine's own list matters, and the current theme is removed along with
  // it.
  if (operation == TOperation::opRemove && component != nullptr && component == themeList_) {
    RemoveCurrentTheme();
    themeIndex_ = -1;
    themeList_ = nullptr;
  }
}

// ---- theme changes

void TTeThemeEngine::Dispatch(TMessage& message) {
  if (message.Msg == WM_TETHEMECHANGE) {
    ThemeChanged(message.WParam);
    return;
  }
  inherited::Dispatch(message);
}

int TTeThemeEngine::ListIndexOf(const std::string& name) const {
  if (!themeList_) return -1;
  const TTeThemeCollection& themes = themeList_->Themes();
  for (int i = 0; i < themes.Count(); ++i)
    if (themes.Items(i)->ThemeStore() == name) return i;
  return -1;
}

void TTeThemeEngine::FollowCurrentTheme() {
  const TteCustomTheme* theme = CurrentTheme();
  if (!theme) return;
  TteThemeClass themeClass = theme->ThemeClass();
  // A built-in theme is shown by its format name, and the file and index are cleared.
  if (themeClass && themeClass->GetConfig().Builtin) {
    themeBuilding_ = themeClass->GetFormatName();
    themeIndex_ = -1;
    themeFile_.clear();
    return;
  }
  themeBuilding_ = NoThemeText();
  // If a file is already chosen, or the theme has no file name, the list is searched by theme
  // name. Otherwise the theme's file becomes ThemeFile.
  if (!themeFile_.empty() || theme->FileName().empty()) {
    if (int index = ListIndexOf(theme->Name()); index >= 0) {
      themeFile_.clear();
      themeIndex_ = index;
    }
  } else {
    themeFile_ = theme->FileName();
    themeIndex_ = -1;
  }
}

void TTeThemeEngine::ThemeChanged(std::uintptr_t change) {
  switch (static_cast<TThemeChange>(change)) {
    case TThemeChange::tcReplaced:
    case TThemeChange::tcFirst:
      // While designing or loading, the properties keep their stored values, but the event still
      // fires.
      if (!DesigningOrLoading()) FollowCurrentTheme();
      break;
    case TThemeChange::tcRemoved:
      if (!DesigningOrLoading()) {
        themeFile_.clear();
        themeBuilding_ = NoThemeText();
        themeIndex_ = -1;
      }
      break;
    default:
      // Other kinds of change return before the event.
      return;
  }
  OnThemeChanged(this);
}

void RegisterThemeEngineClasses() {
  ThemeManager();  // stored themes are built through it from now on
  RegisterClasses<TTeThemeEngine>();
}

}  // namespace kestrune
