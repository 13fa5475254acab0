#pragma once

#include <functional>
#include <vector>

#include "engine/Behaviour.h"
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

  // Callbacks without arguments or result, called in the order they were added. One may add or
  // remove callbacks while they are being called; the change counts from the next call.
  class DeferredResultDelegate {
   public:
    // Written out: a member initializer here would not compile with the static instance below.
    DeferredResultDelegate() : _nextId(1) {}
    // Answers the id that removes it.
    int Add(std::function<void()> callback);
    void Remove(int id);
    bool empty() const { return _entries.empty(); }
    void Invoke() const;
    void Clear() { _entries.clear(); }

   private:
    struct Entry {
      int id;
      std::function<void()> callback;
    };
    std::vector<Entry> _entries;
    int _nextId;
  };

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
