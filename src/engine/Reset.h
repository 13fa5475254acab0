#pragma once

#include <functional>

namespace engine {

// Classes that keep run state in statics register a reset here, usually through a static
// initialiser: `static inline const bool _reset = engine::OnReset([] { ... });`.
// ResetRunState() runs all of them; the application and the test harness call it at start.
bool OnReset(std::function<void()> reset);
void ResetRunState();

}  // namespace engine
