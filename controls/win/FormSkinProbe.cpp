/*
 * Holds one installed probe function; FormSkinState asks it, or answers none.
 */
#include "controls/win/FormSkinProbe.h"

namespace kestrune {

namespace {
TTeFormSkinProbe installedProbe = nullptr;
}  // namespace

void SetFormSkinProbe(TTeFormSkinProbe probe) { installedProbe = probe; }

std::optional<TTeFormSkinState> FormSkinState(const TCustomForm& form) {
  // Before any probe is installed, every form reads as unskinned.
  return installedProbe ? installedProbe(form) : std::nullopt;
}

}  // namespace kestrune
