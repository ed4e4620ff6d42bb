#pragma once
// A form read from a description made of the children a test writes, and
// its components found by name; the application's errors are recorded
// meanwhile.
#include <string>

#include "framework/core/Stream.h"
#include "framework/win/Form.h"
#include "framework/win/FormResources.h"
#include "tests/support/win/ApplicationErrors.h"

namespace kestrune::testing {

class TDescribedForm {
public:
  // A 300 x 200 client form holding children (description text).
  void Read(const std::string& children) {
    const std::string text = "object fDescribed: TForm\n  ClientHeight = 200\n  ClientWidth = 300\n" + children + "end\n";
    TReadOnlyMemoryStream stream(text.data(), text.size());
    ReadForm(form, stream);
  }
  template <typename T>
  T* Find(const char* name) {
    return dynamic_cast<T*>(form.FindComponent(name));
  }

  TApplicationErrors errors;
  TForm form{nullptr};
};

}  // namespace kestrune::testing
