#pragma once

#include <memory>

#include "battle/InputElementBase.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Material;
class Renderer;
class Transform;
}  // namespace engine

namespace rootmire {

class Kamikaze;

// The kamikaze's fuse, a tap target. Its clock runs in wick seconds: above 0 it counts down to
// lighting; below 0 is the burn cycle, 0.75 s fading in, a second at full flame and 0.75 s
// fading out, after which it is armed again. While the flame is lit or fading out, a tap on its
// tip sets the kamikaze off. The clock runs only while the kamikaze walks or jumps.
class KamikazeWick : public InputElementBase {
 public:
  PRIORITY priority() const override { return PRIORITY::EMENY; }
  // Takes a tap within reach of the tip while the flame burns: +50 points and the kamikaze's
  // blast. Anything else goes on to the other targets.
  InputElementBase* Press(engine::Vector2 position) override;

  // Lights the wick 1.5 wick seconds from now unless it burns already, and holds a flame at full
  // strength for an extra stretch.
  void _MustFire();
  // A burning flame fades out over time seconds; an unlit wick stops counting.
  void Disable(float time);

  float time() const { return _time; }
  float timeScale() const { return _timeScalse; }
  bool neverStopFire() const { return _neverStopFire; }

  // Set by the template.
  engine::Ref<Kamikaze> kamikaze;
  engine::Ref<engine::Transform> center;  // the point a tap must hit
  // The flame's material, given to the flame when armed and when lit.
  std::shared_ptr<engine::Material> shader;
  engine::Ref<engine::Renderer> mr;  // the flame

 protected:
  void Start() override;
  // After the frame's updates, while the battle runs and the kamikaze walks or jumps.
  void LateUpdate() override;

 private:
  // A new countdown from the level's wick times; the flame hidden.
  void Arm();
  void Light();
  // The flame's strength and size at the current clock; old is the clock before this frame.
  void Burn(float old);
  // Shows the flame at strength alpha (0..1) and size factor.
  void ShowFlame(float alpha, float size);

  float _time = 0;
  float _timeScalse = 1;
  bool _neverStopFire = false;
  engine::Vector3 _restScale = engine::Vector3::one();
};

}  // namespace rootmire
