/*
 * Drives a box enemy that sways down under a parachute and must be shot with the ammo whose number
 * equals its id. SetId has to come before Appearance, which uses the id to pick the picture,
 * health and points. PhaseUpdate then lowers the box until it escapes at the bottom or StartDeath
 * scores the kill; both ends destroy the object.
 */
#include "battle/AeroEnemy.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "battle/GameLogic.h"
#include "battle/Parachute.h"
#include "battle/PathClass.h"
#include "battle/TemplateRegistry.h"
#include "data/CONST.h"
#include "data/Tovrek_Progress.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Render.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "plants/ammo/BaseAmmo.h"

namespace rootmire {

namespace {

// The box's cell in its atlas: four boxes a row, the first row a quarter up.
constexpr int BOXES_PER_ROW = 4;
constexpr float ATLAS_CELL = 0.25f;
constexpr float COLLIDER_HALF = 0.5f;  // cell radii
constexpr float LOWEST_ROW = 9;
constexpr float TOP_ROW = 0;
// A wrong hit and an escape cost twice what the box is worth.
constexpr int PENALTY_FACTOR = 2;

}  // namespace

void AeroEnemy::SetId(int id) {
  // The id later indexes the CONST tables unchecked, so a bad one is refused here and the previous
  // id stays.
  if (id < 0 || id >= BOX_KIND_COUNT) {
    engine::LogError("AeroEnemy: no box kind " + std::to_string(id));
    return;
  }
  _id = id;
}

void AeroEnemy::Appearance() {
  const Parachute::DropStart start = Parachute::RandomStart();
  _startPosition = start.position;
  transform()->SetPosition(_startPosition);
  const float scale = CONST::CHARACTER_SIZE_MULTIPLIER * Parachute::SIZE;
  transform()->SetLocalScale({scale, scale, scale});
  // The clamp keeps the index inside the table: a complexity of -1 reads entry 1, and -3 or less
  // reads entry 0.
  const int difficulty =
      std::clamp(Tovrek_Progress::complexity() + 2, 0, static_cast<int>(CONST::FLY_SPEED_MUL.size()) - 1);
  // Scales the speed in place, so a second call on the same box would apply both factors again.
  _speed *= start.speedFactor * CONST::FLY_SPEED_MUL[static_cast<std::size_t>(difficulty)];
  if (auto* look = box ? box->GetComponent<engine::MeshRenderer>() : nullptr) {
    // The integer division picks the row: id 2 gives offset (0.5, 0.25), while id 5 would give
    // (0.25, 0).
    look->material()->mainTextureOffset = {static_cast<float>(_id % BOXES_PER_ROW) * ATLAS_CELL,
                                           static_cast<float>(1 - _id / BOXES_PER_ROW) * ATLAS_CELL};
  }
  const auto kind = static_cast<std::size_t>(_id);
  _health = _healthMax = CONST::PARASHUTE_ENEMY_HEALTH[kind];
  _points = CONST::PARASHUTE_ENEMY_POINTS[kind];
  _penalty = CONST::PARASHUTE_ENEMY_PENALTY[kind];
}

engine::Vector3 AeroEnemy::boxPosition() const {
  return box ? box->transform()->position() : transform()->position();
}

Gemtrix::Box AeroEnemy::_GetCollider() {
  const engine::Vector3 at = boxPosition();
  const float half = COLLIDER_HALF * CONST::CELL_RADIUS;
  return Gemtrix::Box({at.x - half, at.y - half}, {at.x + half, at.y + half});
}

void AeroEnemy::PhaseUpdate() {
  // On top of the base's own advance: the box's clock runs at twice real time.
  _time += engine::Time::deltaTime;
  // Computed afresh from the start position, so the fall gathers no rounding drift. With speed 0.5
  // and _time at 4, the box is two cell heights below its start.
  transform()->SetPosition(_startPosition - engine::Vector3{0, _time * _speed * CONST::CELL_SIZE.y, 0});
  transform()->SetLocalEulerAngles({0, 0, Parachute::Sway(_time)});
  const float y = transform()->position().y;
  // Rows are numbered downward while y falls, so this is true once the box sinks past the centre
  // of row 9.
  if (y < PathClass::YToCellCenterY(LOWEST_ROW)) {
    GameLogic::AddPoints(-PENALTY_FACTOR * CONST::PARASHUTE_BOX_POINTS[static_cast<std::size_t>(_id)],
                         "PARASHUTE BOX ESCAPE");
    engine::Destroy(gameObject());
    return;
  }
  // wasView lets the enemy be reported only once, when it first drops below the centre of the top
  // row.
  if (!wasView && y < PathClass::YToCellCenterY(TOP_ROW)) {
    wasView = true;
    GameLogic::ViewEnemy(GetType());
  }
}

void AeroEnemy::StartDeath(bool /*burn*/) {
  const engine::Vector3 at = boxPosition();
  TemplateRegistry::ShowEffect(TemplateRegistry::EFFECT_SLOT::BOX_BURST, at, transform()->parent());
  const auto kind = static_cast<std::size_t>(_id);
  // Two tallies move together. For a box worth 50, matching ammo adds _points and 50; any other
  // ammo takes off _penalty and 100.
  if (BaseAmmo::ammo() == _id) {
    GameLogic::AddBoxPoints(_points);
    GameLogic::AddPoints(CONST::PARASHUTE_BOX_POINTS[kind], "PARASHUTE BOX KILL");
  } else {
    GameLogic::AddBoxPoints(-_penalty);
    GameLogic::AddPoints(-PENALTY_FACTOR * CONST::PARASHUTE_BOX_POINTS[kind], "PARASHUTE BOX KILL WRONG");
  }
  // The burn flag is ignored: the base is told false even for a burning hit.
  BaseEnemy::StartDeath(false);
  engine::Destroy(gameObject());
}

}  // namespace rootmire
