#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Reset.h"

namespace rootmire {

// The battle camera's behaviour: a short vertical shake on demand, falling off as it runs out
// and running on while the battle is paused, and the call after each drawn frame through which
// the plants draw their aim lines.
class CameraDebug : public engine::Behaviour {
 public:
  static constexpr float DEFAULT_SHAKE = 0.5f;
  static constexpr float REST_DEPTH = -10;
  static constexpr float SHAKE_FREQUENCY = 100;  // radians per second

  // The multicast callback of the after-drawing step: no arguments, no result.
  using DeferredResultDelegate = engine::Event<>;

  // Called after the camera has drawn each frame.
  static inline DeferredResultDelegate onPostRenderCallback;

  float shakeAmplitude = 0.1f;

  static CameraDebug* instance() { return _this; }
  // Starts a shake of time seconds, replacing a running one; nothing without a camera.
  static void Shake(float time = DEFAULT_SHAKE);

  float shakeTime() const { return _shakeTime; }

 protected:
  void Awake() override;
  void Update() override;
  void OnPostRender() override;
  void OnDestroy() override;

 private:
  // 0 so that the first frame puts the camera at rest.
  float _shakeTime = 0;

  static inline CameraDebug* _this = nullptr;
  static inline const bool _reset = engine::OnReset([] {
    _this = nullptr;
    onPostRenderCallback.Clear();
  });
};

}  // namespace rootmire
