/*
 * Drops a swaying parachute through the board and removes it below. RandomStart draws the entry
 * point and a speed factor, Start applies both, and Update works out the place afresh from that
 * start and the unpaused time, so a pause leaves no jump and frame length adds no drift.
 */
#include "battle/Parachute.h"

#include <cmath>

#include "battle/EnemyClass.h"
#include "battle/GameLogic.h"
#include "battle/PathClass.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

constexpr int FIRST_COLUMN = 4;
constexpr int COLUMN_SPAN = 6;
constexpr float START_ROW = -2;
// In front of the board: 7.6 to 7.8 toward the camera.
constexpr float NEAREST = 7.6f;
constexpr float DEPTH_SPREAD = 0.2f;
constexpr float SLOWEST = 0.9f;
constexpr float SPEED_SPREAD = 0.2f;
constexpr float SWAY_DEGREES = 30;
// Past this row an air drop has left the board; above this one it is not yet in view.
constexpr float LOWEST_ROW = 9;
constexpr float TOP_ROW = 0;

}  // namespace

Parachute::DropStart Parachute::RandomStart() {
  // The inner cast cuts to a whole column: a draw of 0.5 gives 3, plus 4 is column 7.
  const auto column =
      static_cast<float>(static_cast<int>(engine::Random::value() * COLUMN_SPAN) + FIRST_COLUMN);
  engine::Vector3 position = PathClass::XYToCellCenter(column, START_ROW);
  position.z -= NEAREST + DEPTH_SPREAD * engine::Random::value();
  return {.position = position, .speedFactor = SLOWEST + SPEED_SPREAD * engine::Random::value()};
}

float Parachute::Sway(float clock) {
  return std::sin(clock) * SWAY_DEGREES;
}

void Parachute::Start() {
  const DropStart start = RandomStart();
  _startPosition = start.position;
  _speed *= start.speedFactor;
  transform()->SetPosition(_startPosition);
  const float scale = CONST::CHARACTER_SIZE_MULTIPLIER * SIZE;
  transform()->SetLocalScale({scale, scale, scale});
}

void Parachute::Update() {
  if (GameLogic::isPause()) return;
  _time += engine::Time::deltaTime;
  transform()->SetPosition(_startPosition - engine::Vector3{0, _time * _speed * CONST::CELL_SIZE.y, 0});
  transform()->SetLocalEulerAngles({0, 0, Sway(_time)});
  const float y = transform()->position().y;
  // At speed factor 1 the fall covers 11 rows to get here, about 6.1 seconds.
  if (y < PathClass::YToCellCenterY(LOWEST_ROW)) {
    engine::Destroy(gameObject());
    return;
  }
  // World y shrinks as rows grow, so smaller means lower. The flag keeps the hint to one request
  // per parachute.
  if (!wasView && y < PathClass::YToCellCenterY(TOP_ROW)) {
    wasView = true;
    GameLogic::ViewEnemy(EnemyClass::PARACHUTE);
  }
}

}  // namespace rootmire
