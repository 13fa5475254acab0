#include "battle/CameraDebug.h"

#include <cmath>
#include <utility>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

int CameraDebug::DeferredResultDelegate::Add(std::function<void()> callback) {
  _entries.push_back({_nextId, std::move(callback)});
  return _nextId++;
}

void CameraDebug::DeferredResultDelegate::Remove(int id) {
  std::erase_if(_entries, [id](const Entry& entry) { return entry.id == id; });
}

void CameraDebug::DeferredResultDelegate::Invoke() const {
  // A copy: a callback may add or remove callbacks.
  const std::vector<Entry> entries = _entries;
  for (const Entry& entry : entries)
    if (entry.callback) entry.callback();
}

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
  transform()->SetPosition(rest + transform()->up() * (shakeAmplitude * std::sin(SHAKE_FREQUENCY * t) * t));
}

void CameraDebug::OnPostRender() {
  onPostRenderCallback.Invoke();
}

void CameraDebug::OnDestroy() {
  if (_this == this) _this = nullptr;
}

}  // namespace rootmire
