#pragma once
// What a control inside a form may need to know of the form-skinning
// component that frames it, without depending on the skinning library: the
// skinning unit answers through a probe it installs when its first
// component is made.
#include <optional>

#include <windows.h>

namespace kestrune {

class TCustomForm;

struct TTeFormSkinState {
  // The skinning component's sizing option.
  bool Sizeable = false;
  // The component's own window state is normal.
  bool NormalState = false;
  // The window the component skins.
  HWND Window = nullptr;
};

using TTeFormSkinProbe = std::optional<TTeFormSkinState> (*)(const TCustomForm& form);

void SetFormSkinProbe(TTeFormSkinProbe probe);
// None when no skinning component frames the form.
std::optional<TTeFormSkinState> FormSkinState(const TCustomForm& form);

}  // namespace kestrune
