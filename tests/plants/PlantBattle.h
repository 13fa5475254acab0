#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "battle/GameLogic.h"
#include "enemies/BaseEnemy.h"
#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "plants/BasePlant.h"
#include "support/TestApp.h"

namespace engine {
class ParticleEmitter;
}

namespace rootmire {
class AmmoInfo;
class Bonuses;
}  // namespace rootmire

namespace rootmire::test {

// A plant clip of a hand-made plant and its length.
struct PhaseClip {
  PLANT_PHASE phase;
  float length;
};

// Quick clips for the phase machine: every phase but the two attack ones has its own pace.
inline const std::vector<PhaseClip> QUICK_PLANT_CLIPS = {
    {PLANT_PHASE::IDLE, 1.0f},         {PLANT_PHASE::AIM_START, 0.2f},    {PLANT_PHASE::AIM_LOOP, 0.5f},
    {PLANT_PHASE::ATTACK, 0.25f},      {PLANT_PHASE::ATTACK_LOOP, 0.25f}, {PLANT_PHASE::ATTACK_END, 0.3f},
    {PLANT_PHASE::RELOAD_START, 0.2f}, {PLANT_PHASE::RELOAD_LOOP, 0.5f},  {PLANT_PHASE::RELOAD_END, 0.3f},
    {PLANT_PHASE::VICTORY, 1.0f},
};

// The same without one clip.
std::vector<PhaseClip> PlantClipsWithout(PLANT_PHASE missing);

// An enemy that stands where it is put: a hit box of half a cell radius to each side and one
// radius up from its feet, with the slow, freeze and poison visuals. A test says whether it
// stands near the pumpkin's landing cell.
class StandingEnemy : public BaseEnemy {
 public:
  float startHealth = 3;
  bool nearPumpkin = false;
  int deaths = 0;
  bool burnt = false;

  std::string_view GetType() const override { return "StandingEnemy"; }
  bool PumpkinCollide(const Node* /*node*/) override { return nearPumpkin; }
  void StartDeath(bool burn) override;

 protected:
  void Init() override;
};

// A battle as far as the plants need it: the board metrics of the test screen, a level controller
// in play with the level's 18000 points, the registry with the game's explosion and pop-up
// templates and the aim material, the effects' container, and the bonus dropper.
class PlantBattle {
 public:
  struct PlantSetup {
    std::vector<PhaseClip> clips = QUICK_PLANT_CLIPS;
    int slot = 1;  // placed at the slot's cell, as a landed plant stands
    bool ammoInfo = true;
    engine::GameObject* ammo = nullptr;  // the projectile template
    UPGRADE_ENTITY upgradeEntity = UPGRADE_ENTITY::FERTILIZER;
  };

  explicit PlantBattle(TestApp& app);

  GameLogic& logic() { return *_logic; }
  TestApp& app() { return _app; }
  Bonuses& bonuses() { return *_bonuses; }

  // A plant of the kind made the way a template copy is: built switched off, then switched on,
  // landed at its slot with its load shown. It has a head with a mouth 0.3 R right of and 0.5 R
  // above its feet.
  template <class Kind>
  Kind* Plant(const PlantSetup& setup) {
    engine::GameObject* object = BuildPlant(setup);
    auto* plant = object->AddComponent<Kind>();
    return static_cast<Kind*>(FinishPlant(*plant, setup));
  }
  template <class Kind>
  Kind* Plant() {
    return Plant<Kind>(PlantSetup{});
  }

  // An inactive projectile template of the kind.
  template <class Ammo>
  engine::GameObject* AmmoTemplate() {
    engine::GameObject* object = engine::GameObject::Create("Ammo");
    object->SetActive(false);
    object->AddComponent<Ammo>();
    return object;
  }

  // An inactive emitter of a few particles, as the assets make a hit effect.
  static engine::ParticleEmitter* EmitterTemplate();

  // A copy of an ammo template at position, thrown with velocity.
  template <class Ammo>
  static Ammo* Throw(engine::GameObject* original, engine::Vector2 position, engine::Vector2 velocity) {
    engine::GameObject* copy = engine::Instantiate(original);
    copy->transform()->SetPosition({position.x, position.y, 0});
    copy->SetActive(true);
    auto* shot = copy->GetComponent<Ammo>();
    shot->Throw(velocity);
    return shot;
  }

  // An enemy standing with its feet at position, its box computed in the next frame.
  StandingEnemy* Enemy(engine::Vector2 position, float health = 3);

  // Steps frames until done answers true or seconds of game time have passed; answers done().
  bool StepUntil(const std::function<bool()>& done, float seconds);
  bool StepUntilPhase(const BasePlant& plant, PLANT_PHASE phase, float seconds);
  // Aims the plant at a point and releases at once; the attack follows when it has risen.
  static void AimAndRelease(BasePlant& plant, engine::Vector2 aim);
  // The live projectiles of a kind.
  template <class Ammo>
  static std::vector<Ammo*> Shots() {
    return engine::FindObjectsOfType<Ammo>();
  }

  static engine::Vector3 SlotPosition(int slot);

 private:
  engine::GameObject* BuildPlant(const PlantSetup& setup);
  BasePlant* FinishPlant(BasePlant& plant, const PlantSetup& setup);

  TestApp& _app;
  GameLogic* _logic = nullptr;
  Bonuses* _bonuses = nullptr;
};

}  // namespace rootmire::test
