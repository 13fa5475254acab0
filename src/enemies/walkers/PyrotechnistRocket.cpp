#include "enemies/walkers/PyrotechnistRocket.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/Boom.h"
#include "battle/EnemyDepthSort.h"
#include "battle/Fertilizer.h"
#include "battle/GameLogic.h"
#include "battle/Node.h"
#include "battle/PathClass.h"
#include "battle/TemplateRegistry.h"
#include "data/ACHIEVEMENT.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "engine/GameObject.h"
#include "engine/Particles.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

constexpr int BLAST_SPRITE = TemplateRegistry::Slot(TemplateRegistry::BOOM_SLOT::FIRE);
// Standing, its width swells between 1 and 1.4 times, four and a half times over its stay.
constexpr float SWELL_MIDDLE = 1.2f;
constexpr float SWELL_AMPLITUDE = 0.2f;
constexpr float SWELL_HALF_TURNS = 9;
// The flight: slow at first (the share of the way is the cube of the share of the time), in an
// arc of u (1 - u) times fifteen cell heights, its nose turning from 350 to 180 degrees.
constexpr float ARC_HEIGHT = 15;
constexpr float START_ANGLE = 350;
constexpr float END_ANGLE = 180;
constexpr float FACING_Y = 90;
constexpr float FACING_Z = 270;
// Where it flies: a row above each bed, or over the board when no bed is left.
constexpr engine::Vector2 OVER_THE_BOARD{5, -2};
constexpr float EVEN_CHANCE = 0.5f;

}  // namespace

void PyrotechnistRocket::Init() {
  _health = _healthMax = CONST::PYROTECHNIST_ROCKET_HEALTH;
}

void PyrotechnistRocket::Register() {
  BaseEnemy::Register();
  if (stars) stars->Stop();
}

void PyrotechnistRocket::Unregister() {
  BaseEnemy::Unregister();
  if (node) node->isBusy = false;
}

void PyrotechnistRocket::Stay(int y) {
  _time = 0;
  _phase = ROCKET_PHASE::STAY;
  _startScale = transform()->localScale();
  _y = y;
  EnemyDepthSort::AddItem(this);
  if (stars) stars->Play();
}

void PyrotechnistRocket::Fly() {
  _time = 0;
  _phase = ROCKET_PHASE::FLY;
  _startFlyPosition = transform()->position();
  if (Fertilizer::CanAttack(0) && (engine::Random::value() > EVEN_CHANCE || !Fertilizer::CanAttack(1))) {
    _target = 0;
    _endFlyPosition = PathClass::XYToCellCenter(Fertilizer::BED_COLUMN, Fertilizer::BedRow(0) - 1);
  } else {
    _endFlyPosition = PathClass::XYToCellCenter(OVER_THE_BOARD.x, OVER_THE_BOARD.y);
    if (Fertilizer::CanAttack(1)) {
      _target = 1;
      _endFlyPosition = PathClass::XYToCellCenter(Fertilizer::BED_COLUMN, Fertilizer::BedRow(1) - 1);
    }
  }
  if (node) node->isBusy = false;
  node = nullptr;
  if (stars) stars->Stop();
  if (fire) fire->Play();
  PlaySound(sound);
}

void PyrotechnistRocket::PhaseUpdate() {
  if (_phase == ROCKET_PHASE::STAY) UpdateStay();
  if (_phase == ROCKET_PHASE::FLY) UpdateFlight();
}

void PyrotechnistRocket::UpdateStay() {
  if (_retireStarted) {
    // After a won level the burst only shows: such damage no longer lands.
    engine::Destroy(gameObject());
    Burst();
    return;
  }
  const auto stay = static_cast<float>(CONST::PYROTECHNIST_ROCKET_STAY_TIME);
  if (_time >= stay) {
    Fly();
    return;
  }
  const float swell =
      SWELL_MIDDLE - SWELL_AMPLITUDE * std::cos(_time / stay * engine::Mathf::PI * SWELL_HALF_TURNS);
  transform()->SetLocalScale({_startScale.x * swell, _startScale.y, _startScale.z});
}

void PyrotechnistRocket::UpdateFlight() {
  if (_time >= static_cast<float>(CONST::PYROTECHNIST_ROCKET_FLY_TIME)) {
    engine::Destroy(gameObject());
    if (_target == 0 || _target == 1) {
      // Its hit on a bed: a picture only, the bed loses its point.
      Boom::ShowBedBlast(PathClass::XYToCellCenter(Fertilizer::BED_COLUMN, Fertilizer::BedRow(_target)));
      Fertilizer::MakeDamage(_target);
    }
    return;
  }
  const float share = std::clamp(_time * 0.5f, 0.0f, 1.0f);
  const float u = share * share * share;
  engine::Vector3 position = _endFlyPosition * u + _startFlyPosition * (1 - u) +
                             engine::Vector3{0, u * (1 - u) * CONST::CELL_SIZE.y * ARC_HEIGHT, 0};
  position.z = transform()->position().z;
  transform()->SetPosition(position);
  transform()->SetLocalEulerAngles({u * END_ANGLE + (1 - u) * START_ANGLE, FACING_Y, FACING_Z});
}

void PyrotechnistRocket::Burst() {
  const int kills =
      Boom::Show(transform()->position(), CONST::PYROTECHNIST_ROCKET_DAMAGE_RADIUS * CONST::CELL_RADIUS,
                 CONST::PYROTECHNIST_ROCKET_DAMAGE, true, BLAST_SPRITE, true);
  for (int i = 0; i < kills; ++i) Tovrek_Progress::IncParam(ACHIEVEMENT::WICK);
}

void PyrotechnistRocket::StartDeath(bool /*burn*/) {
  engine::Destroy(gameObject());
  Burst();
  GameLogic::DeathEnemy(GetType(), pointsMul);
}

Gemtrix::Box PyrotechnistRocket::_GetCollider() {
  if (_phase == ROCKET_PHASE::STAY) return BoxInRadii(-0.25f, 0, 0.25f, 1.25f);
  return BoxInRadii(0, 0, 0, 0);
}

bool PyrotechnistRocket::CanCollide() {
  return _phase == ROCKET_PHASE::STAY && BaseEnemy::CanCollide();
}

bool PyrotechnistRocket::PumpkinCollide(const Node* target) {
  return _phase == ROCKET_PHASE::STAY && node && target && std::abs(node->x - target->x) <= 1 &&
         std::abs(node->y - target->y) <= 1;
}

bool PyrotechnistRocket::CanEat() {
  return _phase == ROCKET_PHASE::STAY && BaseEnemy::CanEat();
}

}  // namespace rootmire
