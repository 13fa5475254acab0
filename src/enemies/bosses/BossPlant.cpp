/*
 * Puts a captive in a cage on a rescue level, cracks the cage as damage comes in and frees the
 * captive when the health is gone. Place sets the health, chooses the crack thresholds and has
 * MakeCaptive copy a plant or frog template into the cage, as the CAPTIVES table says for the
 * level's boss type. After that ApplyDamage drives everything: the base takes the health, then two
 * independent stage counters decide on a new cage look and on a crack effect. Free runs last, once
 * the base has already ended the level.
 */
#include "enemies/bosses/BossPlant.h"

#include <algorithm>
#include <iterator>

#include "battle/ComicsText.h"
#include "battle/Enemies.h"
#include "battle/GameLogic.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "data/PLANT_TYPE.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "plants/BasePlant.h"
#include "plants/Frog.h"

namespace rootmire {

namespace {

using engine::Vector2;
using engine::Vector3;

// Who sits in the cage of each captive boss, and how.
struct Captive {
  BOSS_TYPE boss;
  PLANT_TYPE plant;  // NONE: the frog
  Vector3 position;
  Vector3 scale;
};

// The negative x mirrors the figure, so its size is half on both axes.
constexpr Vector3 FACING{-0.5f, 0.5f, 1};
// clang-format off
constexpr Captive CAPTIVES[] = {
    {.boss = BOSS_TYPE::TOMATO, .plant = PLANT_TYPE::TOMATO, .position = {-0.01f, 0.45f, 0}, .scale = FACING},
    {.boss = BOSS_TYPE::CORN, .plant = PLANT_TYPE::CORN, .position = {0.05f, 0.45f, 0}, .scale = FACING},
    {.boss = BOSS_TYPE::EGGPLANT, .plant = PLANT_TYPE::EGGPLANT, .position = {0, 0.2f, 0.28f}, .scale = {0.8f, 0.8f, 1}},
    {.boss = BOSS_TYPE::PUMPKIN, .plant = PLANT_TYPE::PUMPKIN, .position = {-0.01f, 0.45f, 0}, .scale = FACING},
    {.boss = BOSS_TYPE::CUCUMBER, .plant = PLANT_TYPE::CUCUMBER, .position = {0.12f, 0.52f, 0}, .scale = FACING},
    {.boss = BOSS_TYPE::PEPPER, .plant = PLANT_TYPE::PEPPER, .position = {-0.01f, 0.45f, 0}, .scale = FACING},
    {.boss = BOSS_TYPE::PEAS, .plant = PLANT_TYPE::PEAS, .position = {-0.01f, 0.45f, 0}, .scale = FACING},
    {.boss = BOSS_TYPE::FROGGY, .plant = PLANT_TYPE::NONE, .position = {-0.01f, 0.2f, 0.3f}, .scale = {0.75f, 0.75f, 1}},
};
// clang-format on

// The tomato's cage is weak: it cracks at its first hit and again at half.
constexpr std::array<float, BossPlant::STAGE_COUNT> TOMATO_PERCENT{0.99f, 0.5f, 0};

// The cage's looks in its 2 by 2 sheet.
constexpr Vector2 CAGE_WHOLE{0, 0.5f};
constexpr Vector2 CAGE_CRACKED{0.5f, 0.5f};
constexpr Vector2 CAGE_BROKEN{0, 0};

// Freed, a captive grows and turns to the player; the eggplant steps out of the cage instead,
// and the frog hops down.
constexpr Vector3 FREED_SCALE{-0.8f, 0.8f, 1};
constexpr Vector3 FREED_EGGPLANT_POSITION{0.17f, 0, 0.3f};
constexpr Vector3 FREED_FROG_POSITION{-0.01f, 0, 0.3f};
constexpr const char* FROG_VICTORY = "victory";

constexpr float BOX_HALF_WIDTH = 0.65f, BOX_TOP = 1.5f;
// Effects rise from the middle of the cage, well in front of the board.
constexpr Vector3 EFFECT_POSITION{0, 0.62f, 0};
constexpr float EFFECT_NEARER = 8.6f;
constexpr float WORD_LEFT = 0.75f;
constexpr float WORD_ROTATION = 30;

// Answers a pointer into the static table, or null for a boss type without a row. The first match
// wins, so a second row for the same type would never be used.
const Captive* FindCaptive(BOSS_TYPE type) {
  const auto* found = std::find_if(std::begin(CAPTIVES), std::end(CAPTIVES),
                                   [type](const Captive& c) { return c.boss == type; });
  return found == std::end(CAPTIVES) ? nullptr : found;
}

// A live copy of the captive's template in the cage, placed as its row says.
engine::GameObject* PutInCage(const engine::GameObject& original, const Captive& captive,
                              engine::Transform* cage) {
  engine::GameObject* copy = engine::Instantiate(&original, cage);
  // Activated explicitly, so that an inactive template still gives a visible captive.
  copy->SetActive(true);
  copy->transform()->SetLocalPosition(captive.position);
  copy->transform()->SetLocalScale(captive.scale);
  return copy;
}

}  // namespace

void BossPlant::Place() {
  DefaultBoss::Place();
  const BOSS_TYPE type = GameLogic::bossType();
  _health = _healthMax = GameLogic::GetBossHealth(type);
  if (type == BOSS_TYPE::TOMATO) _percent = TOMATO_PERCENT;
  _plant = MakeCaptive();
  SetCageLook(CAGE_WHOLE);
}

// Answers null when the table row or the template is missing. The boss still works then, because
// Free tests _plant before it touches the captive.
engine::Behaviour* BossPlant::MakeCaptive() {
  const BOSS_TYPE type = GameLogic::bossType();
  const Captive* captive = FindCaptive(type);
  if (captive == nullptr) {
    engine::LogError("BossPlant: no captive for " + EnumName(type));
    return nullptr;
  }
  if (captive->plant == PLANT_TYPE::NONE) {
    const Frog* original = TemplateRegistry::frog().get();
    if (original == nullptr) {
      engine::LogError("BossPlant: no frog to cage");
      return nullptr;
    }
    // The caged frog only sits: no jumps, no taps, no meals.
    auto* frog = PutInCage(*original->gameObject(), *captive, CaptiveHolder())->GetComponent<Frog>();
    frog->SetEnabled(false);
    return frog;
  }
  const BasePlant* original = TemplateRegistry::Entry(TemplateRegistry::plantTemplates(),
                                                      static_cast<int>(captive->plant), "plantTemplates");
  if (!original) return nullptr;
  auto* plant = PutInCage(*original->gameObject(), *captive, CaptiveHolder())->GetComponent<BasePlant>();
  if (plant->glow) engine::Destroy(plant->glow.get());
  return plant;
}

// The captive goes beside the cage, not under it: Free deactivates the cage object, which would
// hide a captive that was its child.
engine::Transform* BossPlant::CaptiveHolder() {
  engine::Transform* holder = cage ? cage->transform()->parent() : nullptr;
  return holder ? holder : transform();
}

// Writes to the material itself, not to a copy, so a look stays until the next call; Place
// therefore starts with the whole cage.
void BossPlant::SetCageLook(Vector2 offset) {
  if (cageMat) cageMat->mainTextureOffset = offset;
}

void BossPlant::ApplyDamage(float value, bool /*burn*/) {
  // Repeats the base's own test, because the base refuses a hit without telling the caller.
  // Without it, a hit after the end would reach the stage checks and call Free again.
  if (_health <= 0 || (GameLogic::isEnd() && value < Enemies::DEATH_DAMAGE)) return;
  DefaultBoss::ApplyDamage(value, false);
  bool cracked = false;
  if (NextStage(_dmg, _percent)) {
    // NextStage has already raised _dmg, so 1 means the first threshold was just passed; later
    // stages share the broken look.
    SetCageLook(_dmg == 1 ? CAGE_CRACKED : CAGE_BROKEN);
    Crack();
    cracked = true;
  }
  // NextStage must stay on the left of the && so that the effect counter also moves when the look
  // has just cracked. With a full health of 100 and the default thresholds, a hit down to 65
  // passes 0.66 and 1.0 but cracks once; the next, down to 64, passes only 0.8 and cracks again.
  if (NextStage(_dmgEffect, _percentEffect) && !cracked) Crack();
  if (_health <= 0) Free();
}

void BossPlant::Crack() {
  if (effect) ShowEffect(effect.get());
  Shake();
  ComicsText::Appearance(_collider.center() - Vector2{WORD_LEFT * CONST::CELL_SIZE.x, 0}, COMICS_TEXT::CLINK,
                         WORD_ROTATION);
}

void BossPlant::Free() {
  if (cage) cage->SetActive(false);
  if (_plant) {
    engine::Transform* figure = _plant->transform();
    // _plant is held as a plain Behaviour, so looking for a BasePlant tells a plant from the frog.
    // The eggplant only moves, other plants only change scale, and the frog does both.
    if (auto* plant = _plant->GetComponent<BasePlant>()) {
      if (plant->type() == PLANT_TYPE::EGGPLANT) {
        figure->SetLocalPosition(FREED_EGGPLANT_POSITION);
      } else {
        figure->SetLocalScale(FREED_SCALE);
      }
      plant->Victory();
    } else {
      figure->SetLocalScale(FREED_SCALE);
      figure->SetLocalPosition(FREED_FROG_POSITION);
      // MakeCaptive disabled the Frog component, so the clip is started directly on its animation
      // player.
      if (auto* frog = _plant->GetComponent<Frog>(); frog && frog->anim) frog->anim->Play(FROG_VICTORY);
    }
  }
  ShowEffect(TemplateRegistry::Effect(TemplateRegistry::EFFECT_SLOT::LANDING_DUST));
  Shake();
}

void BossPlant::ShowEffect(const engine::GameObject* original) {
  if (original == nullptr) return;
  // The parent is the boss and not the cage, since Free hides the cage just before it shows the
  // dust. The copy is activated only after it has been placed.
  engine::GameObject* copy = engine::Instantiate(original, transform());
  copy->transform()->SetLocalPosition(EFFECT_POSITION);
  copy->transform()->Translate({0, 0, -EFFECT_NEARER});
  copy->SetActive(true);
}

Gemtrix::Box BossPlant::_GetCollider() {
  return BoxInRadii(-BOX_HALF_WIDTH, 0, BOX_HALF_WIDTH, BOX_TOP);
}

}  // namespace rootmire
