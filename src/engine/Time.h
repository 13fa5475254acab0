#pragma once

#include "engine/Reset.h"

namespace engine {

// Frame time, written by the application at the start of each frame. Headless runs step a
// fixed 1/60 s; the window passes the measured frame time, capped at 1/15 s.
class Time {
 public:
  static inline float deltaTime = 0;  // scaled by timeScale
  static inline float unscaledDeltaTime = 0;
  static inline float time = 0;  // scaled time since start
  static inline float unscaledTime = 0;
  static inline float realtimeSinceStartup = 0;
  static inline int frameCount = 0;  // 1 in the first frame
  static inline float timeScale = 1;
  // The fixed-rate steps, 50 a second of game time, whatever the frame rate: fixedTime is the
  // game time of the last step taken (0 before the first), so that what moves by it is the same
  // at every frame rate.
  static constexpr float fixedDeltaTime = 0.02f;
  static inline float fixedTime = 0;

  static void Reset();

 private:
  static inline const bool _reset = OnReset(&Time::Reset);
};

}  // namespace engine
