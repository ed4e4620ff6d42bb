#pragma once
// Records what an error handler is given (sender and message), so a test can
// check which errors were reported, by whom, and that the program went on.
#include <exception>
#include <string>
#include <vector>

#include "framework/core/Object.h"

namespace kestrune::testing {

struct TErrorRecorder {
  std::vector<std::string> messages;
  std::vector<TObject*> senders;
  void Record(TObject* sender, const std::exception& error) {
    senders.push_back(sender);
    messages.push_back(error.what());
  }
};

}  // namespace kestrune::testing
