#include "engine/Reset.h"

#include <vector>

namespace engine {

namespace {

// A function-local static, so that classes may register from their own static initialisers
// whatever the order in which translation units start.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

bool OnReset(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
  return true;
}

void ResetRunState() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace engine
