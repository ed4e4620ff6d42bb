/*
 * Gives TObject its own class information, built once on first use with no parent. The name and
 * inheritance queries read through ClassInfo, so they report whatever class a descendant overrides
 * it with.
 */
#include "framework/core/Object.h"

#include "framework/core/ClassInfo.h"

namespace kestrune {

const TClassInfo& TObject::StaticClassInfo() {
  static const TClassInfo info("TObject", nullptr, &detail::Construct<TObject>, nullptr, nullptr);
  return info;
}

const TClassInfo& TObject::ClassInfo() const { return StaticClassInfo(); }

const std::string& TObject::ClassName() const { return ClassInfo().ClassName(); }

bool TObject::InheritsFrom(TClass cls) const { return ClassInfo().InheritsFrom(cls); }

void TObject::Dispatch(TMessage& message) { DefaultHandler(message); }

// A message that no class handles ends here and is dropped.
void TObject::DefaultHandler(TMessage&) {}

}  // namespace kestrune
