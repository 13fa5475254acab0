/*
 * Puts the shared clock values back to their start, with timeScale at 1.
 */
#include "engine/Time.h"

namespace engine {

void Time::Reset() {
  deltaTime = 0;
  unscaledDeltaTime = 0;
  time = 0;
  unscaledTime = 0;
  realtimeSinceStartup = 0;
  frameCount = 0;
  timeScale = 1;
  fixedTime = 0;
}

}  // namespace engine
