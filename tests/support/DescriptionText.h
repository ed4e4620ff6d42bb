#pragma once
// What tests of published option objects share: a counter of change notices
// and a component written as description text.
#include <string>

#include "framework/core/Component.h"
#include "framework/core/ComponentWriter.h"
#include "framework/core/Event.h"
#include "framework/core/Stream.h"

namespace kestrune::testing {

struct TChangeCounter {
  int count = 0;
  void Changed(TObject*) { ++count; }
  TNotifyEvent Event() { return TNotifyEvent::Bind<&TChangeCounter::Changed>(this); }
};

inline std::string DescriptionText(TComponent& root) {
  TMemoryStream stream;
  WriteComponentToStream(stream, root, TDescriptionFormat::dfText);
  return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

}  // namespace kestrune::testing
