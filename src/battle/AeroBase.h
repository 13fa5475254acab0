#pragma once

#include "battle/InputElementBase.h"
#include "engine/LiveList.h"
#include "engine/Object.h"
#include "engine/Reset.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace rootmire {

// What hangs below a parachute of the bonus dropper: a tap target that, tapped, acts and goes
// with its parachute; when the level ends it acts without effect on the battle.
class AeroBase : public InputElementBase {
 public:
  // Every live air drop, in creation order.
  static const engine::LiveList<AeroBase>& all() { return _all; }

  PRIORITY priority() const override { return PRIORITY::BONUS; }
  // The squared distance of the tap to the drop against (0.6 cell radii) squared.
  bool HitTest(engine::Vector2 position) const;
  // Acts when the battle runs and the tap hits the drop.
  InputElementBase* Press(engine::Vector2 position) override;
  void Activate() { Activate(true); }
  // notGameOver: the player tapped it; false: the level has ended. Nothing here.
  virtual void Activate(bool notGameOver);

 protected:
  // Joins the tap targets, then the air drops.
  void Register() override;
  // Leaves both; the last drop of a drop-quota level wins it.
  void Unregister() override;
  // Acts without effect once the level has ended.
  void Update() override;

  // The dropper's object, where what the drop leaves behind goes.
  engine::Transform* dropper() const;
  // The parachute, and with it this drop.
  void DestroyParachute();

 private:
  engine::LiveList<AeroBase>::Entry _entry;

  static inline engine::LiveList<AeroBase> _all;
  static inline const bool _reset = engine::OnReset([] { _all.Clear(); });
};

// A parachuted bomb: tapped, it explodes where it is and burns every enemy around it.
class Aerobomb : public AeroBase {
 public:
  static constexpr float RADIUS = 3;  // cell radii
  static constexpr float DAMAGE = 12.1f;

  using AeroBase::Activate;
  void Activate(bool notGameOver) override;
};

// A parachuted bonus box: tapped, it bursts and releases a bonus pickup just behind it.
class Aerobox : public AeroBase {
 public:
  // The pickup it releases.
  engine::Ref<engine::GameObject> bonusTemplate;

  using AeroBase::Activate;
  void Activate(bool notGameOver) override;
};

}  // namespace rootmire
