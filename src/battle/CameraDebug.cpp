/*
 * Swings the camera along its up axis about a fixed rest point while the time set by Shake runs
 * out; a new call replaces the time left.
 */
#include "battle/CameraDebug.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

void CameraDebug::Shake(float time) {
  if (_this) _this->_shakeTime = time;
}

void CameraDebug::Awake() {
  _this = this;
}

void CameraDebug::Update() {
  if (_shakeTime < 0) return;
  _shakeTime -= engine::Time::deltaTime;
  const float t = _shakeTime;
  const engine::Vector3 rest{0, 0, REST_DEPTH};
  if (t <= 0) {
    transform()->SetPosition(rest);
    return;
  }
  // The factor t fades the swing: with 0.5 s left it stays within half of shakeAmplitude.
  transform()->SetPosition(rest + transform()->up() * (shakeAmplitude * std::sin(SHAKE_FREQUENCY * t) * t));
}

void CameraDebug::OnPostRender() {
  onPostRenderCallback();
}

void CameraDebug::OnDestroy() {
  if (_this == this) _this = nullptr;
}

}  // namespace rootmire
