/*
 * The portable theme base. It owns six theme sets, each made with this theme as its owner, plus a
 * hue shift and a brightness shift. Changing a shift runs UpdateAll. That rebuilds Colors and
 * Fonts from their defaults and re-shifts SysColors from a saved unshifted copy, so shifts never
 * pile up. Stream and file operations do nothing here.
 */
#include "engine/CustomTheme.h"

#include "engine/ThemeColors.h"
#include "engine/ThemeFonts.h"
#include "engine/ThemeOptions.h"
#include "framework/core/ClassInfo.h"

namespace kestrune {

KESTRUNE_IMPLEMENT_CLASS(TteCustomTheme)

const std::string& TteThemeClassInfo::ClassName() const { return Class->ClassName(); }

bool TteThemeClassInfo::InheritsFrom(const TteThemeClassInfo& Other) const {
  return Class->InheritsFrom(Other.Class);
}

TteCustomTheme::TteCustomTheme()
    : colors_(std::make_unique<TteThemeColors>(this)),
      sysColors_(std::make_unique<TteThemeSysColors>(this)),
      fonts_(std::make_unique<TteThemeFonts>(this)),
      drawing_(std::make_unique<TteThemeDrawing>(this)),
      metrics_(std::make_unique<TteThemeMetrics>(this)),
      options_(std::make_unique<TteThemeOptions>(this)) {}

TteCustomTheme::~TteCustomTheme() = default;

TteThemeClass TteCustomTheme::ThemeClass() const { return ThemeClassOf<TteCustomTheme>(); }

void TteCustomTheme::SetDeltaHue(std::int32_t Value) { SetDeltas(Value, deltaBrightness_); }

void TteCustomTheme::SetDeltaBrightness(std::int32_t Value) { SetDeltas(deltaHue_, Value); }

void TteCustomTheme::SetDeltas(std::int32_t Hue, std::int32_t Brightness) {
  // When both values are unchanged, no update runs.
  if (Hue == deltaHue_ && Brightness == deltaBrightness_) return;
  deltaHue_ = Hue;
  deltaBrightness_ = Brightness;
  UpdateAll();
}

void TteCustomTheme::Assign(const TPersistent& Source) {
  const auto* theme = dynamic_cast<const TteCustomTheme*>(&Source);
  if (theme == nullptr) {
    TPersistent::Assign(Source);
    return;
  }
  if (theme == this) return;
  // DeltaHue, DeltaBrightness, FileName, Drawing and Metrics are not copied.
  name_ = theme->name_;
  colors_->Assign(*theme->colors_);
  sysColors_->Assign(*theme->sysColors_);
  unshiftedSysColors_.reset();  // the copied colours are taken as they stand
  fonts_->Assign(*theme->fonts_);
  options_->Assign(*theme->options_);
}

void TteCustomTheme::UpdateColors() {
  // Starting from the defaults keeps the shifts absolute: setting the hue shift to 10 and then to
  // 20 gives a shift of 20, not 30.
  colors_->SetDefaults();
  colors_->ChangeHue(deltaHue_);
  colors_->ChangeBrightness(deltaBrightness_);
}

void TteCustomTheme::UpdateSysColors() {
  // The colours are restored first. Going back to both shifts at 0 then leaves the unshifted
  // colours in place and drops the copy.
  if (unshiftedSysColors_) sysColors_->Assign(*unshiftedSysColors_);
  if (deltaHue_ == 0 && deltaBrightness_ == 0) {
    unshiftedSysColors_.reset();
    return;
  }
  if (!unshiftedSysColors_) unshiftedSysColors_ = std::make_unique<TteThemeSysColors>();
  // The baseline is saved before shifting, so the next call can undo this shift.
  unshiftedSysColors_->Assign(*sysColors_);
  sysColors_->ChangeHue(deltaHue_);
  sysColors_->ChangeBrightness(deltaBrightness_);
}

void TteCustomTheme::UpdateFonts() {
  fonts_->SetDefaults();
  fonts_->ChangeHue(deltaHue_);
  fonts_->ChangeBrightness(deltaBrightness_);
}

void TteCustomTheme::AssignFont(TteFont& Target, int FontIndex, const std::string&) {
  // The object name is ignored in the base.
  Target.Assign(fonts_->Fonts(FontIndex));
}

bool TteCustomTheme::LoadFromStream(TStream&) { return false; }
bool TteCustomTheme::SaveToStream(TStream&) { return false; }
bool TteCustomTheme::LoadFromFile(const std::string&) { return false; }
bool TteCustomTheme::SaveToFile(const std::string&) { return false; }

void TteCustomTheme::UpdateAll() {
  UpdateColors();
  UpdateSysColors();
  UpdateFonts();
}

}  // namespace kestrune
