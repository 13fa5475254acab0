#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback. Subscribing answers a token for unsubscribing; unsubscribing (or
// subscribing) while the event is being called is safe: removed listeners are not called
// again, listeners added during a call wait for the next one.
template <class... Args>
class Event {
 public:
  using Token = std::uint64_t;
  using Listener = std::function<void(Args...)>;

  Token Subscribe(Listener listener) {
    const Token token = ++_lastToken;
    _listeners.push_back({token, std::move(listener)});
    return token;
  }

  void Unsubscribe(Token token) {
    for (auto& entry : _listeners) {
      if (entry.token == token) entry.token = 0;
    }
    if (_depth == 0) Compact();
  }

  void operator()(Args... args) {
    ++_depth;
    const std::size_t count = _listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (_listeners[i].token == 0) continue;
      Listener listener = _listeners[i].listener;  // a copy survives its own unsubscription
      listener(args...);
    }
    --_depth;
    if (_depth == 0) Compact();
  }

  void Clear() {
    for (auto& entry : _listeners) entry.token = 0;
    if (_depth == 0) Compact();
  }

  std::size_t Count() const {
    return static_cast<std::size_t>(
        std::count_if(_listeners.begin(), _listeners.end(), [](const Entry& e) { return e.token != 0; }));
  }

 private:
  struct Entry {
    Token token;
    Listener listener;
  };

  void Compact() {
    std::erase_if(_listeners, [](const Entry& e) { return e.token == 0; });
  }

  std::vector<Entry> _listeners;
  Token _lastToken = 0;
  int _depth = 0;
};

}  // namespace engine
