#pragma once
// One event of a control: at most one handler, as on the desktop runtime the
// program was written for. Raising an event with no handler does nothing.

#include <functional>
#include <utility>

namespace forms {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Connect(Handler handler) { handler_ = std::move(handler); }
  void Disconnect() { handler_ = nullptr; }
  bool IsConnected() const { return static_cast<bool>(handler_); }

  // Runs the handler at once and to its end. A copy is called so that a handler
  // that reconnects the event while running does not destroy itself.
  void Raise(Args... args) const {
    if (handler_) {
      Handler h = handler_;
      h(std::forward<Args>(args)...);
    }
  }

 private:
  Handler handler_;
};

}  // namespace forms
