#pragma once
// Sets a flag for the length of a scope and clears it on every way out,
// exceptions included: re-entrance guards around handlers that may throw.
namespace kestrune {

class TFlagGuard {
public:
  explicit TFlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~TFlagGuard() { flag_ = false; }
  TFlagGuard(const TFlagGuard&) = delete;
  TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
  bool& flag_;
};

}  // namespace kestrune
