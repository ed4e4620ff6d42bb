#pragma once
// TEvent: the one delegate type for events. A value of (receiver, thunk): it can
// be stored, compared, detached and put back, and bound by a method's name
// from a description (the method table hands out the same thunk a Bind makes).
#include <utility>

namespace kestrune {

class TObject;

template <typename... Args>
class TEvent {
public:
  using Thunk = void (*)(void* receiver, Args... args);

  constexpr TEvent() = default;
  constexpr TEvent(void* receiver, Thunk thunk) : receiver_(receiver), thunk_(thunk) {}

  // TEvent<TObject*>::Bind<&TfMain::iPELClick>(form)
  template <auto Method, typename Receiver>
  static TEvent Bind(Receiver* receiver) {
    return TEvent(static_cast<void*>(receiver), &MethodThunk<Method, Receiver>);
  }
  template <auto Method, typename Receiver>
  static constexpr Thunk ThunkOf() {
    return &MethodThunk<Method, Receiver>;
  }

  explicit operator bool() const { return thunk_ != nullptr; }
  bool Assigned() const { return thunk_ != nullptr; }
  void operator()(Args... args) const {
    if (thunk_) thunk_(receiver_, std::forward<Args>(args)...);
  }
  void* Receiver() const { return receiver_; }
  Thunk Code() const { return thunk_; }
  bool operator==(const TEvent&) const = default;

private:
  template <auto Method, typename Receiver>
  static void MethodThunk(void* receiver, Args... args) {
    (static_cast<Receiver*>(receiver)->*Method)(std::forward<Args>(args)...);
  }

  void* receiver_ = nullptr;
  Thunk thunk_ = nullptr;
};

using TNotifyEvent = TEvent<TObject*>;

}  // namespace kestrune
