#pragma once
// Catches what the application's error handler gets while the object lives,
// into a TErrorRecorder; the handler is emptied again on destruction.
#include "framework/win/Application.h"
#include "tests/support/ErrorRecorder.h"

namespace kestrune::testing {

class TApplicationErrors : public TErrorRecorder {
public:
  TApplicationErrors() { Application().OnException = TExceptionEvent::Bind<&TErrorRecorder::Record>(this); }
  ~TApplicationErrors() { Application().OnException = {}; }
  TApplicationErrors(const TApplicationErrors&) = delete;
  TApplicationErrors& operator=(const TApplicationErrors&) = delete;
};

}  // namespace kestrune::testing
