#pragma once

#include <array>
#include <memory>

#include "enemies/bosses/DefaultBoss.h"

namespace engine {
class Material;
}

namespace rootmire {

// The cage of a rescue level, holding one of the player's plants or a frog at the right end of
// row 4. It has no clips and never attacks: damage cracks it in stages, each crack with an
// effect, a camera shake and the comic word CLINK, and the hit that empties its health wins the
// level at once and frees the captive, who celebrates. Its material's texture is a 2 by 2 sheet
// of cage looks.
class BossPlant : public DefaultBoss {
 public:
  static constexpr int STAGE_COUNT = 3;
  static constexpr int EFFECT_STAGE_COUNT = 6;

  // Set in the template.
  std::shared_ptr<engine::Material> cageMat;
  engine::Ref<engine::GameObject> effect;  // the crack effect
  engine::Ref<engine::GameObject> cage;    // hidden when the captive is freed

  std::string_view GetType() const override { return EnemyClass::BOSS_PLANT; }
  void ApplyDamage(float value, bool burn = false) override;

  // The captive: a plant or the frog; empty until the first frame.
  engine::Behaviour* captive() const { return _plant.get(); }
  int cageStage() const { return _dmg; }
  int effectStage() const { return _dmgEffect; }

 protected:
  void Place() override;
  bool ShowsSmashed() const override { return false; }
  Gemtrix::Box _GetCollider() override;

 private:
  // The captive of the level's boss type beside its cage; null, with a log line, without one.
  engine::Behaviour* MakeCaptive();
  // Where the captive sits: under the cage's parent, which the template may set nearer the camera
  // than the walkers so that they pass behind cage and captive; the boss itself without a cage.
  engine::Transform* CaptiveHolder();
  void Crack();
  void Free();
  // A copy of original under the boss, in front of the cage.
  void ShowEffect(const engine::GameObject* original);
  void SetCageLook(engine::Vector2 offset);

  engine::Ref<engine::Behaviour> _plant;
  int _dmg = 0;
  std::array<float, STAGE_COUNT> _percent{0.66f, 0.3f, 0};
  int _dmgEffect = 0;
  static constexpr std::array<float, EFFECT_STAGE_COUNT> _percentEffect{1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
};

}  // namespace rootmire
