#pragma once

#include <array>

#include "battle/InputElementBase.h"
#include "data/BONUS_TYPE.h"
#include "engine/LiveList.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace rootmire {

// A bonus pickup: the token a burst box or the frog releases. It draws what it is on its first
// frame, falls onto the shelves, lies there flashing and is applied when tapped; it is gone 7 s
// after it appeared, when it falls past the board or when the level ends. While the battle is
// paused it neither moves nor ages, and refuses taps.
class Bonus : public InputElementBase {
 public:
  static constexpr float SIZE = 0.5f;
  static constexpr float DEPTH = -7.7f;
  // Texture offsets into the pickup atlas, by BONUS_TYPE value 0..7.
  static const std::array<engine::Vector2, 8> _offset;

  // Every live pickup, in creation order.
  static const engine::LiveList<Bonus>& all() { return _all; }

  // Initial upward speed in world units per second; the frog sets it.
  float startSpeed = 0;
  // The burst shown when the pickup is taken or vanishes at the end of a level.
  engine::Ref<engine::GameObject> effect;

  PRIORITY priority() const override { return PRIORITY::BONUS; }
  // The squared distance of the tap to the pickup against CSM x 0.5 x 0.5, as the game has
  // always compared it.
  bool HitTest(engine::Vector2 position) const;
  // Applies the pickup when the battle runs and the tap hits it.
  InputElementBase* Press(engine::Vector2 position) override;
  // The flashing curve over the pickup's life p (0 to 1): full, three dips, then a fade.
  static float getFlastValue(float p);

  BONUS_TYPE type() const { return _type; }
  bool falling() const { return _fall; }
  float time() const { return _time; }

 protected:
  // Joins the tap targets, then the pickups.
  void Register() override;
  // Leaves both; the last drop of a drop-quota level wins it.
  void Unregister() override;
  void Start() override;
  void Update() override;

 private:
  void Fall();
  void ShowEffect() const;
  engine::MeshRenderer* renderer() const;

  BONUS_TYPE _type = BONUS_TYPE::RELOAD;
  float _time = 0;
  engine::Vector3 _startPosition;
  bool _fall = true;
  engine::LiveList<Bonus>::Entry _entry;

  static inline engine::LiveList<Bonus> _all;
  static inline const bool _reset = engine::OnReset([] { _all.Clear(); });
};

}  // namespace rootmire
