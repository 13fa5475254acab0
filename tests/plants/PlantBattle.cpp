/*
 * Builds the battlefield that the plant and projectile tests share and drives it frame by frame.
 * The constructor measures the board, fills the template registry and only then starts a level.
 * Plants and enemies are assembled on switched-off objects and activated once their fields are
 * filled, so nothing wakes half configured. A plant passes through two halves, with its concrete
 * component added between them. The stepping helpers advance the shared app until a condition
 * holds or a span of game time runs out.
 */
#include "plants/PlantBattle.h"

#include <algorithm>
#include <memory>
#include <string>

#include "assets/BoomTemplates.h"
#include "assets/EffectTemplates.h"
#include "battle/Bonuses.h"
#include "battle/Enemies.h"
#include "battle/PathClass.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "engine/MeshRenderer.h"
#include "engine/Particles.h"
#include "engine/Render.h"
#include "engine/Transform.h"
#include "plants/ammo/BaseAmmo.h"
#include "ui/AmmoInfo.h"
#include "ui/CircleFillMesh.h"

namespace rootmire::test {

namespace {

// These four phases hold until something else ends them, so their clips repeat. Any other phase
// gets a clip clamped at its last frame.
bool Loops(PLANT_PHASE phase) {
  return phase == PLANT_PHASE::IDLE || phase == PLANT_PHASE::AIM_LOOP || phase == PLANT_PHASE::ATTACK_LOOP ||
         phase == PLANT_PHASE::RELOAD_LOOP;
}

}  // namespace

std::vector<PhaseClip> PlantClipsWithout(PLANT_PHASE missing) {
  // Works on a copy, as QUICK_PLANT_CLIPS is the default of every PlantSetup.
  std::vector<PhaseClip> clips = QUICK_PLANT_CLIPS;
  std::erase_if(clips, [missing](const PhaseClip& clip) { return clip.phase == missing; });
  return clips;
}

void StandingEnemy::Init() {
  // Reads startHealth, so the field must be set before the enemy wakes. Enemy() does this while
  // the object is still switched off.
  _health = _healthMax = startHealth;
  engine::Transform* holder = transform();
  slowdownObject = engine::GameObject::Create("Slow", holder);
  freezeObject = engine::GameObject::Create("Freeze", holder)->AddComponent<engine::ParticleEmitter>();
  engine::GameObject* poison = engine::GameObject::Create("Poison", holder);
  poison->AddComponent<engine::ParticleEmitter>();
  poisonObject = poison;
}

void StandingEnemy::StartDeath(bool burn) {
  BaseEnemy::StartDeath(burn);
  ++deaths;
  // Sticks once set: a later death without burning does not clear it.
  burnt = burnt || burn;
}

PlantBattle::PlantBattle(TestApp& app) : _app(app) {
  TestApp::MeasureBoard();
  engine::GameObject* templates = engine::GameObject::Create("Templates");
  // Switched off before it is filled, so the templates parented below it are inactive in the
  // scene.
  templates->SetActive(false);
  auto* registry = engine::GameObject::Create("Registry")->AddComponent<TemplateRegistry>();
  EffectTemplates::FillRegistry(registry->templates, templates->transform());
  BoomTemplates::FillRegistry(registry->templates, templates->transform());
  registry->templates.mat = std::make_shared<engine::Material>();
  engine::GameObject::Create("Enemies")->AddComponent<Enemies>()->SetEnabled(false);
  _bonuses = engine::GameObject::Create("Bonuses")->AddComponent<Bonuses>();
  // The registry, the enemies' container and the bonus dropper already exist when the level
  // starts.
  _logic = engine::GameObject::Create("Logic")->AddComponent<GameLogic>();
  // Play from the first frame on; without level texts the level start leaves the phase alone.
  _logic->StartLevel();
  GameLogic::AddPoints(CONST::START_VALUE, "TEST");
}

engine::Vector3 PlantBattle::SlotPosition(int slot) {
  constexpr float PLANT_DEPTH = 0.8f;
  // Slots lie two rows apart at column 0.5: slot 1 gives row 2 + 2 * 1 = 4, slot 2 gives row 6.
  return PathClass::XYToCellCenter(0.5f, static_cast<float>(2 + 2 * slot)) +
         engine::Vector3{0, 0, PLANT_DEPTH};
}

engine::GameObject* PlantBattle::BuildPlant(const PlantSetup& setup) {
  engine::GameObject* object = engine::GameObject::Create("Plant");
  // Stays off until FinishPlant, because the plant component is added and wired between the two
  // calls.
  object->SetActive(false);
  object->transform()->SetPosition(SlotPosition(setup.slot));
  auto* animation = object->AddComponent<engine::Animation>();
  animation->playAutomatically = false;
  for (const PhaseClip& clip : setup.clips) {
    animation->AddClip(std::make_shared<engine::AnimationClip>(
        std::string(BasePlant::ClipName(clip.phase)), clip.length,
        Loops(clip.phase) ? engine::WrapMode::LOOP : engine::WrapMode::CLAMP_FOREVER));
  }
  // The plant's own scale comes when it wakes; the mouth sits 0.3 R right and 0.5 R up.
  const float scale = CONST::CHARACTER_SIZE_MULTIPLIER * BasePlant::SIZE;
  engine::GameObject* head = engine::GameObject::Create("Head", object->transform());
  engine::GameObject* mouth = engine::GameObject::Create("Mouth", head->transform());
  // Dividing by the scale cancels the one the plant takes on waking, so the offset comes out in
  // world cell radii.
  mouth->transform()->SetLocalPosition(engine::Vector3{0.3f, 0.5f, 0} * (CONST::CELL_RADIUS / scale));
  if (setup.ammoInfo) {
    engine::GameObject* info = engine::GameObject::Create("AmmoInfo", object->transform());
    auto* indicator = info->AddComponent<AmmoInfo>();
    indicator->bulletMaterials = {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()};
    engine::GameObject* bullet = engine::GameObject::Create("Bullet", info->transform());
    bullet->AddComponent<engine::MeshRenderer>();
    indicator->firstBullet = bullet;
    indicator->reload =
        engine::GameObject::Create("Reload", info->transform())->AddComponent<CircleFillMesh>();
  }
  return object;
}

// Second half of Plant(): fills the fields from the object BuildPlant made, then activates it.
// SetInfo comes last, on a plant that is already awake.
BasePlant* PlantBattle::FinishPlant(BasePlant& plant, const PlantSetup& setup) {
  engine::GameObject* object = plant.gameObject();
  plant.anim = object->GetComponent<engine::Animation>();
  plant.head_ = object->transform()->Find("Head");
  plant.mouth = object->transform()->Find("Head/Mouth");
  // The argument includes inactive objects, which is needed because the whole plant is still
  // switched off here.
  plant.ammoInfo = object->GetComponentInChildren<AmmoInfo>(true);
  plant.upgradeEntity = setup.upgradeEntity;
  if (setup.ammo) plant.ammo = setup.ammo->GetComponent<BaseAmmo>();
  object->SetActive(true);
  plant.SetInfo();
  return &plant;
}

engine::ParticleEmitter* PlantBattle::EmitterTemplate() {
  engine::GameObject* object = engine::GameObject::Create("HitEffect");
  object->SetActive(false);
  auto* emitter = object->AddComponent<engine::ParticleEmitter>();
  emitter->burstCount = 4;
  return emitter;
}

StandingEnemy* PlantBattle::Enemy(engine::Vector2 position, float health) {
  engine::GameObject* object = engine::GameObject::Create("Enemy");
  object->SetActive(false);
  object->transform()->SetPosition({position.x, position.y, 0});
  auto* enemy = object->AddComponent<StandingEnemy>();
  enemy->startHealth = health;
  object->SetActive(true);
  return enemy;
}

bool PlantBattle::StepUntil(const std::function<bool()>& done, float seconds) {
  // The cast cuts off a fraction of a frame, so one is added to cover the full time. A span of 0
  // still allows one frame.
  const int frames = static_cast<int>(seconds / TestApp::STEP) + 1;
  // The condition is asked before the first step, and once more on return. A condition that
  // collects data therefore sees the starting state, and sees the state that ended the loop twice.
  for (int i = 0; i < frames && !done(); ++i) _app.StepFrames(1);
  return done();
}

bool PlantBattle::StepUntilPhase(const BasePlant& plant, PLANT_PHASE phase, float seconds) {
  return StepUntil([&] { return plant.phase() == phase; }, seconds);
}

void PlantBattle::AimAndRelease(BasePlant& plant, engine::Vector2 aim) {
  plant.Aim(aim);
  plant.Shot();
}

}  // namespace rootmire::test
