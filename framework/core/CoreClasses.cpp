#include "framework/core/CoreClasses.h"

#include "framework/core/ClassInfo.h"
#include "framework/core/Collection.h"
#include "framework/core/Component.h"
#include "framework/core/StringList.h"

namespace kestrune {

void RegisterCoreClasses() { RegisterClasses<TPersistent, TComponent, TCollectionItem, TCollection, TStrings, TStringList>(); }

}  // namespace kestrune
