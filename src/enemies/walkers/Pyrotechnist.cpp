/*
 * Counts down the wick of a carried rocket and ends the carrying in one of two ways. One signed
 * timer rules it: positive while the wick is dark, negative while it burns, and frozen outside
 * walking and jumping. While it is dark, StartSpecial may begin a planting and StartSpecialEnd
 * then sets the rocket free; StartSpecialDeath instead plays a death clip, after which NextPhase
 * makes the blast. _isItem records whether the rocket is still carried.
 */
#include "enemies/walkers/Pyrotechnist.h"

#include <algorithm>

#include "battle/Boom.h"
#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/TemplateRegistry.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "enemies/walkers/PyrotechnistRocket.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

using PHASE = JUMP_ENEMY_PHASE;
using ANIM = JUMP_ENEMY_ANIM;

constexpr std::size_t WICK_LIGHTS_SOUND = 0;
constexpr std::size_t SPECIAL_DEATH_SOUND = 1;
constexpr std::size_t PLANTING_SOUND = 2;
constexpr float MUST_FIRE_TIME = 1.5f;
// The columns where it may plant; at column x the chance is 1 / (x - 3).
constexpr int FIRST_PLANT_COLUMN = 4;
constexpr int LAST_PLANT_COLUMN = 8;
constexpr int PLANT_CHANCE_BASE = 3;
constexpr float SPARK_CHANCE = 0.05f;
// The burning wick's tint: red at the window's middle, grey at its ends (the template doubles the
// rocket's colours, so that grey shows it as painted).
constexpr engine::Color BURNING_TINT = engine::Color(1, 0, 0, 1);
constexpr engine::Color WICK_REST_TINT = engine::Color(0.5f, 0.5f, 0.5f, 1);
constexpr int BLAST_SPRITE = TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::FIRE);

}  // namespace

void Pyrotechnist::Init() {
  JumpEnemy::Init();
  _health = _healthMax = CONST::PYROTECHNIST_HEALTH;
  SetMoveLength(ANIM::MOVE, 1 / CONST::PYROTECHNIST_MOVE_SPEED);
  Rearm();
}

void Pyrotechnist::Start() {
  JumpEnemy::Start();
  // ShowBurningWick scales from this stored value, so repeated pulses do not build on each other.
  if (!itemBones.empty() && itemBones[0]) _restBoneScale = itemBones[0]->localScale();
}

void Pyrotechnist::Rearm() {
  _wickTime = static_cast<float>(CONST::PYROTECHNIST_WICK_TIME_MIN) +
              static_cast<float>(CONST::PYROTECHNIST_WICK_TIME_MAX - CONST::PYROTECHNIST_WICK_TIME_MIN) *
                  engine::Random::value();
}

Gemtrix::Box Pyrotechnist::_GetCollider() {
  return BoxInRadii(-0.5f, 0, 0.4f, _isItem ? 1.5f : 1.3f);
}

void Pyrotechnist::Tick() {
  if (wick) wick->Stop();
  JumpEnemy::Tick();
  // StartSpecial clears _isItem as the planting clip begins, so without this return the rocket
  // would vanish from the back before it is put down.
  if (_phase == PHASE::SPECIAL_START) return;
  if (_isItem) {
    UpdateWick();
  } else {
    HideCarriedRocket();
  }
}

void Pyrotechnist::UpdateWick() {
  if (GameLogic::isPause() || _phase > PHASE::JUMP_END) return;
  const float old = _wickTime;
  _wickTime -= engine::Time::deltaTime;
  if (_wickTime <= -static_cast<float>(CONST::PYROTECHNIST_WICK_TIME)) {
    Rearm();
    ShowBurningWick(0);
  } else if (_wickTime <= 0) {
    // The timer passes zero once per countdown, so the sound plays at the lighting and not on each
    // burning tick.
    if (old > 0) PlaySpecSound(WICK_LIGHTS_SOUND);
    const float w = -_wickTime / static_cast<float>(CONST::PYROTECHNIST_WICK_TIME);
    // Rises from 0 to 0.5 and falls back: w = 0.5 gives 2 * 0.5 * 0.5 = 0.5, so the bone is 1.5
    // times its rest size and the tint is (0.75, 0.25, 0.25).
    ShowBurningWick(2 * w * (1 - w));
    if (wick && engine::Random::value() < SPARK_CHANCE) wick->Emit(1);
  }
}

void Pyrotechnist::ShowBurningWick(float c) {
  // The bone's pulse, on its rest scale: nothing else poses it.
  if (!itemBones.empty() && itemBones[0]) itemBones[0]->SetLocalScale(_restBoneScale * (1 + c));
  if (rocketRenderer && _health > 0) {
    rocketRenderer->material()->color = engine::Color::Lerp(WICK_REST_TINT, BURNING_TINT, c);
  }
}

void Pyrotechnist::HideCarriedRocket() {
  for (const engine::Ref<engine::Transform>& bone : itemBones) {
    if (bone) bone->SetLocalScale(engine::Vector3::zero());
  }
}

// Needs no check of _isItem: planting demands a positive timer, and UpdateWick no longer runs once
// the rocket is gone, so the value stays positive.
bool Pyrotechnist::WickEnabled() const {
  return _wickTime < 0 && _phase <= PHASE::JUMP_END && !isBurning();
}

void Pyrotechnist::MustFire() {
  if (_wickTime > 0) _wickTime = MUST_FIRE_TIME;
}

void Pyrotechnist::StartSpecialDeath() {
  _time = 0;
  _phase = PHASE::DEATH_SPECIAL;
  PlayAnim(ANIM::DEATH_2, 0);
  // Spent from now on: nothing can kill it a second time before its blast.
  _health = 0;
  if (fire) fire->Play();
  SetDefaultEffect();
  UnsetPoisonEffect();
  PlaySpecSound(SPECIAL_DEATH_SOUND);
  // This path does not go through StartDeath, so both credits are given here.
  GameLogic::DeathEnemy(GetType(), pointsMul);
  GameLogic::DeathEnemy(EnemyClass::PYROTECHNIST_ROCKET, pointsMul);
}

void Pyrotechnist::NextPhase(bool blend) {
  // Read first, because the base step may move _phase on.
  const bool specialDeath = _phase == PHASE::DEATH_SPECIAL;
  JumpEnemy::NextPhase(blend);
  if (!specialDeath) return;
  engine::Destroy(gameObject());
  const engine::Vector3 centre =
      !itemBones.empty() && itemBones[0] ? itemBones[0]->position() : transform()->position();
  const int kills = Boom::Show(centre, CONST::PYROTECHNIST_ROCKET_DAMAGE_RADIUS * CONST::CELL_RADIUS,
                               CONST::PYROTECHNIST_ROCKET_DAMAGE, true, BLAST_SPRITE, true);
  for (int i = 0; i < kills; ++i) Tovrek_Progress::IncParam(ACHIEVEMENT::FIREWORK);
}

void Pyrotechnist::StartDeath(bool burn) {
  JumpEnemy::StartDeath(burn);
  // A planted rocket is credited by its own StartDeath, so counting it here too would score it
  // twice.
  if (_isItem) GameLogic::DeathEnemy(EnemyClass::PYROTECHNIST_ROCKET, pointsMul);
}

bool Pyrotechnist::StartSpecial() {
  if (!_isItem || _wickTime <= 0 || !rocket) return false;
  const int x = _nextNode->x, y = _nextNode->y;
  const auto& nodes = Node::all();
  const auto behind = std::find_if(nodes.begin(), nodes.end(), [x, y](const std::shared_ptr<Node>& node) {
    return node->x == x + 1 && node->y == y && !node->isBusy;
  });
  if (behind == nodes.end()) return false;
  // The range also guards the division below, where column 3 would divide by zero. Column 4 gives
  // a bound of 1 / 1, column 8 one of 1 / 5.
  if (x < FIRST_PLANT_COLUMN || x > LAST_PLANT_COLUMN) return false;
  if (engine::Random::value() >= 1.0f / static_cast<float>(x - PLANT_CHANCE_BASE)) return false;
  // Reserves the cell from the start of the planting; the rocket's Fly or Unregister frees it
  // again.
  rocket->node = *behind;
  rocket->node->isBusy = true;
  _isItem = false;
  SetPhase(PHASE::SPECIAL_START, ANIM::SPECIAL_START, _time);
  PlaySpecSound(PLANTING_SOUND);
  return true;
}

void Pyrotechnist::StartSpecialEnd() {
  JumpEnemy::StartSpecialEnd();
  if (!rocket) return;
  // The new parent is set before Stay, which records the local scale as the base of the rocket's
  // swelling.
  rocket->transform()->SetParent(transform()->parent());
  if (auto* renderer = rocket->GetComponent<engine::Renderer>()) renderer->enabled = true;
  rocket->Stay(_nextNode->y);
}

void Pyrotechnist::StartEscape() {
  BeginEscape(false);
}

void Pyrotechnist::PlaySpecSound(std::size_t index) {
  if (index < spec_sounds.size()) PlaySound(spec_sounds[index]);
}

}  // namespace rootmire
