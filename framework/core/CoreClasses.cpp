/*
 * Registers the core persistent bases (component, collection and string lists) and then the status
 * panel, action and menu classes, in two RegisterClasses calls.
 */
#include "framework/core/CoreClasses.h"

#include "framework/core/Actions.h"
#include "framework/core/ClassInfo.h"
#include "framework/core/Collection.h"
#include "framework/core/Component.h"
#include "framework/core/MenuItems.h"
#include "framework/core/StatusPanels.h"
#include "framework/core/StringList.h"

namespace kestrune {

void RegisterCoreClasses() {
  RegisterClasses<TPersistent, TComponent, TCollectionItem, TCollection, TStrings, TStringList>();
  RegisterClasses<TStatusPanel, TStatusPanels, TBasicAction, TContainedAction, TCustomAction, TAction,
                  TCustomActionList, TActionList, TMenuItem, TMenu>();
}

}  // namespace kestrune
