#pragma once

#include <memory>

#include "engine/Reset.h"

namespace engine {

// An interface that a lower layer declares and a higher one implements, handed down by the
// program at start-up (Give). Until it is given, and again after a reset, Get() answers with the
// interface's own neutral defaults. Derive as `class Services : public Given<Services>`.
template <typename Interface>
class Given {
 public:
  static Interface& Get() {
    static Interface neutral;
    return _given ? *_given : neutral;
  }
  static void Give(std::unique_ptr<Interface> given) {
    [[maybe_unused]] static const bool reset = OnReset([] { _given.reset(); });
    _given = std::move(given);
  }

 private:
  static inline std::unique_ptr<Interface> _given;
};

}  // namespace engine
