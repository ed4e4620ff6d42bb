#pragma once
// The framework's error types. Readers of untrusted bytes throw EReadError and
// nothing else, so a caller can catch one type and keep its earlier state.
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

namespace kestrune {

class Exception : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A stream, a description or a stored file ended early or held nonsense.
class EReadError : public Exception {
public:
  explicit EReadError(const std::string& message, std::int64_t offset = -1)
      : Exception(offset >= 0 ? message + " (at byte " + std::to_string(offset) + ")" : message),
        offset_(offset) {}
  std::int64_t Offset() const { return offset_; }

private:
  std::int64_t offset_;
};

// Runs a read of untrusted bytes: an allocation the machine cannot give
// becomes EReadError, so a reader fails with its own error and nothing else.
template <typename Read>
decltype(auto) ReadWithinMemory(Read&& read, std::int64_t offset = -1) {
  try {
    return read();
  } catch (const std::bad_alloc&) {
    throw EReadError("Not enough memory to read the data", offset);
  }
}

class EWriteError : public Exception {
public:
  using Exception::Exception;
};

// A file could not be opened or created.
class EFOpenError : public Exception {
public:
  using Exception::Exception;
};

// Assign found no way to copy one persistent object into another.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// An operation the object's state does not allow (focusing a hidden control,
// showing a visible form modally).
class EInvalidOperation : public Exception {
public:
  using Exception::Exception;
};

// Resource exhaustion or an impossible size when a bitmap is created.
class EOutOfResources : public Exception {
public:
  using Exception::Exception;
};

}  // namespace kestrune
