#include "enemies/Liana.h"

#include "battle/EnemyDepthSort.h"
#include "battle/GameLogic.h"
#include "data/CONST.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace rootmire {

namespace {

constexpr float LIFETIME = 1.2f;
// The big rope rises by this many cell radii times the time squared.
constexpr float BIG_PULL = 5;
// The small rope flies this many cell radii up and to the left per second, turning.
constexpr engine::Vector3 SMALL_FLIGHT{-5, 5, 0};
constexpr float SMALL_TURN = -60;  // degrees per second about the view axis

}  // namespace

void Liana::Release(engine::Transform* parent) {
  transform()->SetParent(parent);
  SetEnabled(true);
  EnemyDepthSort::AddFly(transform());
}

void Liana::LateUpdate() {
  if (GameLogic::isPause()) return;
  // Where it was let go, once it moves on its own.
  if (!_started) {
    _startPosition = transform()->position();
    _started = true;
  }
  _time += engine::Time::deltaTime;
  const float r = CONST::CELL_RADIUS;
  if (isBig) {
    transform()->SetPosition(_startPosition + engine::Vector3{0, BIG_PULL * r * _time * _time, 0});
  } else {
    transform()->Rotate({0, 0, SMALL_TURN * engine::Time::deltaTime});
    transform()->SetPosition(_startPosition + SMALL_FLIGHT * (r * _time));
  }
  if (_time > LIFETIME) engine::Destroy(gameObject());
}

void Liana::OnDestroy() {
  EnemyDepthSort::RemoveFly(transform());
}

}  // namespace rootmire
