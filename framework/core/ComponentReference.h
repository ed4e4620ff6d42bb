#pragma once
// A component's pointer to another component, kept valid by free
// notification: the holder's Notification clears it when the other goes.
#include "framework/core/Component.h"

namespace kestrune {

// Points `field` at `value`, moving `self`'s free notification from the old
// component to the new one. False when it already pointed there.
template <typename T>
bool ReplaceReference(TComponent& self, T*& field, T* value) {
  if (field == value) return false;
  if (field) field->RemoveFreeNotification(&self);
  field = value;
  if (field) field->FreeNotification(&self);
  return true;
}

}  // namespace kestrune
